/*
 * Runs openingTally on small inputs and sets its console text, exit status and outEco against text
 * written out in full. game(), games() and manyKeys() build the input, kHeader and summary() the
 * fixed parts of the output, and each row of kCases adds the table lines it expects. The rows
 * follow the tool's two passes: some show which lines give a key, others which results are
 * credited to it, and the error rows show in which pass the run stops.
 */
#include "e2e.h"
#include "e2e_texts.h"

using namespace e2e;

namespace {

// Name, version and syntax repeat the kBanner of main.cc and must change with it.
const std::string kBanner =
    e2e::banner("openingTally.exe 1.27", "openingTally filename.pgn [1|2|3|4]", {}, "outEco");
// The clash is found before outEco is created, which is why the file already there keeps its text.
const std::string kClash = e2e::clashMessage();
// The length is cut to a whole number, yet the range test is stricter than the cut: 1.9 passes as
// 1 and 2.7 as 2, but 4.5 is refused although it would cut to 4.
const std::string kRange = say("\nECO length value must be 1 to 4");

// The two header lines: an empty line before the first, one after the second.
const std::string kHeader =
    "\n                  White       White                   White\r\n"
    "ECO      Games    Score        Win    :    Draw   :    Loss\n\r\n";

// Expected console text of a run that finishes. listed is the number of credits and may exceed
// games: with tags ahead of the first Event, one case has 1 game and 3 listed.
std::string summary(std::string_view input, int games, int listed) {
  std::string text =
      say("\nNumber of games in " + std::string(input) + " = " + std::to_string(games)) +
      say("\nNumber of games listed in outEco = " + std::to_string(listed));
  // No line when listed is equal or larger. The wording is plural for one missing game too, unlike
  // the singular form openingScorecard has.
  if (games > listed)
    text +=
        say("\n    " + std::to_string(games - listed) +
            " games were missing an ECO or Result value\n        and were excluded from outEco");
  return text + say("\nfinished: be sure to rename/copy outEco");
}

// A game in the standard tag order.
std::string game(std::string_view result, std::string_view eco) {
  return crlf({"[Event \"e\"]", "[White \"W\"]", "[Black \"B\"]",
               "[Result \"" + std::string(result) + "\"]", "[ECO \"" + std::string(eco) + "\"]", "",
               "1. e4 e5 " + std::string(result), ""});
}
// Repeats one game n times, for counts large enough to test rounding and column width; n = 10000
// makes a win count wider than its column.
std::string games(std::string_view result, std::string_view eco, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += game(result, eco);
  return text;
}

// B90 has 5 wins, 4 draws and 3 losses: 7 points of 12, or 58.3%. C20 has 11.5 of 40, which is
// 28.75% and prints as 28.8%, so it pins the rounding. The last two games are not listed, one for
// its result and one for its code, which makes 54 of 56. At length 3 B90a joins B90: 8 points of
// 13, or 61.5%.
const std::string kMixed = games("1-0", "B90", 5) + games("1/2-1/2", "B90", 4) +
                           games("0-1", "B90", 3) + game("1-0", "B90a") + game("0-1", "A00") +
                           games("1-0", "C20", 11) + game("1/2-1/2", "C20") +
                           games("0-1", "C20", 28) + game("*", "E99") + game("1-0", "?");

// 30001 distinct keys, one "[ECO" line each.
std::string manyKeys(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    // The first four places give 13000 different keys, too few here, so a fifth counts the rounds.
    // For i = 30000 the places are 0, 0, 0, 60 % 26 = 8 and 30000 / 13000 = 2, hence A00ic. With
    // its quotes and bracket that is 8 characters, the longest value token accepted.
    const char key[] = {
        static_cast<char>('A' + i % 5),          static_cast<char>('0' + i / 5 % 10),
        static_cast<char>('0' + i / 50 % 10),    static_cast<char>('a' + i / 500 % 26),
        static_cast<char>('a' + i / 13000 % 26), 0};
    // One line per key and no Event line, so the key number is also the line number in the report,
    // and the run that fits counts 0 games.
    text += "[ECO \"" + std::string(key) + "\"]\r\n";
  }
  return text;
}

// The strings used here are set up at run time in the order they are defined, so they must stay
// above this table. At length 2.7, C2x is no valid code and adds no key, but its cut C2 is held
// thanks to C20, so its loss is credited; C3x finds no C3 and stays out, which leaves 2 of 3
// listed. For the token lengths, "B90" parted from its bracket has 5 characters, "B90abc"] has 9
// and "B90"] has 6, so the win waits for the third line. Both error rows about a missing value
// leave outEco empty, since nothing is written before the second pass ends.
const Case kCases[] = {
    {"one row per full key in key order, with White's score",
     {"in.pgn"},
     {{"in.pgn", kMixed}},
     summary("in.pgn", 56, 54),
     0,
     {{"outEco", kHeader + crlf({"A00         1      0.0%   :      0+   :      0=   :      1-",
                                 "B90        12     58.3%   :      5+   :      4=   :      3-",
                                 "B90a        1    100.0%   :      1+   :      0=   :      0-",
                                 "C20        40     28.8%   :     11+   :      1=   :     28-"})}}},
    {"ECO length 3 merges B90a into B90",
     {"in.pgn", "3"},
     {{"in.pgn", kMixed}},
     summary("in.pgn", 56, 54),
     0,
     {{"outEco", kHeader + crlf({"A00         1      0.0%   :      0+   :      0=   :      1-",
                                 "B90        13     61.5%   :      6+   :      4=   :      3-",
                                 "C20        40     28.8%   :     11+   :      1=   :     28-"})}}},
    {"ECO length 1 gives one row per letter; 1.9 is taken as 1",
     {"in.pgn", "1.9"},
     {{"in.pgn", kMixed}},
     summary("in.pgn", 56, 54),
     0,
     {{"outEco", kHeader + crlf({"A           1      0.0%   :      0+   :      0=   :      1-",
                                 "B          13     61.5%   :      6+   :      4=   :      3-",
                                 "C          40     28.8%   :     11+   :      1=   :     28-"})}}},
    {"ECO length 2.7 cuts to 2, and a failing code with a held prefix is credited",
     {"in.pgn", "2.7"},
     {{"in.pgn", game("1-0", "C20") + game("0-1", "C2x") + game("1-0", "C3x")}},
     summary("in.pgn", 3, 2),
     0,
     {{"outEco", kHeader + crlf({"C2          2     50.0%   :      1+   :      0=   :      1-"})}}},
    {"without a cut a failing code is not credited and its result does not pass on",
     {"in.pgn"},
     {{"in.pgn", game("1-0", "C2x") +
                     crlf({"[Event \"e\"]", "[ECO \"C20\"]", "[Result \"0-1\"]", "[Event \"f\"]",
                           "[ECO \"C20\"]"}) +
                     game("0-1", "C20")}},
     summary("in.pgn", 4, 1),
     0,
     {{"outEco", kHeader + crlf({"C20         1      0.0%   :      0+   :      0=   :      1-"})}}},
    {"results add up within a game, and a game can be credited twice",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[Result \"1-0\"]", "[Result \"0-1\"]", "[ECO \"C20\"]",
                       "[Event \"b\"]", "[Result \"1-0\"]", "[ECO \"C20\"]", "[Result \"0-1\"]",
                       "[ECO \"C20\"]", "[Event \"c\"]", "[Result \"1-0\"]", "[ECO \"X99\"]",
                       "[Result \"*\"]", "[ECO \"C20\"]"})}},
     summary("in.pgn", 3, 4),
     0,
     {{"outEco", kHeader + crlf({"C20         4     75.0%   :      3+   :      0=   :      1-"})}}},
    {"value tokens of 5 or 9 characters are passed over in both passes",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[Result \"1-0\"]", "[ECO \"B90\" ]", "[ECO \"B90abc\"]",
                       "[ECO \"B90\"]"})}},
     summary("in.pgn", 1, 1),
     0,
     {{"outEco", kHeader + crlf({"B90         1    100.0%   :      1+   :      0=   :      0-"})}}},
    {"the preamble takes part in both passes; a marked Event line is a game, a run-together one "
     "is not",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Result \"1-0\"]", "[ECO \"D10\"]", "\xEF\xBB\xBF[Event \"a\"]",
                       "[Result \"1/2-1/2\"]", "[ECO \"D10\"]", "[Event\"b\"]", "[Result \"0-1\"]",
                       "[ECO \"D10\"]"})}},
     summary("in.pgn", 1, 3),
     0,
     {{"outEco", kHeader + crlf({"D10         3     50.0%   :      1+   :      1=   :      1-"})}}},
    {"LF, CR and CR LF line ends, blanks and tabs around the tags",
     {"in.pgn"},
     {{"in.pgn",
       "[Event \"a\"]\n  [Result\t\"1-0\"]\r\t[ECO \"A10\"]  \r\n[Event \"b\"]\r"
       "[Result \"0-1\"]\n[ECO \"A10\"]"}},
     summary("in.pgn", 2, 2),
     0,
     {{"outEco", kHeader + crlf({"A10         2     50.0%   :      1+   :      0=   :      1-"})}}},
    {"wide counts push the row to the right",
     {"in.pgn", "1"},
     {{"in.pgn", games("1-0", "A00", 10000) + games("1/2-1/2", "A01", 100)}},
     summary("in.pgn", 10100, 10100),
     0,
     {{"outEco",
       kHeader + crlf({"A       10100     99.5%   :   10000+   :    100=   :      0-"})}}},
    {"an empty input lists nothing",
     {"in.pgn"},
     {{"in.pgn", ""}},
     summary("in.pgn", 0, 0),
     0,
     {{"outEco", kHeader}}},
    {"an ECO line without a value token stops the key pass",
     {"in.pgn"},
     {{"in.pgn", game("1-0", "B90") + crlf({"[ECO"})}},
     report("No such element error!", 9, "[ECO"),
     1,
     {{"outEco", ""}}},
    {"a Result line without a value token stops the counting pass, lines counted from 1 again",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[Result"})}},
     report("No such element error!", 2, "[Result"),
     1,
     {{"outEco", ""}}},
    {"a trimmed ECO value too short for the code test is an error stop",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[ECO \"B\x01\x02\"]"})}},
     report("String Index Out of Bounds error!", 2, "[ECO \"B\x01\x02\"]"),
     1,
     {{"outEco", ""}}},
    {"one key beyond 30000 is an error stop",
     {"in.pgn"},
     {{"in.pgn", manyKeys(30001)}},
     report("Array Index Out of Bounds error!", 30001, "[ECO \"A00ic\"]"),
     1,
     {{"outEco", ""}}},
    {"30000 keys fit",
     {"in.pgn", "3"},
     {{"in.pgn", manyKeys(30000)}},
     summary("in.pgn", 0, 0),
     0,
     {{"outEco", kHeader}}},
    {"ECO length 9 is refused before any file",
     {"in.pgn", "9"},
     {{"in.pgn", kMixed}},
     kRange,
     1,
     {}},
    {"ECO length 4.5 is refused", {"in.pgn", "4.5"}, {{"in.pgn", kMixed}}, kRange, 1, {}},
    {"ECO length 0 is refused", {"in.pgn", "0"}, {}, kRange, 1, {}},
    {"ECO length -1 is refused", {"in.pgn", "-1"}, {}, kRange, 1, {}},
    {"an ECO length that is no number is a NumberFormat report",
     {"in.pgn", "abc"},
     {},
     e2e::argumentNumberError(),
     1,
     {}},
    {"no argument: usage banner", {}, {}, kBanner, 1, {}},
    {"three arguments: usage banner", {"in.pgn", "3", "x"}, {{"in.pgn", kMixed}}, kBanner, 1, {}},
    {"the output's name in any case is refused and an existing outEco kept",
     {"OUTECO"},
     {{"outEco", "keep"}},
     kClash,
     1,
     {}},
    {"a missing input leaves outEco empty",
     {"none.pgn"},
     {},
     say("File not found!"),
     1,
     {{"outEco", ""}}},
    {"a pipe cannot be read twice",
     {"/dev/stdin"},
     {},
     say("File not found!"),
     1,
     {{"outEco", ""}},
     true},
};

}  // namespace

E2E_CASES(openingTally, kCases);
