// rosterPick: sends the games in which White or Black begins with one of
// the names of the side file "list", in any letter case, to outL.pgn with a
// line for each match in manifest-l, and everything else to excludeL.pgn.
#include <array>
#include <string_view>

#include "frame/run.h"
#include "selection/names.h"

namespace {

const frame::Banner kBanner{
    "rosterPick",
    "1.20",
    false,
    {"\nsyntax: rosterPick list filename.pgn", "\nexample: rosterPick list alpha.pgn",
     "\noutput: outL.pgn, manifest-l, excludeL.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 3> kOutputs = {"outL.pgn", "manifest-l", "excludeL.pgn"};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2});
    run.sideFileWord(0, "list", frame::Run::WordCase::Exact);
    run.clashTest(1, kOutputs);
    run.sideFileClashTest("list", kOutputs);

    selection::ManifestFiles files(kOutputs);
    selection::NameList names;
    names.read(run.arg(0));
    files.open(run.arg(1));
    // Once a game is selected, each later "[Result" line of it is listed too.
    files.readAll([&names](std::string_view white, std::string_view black, bool kept) {
      return kept || names.matchesAny(white) || names.matchesAny(black);
    });
    // The out file's count line gives the manifest lines.
    files.saySummary(run.arg(1), files.matches(),
                     {{"\nNumber of players in list is ", names.count()}});
  });
}
