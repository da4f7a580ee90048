// ratingVerify: sends the games in which both players are rated to
// outW.pgn and every other game to excludeW.pgn.
#include <array>
#include <string_view>

#include "frame/numbers.h"
#include "frame/run.h"
#include "frame/tags.h"
#include "selection/files.h"
#include "selection/select.h"

namespace {

const frame::Banner kBanner{
    "ratingVerify",
    "1.04",
    true,
    {"\nsyntax: ratingVerify filename.pgn", "\nexample: ratingVerify alpha.pgn",
     "\noutput: outW.pgn, excludeW.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 2> kOutputs = {"outW.pgn", "excludeW.pgn"};

// A game is kept once it has shown a White and a Black Elo value above 0,
// wherever the lines stand and in whatever order.
class RatingVerify final : public selection::SelectHandler {
 public:
  RatingVerify(frame::Output& out, frame::Output& exclude)
      : SelectHandler(out, exclude, Guard::None) {}

  void onLine(frame::GameBuffer&, std::string_view line, std::string_view first) override {
    if (first == "[WhiteElo") {
      if (rated(line)) whiteRated = true;
    } else if (first == "[BlackElo") {
      if (rated(line)) blackRated = true;
    }
    if (whiteRated && blackRated) keep = true;
  }

 private:
  // An empty value, or one that begins with "?", is passed over; any other
  // value must be a whole number.
  static bool rated(std::string_view line) {
    const std::string_view token = frame::valueToken(line);
    if (token.size() <= 3 || token[1] == '?') return false;
    return frame::integerOrFail(frame::innerValue(token)) > 0;
  }

  void resetGame() override { whiteRated = blackRated = false; }

  bool whiteRated = false;
  bool blackRated = false;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {1});
    run.clashTest(0, kOutputs);

    selection::SelectionFiles files(kOutputs);
    files.open(run.arg(0));
    RatingVerify tool(files.out, files.exclude);
    files.readAll(tool);
    files.saySummary(run.arg(0), tool.keepCount());
  });
}
