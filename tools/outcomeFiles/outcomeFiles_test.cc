/*
 * States what outcomeFiles must print, return and write when it sorts games by their Result lines.
 * Sample games are built once, then joined into the input and into the expected files they belong
 * to, so the order of joining is part of the check. A game with two different results goes to two
 * files, which is why the four counts can add up to more than the number of games. Two functions
 * generate 30000 games each to cover inputs read in pieces; the other cases are spelled out in the
 * table.
 */
#include <string>

#include "e2e.h"
#include "e2e_texts.h"

using namespace e2e;
using namespace std::string_literals;

namespace {

std::string summary(const std::string& input, int games, int white, int draw, int black, int none) {
  // The wording repeats the tool's own strings character for character, so a change there has to
  // be made here too.
  return say("\nNnumber of games in " + input + " is " + std::to_string(games)) +
         say("\nNumber of games in resW.pgn (\"1-0\") is " + std::to_string(white)) +
         say("\nNumber of games in resD.pgn (\"1/2-1/2\") is " + std::to_string(draw)) +
         say("\nNumber of games in resB.pgn (\"0-1\") is " + std::to_string(black)) +
         say("\nNumber of games in resN.pgn (\"*\") is " + std::to_string(none)) +
         say("\nfinished: be sure to rename/copy resW.pgn, resD.pgn, resB.pgn, resN.pgn");
}

const std::string kBanner = e2e::banner("outcomeFiles.exe 1.14", "outcomeFiles filename.pgn", {},
                                        "resW.pgn, resD.pgn, resB.pgn, resN.pgn");
const std::string kClash = say("\nInput file name conflicts with Output file name.");

std::string game(std::string_view event, std::string_view result) {
  // `result` fills the third line unchanged, so it may be another tag or, with a CR LF inside, two
  // lines. With a single line a game has six lines, which the line number in lateMissingValue
  // counts on.
  return crlf({"[Event \"" + std::string(event) + "\"]", "[White \"W\"]", std::string(result), "",
               "1. e4 e5", ""});
}
const std::string kWin = game("w", "[Result \"1-0\"]");
const std::string kLoss = game("b", "[Result \"0-1\"]");
const std::string kDraw = game("d", "[Result \"1/2-1/2\"]");
const std::string kOpen = game("s", "[Result \"*\"]");
const std::string kQuery = game("q", "[Result \"?\"]");
const std::string kNoResult = game("n", "[Round \"1\"]");
// Contains 1-0, yet belongs in resN.pgn: the blank before the bracket keeps it from being read as
// a result.
const std::string kBlankInside = game("x", "[Result \"1-0\" ]");

// Eighty-one games whose Event lines are indented by a blank: each still
// starts a game, but none is a place where the input is cut, so that the
// 4 KB from the game before them on hold no cut.
const std::string kIndented =
    repeat(" " + kDraw, 40, "") + " " + kWin + repeat(" " + kLoss, 40, "");

// The four parameters share a type, so a swapped pair still compiles and shows only when a case
// fails. An empty string stands for a file that is created but gets no games.
std::vector<e2e::File> outputs(const std::string& white, const std::string& draw,
                               const std::string& black, const std::string& none) {
  return {{"resW.pgn", white}, {"resD.pgn", draw}, {"resB.pgn", black}, {"resN.pgn", none}};
}

// Enough games for the input to be read in many pieces: each still goes
// to its files in the order of the input, and every count adds up.
Case manyGames() {
  // Text before the first game goes to the file of its result, ahead of the games, so the same two
  // lines also start `black`. They add to that file's count but not to the number of games.
  std::string input = crlf({"preamble", "[Result \"0-1\"]"});
  std::string white;
  std::string draw;
  std::string black = crlf({"preamble", "[Result \"0-1\"]"});
  std::string none;
  // The order decides where game i goes: remainder 0 is White, 1 Black, 2 a draw, 3 no result, and
  // 4 both White and Black. The choice of strings in the loop has to match it.
  const char* results[] = {"[Result \"1-0\"]", "[Result \"0-1\"]", "[Result \"1/2-1/2\"]",
                           "[Result \"*\"]", "[Result \"1-0\"]\r\n[Result \"0-1\"]"};
  for (int i = 0; i < 30000; ++i) {
    const std::string one = game(std::to_string(i), results[i % 5]);
    input += one;
    (i % 5 == 0 || i % 5 == 4 ? white : i % 5 == 1 ? black : i % 5 == 2 ? draw : none) += one;
    if (i % 5 == 4) black += one;
  }
  // Each remainder occurs 6000 times. White gets remainders 0 and 4, so 12000; Black gets 1 and 4
  // and the preamble, so 12001. The four counts sum to 36001 for 30000 games.
  return {"thousands of games keep their order in every file",
          {"in.pgn"},
          {{"in.pgn", input}},
          summary("in.pgn", 30000, 12000, 6000, 12001, 6000),
          0,
          outputs(white, draw, black, none)};
}

// An error report deep in a file read in pieces gives the line's number in
// the whole file.
Case lateMissingValue() {
  std::string input;
  for (int i = 0; i < 30000; ++i) input += game(std::to_string(i), "[Result \"0-1\"]");
  // Copied before the broken game is added. That game's 1-0 line would send it to resW.pgn, but
  // the run stops inside it, so it is written nowhere, while the earlier games stay in resB.pgn.
  // The reported line is 30000 * 6 + 3 = 180003.
  const std::string written = input;
  input += crlf({"[Event \"x\"]", "[Result \"1-0\"]", "[Result"});
  return {"a Result line without a value token late in a large input: its line in the file",
          {"in.pgn"},
          {{"in.pgn", input}},
          report("No such element error!", 30000 * 6 + 3, "[Result"),
          1,
          outputs("", "", written, "")};
}

// In the uncut stretch, 40 draws, one win and 40 losses, each indented, come to 4777 bytes; with
// the four games around them the counts are 2, 41, 41 and 1. A preamble without a result is
// written nowhere, whereas a game without one falls to resN.pgn. When resN.pgn cannot be created,
// just the three outputs made before it are expected, so that row lists them by hand.
const Case kCases[] = {
    manyGames(),
    lateMissingValue(),
    {"games before, in and after a stretch of several KB without a cut",
     {"in.pgn"},
     {{"in.pgn", kWin + kLoss + kIndented + kOpen + kDraw}},
     summary("in.pgn", 85, 2, 41, 41, 1),
     0,
     outputs(kWin + kWin, repeat(kDraw, 41, ""), repeat(kLoss, 41, ""), kOpen)},
    {"each result goes to its file; anything else to resN.pgn",
     {"in.pgn"},
     {{"in.pgn", kWin + kLoss + kDraw + kOpen + kQuery + kNoResult + kBlankInside + kWin}},
     summary("in.pgn", 8, 2, 1, 1, 4),
     0,
     outputs(kWin + kWin, kDraw, kLoss, kOpen + kQuery + kNoResult + kBlankInside)},
    {"two results send a game to both files and count it twice; a later * changes nothing",
     {"in.pgn"},
     {{"in.pgn", game("2", "[Result \"1-0\"]\r\n[Result \"0-1\"]") +
                     game("3", "[Result \"1-0\"]\r\n[Result \"*\"]")}},
     summary("in.pgn", 2, 2, 0, 1, 0),
     0,
     outputs(game("2", "[Result \"1-0\"]\r\n[Result \"0-1\"]") +
                 game("3", "[Result \"1-0\"]\r\n[Result \"*\"]"),
             "", game("2", "[Result \"1-0\"]\r\n[Result \"0-1\"]"), "")},
    {"a Result line in the movetext counts; only the exact key is read",
     {"in.pgn"},
     {{"in.pgn",
       crlf({"[Event \"m\"]", "[result \"1-0\"]", "[Results \"1-0\"]", "", "[Result \"0-1\"]"})}},
     summary("in.pgn", 1, 0, 0, 1, 0),
     0,
     outputs(
         "", "",
         crlf({"[Event \"m\"]", "[result \"1-0\"]", "[Results \"1-0\"]", "", "[Result \"0-1\"]"}),
         "")},
    {"a preamble with a draw goes to resD.pgn ahead of the first game and counts",
     {"in.pgn"},
     {{"in.pgn", crlf({"notes", "[Result \"1/2-1/2\"]", ""}) + kWin}},
     summary("in.pgn", 1, 1, 1, 0, 0),
     0,
     outputs(kWin, crlf({"notes", "[Result \"1/2-1/2\"]", ""}), "", "")},
    {"a preamble without a result is written nowhere",
     {"in.pgn"},
     {{"in.pgn", crlf({"notes", "[Result \"*\"]", ""}) + kLoss}},
     summary("in.pgn", 1, 0, 0, 1, 0),
     0,
     outputs("", "", kLoss, "")},
    {"a file without Event lines and without a result leaves the four files empty",
     {"in.pgn"},
     {{"in.pgn", crlf({"1. e4 e5", "[Result \"?\"]"})}},
     summary("in.pgn", 0, 0, 0, 0, 0),
     0,
     outputs("", "", "", "")},
    {"the last game keeps its trailing blank lines; line ends become CR LF",
     {"in.pgn"},
     {{"in.pgn", "\xEF\xBB\xBF[Event \"a\"]\n  [Result \"0-1\"]\t\r1. d4 0-1\r\n\n\r\n"s}},
     summary("in.pgn", 1, 0, 0, 1, 0),
     0,
     outputs("", "", crlf({"[Event \"a\"]", "[Result \"0-1\"]", "1. d4 0-1", "", ""}), "")},
    {"a Result line without a value token stops the run",
     {"in.pgn"},
     {{"in.pgn", kWin + crlf({"[Event \"e\"]", "[Result"})}},
     report("No such element error!", 8, "[Result"),
     1,
     outputs(kWin, "", "", "")},
    {"a game of more than 2000 lines stops the run",
     {"in.pgn"},
     {{"in.pgn", "[Event \"e\"]\r\n" + e2e::repeat("1. e4", 2000)}},
     report("Array Index Out of Bounds error!", 2001, "1. e4"),
     1,
     outputs("", "", "", "")},
    {"a missing input: the four files are created, File not found!",
     {"none.pgn"},
     {},
     say("File not found!"),
     1,
     outputs("", "", "", "")},
    {"resN.pgn that cannot be created: the three before it are, File not found!",
     {"in.pgn"},
     {{"in.pgn", kWin}, e2e::directory("resN.pgn")},
     say("File not found!"),
     1,
     {{"resW.pgn", ""}, {"resD.pgn", ""}, {"resB.pgn", ""}}},
    {"no argument: usage banner", {}, {}, kBanner, 1, {}},
    {"two arguments: usage banner", {"in.pgn", "x"}, {{"in.pgn", kWin}}, kBanner, 1, {}},
    {"an output name in any letter case is refused",
     {"resw.pgn"},
     {{"resw.pgn", kWin}},
     kClash,
     1,
     {}},
    {"ResN.PGN is refused", {"ResN.PGN"}, {}, kClash, 1, {}},
    {"a path into the current folder is refused",
     {"{dir}/RESB.pgn"},
     {{"resB.pgn", kWin}},
     kClash,
     1,
     {}},
    {"resW.txt is no output name",
     {"resW.txt"},
     {{"resW.txt", kWin}},
     summary("resW.txt", 1, 1, 0, 0, 0),
     0,
     outputs(kWin, "", "", "")},
};

}  // namespace

E2E_CASES(outcomeFiles, kCases);
