// circlePick: sends the games in which both White and Black begin with
// names of the side file "group", in any letter case, to outG.pgn with a
// line for each match in manifest-g, and everything else to excludeG.pgn.
#include <array>
#include <string_view>

#include "frame/run.h"
#include "selection/names.h"

namespace {

const frame::Banner kBanner{
    "circlePick",
    "1.32",
    false,
    {"\nsyntax: circlePick group filename.pgn", "\nexample: circlePick group alpha.pgn",
     "\noutput: outG.pgn, manifest-g, excludeG.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 3> kOutputs = {"outG.pgn", "manifest-g", "excludeG.pgn"};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2});
    run.sideFileWord(0, "group", frame::Run::WordCase::Exact);
    run.clashTest(1, kOutputs);
    run.sideFileClashTest("group", kOutputs);

    selection::ManifestFiles files(kOutputs);
    selection::NameList group;
    group.read(run.arg(0));
    files.open(run.arg(1));
    // White must match at every listed line; Black only until a line of the
    // game has passed.
    files.readAll([&group](std::string_view white, std::string_view black, bool kept) {
      return group.matchesAny(white) && (kept || group.matchesAny(black));
    });
    // The out file's count line gives the manifest lines.
    files.saySummary(run.arg(1), files.matches(),
                     {{"\nNumber of players in group is ", group.count()}});
  });
}
