/*
 * Runs ratingVerify end to end and checks that games with both Elo values above 0 reach outW.pgn
 * and the rest excludeW.pgn. Inputs come from game() and elo(), and the same strings are joined
 * again as the expected file contents, so a kept or excluded game must come through unchanged. The
 * table also covers text before the first Event line, values that stop the run, and refused
 * arguments. Its constants must be defined before it, since they are read while it is initialised.
 */
#include "e2e.h"
#include "e2e_texts.h"

using namespace e2e;

namespace {

const e2e::Selection kFiles{"outW.pgn", "excludeW.pgn"};
// The kept number can exceed the games: games are Event lines, but a rated stretch without one is
// still counted as kept. A rated input with no Event line therefore expects 0 games and 1 kept.
std::string summary(const std::string& input, int games, int kept) {
  return kFiles.summary(input, games, kept);
}

// Repeats the version and syntax texts of the banner in main.cc, so the two must be changed
// together.
const std::string kBanner = e2e::banner("ratingVerify.exe 1.04", "ratingVerify filename.pgn",
                                        {"ratingVerify alpha.pgn"}, "outW.pgn, excludeW.pgn");
// Expected with no output files, because the tool tests for a clash before it creates them.
// Relative and absolute paths, in any letter case, are both refused.
const std::string kClash = e2e::clashMessage();

// A game with the given Elo lines in its tag section.
std::string game(std::string_view white, std::string_view black) {
  return crlf(
      {"[Event \"e\"]", "[White \"W\"]", "[Black \"B\"]", white, black, "", "1. e4 e5 1-0", ""});
}
std::string elo(std::string_view side, std::string_view value) {
  // With an empty value the token after the key is two quotes and a bracket, three characters,
  // which the tool passes over. One digit makes four, the shortest token it reads as a number.
  return "[" + std::string(side) + "Elo \"" + std::string(value) + "\"]";
}
const std::string kRated = game(elo("White", "2400"), elo("Black", "2300"));
// Zero and negative numbers are read without error but fail the test for being above 0, so this
// game and the next are excluded rather than stopping the run.
const std::string kBlackZero = game(elo("White", "2400"), elo("Black", "0"));
const std::string kBlackNegative = game(elo("White", "2400"), elo("Black", "-5"));
// The Round tag takes the place of the Black Elo line, so the game keeps its eight lines while one
// side has no rating at all.
const std::string kNoBlack = game(elo("White", "2400"), "[Round \"1\"]");
// Covers both ways a value is skipped: the empty one by its token length, the question mark by its
// first character. Without the second test the question mark would go on to the number reader,
// which stops the run on text that is no whole number.
const std::string kUnrated = game(elo("White", ""), elo("Black", "?"));

using e2e::kExclude;
using e2e::kOut;

// The value is cut by position, dropping one character in front and two behind. With a blank
// before the bracket the token ends at the quote, so "10" is read as 1 and still rates, while "1"
// is only three characters long and is passed over. When a bad value stops the run, games already
// finished stay in their file and the current one is written to neither. Cases refused for their
// arguments expect no files, but a directory as input expects two empty ones, since outputs are
// created before the input is opened.
const Case kCases[] = {
    kFiles.routes("both players rated above 0 go to outW.pgn", {"in.pgn"},
                  {{kRated, kOut},
                   {kBlackZero, kExclude},
                   {kRated, kOut},
                   {kBlackNegative, kExclude},
                   {kNoBlack, kExclude}}),
    {"empty values and values beginning with ? are passed over",
     {"in.pgn"},
     {{"in.pgn", kUnrated + game(elo("White", "?x"), elo("Black", "??")) +
                     game("[WhiteElo \"\"", "[BlackElo \"\"]")}},
     summary("in.pgn", 3, 0),
     0,
     {{"outW.pgn", ""},
      {"excludeW.pgn", kUnrated + game(elo("White", "?x"), elo("Black", "??")) +
                           game("[WhiteElo \"\"", "[BlackElo \"\"]")}}},
    {"a blank before the bracket loses the last digit and still rates",
     {"in.pgn"},
     {{"in.pgn", game("[WhiteElo \"2400\" ]", "[BlackElo \"10\" ]") +
                     game("[WhiteElo \"2400\" ]", "[BlackElo \"1\" ]")}},
     summary("in.pgn", 2, 1),
     0,
     {{"outW.pgn", game("[WhiteElo \"2400\" ]", "[BlackElo \"10\" ]")},
      {"excludeW.pgn", game("[WhiteElo \"2400\" ]", "[BlackElo \"1\" ]")}}},
    {"Elo lines anywhere in the game count, in either order",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"e\"]", elo("Black", "1"), "", "1. e4 1-0", elo("White", "1")})}},
     summary("in.pgn", 1, 1),
     0,
     {{"outW.pgn", crlf({"[Event \"e\"]", elo("Black", "1"), "", "1. e4 1-0", elo("White", "1")})},
      {"excludeW.pgn", ""}}},
    {"one value above 0 rates the player, whatever the other lines hold",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"e\"]", elo("White", "2400"), elo("White", "0"), elo("Black", "?"),
                       elo("Black", "2147483647"), elo("White", "")})}},
     summary("in.pgn", 1, 1),
     0,
     {{"outW.pgn", crlf({"[Event \"e\"]", elo("White", "2400"), elo("White", "0"),
                         elo("Black", "?"), elo("Black", "2147483647"), elo("White", "")})},
      {"excludeW.pgn", ""}}},
    {"leading zeros are read; minus zero is 0 and leaves the player unrated",
     {"in.pgn"},
     {{"in.pgn", game(elo("White", "02400"), elo("Black", "-0")) +
                     game(elo("White", "0001"), elo("Black", "-2147483648")) +
                     game(elo("White", "0001"), elo("Black", "00"))}},
     summary("in.pgn", 3, 0),
     0,
     {{"outW.pgn", ""},
      {"excludeW.pgn", game(elo("White", "02400"), elo("Black", "-0")) +
                           game(elo("White", "0001"), elo("Black", "-2147483648")) +
                           game(elo("White", "0001"), elo("Black", "00"))}}},
    {"the ratings of one game do not carry over to the next",
     {"in.pgn"},
     {{"in.pgn",
       crlf({"[Event \"a\"]", elo("White", "2400"), "[Event \"b\"]", elo("Black", "2300")})}},
     summary("in.pgn", 2, 0),
     0,
     {{"outW.pgn", ""},
      {"excludeW.pgn",
       crlf({"[Event \"a\"]", elo("White", "2400"), "[Event \"b\"]", elo("Black", "2300")})}}},
    {"only the exact Elo keys are read",
     {"in.pgn"},
     {{"in.pgn", game("[whiteelo \"2400\"]", "[BlackElo\"2300\"]") +
                     game("[WhiteElo \"2400\"]", "[BlackEloX \"2300\"]")}},
     summary("in.pgn", 2, 0),
     0,
     {{"outW.pgn", ""},
      {"excludeW.pgn", game("[whiteelo \"2400\"]", "[BlackElo\"2300\"]") +
                           game("[WhiteElo \"2400\"]", "[BlackEloX \"2300\"]")}}},
    {"a rated preamble goes to outW.pgn and is counted",
     {"in.pgn"},
     {{"in.pgn", crlf({"notes", elo("White", "1"), elo("Black", "1"), ""}) + kRated + kNoBlack}},
     summary("in.pgn", 2, 2),
     0,
     {{"outW.pgn", crlf({"notes", elo("White", "1"), elo("Black", "1"), ""}) + kRated},
      {"excludeW.pgn", kNoBlack}}},
    {"any other preamble goes to excludeW.pgn uncounted",
     {"in.pgn"},
     {{"in.pgn", crlf({"notes", elo("White", "1"), ""}) + kRated}},
     summary("in.pgn", 1, 1),
     0,
     {{"outW.pgn", kRated}, {"excludeW.pgn", crlf({"notes", elo("White", "1"), ""})}}},
    {"a rated input without any Event line goes to outW.pgn as one",
     {"in.pgn"},
     {{"in.pgn", crlf({elo("White", "2400"), elo("Black", "2300"), "", "1. e4 1-0"})}},
     summary("in.pgn", 0, 1),
     0,
     {{"outW.pgn", crlf({elo("White", "2400"), elo("Black", "2300"), "", "1. e4 1-0"})},
      {"excludeW.pgn", ""}}},
    {"an unrated input without any Event line goes to excludeW.pgn",
     {"in.pgn"},
     {{"in.pgn", crlf({elo("White", "2400"), "1. e4 1-0"})}},
     summary("in.pgn", 0, 0),
     0,
     {{"outW.pgn", ""}, {"excludeW.pgn", crlf({elo("White", "2400"), "1. e4 1-0"})}}},
    {"an empty input leaves both files empty",
     {"in.pgn"},
     {{"in.pgn", ""}},
     summary("in.pgn", 0, 0),
     0,
     kFiles.empty()},
    {"a lone minus sign is an error stop at its line",
     {"in.pgn"},
     {{"in.pgn", kRated + game(elo("White", "2400"), elo("Black", "-"))}},
     report("\nNumberFormat error!", 13, "[BlackElo \"-\"]"),
     1,
     {{"outW.pgn", kRated}, {"excludeW.pgn", ""}}},
    {"a plus sign is an error stop",
     {"in.pgn"},
     {{"in.pgn", game(elo("White", "+2400"), elo("Black", "2300"))}},
     report("\nNumberFormat error!", 4, "[WhiteElo \"+2400\"]"),
     1,
     kFiles.empty()},
    {"a decimal point is an error stop",
     {"in.pgn"},
     {{"in.pgn", game(elo("White", "2400.0"), elo("Black", "2300"))}},
     report("\nNumberFormat error!", 4, "[WhiteElo \"2400.0\"]"),
     1,
     kFiles.empty()},
    {"a value beyond 32 bits is an error stop",
     {"in.pgn"},
     {{"in.pgn", game(elo("White", "2400"), elo("Black", "2147483648"))}},
     report("\nNumberFormat error!", 5, "[BlackElo \"2147483648\"]"),
     1,
     kFiles.empty()},
    {"an error in the preamble stops the run too",
     {"in.pgn"},
     {{"in.pgn", crlf({"[WhiteElo \"x\"]"}) + kRated}},
     report("\nNumberFormat error!", 1, "[WhiteElo \"x\"]"),
     1,
     kFiles.empty()},
    {"an Elo key alone on its line is an error stop",
     {"in.pgn"},
     {{"in.pgn", game("[WhiteElo", elo("Black", "2300"))}},
     report("No such element error!", 4, "[WhiteElo"),
     1,
     kFiles.empty()},
    {"no argument: usage banner, no file", {}, {}, kBanner, 1, {}},
    {"three arguments: usage banner, no file",
     {"in.pgn", "in.pgn", "in.pgn"},
     {{"in.pgn", kRated}},
     kBanner,
     1,
     {}},
    {"a path to the out file in other letter case is refused", {"./outw.PGN"}, {}, kClash, 1, {}},
    {"an absolute path to the exclude file is refused",
     {"{dir}/EXCLUDEW.PGN"},
     {{"excludeW.pgn", "keep me"}},
     kClash,
     1,
     {}},
    {"a directory as input: both outputs are created, File not found!",
     {"games"},
     {e2e::directory("games")},
     say("File not found!"),
     1,
     kFiles.empty()},
};

}  // namespace

// The whole table is passed on, so a new case needs only an entry in kCases.
E2E_CASES(ratingVerify, kCases);
