// circlePick: sends the games in which both White and Black begin with
// names of the side file "group", in any letter case, to outG.pgn with a
// line for each match in manifest-g, and everything else to excludeG.pgn.
#include <string_view>

#include "frame/run.h"
#include "selection/names.h"

namespace {

const selection::NamePicker kPicker{
    {"circlePick",
     "1.32",
     false,
     {"\nsyntax: circlePick group filename.pgn", "\nexample: circlePick group alpha.pgn",
      "\noutput: outG.pgn, manifest-g, excludeG.pgn"}},
    {"outG.pgn", "manifest-g", "excludeG.pgn"},
    "group",
    "\nNumber of players in group is "};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    selection::runNamePicker<selection::NameList>(
        run, kPicker, [](const selection::NameList& group) {
          // White must match at every listed line; Black only until a line
          // of the game has passed.
          return [&group](std::string_view white, std::string_view black, bool kept) {
            return group.matchesAny(white) && (kept || group.matchesAny(black));
          };
        });
  });
}
