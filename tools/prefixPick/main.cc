// prefixPick: sends the games in which White or Black begins with a given
// name, in any letter case, to outN.pgn with a line for each match in
// manifest-n, and everything else to excludeN.pgn.
#include <string_view>

#include "frame/run.h"
#include "frame/text.h"
#include "selection/names.h"

namespace {

const selection::NamePicker kPicker{
    {"prefixPick",
     "1.38",
     false,
     {"\nsyntax: prefixPick filename.pgn name_string", "\nexample: prefixPick alpha.pgn Brandel",
      "\noutput: outN.pgn, manifest-n, excludeN.pgn"}},
    {"outN.pgn", "manifest-n", "excludeN.pgn"},
    {},
    {}};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    selection::runNamePicker(run, kPicker, [](std::string_view argument) {
      // The name as typed, blanks included; the empty name matches every
      // value. Once a game is selected, each later "[Result" line of it is
      // listed too.
      return [name = frame::upperCase(argument)](std::string_view white, std::string_view black,
                                                 bool kept) {
        return kept || selection::prefixMatches(white, name) ||
               selection::prefixMatches(black, name);
      };
    });
  });
}
