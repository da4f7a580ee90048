/*
 * Describes runs of halfMoveTally as data: the arguments, the files laid out before the run, the
 * text reported, the exit code and the output files expected. The small helpers and fixed PGN
 * texts build those expectations on their own, without calling the tool's counting or formatting
 * code, so a change in the tool's layout has to be repeated here by hand. Later definitions use
 * earlier ones: the table of cases draws on the summary, tally and PGN texts above it, and the
 * last line hands that table to the end-to-end harness.
 */
#include <map>

#include "e2e.h"
#include "e2e_copy.h"
#include "e2e_texts.h"

using namespace std::string_literals;
using namespace e2e;

namespace {

// The report of a run that succeeds, in the order the tool prints it: games read, games written,
// tags added, closing line. The counts are given by hand because they can differ: kTwoGames gives
// 2, 2 and 1, since one of its games already has a PlyCount tag.
std::string summary(const std::string& input, int games, int written, int added) {
  return e2e::gamesIn(input, games) + e2e::gamesIn("outX.pgn", written) +
         say("\nNumber of PlyCount tags added is " + std::to_string(added)) +
         e2e::finished("outX.pgn, outPlies");
}

// A number padded on the left to four columns.
std::string right4(int n) {
  // Takes the digits first, as the padding depends on their number: 7 needs three blanks, 3000
  // needs none.
  std::string text = std::to_string(n);
  // The size is compared before it is subtracted because it is unsigned: for 30000, 4 - 5 would
  // wrap to a huge count instead of going below zero. Such a number is neither cut nor padded, so
  // the row for 30000 games is one column wider than the others.
  return std::string(text.size() < 4 ? 4 - text.size() : 0, ' ') + text;
}

// "outPlies": the header, then a row for every ply count from 0 to the
// largest given, with the number of games that have it.
std::string table(const std::map<int, int>& games) {
  // The header carries a line feed of its own before the usual line end, as the tool's header
  // string ends in "\n" and writeLine() then ends the line. That leaves a blank line above the
  // first row, and the bare "\n" has to stay for a byte-for-byte match.
  std::string text = "  Plies       Games\n\r\n";
  // The map is ordered, so its last key is the largest ply count and the last row. It must hold at
  // least one entry, as rbegin() of an empty map cannot be read; cases that expect no table give
  // "" for outPlies instead of calling this.
  for (int p = 0; p <= games.rbegin()->first; ++p) {
    // Looks the count up without adding it: the map is const, and a ply count that no game has
    // must still get its row. With {{2, 1}, {4, 1}}, rows 0, 1 and 3 are not found and show 0.
    const auto found = games.find(p);
    // A row is 17 characters before its line end: two blanks, four columns for the plies, seven
    // for the colon and its blanks, four for the games. Only a number of five digits or more makes
    // it longer.
    text +=
        "  " + right4(p) + "    :  " + right4(found == games.end() ? 0 : found->second) + "\r\n";
  }
  // For {{2, 1}, {4, 1}} this is the header and five rows, 0 to 4.
  return text;
}

// Expected both without an argument and with two, since the tool accepts exactly one. The check
// comes before the outputs are opened, which is why those cases expect no file. Name and version
// must follow the banner in the tool's main.cc.
const std::string kBanner =
    e2e::banner("halfMoveTally.exe 1.18", "halfMoveTally filename.pgn", {}, "outX.pgn, outPlies");

// The first game has four plies, e4 e5 Nf3 Nc6: the comment and the variation in brackets add
// none. The second has five plies but a tag that says 2, so a tally under 2 shows that the tag
// wins over the moves. The text is nine lines long, and the line number 270002 expected in a later
// case rests on that: 30000 copies, then the second line after them.
const std::string kTwoGames =
    crlf({"[Event \"a\"]", "[Site \"s\"]", "", "1. e4 e5 2. Nf3 {best} Nc6 (2...d6) 1-0", "",
          "[Event \"b\"]", "[PlyCount \"2\"]", "", "1. e4 e5 2. Nf3 Nc6 3. Bb5 1-0"});
// The new tag stands before the first empty line, after the last tag. The second game comes back
// as it was, with neither a second tag nor a corrected value.
const std::string kTwoGamesOut =
    crlf({"[Event \"a\"]", "[Site \"s\"]", "[PlyCount \"4\"]", "",
          "1. e4 e5 2. Nf3 {best} Nc6 (2...d6) 1-0", "", "[Event \"b\"]", "[PlyCount \"2\"]", "",
          "1. e4 e5 2. Nf3 Nc6 3. Bb5 1-0"});

// A game of two plies with a comment of more than 4 KB, as read and as
// written: no place to cut the input in it.
const std::string kComment = "1. e4 {" + std::string(4200, 'x') + "} e5 1-0";
// Put between two copies of kTwoGames, it makes five games, of which three lack a tag. Its two
// plies join the two games tagged 2, hence the tally of three games under 2 and two under 4.
const std::string kLongComment = crlf({"[Event \"c\"]", "", kComment});
// Only the tag line is new: the long movetext line must come through whole.
const std::string kLongCommentOut = crlf({"[Event \"c\"]", "[PlyCount \"2\"]", "", kComment});

// A game of an "[Event" line and n - 1 lines without plies.
std::string gameWithoutPlies(std::size_t n) { return e2e::gameOfLines(n, "[Event \"g\"]", "{}"); }

// A line of n plies.
std::string plies(std::size_t n) {
  // Stays empty for n = 0.
  std::string line;
  // The token "a" is neither a result nor a move number, so it counts as a ply. One blank between
  // tokens and none at the ends means the rebuild leaves the line alone, and the same text can be
  // expected in outX.pgn or in an error report.
  for (std::size_t i = 0; i < n; ++i) line += i == 0 ? "a" : " a";
  // For n = 3 this is "a a a", two plies for White and one for Black.
  return line;
}

// Failing cases still expect both outputs, as they are created before the input is read; outPlies
// stays empty because the table is written after the last game. The limits are tested from both
// sides. An "[Event" line, an empty line, the reserved tag slot and 1996 further lines take 1999
// slots, and the next "[Event" line takes the 2000th; one line more fails there. With 3000 plies
// each side has its 1500, but the tally's rows end at 2999, so the failure waits for the game's
// end; a 3001st ply fails on its own line.
const Case kCases[] = {
    {"counts the plies and adds the tag after the last tag line, once",
     {"in.pgn"},
     {{"in.pgn", kTwoGames}},
     summary("in.pgn", 2, 2, 1),
     0,
     {{"outX.pgn", kTwoGamesOut}, {"outPlies", table({{2, 1}, {4, 1}})}}},
    {"games before, in and after a stretch of several KB without a cut",
     {"in.pgn"},
     {{"in.pgn", kTwoGames + kLongComment + kTwoGames}},
     summary("in.pgn", 5, 5, 3),
     0,
     {{"outX.pgn", kTwoGamesOut + kLongCommentOut + kTwoGamesOut},
      {"outPlies", table({{2, 3}, {4, 2}})}}},
    {"every line is rebuilt with one blank between tokens and no en passant marks",
     {"in.pgn"},
     {{"in.pgn",
       crlf({"[Event  \"a \t b\"]", "[Site \"x ep y\"]\t", "",
             "1.  e4\td5 2. exd5 c5 3. dxc6/ep e.p. ep {a  ep note} bxc6 /ep x/ep", "1-0"})}},
     summary("in.pgn", 1, 1, 1),
     0,
     {{"outX.pgn", crlf({"[Event \"a b\"]", "[Site \"x y\"]", "[PlyCount \"7\"]", "",
                         "1. e4 d5 2. exd5 c5 3. dxc6 {a note} bxc6 /ep x", "1-0"})},
      {"outPlies", table({{7, 1}})}}},
    {"move numbers, ellipses, annotations, NAGs and results are no plies",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "",
                       "1.e4 +/-! $1 += N ~ e5!? 2.Nf3?? 2...Nc6 3... Bb5 ... a6 e4$14 *"})}},
     summary("in.pgn", 1, 1, 1),
     0,
     {{"outX.pgn", crlf({"[Event \"a\"]", "[PlyCount \"8\"]", "",
                         "1.e4 +/-! $1 += N ~ e5!? 2.Nf3?? 2...Nc6 3... Bb5 ... a6 e4$14 *"})},
      {"outPlies", table({{8, 1}})}}},
    {"comments and variations run over lines; an Event line in a comment starts a game",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "", "1. e4 {open", "that goes on", "[Event \"b\"]", "",
                       "1. d4 (1. c4", "c5) d5 *"})}},
     summary("in.pgn", 2, 2, 2),
     0,
     {{"outX.pgn", crlf({"[Event \"a\"]", "[PlyCount \"1\"]", "", "1. e4 {open", "that goes on",
                         "[Event \"b\"]", "[PlyCount \"2\"]", "", "1. d4 (1. c4", "c5) d5 *"})},
      {"outPlies", table({{1, 1}, {2, 1}})}}},
    {"a FEN with Black to move gives the same count",
     {"in.pgn"},
     {{"in.pgn",
       crlf({"[Event \"a\"]", "[FEN \"8/8/8/8/8/8/8/K1k5 b - - 0 1\"]", "", "1... Kb2 2. Ka2 *"})}},
     summary("in.pgn", 1, 1, 1),
     0,
     {{"outX.pgn", crlf({"[Event \"a\"]", "[FEN \"8/8/8/8/8/8/8/K1k5 b - - 0 1\"]",
                         "[PlyCount \"2\"]", "", "1... Kb2 2. Ka2 *"})},
      {"outPlies", table({{2, 1}})}}},
    {"games without moves get PlyCount 0, also at the end without an empty line",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[Site \"s\"]", "", "[Event \"b\"]"})}},
     summary("in.pgn", 2, 2, 2),
     0,
     {{"outX.pgn", crlf({"[Event \"a\"]", "[Site \"s\"]", "[PlyCount \"0\"]", "", "[Event \"b\"]",
                         "[PlyCount \"0\"]"})},
      {"outPlies", table({{0, 2}})}}},
    {"a game whose tags run into its moves gets the tag after its tag lines",
     {"in.pgn"},
     {{"in.pgn",
       crlf({"[Event \"a\"]", "[Site \"s\"]", "1. e4 e5 *", "[Event \"b\"]", "[Site \"t\"]"})}},
     summary("in.pgn", 2, 2, 2),
     0,
     {{"outX.pgn", crlf({"[Event \"a\"]", "[Site \"s\"]", "[PlyCount \"2\"]", "1. e4 e5 *",
                         "[Event \"b\"]", "[Site \"t\"]", "[PlyCount \"0\"]"})},
      {"outPlies", table({{0, 1}, {2, 1}})}}},
    {"a PlyCount line after the first empty line leaves the reserved slot empty",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "", "[PlyCount \"7\"]", "1. e4 *"})}},
     summary("in.pgn", 1, 1, 0),
     0,
     {{"outX.pgn", crlf({"[Event \"a\"]", "", "", "[PlyCount \"7\"]", "1. e4 *"})},
      {"outPlies", table({{7, 1}})}}},
    {"the preamble's PlyCount counts, two in one game count twice, moves then do not",
     {"in.pgn"},
     {{"in.pgn", crlf({"[PlyCount \"3\"]", "note", "[Event \"a\"]", "[PlyCount \"1\"]",
                       "[PlyCount \"1\"]", "", "e4 e5 d4 *"})}},
     summary("in.pgn", 1, 1, 0),
     0,
     {{"outX.pgn",
       crlf({"[Event \"a\"]", "[PlyCount \"1\"]", "[PlyCount \"1\"]", "", "e4 e5 d4 *"})},
      {"outPlies", table({{1, 2}, {3, 1}})}}},
    {"a line of en passant words becomes empty and ends the tag section",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "ep  e.p.", "1. e4 *"})}},
     summary("in.pgn", 1, 1, 1),
     0,
     {{"outX.pgn", crlf({"[Event \"a\"]", "[PlyCount \"1\"]", "", "1. e4 *"})},
      {"outPlies", table({{1, 1}})}}},
    {"the utf-8 marker is cut after the rebuild",
     {"in.pgn"},
     {{"in.pgn",
       "\xEF\xBB\xBF  [Event \"a\"]\r\n\xEF\xBB\xBF"
       "ep\r\n\r\ne4 *\r\n"}},
     summary("in.pgn", 1, 1, 1),
     0,
     {{"outX.pgn", crlf({" [Event \"a\"]", "ep", "[PlyCount \"1\"]", "", "e4 *"})},
      {"outPlies", table({{1, 1}})}}},
    {"a game with its own PlyCount counts under it, whatever its moves",
     {"in.pgn"},
     {{"in.pgn", "[Event \"a\"]\r\n[PlyCount \"5\"]\r\n\r\n" + plies(3001) + "\r\n"}},
     summary("in.pgn", 1, 1, 0),
     0,
     {{"outX.pgn", "[Event \"a\"]\r\n[PlyCount \"5\"]\r\n\r\n" + plies(3001) + "\r\n"},
      {"outPlies", table({{5, 1}})}}},
    {"without games outPlies stays empty, the preamble's PlyCount notwithstanding",
     {"in.pgn"},
     {{"in.pgn", crlf({"1. e4 e5", "[PlyCount \"5\"]"})}},
     summary("in.pgn", 0, 0, 0),
     0,
     {{"outX.pgn", ""}, {"outPlies", ""}}},
    {"an empty input",
     {"in.pgn"},
     {{"in.pgn", ""}},
     summary("in.pgn", 0, 0, 0),
     0,
     {{"outX.pgn", ""}, {"outPlies", ""}}},

    // Limits.
    {"1500 plies a side fit; 3000 in all fail when the game ends",
     {"in.pgn"},
     {{"in.pgn", "[Event \"a\"]\r\n" + plies(3000) + "\r\n[Event \"b\"]\r\n"}},
     report("Array Index Out of Bounds error!", 3, "[Event \"b\"]"),
     1,
     {{"outX.pgn", ""}, {"outPlies", ""}}},
    {"3000 plies in the last game fail at the end of the input",
     {"in.pgn"},
     {{"in.pgn", "[Event \"a\"]\r\n" + plies(3000) + "\r\n"}},
     report("Array Index Out of Bounds error!", 2, ""),
     1,
     {{"outX.pgn", ""}, {"outPlies", ""}}},
    {"the 1501st ply of one side fails on its line",
     {"in.pgn"},
     {{"in.pgn", "[Event \"a\"]\r\n1. e4\r\n" + plies(3000) + "\r\n"}},
     report("Array Index Out of Bounds error!", 3, plies(3000)),
     1,
     {{"outX.pgn", ""}, {"outPlies", ""}}},
    {"a game of 1999 slots, the reserved one included, is followed by another",
     {"in.pgn"},
     {{"in.pgn", "[Event \"g\"]\r\n\r\n" + repeat("{}", 1996) + "[Event \"h\"]\r\n"}},
     summary("in.pgn", 2, 2, 2),
     0,
     {{"outX.pgn", "[Event \"g\"]\r\n[PlyCount \"0\"]\r\n\r\n" + repeat("{}", 1996) +
                       "[Event \"h\"]\r\n[PlyCount \"0\"]\r\n"},
      {"outPlies", table({{0, 2}})}}},
    {"a game of 2000 slots with the reserved one fails at the next game",
     {"in.pgn"},
     {{"in.pgn", "[Event \"g\"]\r\n\r\n" + repeat("{}", 1997) + "[Event \"h\"]\r\n"}},
     report("Array Index Out of Bounds error!", 2000, "[Event \"h\"]"),
     1,
     {{"outX.pgn", ""}, {"outPlies", ""}}},
    {"a last game of 1999 lines fits",
     {"in.pgn"},
     {{"in.pgn", gameWithoutPlies(1999)}},
     summary("in.pgn", 1, 1, 1),
     0,
     {{"outX.pgn", "[Event \"g\"]\r\n[PlyCount \"0\"]\r\n" + repeat("{}", 1998)},
      {"outPlies", table({{0, 1}})}}},
    {"a last game of 2000 lines fails at the end of the input",
     {"in.pgn"},
     {{"in.pgn", gameWithoutPlies(2000)}},
     report("Array Index Out of Bounds error!", 2000, ""),
     1,
     {{"outX.pgn", ""}, {"outPlies", ""}}},

    {"the end of the input takes a slot after a preamble of 2000 lines too",
     {"in.pgn"},
     {{"in.pgn", repeat("{}", 2000)}},
     report("Array Index Out of Bounds error!", 2000, ""),
     1,
     {{"outX.pgn", ""}, {"outPlies", ""}}},

    // Errors on tag lines and tokens; the games before are written.
    {"a PlyCount value that is no integer",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "", "e4 *", "[Event \"b\"]", "[PlyCount  \"+3\"]"})}},
     report("\nNumberFormat error!", 5, "[PlyCount \"+3\"]"),
     1,
     {{"outX.pgn", crlf({"[Event \"a\"]", "[PlyCount \"1\"]", "", "e4 *"})}, {"outPlies", ""}}},
    {"an empty PlyCount value",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[PlyCount \"\"]"})}},
     report("\nNumberFormat error!", 2, "[PlyCount \"\"]"),
     1,
     {{"outX.pgn", ""}, {"outPlies", ""}}},
    {"a PlyCount value of 3000",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[PlyCount \"3000\"]"})}},
     report("Array Index Out of Bounds error!", 2, "[PlyCount \"3000\"]"),
     1,
     {{"outX.pgn", ""}, {"outPlies", ""}}},
    {"a negative PlyCount value in the preamble",
     {"in.pgn"},
     {{"in.pgn", crlf({"[PlyCount \"-1\"]"})}},
     report("Array Index Out of Bounds error!", 1, "[PlyCount \"-1\"]"),
     1,
     {{"outX.pgn", ""}, {"outPlies", ""}}},
    {"a PlyCount value token too short for its value",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[PlyCount \" 3\"]"})}},
     report("String Index Out of Bounds error!", 2, "[PlyCount \" 3\"]"),
     1,
     {{"outX.pgn", ""}, {"outPlies", ""}}},
    {"a PlyCount line without a value",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[PlyCount"})}},
     report("No such element error!", 2, "[PlyCount"),
     1,
     {{"outX.pgn", ""}, {"outPlies", ""}}},
    {"a FEN line of fewer than three tokens",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[FEN \"8/8/8/8/8/8/8/K1k5\"]"})}},
     report("No such element error!", 2, "[FEN \"8/8/8/8/8/8/8/K1k5\"]"),
     1,
     {{"outX.pgn", ""}, {"outPlies", ""}}},
    {"a second ellipsis with a move after it",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "", "1. e4 1...2...e5 *"})}},
     report("String Index Out of Bounds error!", 3, "1. e4 1...2...e5 *"),
     1,
     {{"outX.pgn", ""}, {"outPlies", ""}}},

    // Inputs of several megabytes, read in pieces.
    {"a large input gives the games of its parts in order",
     {"in.pgn"},
     {{"in.pgn", repeat(kTwoGames, 30000, "")}},
     summary("in.pgn", 60000, 60000, 30000),
     0,
     {{"outX.pgn", repeat(kTwoGamesOut, 30000, "")},
      {"outPlies", table({{2, 30000}, {4, 30000}})}}},
    {"a failure late in a large input has its line number in the whole file",
     {"in.pgn"},
     {{"in.pgn", repeat(kTwoGames, 30000, "") + crlf({"[Event \"c\"]", "[PlyCount \"x\"]"}) +
                     repeat(kTwoGames, 1000, "")}},
     report("\nNumberFormat error!", 270002, "[PlyCount \"x\"]"),
     1,
     {{"outX.pgn", repeat(kTwoGamesOut, 30000, "")}, {"outPlies", ""}}},

    // Arguments.
    {"no argument: usage banner, no file", {}, {}, kBanner, 1, {}},
    {"two arguments: usage banner, no file",
     {"in.pgn", "x"},
     {{"in.pgn", kTwoGames}},
     kBanner,
     1,
     {}},
    {"either output's name in any letter case is refused",
     {"OUTX.PGN"},
     {{"OUTX.PGN", kTwoGames}, {"outX.pgn", "keep me"}},
     e2e::clashMessage(),
     1,
     {}},
    {"outPlies through the current folder is refused",
     {"./outplies"},
     {{"outPlies", "keep me"}},
     e2e::clashMessage(),
     1,
     {}},
    {"a missing input: both outputs are created, File not found!",
     {"none.pgn"},
     {},
     say("File not found!"),
     1,
     {{"outX.pgn", ""}, {"outPlies", ""}}},
};

}  // namespace

// The table is local to this file, so it has to be handed over here, after its definition.
E2E_CASES(halfMoveTally, kCases);
