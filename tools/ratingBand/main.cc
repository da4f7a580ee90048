// ratingBand: sends the games whose players' Elo values lie within one
// range, or one within each of two ranges, to outM.pgn, and everything else
// to excludeM.pgn.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "frame/numbers.h"
#include "frame/run.h"
#include "frame/tags.h"
#include "selection/files.h"
#include "selection/select.h"

namespace {

const frame::Banner kBanner{
    "ratingBand",
    "1.27",
    true,
    {"\nsyntax: ratingBand filename.pgn min_Elo1 [max_Elo1] [min_Elo2 max_Elo2]",
     "\nexample: ratingBand alpha.pgn 2000", "\nexample: ratingBand alpha.pgn 2000 2400",
     "\nexample: ratingBand alpha.pgn 2000 2400 2300 2600", "\noutput: outM.pgn, excludeM.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 2> kOutputs = {"outM.pgn", "excludeM.pgn"};

// An Elo range, its bounds included.
struct EloRange {
  std::int32_t min = 0;
  std::int32_t max = 5000;
  bool holds(std::int32_t elo) const { return elo >= min && elo <= max; }
};

struct Ranges {
  EloRange first;
  EloRange second;
  bool two = false;  // five arguments: one player in each range
};

class RatingBand final : public selection::SelectHandler {
 public:
  RatingBand(frame::Output& out, frame::Output& exclude, const Ranges& ranges)
      : SelectHandler(out, exclude, Guard::None), ranges_(ranges) {}

  void onLine(frame::GameBuffer&, std::string_view line, std::string_view first) override {
    if (!frame::isTagKey(first)) return;
    if (first == "[WhiteElo") rate(line, white_);
    if (first == "[BlackElo") rate(line, black_);
    if (ranges_.two ? (white_.inFirst && black_.inSecond) || (black_.inFirst && white_.inSecond)
                    : white_.inFirst && black_.inFirst)
      keep = true;
  }

 protected:
  void resetGame() override { white_ = black_ = Side{}; }

 private:
  // Which ranges one player's Elo lines of the game have fallen in.
  struct Side {
    bool inFirst = false;
    bool inSecond = false;
  };

  // A value that cannot be read gives its player no rating; the run goes on.
  void rate(std::string_view line, Side& side) const {
    const std::string_view token = frame::valueToken(line);
    if (token.size() == 1) return;
    const std::optional<std::int32_t> elo = frame::readInteger(frame::innerValue(token));
    if (!elo) return;
    if (ranges_.first.holds(*elo)) side.inFirst = true;
    if (ranges_.two && ranges_.second.holds(*elo)) side.inSecond = true;
  }

  const Ranges ranges_;
  Side white_;
  Side black_;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2, 3, 5});
    run.clashTest(0, kOutputs);

    Ranges ranges;
    ranges.first.min = frame::numericArgument(run.arg(1));
    if (run.argCount() >= 3) ranges.first.max = frame::numericArgument(run.arg(2));
    if (run.argCount() == 5) {
      ranges.second.min = frame::numericArgument(run.arg(3));
      ranges.second.max = frame::numericArgument(run.arg(4));
      ranges.two = true;
    }

    selection::SelectionFiles files(kOutputs);
    files.open(run.arg(0));
    RatingBand tool(files.out, files.exclude, ranges);
    files.readAll(tool);
    files.saySummary(run.arg(0), tool.keepCount());
  });
}
