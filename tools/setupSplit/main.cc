// setupSplit: sends the games that start from a set-up position to
// exclude6.pgn and every other game to out6.pgn.
#include <array>
#include <string_view>

#include "frame/run.h"
#include "frame/tags.h"
#include "selection/files.h"
#include "selection/select.h"

namespace {

const frame::Banner kBanner{
    "setupSplit",
    "1.10",
    true,
    {"\nsyntax: setupSplit filename.pgn", "\noutput: out6.pgn, exclude6.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 2> kOutputs = {"out6.pgn", "exclude6.pgn"};

// A game is bound for out6.pgn from its "[Event" line on, until one of its
// "[FEN" lines holds a position other than the standard one; the preamble
// never is.
class SetupSplit final : public selection::SelectHandler {
 public:
  SetupSplit(frame::Output& out, frame::Output& exclude)
      : SelectHandler(out, exclude, Guard::None, /*keepAtEvent=*/true) {}

  void onLine(frame::GameBuffer&, std::string_view line, std::string_view first) override {
    if (first == "[FEN" && frame::fenValue(line) != frame::kStandardFen) keep = false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {1});
    run.clashTest(0, kOutputs);

    selection::SelectionFiles files(kOutputs);
    files.open(run.arg(0));
    SetupSplit tool(files.out, files.exclude);
    files.readAll(tool);
    files.saySummary(run.arg(0), tool.keepCount());
  });
}
