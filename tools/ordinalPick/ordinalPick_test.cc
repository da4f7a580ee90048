/*
 * States, as a table of cases, what ordinalPick must print, return and leave on disk for given
 * arguments and files. Small builders generate numbered games for both the input and the two
 * expected outputs, so most cases just name the numbers they pick. Constants made by these
 * builders have to stand above the table, because objects in one source file are initialised from
 * top to bottom. The cases go from large inputs through the reading of numbers to errors and
 * refused arguments.
 */
#include <algorithm>

#include "e2e.h"
#include "e2e_texts.h"

using namespace e2e;

namespace {

const e2e::Selection kFiles{"outZ.pgn", "excludeZ.pgn"};

// Expected whenever the argument count is not two. With two arguments, a wrong first word gives
// the message that "numbers" is missing instead.
const std::string kBanner =
    e2e::banner("ordinalPick 1.14", "ordinalPick numbers filename.pgn",
                {"ordinalPick numbers alpha.pgn"}, "outZ.pgn, excludeZ.pgn");

// Game n of a file: its Event line names its number.
std::string game(int n) {
  // Six lines, 57 bytes for a one-digit n and one more for each further digit. The sizes of the
  // large input and of the indented stretch rest on this, so shorter lines would weaken those
  // cases.
  return crlf({"[Event \"" + std::to_string(n) + "\"]", "[White \"W\"]", "[Black \"B\"]", "",
               "1. e4 e5 1-0", ""});
}
// The games of the given numbers, and games 1 to `last`.
std::string games(std::initializer_list<int> numbers) {
  std::string all;
  // Keeps the order of the list. Expected files follow the input, so callers list numbers upwards
  // even where the numbers file does not: 3, 1, 3 is matched by games({1, 3}).
  for (int n : numbers) all += game(n);
  return all;
}
std::string gamesUpTo(int last) {
  std::string all;
  for (int n = 1; n <= last; ++n) all += game(n);
  return all;
}
// Games 1 to `last` but the asked ones.
std::string gamesBut(int last, std::initializer_list<int> asked) {
  std::string all;
  for (int n = 1; n <= last; ++n)
    if (std::find(asked.begin(), asked.end(), n) == asked.end()) all += game(n);
  return all;
}
// Games 1 to `last`, games 5 to 80 with their Event lines indented by a
// blank: each still starts a game, but none is a place where the input is
// cut, so that the 4 KB from game 4 on hold no cut.
std::string indentedFrom5To80(int last) {
  std::string all;
  // game(n) begins with its Event line, so the blank lands there and nowhere else. The 76 indented
  // games come to 4479 bytes, just over 4 KB. The expected files are built without the blank,
  // since the tool drops it.
  for (int n = 1; n <= last; ++n) all += (n >= 5 && n <= 80 ? " " : "") + game(n);
  return all;
}
const std::string kFour = gamesUpTo(4);
const std::string kTwelve = gamesUpTo(12);

// An input of several megabytes, read in pieces: every seventh game, and
// the last, are asked for.
constexpr int kMany = 40000;  // 2.4 MB
std::string everySeventh(bool asked) {
  std::string all;
  // Comparing the test with `asked` lets one loop build both halves: true gives the picked games,
  // false the rest. The last game needs its own test because 40000 is no multiple of 7.
  for (int n = 1; n <= kMany; ++n)
    if ((n % 7 == 0 || n == kMany) == asked) all += game(n);
  return all;
}
std::string seventhNumbers() {
  std::string all;
  // Walks down so that the numbers come in falling order, and n - n % 7 rounds each to a multiple:
  // 40000 gives 39998, 39993 gives 39991, and the last step, 9, gives 7. These are 5714 numbers;
  // the closing 40000 makes the kMany / 7 + 1 = 5715 of the summary.
  for (int n = kMany; n >= 7; n -= 7) all += std::to_string(n - n % 7) + "\n";
  return all + std::to_string(kMany) + "\n";
}

const Case kCases[] = {
    {"the games of a large input are numbered on from piece to piece",
     {"numbers", "in.pgn"},
     {{"numbers", seventhNumbers()}, {"in.pgn", gamesUpTo(kMany)}},
     kFiles.summary("in.pgn", kMany, kMany / 7 + 1),
     0,
     {{"outZ.pgn", everySeventh(true)}, {"excludeZ.pgn", everySeventh(false)}}},
    {"games are numbered on through a stretch of several KB without a cut, and after it",
     {"numbers", "in.pgn"},
     {{"numbers", crlf({"84", "2", "6", "79", "82"})}, {"in.pgn", indentedFrom5To80(84)}},
     kFiles.summary("in.pgn", 84, 5),
     0,
     {{"outZ.pgn", games({2, 6, 79, 82, 84})}, {"excludeZ.pgn", gamesBut(84, {2, 6, 79, 82, 84})}}},
    {"repeated numbers select a game once, in any order",
     {"numbers", "in.pgn"},
     {{"numbers", crlf({"3", "1", "3"})}, {"in.pgn", kFour}},
     kFiles.summary("in.pgn", 4, 2),
     0,
     {{"outZ.pgn", games({1, 3})}, {"excludeZ.pgn", games({2, 4})}}},
    {"numbers are decimals cut toward zero; 0, negatives and numbers past the end select "
     "nothing",
     {"numbers", "in.pgn"},
     {{"numbers", crlf({"2.9", "1e1", "0", "-2", "-0.5", "13", " 12d ", "+5", "2147483648"})},
      {"in.pgn", kTwelve}},
     kFiles.summary("in.pgn", 12, 4),
     0,
     {{"outZ.pgn", games({2, 5, 10, 12})}, {"excludeZ.pgn", games({1, 3, 4, 6, 7, 8, 9, 11})}}},
    {"blank lines, markers and every kind of line end in numbers",
     {"numbers", "in.pgn"},
     {{"numbers",
       "\r\n\xEF\xBB\xBF"
       "1\r4\n\n\xEF\xBB\xBF\r\t 3 \t"},
      {"in.pgn", kFour}},
     kFiles.summary("in.pgn", 4, 3),
     0,
     {{"outZ.pgn", games({1, 3, 4})}, {"excludeZ.pgn", games({2})}}},
    {"an empty numbers file sends every game to excludeZ.pgn",
     {"numbers", "in.pgn"},
     {{"numbers", ""}, {"in.pgn", kFour}},
     kFiles.summary("in.pgn", 4, 0),
     0,
     {{"outZ.pgn", ""}, {"excludeZ.pgn", kFour}}},
    {"the preamble goes to excludeZ.pgn uncounted; game 1 is the first Event",
     {"numbers", "in.pgn"},
     {{"numbers", crlf({"1"})}, {"in.pgn", crlf({"notes", "[Event\"x\"]", ""}) + games({1, 2})}},
     kFiles.summary("in.pgn", 2, 1),
     0,
     {{"outZ.pgn", games({1})},
      {"excludeZ.pgn", crlf({"notes", "[Event\"x\"]", ""}) + games({2})}}},
    {"an input without an Event line goes whole to excludeZ.pgn",
     {"numbers", "in.pgn"},
     {{"numbers", crlf({"0", "1"})}, {"in.pgn", crlf({"[event \"1\"]", "1. e4 1-0"})}},
     kFiles.summary("in.pgn", 0, 0),
     0,
     {{"outZ.pgn", ""}, {"excludeZ.pgn", crlf({"[event \"1\"]", "1. e4 1-0"})}}},
    {"the last game is written whole with its trailing lines",
     {"numbers", "in.pgn"},
     {{"numbers", crlf({"2"})}, {"in.pgn", game(1) + game(2) + "\r\n\r\n  \r\n"}},
     kFiles.summary("in.pgn", 2, 1),
     0,
     {{"outZ.pgn", game(2) + "\r\n\r\n\r\n"}, {"excludeZ.pgn", game(1)}}},
    {"two numbers on one line: NumberFormat with its line in numbers; outputs empty",
     {"numbers", "in.pgn"},
     {{"numbers", crlf({"1", "", "12 13"})}, {"in.pgn", kFour}},
     report("\nNumberFormat error!", 3, "12 13"),
     1,
     kFiles.empty()},
    {"the 2000001st number is one too many",
     {"numbers", "in.pgn"},
     {{"numbers", e2e::repeat("7", 2000000, "\n") + "8\n"}, {"in.pgn", kFour}},
     report("Array Index Out of Bounds error!", 2000001, "8"),
     1,
     kFiles.empty()},
    {"2000000 numbers are held",
     {"numbers", "in.pgn"},
     {{"numbers", e2e::repeat("4", 1999999, "\n") + "2\n"}, {"in.pgn", kFour}},
     kFiles.summary("in.pgn", 4, 2),
     0,
     {{"outZ.pgn", games({2, 4})}, {"excludeZ.pgn", games({1, 3})}}},
    {"a game too long for the buffer is reported by its line in the PGN file",
     {"numbers", "in.pgn"},
     {{"numbers", crlf({"1", "2"})},
      {"in.pgn", crlf({"[Event \"1\"]"}) + e2e::repeat("x", 1999) + crlf({"y"})}},
     report("Array Index Out of Bounds error!", 2001, "y"),
     1,
     kFiles.empty()},
    {"a missing numbers file: the outputs are created, File not found!",
     {"numbers", "in.pgn"},
     {{"in.pgn", kFour}},
     say("File not found!"),
     1,
     kFiles.empty()},
    {"numbers is read before the PGN file is opened: its error comes first",
     {"numbers", "in.pgn"},
     {{"numbers", crlf({"2",
                        "\xEF\xBB\xBF"
                        "two"})}},
     report("\nNumberFormat error!", 2, "two"),
     1,
     kFiles.empty()},
    {"a missing PGN file after numbers is read",
     {"numbers", "in.pgn"},
     {{"numbers", crlf({"1"})}},
     say("File not found!"),
     1,
     kFiles.empty()},
    {"the side-file word must be numbers, exactly",
     {"Numbers", "in.pgn"},
     {{"Numbers", crlf({"1"})}, {"in.pgn", kFour}},
     say("\n\"numbers\" missing"),
     1,
     {}},
    {"the word is checked before the clash",
     {"NUMBERS", "outZ.pgn"},
     {},
     say("\n\"numbers\" missing"),
     1,
     {}},
    {"the PGN argument naming an output is refused",
     {"numbers", "./EXCLUDEz.pgn"},
     {{"numbers", crlf({"1"})}},
     e2e::clashMessage(),
     1,
     {}},
    {"a numbers file linked to an output is refused before anything is created",
     {"numbers", "in.pgn"},
     {{"outZ.pgn", "old"}, e2e::symlink("numbers", "outZ.pgn"), {"in.pgn", kFour}},
     e2e::clashMessage(),
     1,
     {}},
    {"one argument: usage banner", {"numbers"}, {{"numbers", crlf({"1"})}}, kBanner, 1, {}},
    {"three arguments: usage banner", {"numbers", "in.pgn", "x"}, {}, kBanner, 1, {}},
};

}  // namespace

E2E_CASES(ordinalPick, kCases);
