// duelPick: sends the games played between the two players of a pair of the
// pair file "pairs", in either colour order and any letter case, to
// outP.pgn with a line for each match in manifest-p, and everything else to
// excludeP.pgn.
#include <string_view>

#include "frame/run.h"
#include "selection/names.h"

namespace {

const selection::NamePicker kPicker{
    {"duelPick",
     "1.33",
     false,
     {"\nsyntax: duelPick pairs filename.pgn", "\nexample: duelPick pairs alpha.pgn",
      "\noutput: outP.pgn, manifest-p, excludeP.pgn"}},
    {"outP.pgn", "manifest-p", "excludeP.pgn"},
    "pairs",
    "\nNumber of pairs in pairs is "};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    selection::runNamePicker<selection::PairList>(
        run, kPicker, [](const selection::PairList& pairs) {
          // A pair file of an odd number of names is refused, the outputs
          // left empty; a first name dropped by a blank line still counts.
          if (pairs.names() % 2 != 0) frame::refuse("\nError in \"pairs\" file.");
          // Each "[Result" line is tested on its own: a later line that
          // matches no pair lists nothing.
          return [&pairs](std::string_view white, std::string_view black, bool) {
            return pairs.matches(white, black);
          };
        });
  });
}
