// rosterPick: sends the games in which White or Black begins with one of
// the names of the side file "list", in any letter case, to outL.pgn with a
// line for each match in manifest-l, and everything else to excludeL.pgn.
#include <string_view>

#include "frame/run.h"
#include "selection/names.h"

namespace {

const selection::NamePicker kPicker{
    {"rosterPick",
     "1.20",
     false,
     {"\nsyntax: rosterPick list filename.pgn", "\nexample: rosterPick list alpha.pgn",
      "\noutput: outL.pgn, manifest-l, excludeL.pgn"}},
    {"outL.pgn", "manifest-l", "excludeL.pgn"},
    "list",
    "\nNumber of players in list is "};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    selection::runNamePicker<selection::NameList>(
        run, kPicker, [](const selection::NameList& names) {
          // Once a game is selected, each later "[Result" line of it is
          // listed too.
          return [&names](std::string_view white, std::string_view black, bool kept) {
            return kept || names.matchesAny(white) || names.matchesAny(black);
          };
        });
  });
}
