// outcomeFiles: splits a PGN file by result into resW.pgn (White won),
// resD.pgn (draws), resB.pgn (Black won) and resN.pgn (no result read).
#include <array>
#include <exception>
#include <string_view>

#include "frame/codes.h"
#include "frame/outputs.h"
#include "frame/run.h"
#include "frame/summary.h"
#include "frame/tags.h"

namespace {

const frame::Banner kBanner{
    "outcomeFiles",
    "1.14",
    true,
    {"\nsyntax: outcomeFiles filename.pgn", "\noutput: resW.pgn, resD.pgn, resB.pgn, resN.pgn"}};

// The outputs in the order they are created, written and closed.
constexpr std::array<std::string_view, 4> kOutputs = {"resW.pgn", "resD.pgn", "resB.pgn",
                                                      "resN.pgn"};

constexpr std::string_view kClash = "\nInput file name conflicts with Output file name.";

// The outputs in the order they are created, written and closed.
enum : std::size_t { kWhite, kDraw, kBlack, kNone };

class OutcomeFiles final : public frame::SplitHandler {
 public:
  explicit OutcomeFiles(frame::OutputSet& set) : SplitHandler(set, kNone) {}

  // Every "[Result" line judged adds its file; one that gives no result
  // changes nothing.
  void onTag(frame::GameBuffer&, std::string_view line, std::string_view first) override {
    if (first != "[Result") return;
    switch (frame::resultValue(frame::valueToken(line, first))) {
      case frame::Result::WhiteWins: add(kWhite); break;
      case frame::Result::Draw: add(kDraw); break;
      case frame::Result::BlackWins: add(kBlack); break;
      default: break;
    }
  }

 private:
  void add(std::size_t output) {
    outputs.route(output);
    outputs.unroute(kNone);
  }
};

using Piece = frame::SplitPiece<OutcomeFiles>;

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {1});
    run.clashTest(0, kOutputs, kClash);

    frame::OutputSet outputs(kOutputs.size());
    for (std::string_view name : kOutputs) outputs.create(name);
    OutcomeFiles tool(outputs);
    frame::PieceCutter input;
    std::exception_ptr failure;
    frame::splitGames<Piece>(
        run.arg(0), input, outputs, tool, frame::kNoSettings, [] {}, [](Piece&) {}, failure);
    frame::endAfter(failure);
    outputs.close();
    input.close();

    frame::SummaryLine("\nNnumber of games in ", run.arg(0), " is ", tool.games()).say();
    frame::sayCount("\nNumber of games in resW.pgn (\"1-0\") is ", outputs.written(kWhite));
    frame::sayCount("\nNumber of games in resD.pgn (\"1/2-1/2\") is ", outputs.written(kDraw));
    frame::sayCount("\nNumber of games in resB.pgn (\"0-1\") is ", outputs.written(kBlack));
    frame::sayCount("\nNumber of games in resN.pgn (\"*\") is ", outputs.written(kNone));
    frame::sayFinished("resW.pgn, resD.pgn, resB.pgn, resN.pgn");
  });
}
