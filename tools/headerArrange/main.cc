// headerArrange: copies a PGN file to out3.pgn with each game's tag section
// in the standard tag order.
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "frame/copy.h"
#include "frame/failure.h"
#include "frame/run.h"
#include "frame/tags.h"

namespace {

const frame::Banner kBanner{
    "headerArrange", "1.45", true, {"\nsyntax: headerArrange filename.pgn", "\noutput: out3.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 1> kOutputs = {"out3.pgn"};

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
// A game is read in one of two states. While its tag lines stand in order,
// each in a place after the last one's and right behind it, the game is
// written as it was read: the held lines stay where the game buffer keeps
// them. From the first line out of order, or repeated (or once the buffer
// is full, since held lines would leave room in it for as many others), the
// held lines are copies in their places and out of the buffer.
class HeaderArrange final : public frame::CopyHandler {
 public:
  using CopyHandler::CopyHandler;

  void onLine(frame::GameBuffer& lines, std::string_view line, std::string_view first) override {
    if (section_.update(line, first) && frame::isTagKey(first))
      take(lines, line, first);
    else if (held_ != 0 && lines.full())
      copyOut(lines);
  }

  // In order: the game as the buffer holds it. Copied: the held lines in
  // the order of their places, then the rest of the game.
  void endGame(frame::GameBuffer& lines, std::size_t n, bool preamble) override {
    if (!preamble) {
      if (copied_)
        for (const std::string& copy : copy_)
          if (!copy.empty()) out_.writeLine(copy);
      lines.writeTo(out_, n);
      ++written_;
    }
    if (copied_)
      for (std::string& copy : copy_) copy.clear();
    held_ = 0;
    nextPlace_ = 0;
    extraCount_ = 0;
    copied_ = false;
  }

 private:
  // Whether an Elo line has a value: a value token of three characters or
  // more whose inner value is not empty. One of two characters cannot be
  // cut and ends the run; a shorter one counts as no value.
  static bool hasElo(std::string_view line, std::string_view first) {
    const std::string_view token = frame::valueToken(line, first);
    return token.size() > 1 && !frame::innerValue(token).empty();
  }

  // The tag line in the last slot goes to its place.
  void take(frame::GameBuffer& lines, std::string_view line, std::string_view first) {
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
    const std::size_t slot = lines.size() - 1;
    if (!copied_ && slot == held_ && place >= nextPlace_) {
      // Still in order: the line stays where it is.
      place_[held_++] = static_cast<std::uint8_t>(place);
      nextPlace_ = place + 1;
      if (lines.full()) copyOut(lines);
      return;
    }
    if (!copied_) copyOut(lines);
    copy_[place].assign(line);
    lines.popBack();
  }

  // The held lines, the first slots of the buffer, are copied to their
  // places and taken out of it, the others moving down in order.
  void copyOut(frame::GameBuffer& lines) {
    for (std::size_t i = 0; i < held_; ++i) copy_[place_[i]].assign(lines[i]);
    const std::size_t n = lines.size();
    for (std::size_t i = held_; i < n; ++i) lines.swap(i - held_, i);
    for (std::size_t i = 0; i < held_; ++i) lines.popBack();
    held_ = 0;
    copied_ = true;
  }

  frame::TagSection section_;
  std::size_t extraCount_ = 0;
  std::size_t held_ = 0;                       // in order: the held lines, in the first slots
  std::size_t nextPlace_ = 0;                  // in order: the place after the last line held
  std::array<std::uint8_t, kPlaces> place_{};  // in order: each held slot's place
  bool copied_ = false;                        // the held lines are copies
  std::array<std::string, kPlaces> copy_;      // copied: each place's line, or empty
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {1});
    run.clashTest(0, kOutputs);

    frame::CopyFiles files(kOutputs);
    files.open(run.arg(0));
    HeaderArrange tool(files.out);
    files.readAll(tool);
    files.saySummary(run.arg(0), tool.written());
  });
}
