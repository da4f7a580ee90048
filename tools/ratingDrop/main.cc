// ratingDrop: copies a PGN file to out5.pgn without its Elo tag lines.
#include "frame/output.h"
#include "frame/run.h"

namespace {

const frame::Banner kBanner{"ratingDrop", "1.21", true,
                            {"\nsyntax: ratingDrop filename.pgn", "\noutput: out5.pgn"}};

class RatingDrop : public frame::CopyHandler {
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
    run.clashTest(0, {"out5.pgn"});

    frame::Output out("out5.pgn");
    RatingDrop tool(out);
    frame::GameReader input;
    input.open(run.arg(0));
    input.readAll(tool);
    out.close();
    input.close();

    frame::sayGamesIn(run.arg(0), input.games());
    frame::sayGamesIn("out5.pgn", tool.written());
    frame::sayCount("\nNumber of Elo tags removed is ", tool.tagsRemoved);
    frame::sayFinished("out5.pgn");
  });
}
