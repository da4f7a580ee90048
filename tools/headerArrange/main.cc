// headerArrange: copies a PGN file to out3.pgn with each game's tag section
// in the standard tag order.
#include <array>
#include <iterator>
#include <string>

#include "frame/copy.h"
#include "frame/failure.h"
#include "frame/run.h"
#include "frame/tags.h"

namespace {

const frame::Banner kBanner{"headerArrange", "1.45", true,
                            {"\nsyntax: headerArrange filename.pgn", "\noutput: out3.pgn"}};

// The other tag lines one game may hold.
constexpr std::size_t kExtraSlots = 20;

class HeaderArrange : public frame::CopyHandler {
 public:
  using CopyHandler::CopyHandler;

  // The tag lines of the tag section are taken out of the game buffer into
  // their places; its other lines stay in the buffer, in order.
  void onLine(frame::GameBuffer& lines, std::string_view line, std::string_view first) override {
    if (!section_.update(line, first) || !frame::isTagKey(first)) return;
    lines.popBack();
    const int named = frame::standardPlace(first);
    if (named >= 0) {
      if ((first == "[WhiteElo" || first == "[BlackElo") && !hasElo(line)) return;
      hold_[static_cast<std::size_t>(named)].assign(line);
    } else if (first == frame::kPlyCountKey) {
      plyCount_.assign(line);
    } else {
      if (extraCount_ == kExtraSlots) frame::fail(frame::Failure::ArrayIndexOutOfBounds);
      extra_[extraCount_++].assign(line);
    }
  }

  // The named places in order, the other tags, PlyCount, then the rest of
  // the game as the buffer holds it.
  void endGame(frame::GameBuffer& lines, std::size_t n, bool preamble) override {
    if (!preamble) {
      for (const std::string& held : hold_)
        if (!held.empty()) out_.writeLine(held);
      for (std::size_t i = 0; i < extraCount_; ++i) out_.writeLine(extra_[i]);
      if (!plyCount_.empty()) out_.writeLine(plyCount_);
    }
    CopyHandler::endGame(lines, n, preamble);
    for (std::string& held : hold_) held.clear();
    plyCount_.clear();
    extraCount_ = 0;
  }

 private:
  // Whether an Elo line has a value: a value token of three characters or
  // more whose inner value is not empty. One of two characters cannot be
  // cut and ends the run; a shorter one counts as no value.
  static bool hasElo(std::string_view line) {
    const std::string_view token = frame::valueToken(line);
    return token.size() > 1 && !frame::innerValue(token).empty();
  }

  frame::TagSection section_;
  // A held line is never empty, so an empty text is an empty place.
  std::array<std::string, std::size(frame::kStandardTags)> hold_;
  std::string plyCount_;
  std::array<std::string, kExtraSlots> extra_;
  std::size_t extraCount_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {1});
    run.clashTest(0, {"out3.pgn"});
    frame::copyGames<HeaderArrange>(run.arg(0), "out3.pgn");
  });
}
