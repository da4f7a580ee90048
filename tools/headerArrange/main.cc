// headerArrange: copies a PGN file to out3.pgn with each game's tag section
// in the standard tag order.
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "frame/copy.h"
#include "frame/failure.h"
#include "frame/run.h"
#include "frame/tags.h"

namespace {

const frame::Banner kBanner{"headerArrange", "1.45", true,
                            {"\nsyntax: headerArrange filename.pgn", "\noutput: out3.pgn"}};

// The places of the held lines, in the order they are written: the named
// tags, the other tags in input order, PlyCount.
constexpr std::size_t kNamed = std::size(frame::kStandardTags);
constexpr std::size_t kExtraSlots = 20;  // the other tag lines one game may hold
constexpr std::size_t kFirstExtra = kNamed;
constexpr std::size_t kPlyCountPlace = kFirstExtra + kExtraSlots;
constexpr std::size_t kPlaces = kPlyCountPlace + 1;
constexpr int kWhiteElo = frame::standardPlace("[WhiteElo");
constexpr int kBlackElo = frame::standardPlace("[BlackElo");

// The tag lines of a tag section are taken out of the game into their
// places: a named place holds the last line of its key, the other tags are
// held in input order and PlyCount comes last. The lines of the section
// that are no tag lines stay in the game, in order, after the arranged tags.
//
// The places hold the lines where the game buffer keeps them, so that a game
// whose tags already stand in order is written as it was read. Taken out,
// the held lines would leave room in the buffer for as many other lines: a
// game that fills the buffer has its held lines copied out of it at that
// point, and the rest of its section is held in copies from then on.
class HeaderArrange final : public frame::CopyHandler {
 public:
  explicit HeaderArrange(frame::Output& out) : CopyHandler(out) { slot_.fill(kNone); }

  void onLine(frame::GameBuffer& lines, std::string_view line, std::string_view first) override {
    if (section_.update(line, first) && frame::isTagKey(first))
      take(lines, line, first);
    else if (heldEnd_ != 0 && lines.full())
      copyOut(lines);
  }

  // The held lines in the order of their places, then the rest of the game
  // as the buffer holds it.
  void endGame(frame::GameBuffer& lines, std::size_t n, bool preamble) override {
    if (!preamble) {
      if (copied_) {
        for (std::size_t place = 0; place < kPlaces; ++place)
          if (!copy_[place].empty()) out_.writeLine(copy_[place]);
        lines.writeTo(out_, n);
      } else if (ordered_ && dropped_ == 0) {
        lines.writeTo(out_, n);
      } else {
        writeArranged(lines, n);
      }
      ++written_;
    }
    if (copied_)
      for (std::string& copy : copy_) copy.clear();
    restart();
  }

 private:
  static constexpr std::uint16_t kNone = UINT16_MAX;
  // What a slot of the game buffer holds.
  enum class Role : std::uint8_t { Rest, Held, Dropped };

  // Whether an Elo line has a value: a value token of three characters or
  // more whose inner value is not empty. One of two characters cannot be
  // cut and ends the run; a shorter one counts as no value.
  static bool hasElo(std::string_view line, std::string_view first) {
    const std::string_view token = frame::valueToken(line, first);
    return token.size() > 1 && !frame::innerValue(token).empty();
  }

  // The tag line in the last slot goes to its place. Out of line, as is
  // copyOut(): the other lines pass by onLine() with a test or two.
  [[gnu::noinline]] void take(frame::GameBuffer& lines, std::string_view line,
                              std::string_view first) {
    const int named = frame::standardPlace(first);
    std::size_t place;
    if (named >= 0) {
      if ((named == kWhiteElo || named == kBlackElo) && !hasElo(line, first)) {
        lines.popBack();
        return;
      }
      place = static_cast<std::size_t>(named);
    } else if (first == frame::kPlyCountKey) {
      place = kPlyCountPlace;
    } else {
      if (extraCount_ == kExtraSlots) frame::fail(frame::Failure::ArrayIndexOutOfBounds);
      place = kFirstExtra + extraCount_++;
    }
    if (copied_) {
      copy_[place].assign(line);
      lines.popBack();
      return;
    }
    // A line held there before is left out of the game.
    const std::size_t slot = lines.size() - 1;
    if (slot_[place] != kNone) {
      role_[slot_[place]] = Role::Dropped;
      ++dropped_;
    }
    ordered_ = ordered_ && slot == heldEnd_ && place + 1 > nextPlace_;
    nextPlace_ = place + 1;
    slot_[place] = static_cast<std::uint16_t>(slot);
    role_[slot] = Role::Held;
    heldEnd_ = slot + 1;
    if (lines.full()) copyOut(lines);
  }

  void writeArranged(const frame::GameBuffer& lines, std::size_t n) {
    for (std::size_t place = 0; place < kPlaces; ++place)
      if (slot_[place] != kNone) out_.writeLine(lines[slot_[place]]);
    for (std::size_t i = 0; i < n; ++i)
      if (role_[i] == Role::Rest) out_.writeLine(lines[i]);
  }

  // The held lines are copied and every held or left-out line is taken out
  // of the buffer, the others keeping their order.
  [[gnu::noinline]] void copyOut(frame::GameBuffer& lines) {
    for (std::size_t place = 0; place < kPlaces; ++place)
      if (slot_[place] != kNone) copy_[place].assign(lines[slot_[place]]);
    const std::size_t n = lines.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (role_[i] != Role::Rest) continue;
      if (kept != i) lines.swap(kept, i);
      ++kept;
    }
    for (std::size_t i = kept; i < n; ++i) lines.popBack();
    const std::size_t extras = extraCount_;
    restart();
    extraCount_ = extras;
    copied_ = true;
  }

  // No line held.
  void restart() {
    for (std::size_t i = 0; i < heldEnd_; ++i) role_[i] = Role::Rest;
    slot_.fill(kNone);
    heldEnd_ = 0;
    dropped_ = 0;
    nextPlace_ = 0;
    ordered_ = true;
    extraCount_ = 0;
    copied_ = false;
  }

  frame::TagSection section_;
  std::size_t extraCount_ = 0;
  // The slot of each place's line, or kNone.
  std::array<std::uint16_t, kPlaces> slot_;
  // The role of each slot below heldEnd_; every slot from there on is Rest.
  std::array<Role, frame::GameBuffer::kSlots> role_{};
  std::size_t heldEnd_ = 0;
  std::size_t dropped_ = 0;     // the left-out lines still in the buffer
  std::size_t nextPlace_ = 0;   // the place after the last line held
  bool ordered_ = true;         // the held lines fill the first slots in order
  bool copied_ = false;         // the game's held lines are copies
  std::array<std::string, kPlaces> copy_;  // in copies: each place's line, or empty
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {1});
    run.clashTest(0, {"out3.pgn"});

    frame::CopyFiles files("out3.pgn");
    files.open(run.arg(0));
    HeaderArrange tool(files.out);
    files.readAll(tool);
    files.saySummary(run.arg(0), tool.written());
  });
}
