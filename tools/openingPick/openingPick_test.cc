/*
 * Runs the openingPick tool with one code or a range and checks how it divides the games between
 * the out file and the exclude file. Most cases share one list of fourteen games, kCodes, so the
 * expected contents of the two files together are that list, split but still in order. The other
 * inputs are written out line by line, where the position or the exact form of an ECO line
 * matters. The last cases cover refused arguments and the order in which the tool checks them.
 */
#include "e2e.h"
#include "e2e_texts.h"

using e2e::crlf;

namespace {

// The out file comes first, then the exclude file. The last number passed to summary() is that of
// the games kept, not of those excluded.
const e2e::Selection kFiles{"outQ.pgn", "excludeQ.pgn"};

// Printed also for a refused code.
const std::string kBanner = e2e::banner(
    "openingPick.exe 1.23", "openingPick filename.pgn ECO1 [ECO2]",
    {"openingPick alpha.pgn B45", "openingPick alpha.pgn B45 C10"}, "outQ.pgn, excludeQ.pgn");

// A game with the given ECO value in a canonical line.
std::string game(std::string_view eco) {
  // The value goes between quotes unchecked, so an empty or malformed one still makes a complete
  // game.
  return crlf({"[Event \"e\"]", "[Result \"1-0\"]", "[ECO \"" + std::string(eco) + "\"]", "",
               "1. e4 c5 1-0", ""});
}

std::string games(std::initializer_list<std::string_view> ecos) {
  // Joined in the order given, so an expected file has to list its codes in the order they have in
  // the input.
  std::string all;
  for (std::string_view eco : ecos) all += game(eco);
  return all;
}

// Values on both sides of each rule. The token with its quotes and bracket must be 6 to 8 long:
// B45a makes 7 and passes, B45abc makes 9 and B4 makes 5, and both fail. Only the first three
// characters are compared, so C10a counts as C10 and lies within a range that ends at C10;
// compared whole it would sort after it. For B45 alone 2 of the 14 are kept, for B45 to C10 it is
// 7.
const std::string kCodes = games({"B44", "B45", "B45a", "B45abc", "B4", "?", "b45", "B46", "B99",
                                  "C00", "C10", "C10a", "C11", ""});

// A malformed code cancels an earlier match, while a well-formed one that does not match leaves
// it: B45 then "?" is excluded, B45 then B46 is kept, and B45, B4, B45 is kept again. The number
// kept includes a matching preamble, so it can be 1 where the number of games is 0. The refusals
// follow the tool's order of checks: number of arguments, name clash, form of the codes, then the
// files. So EXCLUDEQ.PGN with a bad code gives the clash message, and Z99 with a missing input the
// banner.
const e2e::Case kCases[] = {
    {"one code keeps the games of that code, further characters aside",
     {"in.pgn", "B45"},
     {{"in.pgn", kCodes}},
     kFiles.summary("in.pgn", 14, 2),
     0,
     {{"outQ.pgn", games({"B45", "B45a"})},
      {"excludeQ.pgn",
       games({"B44", "B45abc", "B4", "?", "b45", "B46", "B99", "C00", "C10", "C10a", "C11", ""})}}},
    {"a range keeps the codes within it, both ends included",
     {"in.pgn", "B45", "C10"},
     {{"in.pgn", kCodes}},
     kFiles.summary("in.pgn", 14, 7),
     0,
     {{"outQ.pgn", games({"B45", "B45a", "B46", "B99", "C00", "C10", "C10a"})},
      {"excludeQ.pgn", games({"B44", "B45abc", "B4", "?", "b45", "C11", ""})}}},
    {"a reversed range keeps nothing",
     {"in.pgn", "C10", "B45"},
     {{"in.pgn", kCodes}},
     kFiles.summary("in.pgn", 14, 0),
     0,
     {{"outQ.pgn", ""}, {"excludeQ.pgn", kCodes}}},
    {"a range of one code keeps what the code alone keeps",
     {"in.pgn", "B45", "B45"},
     {{"in.pgn", kCodes}},
     kFiles.summary("in.pgn", 14, 2),
     0,
     {{"outQ.pgn", games({"B45", "B45a"})},
      {"excludeQ.pgn",
       games({"B44", "B45abc", "B4", "?", "b45", "B46", "B99", "C00", "C10", "C10a", "C11", ""})}}},
    {"the value is not trimmed and its token is cut at a blank",
     {"in.pgn", "B45"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[ECO \"\vB45\"]", "[Event \"b\"]", "[ECO \"B45\" ]",
                       "[Event \"c\"]", "[ECO\t\"B45x\"}", "[Event \"d\"]", "[ECO\"B45\"]"})}},
     kFiles.summary("in.pgn", 4, 1),
     0,
     {{"outQ.pgn", crlf({"[Event \"c\"]", "[ECO\t\"B45x\"}"})},
      {"excludeQ.pgn", crlf({"[Event \"a\"]", "[ECO \"\vB45\"]", "[Event \"b\"]", "[ECO \"B45\" ]",
                             "[Event \"d\"]", "[ECO\"B45\"]"})}}},
    {"a malformed ECO line after a match cancels it; a non-matching one does not",
     {"in.pgn", "B45"},
     {{"in.pgn",
       crlf({"[Event \"a\"]", "[ECO \"B45\"]", "[ECO \"?\"]", "[Event \"b\"]", "[ECO \"B45\"]",
             "[ECO \"B46\"]", "[Event \"c\"]", "[ECO \"B45\"]", "[ECO \"B4\"]", "[ECO \"B45\"]"})}},
     kFiles.summary("in.pgn", 3, 2),
     0,
     {{"outQ.pgn", crlf({"[Event \"b\"]", "[ECO \"B45\"]", "[ECO \"B46\"]", "[Event \"c\"]",
                         "[ECO \"B45\"]", "[ECO \"B4\"]", "[ECO \"B45\"]"})},
      {"excludeQ.pgn", crlf({"[Event \"a\"]", "[ECO \"B45\"]", "[ECO \"?\"]"})}}},
    {"an ECO line in the movetext counts like one in the tags",
     {"in.pgn", "B45"},
     {{"in.pgn", crlf({"[Event \"a\"]", "", "1. e4 c5", "[ECO \"B45\"]", "", ""})}},
     kFiles.summary("in.pgn", 1, 1),
     0,
     {{"outQ.pgn", crlf({"[Event \"a\"]", "", "1. e4 c5", "[ECO \"B45\"]", "", ""})},
      {"excludeQ.pgn", ""}}},
    {"a matching preamble goes to the out file and is counted",
     {"in.pgn", "B45"},
     {{"in.pgn", crlf({"notes", "[ECO \"B45\"]", ""}) + game("C00")}},
     kFiles.summary("in.pgn", 1, 1),
     0,
     {{"outQ.pgn", crlf({"notes", "[ECO \"B45\"]", ""})}, {"excludeQ.pgn", game("C00")}}},
    {"a matching input without an Event line counts as one game kept",
     {"in.pgn", "B45"},
     {{"in.pgn", crlf({"[ECO \"B45\"]", "1. e4"})}},
     kFiles.summary("in.pgn", 0, 1),
     0,
     {{"outQ.pgn", crlf({"[ECO \"B45\"]", "1. e4"})}, {"excludeQ.pgn", ""}}},
    {"an input without an Event line that does not match",
     {"in.pgn", "B45"},
     {{"in.pgn", crlf({"[ECO \"C45\"]", "1. e4"})}},
     kFiles.summary("in.pgn", 0, 0),
     0,
     {{"outQ.pgn", ""}, {"excludeQ.pgn", crlf({"[ECO \"C45\"]", "1. e4"})}}},
    {"an empty input",
     {"in.pgn", "B45"},
     {{"in.pgn", ""}},
     kFiles.summary("in.pgn", 0, 0),
     0,
     kFiles.empty()},
    {"an ECO line without a value",
     {"in.pgn", "B45"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[ECO \"B45\"]", "[ECO "})}},
     e2e::report("No such element error!", 3, "[ECO"),
     1,
     kFiles.empty()},
    {"a lower-case code argument is refused with the banner, no file",
     {"in.pgn", "b45"},
     {{"in.pgn", kCodes}},
     kBanner,
     1,
     {}},
    {"a short code argument is refused", {"in.pgn", "B4"}, {{"in.pgn", kCodes}}, kBanner, 1, {}},
    {"a long code argument is refused", {"in.pgn", "B450"}, {{"in.pgn", kCodes}}, kBanner, 1, {}},
    {"a letter beyond E is refused", {"in.pgn", "F10"}, {{"in.pgn", kCodes}}, kBanner, 1, {}},
    {"a refused second code", {"in.pgn", "B45", "C1x"}, {{"in.pgn", kCodes}}, kBanner, 1, {}},
    {"an empty code argument is refused", {"in.pgn", ""}, {{"in.pgn", kCodes}}, kBanner, 1, {}},
    {"a refused code comes before a missing input", {"none.pgn", "Z99"}, {}, kBanner, 1, {}},
    {"a missing input: the outputs are created, File not found!",
     {"none.pgn", "A00"},
     {},
     e2e::say("File not found!"),
     1,
     kFiles.empty()},
    {"one argument: the usage banner", {"in.pgn"}, {{"in.pgn", kCodes}}, kBanner, 1, {}},
    {"four arguments: the usage banner",
     {"in.pgn", "A00", "B00", "C00"},
     {{"in.pgn", kCodes}},
     kBanner,
     1,
     {}},
    {"the out file's name in lower case is refused",
     {"outq.pgn", "B45"},
     {{"outq.pgn", kCodes}},
     e2e::clashMessage(),
     1,
     {}},
    {"the exclude file's name in capitals is refused before the codes",
     {"EXCLUDEQ.PGN", "bad"},
     {},
     e2e::clashMessage(),
     1,
     {}},
};

}  // namespace

E2E_CASES(openingPick, kCases);
