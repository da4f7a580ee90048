// ratingDrop: copies a PGN file to out5.pgn without its Elo tag lines.
#include <array>
#include <string_view>

#include "frame/copy.h"
#include "frame/run.h"

namespace {

const frame::Banner kBanner{
    "ratingDrop", "1.21", true, {"\nsyntax: ratingDrop filename.pgn", "\noutput: out5.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 1> kOutputs = {"out5.pgn"};

class RatingDrop final : public frame::CopyHandler {
 public:
  using CopyHandler::CopyHandler;

  // Every "[WhiteElo" and "[BlackElo" line is taken back out, whatever its
  // value, the preamble's included.
  void onLine(frame::GameBuffer& lines, std::string_view, std::string_view first) override {
    if (first == "[WhiteElo" || first == "[BlackElo") {
      lines.popBack();
      ++tagsRemoved;
    }
  }

  std::int64_t tagsRemoved = 0;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {1});
    run.clashTest(0, kOutputs);

    frame::CopyFiles files(kOutputs);
    files.open(run.arg(0));
    RatingDrop tool(files.out);
    files.readAll(tool);
    files.saySummary(run.arg(0), tool.written(),
                     {{"\nNumber of Elo tags removed is ", tool.tagsRemoved}});
  });
}
