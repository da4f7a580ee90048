/*
 * Runs the openingLetterFiles tool on prepared inputs and checks its text, exit status and six
 * output files. A case states its expectation twice: Counts holds the numbers the tool prints per
 * file and Files the contents, both in the order A to E and then N. The two have to agree, since a
 * game with several accepted letters is written to several files and counted in each. Two
 * generated inputs of 30000 games cover reading in pieces, one for order and totals, the other for
 * the line number in an error report.
 */
#include <string>

#include "e2e.h"
#include "e2e_texts.h"

using namespace e2e;
using namespace std::string_literals;

namespace {

struct Counts {
  // Cases fill these by position, so the order has to stay that of the tool's own list of outputs,
  // with the file for games without a letter last.
  int a, b, c, d, e, n;
};

// withEco counts accepted ECO lines, not games, so the difference printed on the third line can
// fall below zero: one game with the letters A, C and D gives 1 - 3 = -2. The numbers in files may
// likewise add up to more than games.
std::string summary(const std::string& input, int games, int withEco, Counts files) {
  std::string text =
      say("\nnumber of games in " + input + " is " + std::to_string(games)) +
      say("\nnumber of games with an ECO is " + std::to_string(withEco)) +
      say("number of games without an ECO is " + std::to_string(games - withEco) + "\n");
  // Position i here and in the letters below name the same file, so both lists must change
  // together; index 5 is ecoN.pgn.
  const int counts[] = {files.a, files.b, files.c, files.d, files.e, files.n};
  const char* letters = "ABCDEN";
  for (int i = 0; i < 6; ++i)
    text += say("number of games in eco" + std::string(1, letters[i]) + ".pgn is " +
                std::to_string(counts[i]));
  return text + say("\nfinshed: be sure to rename/copy ecoA.pgn, ecoB.pgn, ecoC.pgn,") +
         say("               ecoD.pgn, ecoE.pgn, and ecoN.pgn");
}

const std::string kBanner =
    e2e::banner("openingLetterFiles.exe 1.11", "openingLetterFiles filename.pgn", {},
                "ecoA.pgn, ecoB.pgn, ecoC.pgn, ecoD.pgn, ecoE.pgn, ecoN.pgn");
const std::string kClash = say("\nInput file name conflicts with Output file name.");

std::string game(std::string_view event, std::string_view eco) {
  // The eco argument is a whole line and may hold several joined by CR LF, which is how a game
  // gets more than one code or none.
  return crlf({"[Event \"" + std::string(event) + "\"]", std::string(eco), "", "1. e4 e5 1-0", ""});
}

struct Files {
  // Contents, not counts. A field left out is an empty string, so outputs({}) expects six empty
  // files.
  std::string a, b, c, d, e, n;
};
std::vector<e2e::File> outputs(const Files& f) {
  // All six files are listed even when empty, because the tool creates them before it opens the
  // input; a missing input therefore leaves them too.
  return {{"ecoA.pgn", f.a}, {"ecoB.pgn", f.b}, {"ecoC.pgn", f.c},
          {"ecoD.pgn", f.d}, {"ecoE.pgn", f.e}, {"ecoN.pgn", f.n}};
}

// The tool checks only the length of the value token, quotes and bracket included, and its letter.
// "B12"] is 6 long and "B12a"] is 7, so both pass, and so does "Bxy"] although no digit follows
// the B.
const std::string kB12 = game("1", "[ECO \"B12\"]");
const std::string kB12a = game("2", "[ECO \"B12a\"]");
const std::string kBxy = game("3", "[ECO \"Bxy\"]");
const std::string kE99 = game("4", "[ECO \"E99\"]");
// Five lines in one game, none accepted: a small letter, a letter beyond E, then tokens of 5, 4
// and 8 characters where 6 or 7 are needed. If a single one passed, the game would leave ecoN.pgn.
const std::string kRejected =
    game("5", "[ECO \"b12\"]\r\n[ECO \"F00\"]\r\n[ECO \"B1\"]\r\n[ECO \"?\"]\r\n[ECO \"B12ab\"]");
const std::string kNoEco = game("6", "[Round \"1\"]");
// Accepted letters add up, and the "?" after them takes nothing back, so this game belongs in both
// ecoA.pgn and ecoC.pgn and counts as two ECO lines.
const std::string kTwoLetters = game("7", "[ECO \"A00\"]\r\n[ECO \"C20\"]\r\n[ECO \"?\"]");
// A game with a comment of more than 4 KB after it: no place to cut the
// input in it.
const std::string kLongC20 = game("8", "[ECO \"C20\"]") + "{" + std::string(4200, 'x') + "}\r\n";

// Enough games for the input to be read in many pieces: the games keep
// their order in every file, and the counts of every piece add up.
Case manyGames() {
  Files files;
  // A preamble: it has no Event line, so it adds to the ECO count and to the E file but not to the
  // number of games.
  std::string input = crlf({"[ECO \"E60\"]"});
  files.e = input;
  std::string* letters[] = {&files.a, &files.b, &files.c, &files.d, &files.e};
  for (int i = 0; i < 30000; ++i) {
    // The values 0 to 4 select a letter and 5 a rejected value, so every sixth game has no letter
    // of its own.
    const int letter = i % 6;
    std::string eco =
        letter == 5 ? "[ECO \"?\"]" : "[ECO \"" + std::string(1, "ABCDE"[letter]) + "00\"]";
    // The added C11 meets each kind of game. Game 0 has A00 and goes to A and C; game 14 has C00
    // and is written to C once though two lines count; game 35 has "?" and goes to C instead of
    // ecoN.pgn.
    if (i % 7 == 0) eco += "\r\n[ECO \"C11\"]";
    const std::string one = game(std::to_string(i), eco);
    input += one;
    if (letter < 5) *letters[letter] += one;
    // A game whose own letter is C was already appended above and must not appear twice. Of the
    // 4286 games with C11, 714 are of that kind, which leaves the 3572 added to C's 5000.
    if (i % 7 == 0 && letter != 2) files.c += one;
    // Of the 5000 games with a rejected value, 714 also carry C11, so 4286 remain for ecoN.pgn.
    if (letter == 5 && i % 7 != 0) files.n += one;
  }
  // 25000 letters and a C in every seventh game, the preamble's E besides.
  return {"thousands of games in many pieces keep their order and their counts",
          {"in.pgn"},
          {{"in.pgn", input}},
          summary("in.pgn", 30000, 25000 + 4286 + 1, {5000, 5000, 5000 + 3572, 5000, 5001, 4286}),
          0,
          outputs(files)};
}

// An error report deep in a file read in pieces gives the line's number in
// the whole file, and the final stage does not run.
Case lateMissingValue() {
  std::string input;
  for (int i = 0; i < 30000; ++i) input += game(std::to_string(i), "[ECO \"D00\"]");
  // Copied before the broken game is appended, as only the games ahead of it are expected in
  // ecoD.pgn.
  const std::string written = input;
  input += crlf({"[Event \"x\"]", "[ECO \"A00\"]", "[ECO"});
  return {"an ECO line without a value token late in a large input: its line in the file",
          {"in.pgn"},
          {{"in.pgn", input}},
          report("No such element error!", 30000 * 5 + 3, "[ECO"),
          1,
          outputs({"", "", "", written, "", ""})};
}

// The fault settings count bytes and calls, so they depend on the exact text of the games. In the
// failed read, 28 is 13 bytes of Event line, 13 of ECO line and the CR LF of the empty line, so
// three whole lines of the second game are expected in ecoE.pgn. Refused names expect no files,
// because the name check runs before the outputs are created.
const Case kCases[] = {
    manyGames(),
    lateMissingValue(),
    {"each game goes to its letter's file; a game without an accepted letter to ecoN.pgn",
     {"in.pgn"},
     {{"in.pgn", kB12 + kB12a + kBxy + kE99 + kRejected + kNoEco}},
     summary("in.pgn", 6, 4, {0, 3, 0, 0, 1, 2}),
     0,
     outputs({"", kB12 + kB12a + kBxy, "", "", kE99, kRejected + kNoEco})},
    {"games before, in and after a stretch of several KB without a cut",
     {"in.pgn"},
     {{"in.pgn", kB12 + kE99 + kLongC20 + kNoEco + kTwoLetters}},
     summary("in.pgn", 5, 5, {1, 1, 2, 0, 1, 1}),
     0,
     outputs({kTwoLetters, kB12, kLongC20 + kTwoLetters, "", kE99, kNoEco})},
    {"three letters send a game to three files; the count without an ECO goes below 0",
     {"in.pgn"},
     {{"in.pgn", kTwoLetters + crlf({"[ECO \"D10\"]"})}},
     summary("in.pgn", 1, 3, {1, 0, 1, 1, 0, 0}),
     0,
     outputs({kTwoLetters + crlf({"[ECO \"D10\"]"}), "", kTwoLetters + crlf({"[ECO \"D10\"]"}),
              kTwoLetters + crlf({"[ECO \"D10\"]"}), "", ""})},
    {"a preamble with an ECO goes ahead of the first game and counts",
     {"in.pgn"},
     {{"in.pgn", crlf({"notes", "[ECO \"E60\"]", ""}) + kB12}},
     summary("in.pgn", 1, 2, {0, 1, 0, 0, 1, 0}),
     0,
     outputs({"", kB12, "", "", crlf({"notes", "[ECO \"E60\"]", ""}), ""})},
    {"a preamble without an accepted ECO is dropped",
     {"in.pgn"},
     {{"in.pgn", crlf({"notes", "[ECO \"?\"]", ""}) + kNoEco}},
     summary("in.pgn", 1, 0, {0, 0, 0, 0, 0, 1}),
     0,
     outputs({"", "", "", "", "", kNoEco})},
    {"an input without Event lines: its lines go only where an ECO sends them",
     {"in.pgn"},
     {{"in.pgn", crlf({"[ECO \"C33\"]", "1. e4 e5"})}},
     summary("in.pgn", 0, 1, {0, 0, 1, 0, 0, 0}),
     0,
     outputs({"", "", crlf({"[ECO \"C33\"]", "1. e4 e5"}), "", "", ""})},
    {"the last game keeps its trailing blank lines",
     {"in.pgn"},
     {{"in.pgn", "[Event \"a\"]\n[ECO \"D02\"]\n\n1. d4 d5\n\n\n"s}},
     summary("in.pgn", 1, 1, {0, 0, 0, 1, 0, 0}),
     0,
     outputs(
         {"", "", "", crlf({"[Event \"a\"]", "[ECO \"D02\"]", "", "1. d4 d5", "", ""}), "", ""})},
    {"an ECO line without a value token stops the run without the final stage",
     {"in.pgn"},
     {{"in.pgn", kB12 + crlf({"[Event \"e\"]", "[ECO"})}},
     report("No such element error!", 7, "[ECO"),
     1,
     outputs({"", kB12, "", "", "", ""})},
    {"a game of more than 2000 lines stops the run",
     {"in.pgn"},
     {{"in.pgn", "[Event \"e\"]\r\n" + e2e::repeat("1. e4", 2000)}},
     report("Array Index Out of Bounds error!", 2001, "1. e4"),
     1,
     outputs({})},
    {"a failure to read the input: the final stage runs, then the notice and status 1",
     {"/proc/self/mem"},
     {},
     summary("/proc/self/mem", 0, 0, {0, 0, 0, 0, 0, 0}),
     1,
     outputs({}),
     true},
    // A failed close of the input ends the run after the three count lines,
    // the last game written and the outputs closed, before the file counts.
    {"a failed close of the input ends the final stage after the outputs are closed",
     {"in.pgn"},
     {{"in.pgn", kB12}},
     say("\nnumber of games in in.pgn is 1") + say("\nnumber of games with an ECO is 1") +
         say("number of games without an ECO is 0\n"),
     1,
     outputs({"", kB12, "", "", "", ""}),
     true,
     {"PGNTOOLS_TEST_FAULT=close:1"}},
    // A read that fails inside the second game: the final stage runs on the
    // whole lines read before it, the game held included; nothing after it
    // is read.
    {"a failed read ends the reading; the final stage runs on the lines read before it",
     {"in.pgn"},
     {{"in.pgn", kB12 + kE99 + kNoEco}},
     summary("in.pgn", 2, 2, {0, 1, 0, 0, 1, 0}),
     1,
     outputs({"", kB12, "", "", crlf({"[Event \"4\"]", "[ECO \"E99\"]", ""}), ""}),
     true,
     {"PGNTOOLS_TEST_FAULT=read:" + std::to_string(kB12.size() + 28)}},
    {"a missing input: the six files are created, File not found!",
     {"none.pgn"},
     {},
     say("File not found!"),
     1,
     outputs({})},
    {"no argument: usage banner", {}, {}, kBanner, 1, {}},
    {"an output name in any letter case is refused",
     {"ECOn.pgn"},
     {{"ECOn.pgn", kB12}},
     kClash,
     1,
     {}},
    {"a path into the current folder is refused", {"./ecoa.pgn"}, {}, kClash, 1, {}},
    {"a name of another shape is accepted",
     {"ecoF.pgn"},
     {{"ecoF.pgn", kE99}},
     summary("ecoF.pgn", 1, 1, {0, 0, 0, 0, 1, 0}),
     0,
     outputs({"", "", "", "", kE99, ""})},
};

}  // namespace

E2E_CASES(openingLetterFiles, kCases);
