// prefixPick: sends the games in which White or Black begins with a given
// name, in any letter case, to outN.pgn with a line for each match in
// manifest-n, and everything else to excludeN.pgn.
#include <array>
#include <string>
#include <string_view>

#include "frame/run.h"
#include "frame/text.h"
#include "selection/names.h"

namespace {

const frame::Banner kBanner{
    "prefixPick",
    "1.38",
    false,
    {"\nsyntax: prefixPick filename.pgn name_string", "\nexample: prefixPick alpha.pgn Brandel",
     "\noutput: outN.pgn, manifest-n, excludeN.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 3> kOutputs = {"outN.pgn", "manifest-n", "excludeN.pgn"};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2});
    run.clashTest(0, kOutputs);

    selection::ManifestFiles files(kOutputs);
    files.open(run.arg(0));
    // The name as typed, blanks included; the empty name matches every value.
    const std::string name = frame::upperCase(run.arg(1));
    // Once a game is selected, each later "[Result" line of it is listed too.
    files.readAll([&name](std::string_view white, std::string_view black, bool kept) {
      return kept || selection::prefixMatches(white, name) || selection::prefixMatches(black, name);
    });
    files.saySummary(run.arg(0), files.keepCount());
  });
}
