// duelPick: sends the games played between the two players of a pair of the
// pair file "pairs", in either colour order and any letter case, to
// outP.pgn with a line for each match in manifest-p, and everything else to
// excludeP.pgn.
#include <array>
#include <string_view>

#include "frame/run.h"
#include "selection/names.h"

namespace {

const frame::Banner kBanner{
    "duelPick",
    "1.33",
    false,
    {"\nsyntax: duelPick pairs filename.pgn", "\nexample: duelPick pairs alpha.pgn",
     "\noutput: outP.pgn, manifest-p, excludeP.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 3> kOutputs = {"outP.pgn", "manifest-p", "excludeP.pgn"};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2});
    run.sideFileWord(0, "pairs", frame::Run::WordCase::Exact);
    run.clashTest(1, kOutputs);
    run.sideFileClashTest("pairs", kOutputs);

    selection::ManifestFiles files(kOutputs);
    selection::PairList pairs;
    pairs.read(run.arg(0));
    // A pair file of an odd number of names is refused, the outputs left
    // empty; a first name dropped by a blank line still counts.
    if (pairs.names() % 2 != 0) frame::refuse("\nError in \"pairs\" file.");
    files.open(run.arg(1));
    // Each "[Result" line is tested on its own: a later line that matches
    // no pair lists nothing.
    files.readAll([&pairs](std::string_view white, std::string_view black, bool) {
      return pairs.matches(white, black);
    });
    // The out file's count line gives the manifest lines.
    files.saySummary(run.arg(1), files.matches(),
                     {{"\nNumber of pairs in pairs is ", pairs.count()}});
  });
}
