// ratingSpread: sends the games whose players' Elo values lie at most a
// given distance apart to outF.pgn and every other game to excludeF.pgn.
#include <array>
#include <cstdint>
#include <string_view>

#include "frame/numbers.h"
#include "frame/run.h"
#include "frame/tags.h"
#include "selection/files.h"
#include "selection/select.h"

namespace {

const frame::Banner kBanner{
    "ratingSpread",
    "1.27",
    true,
    {"\nsyntax: ratingSpread filename.pgn elo_distance", "\nexample: ratingSpread alpha.pgn 80",
     "\noutput: outF.pgn, excludeF.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 2> kOutputs = {"outF.pgn", "excludeF.pgn"};

// Each Elo line replaces its side's last value. Once both sides have shown
// a value above 0 since the last judgement, the pair of last values is
// judged: a distance within the limit keeps the game. A game may be judged
// more than once; one pair within the limit is enough.
class RatingSpread final : public selection::SelectHandler {
 public:
  RatingSpread(frame::Output& out, frame::Output& exclude, std::int32_t maxDistance)
      : SelectHandler(out, exclude, Guard::None), maxDistance_(maxDistance) {}

  void onLine(frame::GameBuffer&, std::string_view line, std::string_view first) override {
    if (first == "[WhiteElo") {
      if (readElo(line, whiteElo)) whiteRated = true;
    } else if (first == "[BlackElo") {
      if (readElo(line, blackElo)) blackRated = true;
    }
    if (whiteRated && blackRated) {
      // In 64 bits, so that no pair of 32-bit values overflows.
      const std::int64_t difference = std::int64_t{whiteElo} - std::int64_t{blackElo};
      const std::int64_t distance = difference < 0 ? -difference : difference;
      if (distance <= maxDistance_) keep = true;
      ++bothNumber;
      whiteRated = blackRated = false;
    }
  }

  std::int64_t bothNumber = 0;

 private:
  // An empty value is passed over; any other must be a whole number, which
  // becomes the side's value. True when it is above 0.
  static bool readElo(std::string_view line, std::int32_t& elo) {
    const std::string_view token = frame::valueToken(line);
    if (token.size() <= 3) return false;
    elo = frame::integerOrFail(frame::innerValue(token));
    return elo > 0;
  }

  void resetGame() override { whiteRated = blackRated = false; }

  const std::int32_t maxDistance_;
  // The last values read; kept from game to game.
  std::int32_t whiteElo = 0;
  std::int32_t blackElo = 0;
  bool whiteRated = false;
  bool blackRated = false;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2});
    run.clashTest(0, kOutputs);
    const std::int32_t maxDistance = frame::numericArgument(run.arg(1));

    selection::SelectionFiles files(kOutputs);
    files.open(run.arg(0));
    RatingSpread tool(files.out, files.exclude, maxDistance);
    files.readAll(tool);
    files.saySummary(run.arg(0), tool.keepCount(),
                     {{"\nNumber of games in ", run.arg(0), " with BOTH White & Black Elo is ",
                       tool.bothNumber}},
                     {{"\nMaximum Elo distance in outF.pgn is ", maxDistance}});
  });
}
