/*
 * Each case here gives headerRepair its arguments and input files, and states the console text,
 * the exit code and the output files that must result. The expected manifest is built from fix
 * texts by manifest(), and the console lines of a completed run by summary(), so a case lists only
 * line numbers, repairs and counts. A repair sees the line as the earlier repairs left it, so the
 * order of the fix lines in a case is part of what is checked. Strings used by the table are
 * defined above it, because objects of one source file that need run-time initialization are
 * initialized in order of definition.
 */
#include <utility>

#include "e2e.h"
#include "e2e_copy.h"
#include "e2e_texts.h"

using namespace e2e;

namespace {

// Expected for a wrong number of arguments, none as well as two. The tool checks the count before
// it creates an output, so these cases expect exit code 1 and list no output files. The wording
// has to follow the banner in the tool's main.cc, version number included.
const std::string kBanner =
    banner("headerRepair.exe 1.31", "headerRepair filename.pgn", {}, "out7.pgn, manifest-f");
// Expected when the input argument names one of the outputs, whatever the letter case and also
// through a path such as ./manifest-f. The tool makes this test before it creates out7.pgn or
// manifest-f, since creating them first could destroy the very file it was asked to read.
const std::string kClash = clashMessage();

// The header line ends with a line feed of its own.
const std::string kHeader = "    Line         Fix Type\n\r\n";

// The fix texts of the repairs, in the order they run.
constexpr std::string_view kMarker = "remove utf-8 marker";
// One fix line stands for the whole run of backslashes: three before the closing quote are erased
// one by one but logged once. This repair looks only at a line that already ends in backslash,
// quote, bracket. It runs before the bracket repair and is not repeated, so [Site "x\" ] loses its
// blank and keeps its backslash.
constexpr std::string_view kBackslash = "remove backslash(es) at end of string";
// Applies to movetext as well as tag lines: "1. e4 {a  ]" becomes "1. e4 {a]". It has to run
// before the value repairs, which look for a quote directly followed by the bracket at the end of
// the line. It also runs before the tool checks for room in its buffer, so it can be the last fix
// logged before an "Array Index Out of Bounds error!".
constexpr std::string_view kBracket = "remove space(s) before closing bracket";
// Needs two blanks directly after the key. In [Site, three blanks, a TAB, a blank and "x"], the
// key has length 5, positions 5 and 6 are blanks, and trimming the rest from position 7 takes the
// TAB too. In [Round with two TABs before "1"], position 6 is a TAB, so nothing changes and
// nothing is logged.
constexpr std::string_view kBefore = "remove space(s) before string";
// The value is taken by position, from key length + 2 up to the last two characters, without
// looking for an opening quote. For [Round (1 "] the key length is 6, so the value starts at
// position 8 and is "1" with a blank after it. The rebuilt line is [Round "1"], and the "(" that
// stood in the quote's place is gone.
constexpr std::string_view kAround = "remove space(s) at front or end of string";
constexpr std::string_view kNull = "insert null value for missing tag value";
// Logged only if the line equals [SetUp "0"] after the value repairs. A line with extra blanks,
// such as [SetUp   " 0 " ], therefore logs its bracket, key and trim repairs first and then this
// one. Other SetUp lines are removed without this fix line, so the output can be shorter than the
// manifest suggests.
constexpr std::string_view kSetUp = "remove [SetUp \"0\"]";
// Also an exact comparison after the value repairs. Any other FEN line stays and gets [SetUp "1"]
// in front of it with no fix line, so expected outputs can hold a line that the manifest doesn't
// mention. That inserted line needs a buffer slot: after 1999 lines a standard FEN is removed and
// the run completes, while another FEN fills slot 2000 and the insertion fails.
constexpr std::string_view kFen = "remove FEN with standard opening position";
// Takes one comma only. "Smith,," becomes "Smith,", and the comma repair that follows then puts a
// blank between that comma and the closing quote. "Smith.," loses the comma here and then the
// period. A name that is just "," ends up empty and stays so, because the null value repair has
// already run.
constexpr std::string_view kComma = "remove comma at end of string";
// The last token must be longer than four characters, counting its quotes and bracket. In "Smith,
// J." the token is J."] with four, so the period stays; in "J." the opening quote makes it five
// and the period goes. "Smith,J." is a single token and loses its period, but gets it back from
// the last-initial repair once the blank after the comma is in.
constexpr std::string_view kPeriod = "remove period at end of last token";
// One fix line per comma, so "a,b,c" gives two. The scan starts at position 8, the first character
// of the name after [White or [Black, a blank and the quote. A comma found by it, even one already
// followed by a blank, is also what enables the two initial repairs: "Smith J R" has none and
// stays unchanged.
constexpr std::string_view kAfterComma = "insert space after comma";
// Logged for each capital that stands alone between two blanks, so a line can have it more than
// once. "Smith, A B C" gives it for A and for B, while C stands before the closing quote and is
// left to the last-initial repair.
constexpr std::string_view kFirst = "insert period after first initial";
// Needs a blank, a capital and then the closing quote and bracket. Capitals are single ISO-8859-1
// bytes: \xC9 and \xDE get a period, while \xD7 and \xDF do not. For "A,B" the comma repair must
// come first, since only the blank it inserts makes B an initial of its own.
constexpr std::string_view kLast = "insert period after (last) initial";

// manifest-f: the header, then one fix line per repair: the input line's
// number right-aligned in 8 columns, "  :  " and the fix text.
std::string manifest(std::initializer_list<std::pair<int, std::string_view>> fixes) {
  // The header comes first even when there are no fixes, as the tool writes it before it opens the
  // input. That is why cases without a repair, and the one with a missing input, expect kHeader
  // alone.
  std::string text = kHeader;
  // The pairs are written in the order given, without sorting or merging. A case has to list them
  // by input line and, within a line, in the order the repairs run.
  for (const auto& [line, fix] : fixes) {
    std::string number = std::to_string(line);
    text += std::string(number.size() < 8 ? 8 - number.size() : 0, ' ') + number + "  :  ";
    // The view is made a string first, because + does not join a string_view and a literal.
    text += std::string(fix) + "\r\n";
  }
  return text;
}

// The tool compares the whole line with its standard FEN line, so a single different character
// here would turn the expected removal into a kept line with a SetUp line in front. It is a
// std::string so that a case can append a line end to it.
const std::string kStandardFen =
    "[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\"]";

// The console lines of a completed run on in.pgn.
std::string summary(int games, int written, int fixes) {
  // The input name is fixed, so only cases that run on in.pgn can use this. Lines before the first
  // Event line are written but count in neither number: an input without any Event line expects 0
  // and 0, though out7.pgn holds all of it. The number of fixes must equal the number of pairs
  // given to manifest(), as the tool counts one for each fix line it writes. A run that fails
  // never reaches these lines and expects report() instead.
  return copySummary("in.pgn", games, "out7.pgn", written,
                     say("\nNumber of tag fixes in out7.pgn is " + std::to_string(fixes)),
                     "out7.pgn, manifest-f");
}

// A game of `n` lines: its "[Event" line and n - 1 movetext lines.

const std::string kCleanGame =
    crlf({"[Event \"a\"]", "[Site \"s\"]", "[White \"Smith, John\"]", "[Black \"Doe, J.\"]",
          "[Result \"1-0\"]", "", "1. e4 1-0", ""});

// Each entry gives a title, the arguments, the input files, the console text, the exit code and
// the expected outputs. A failed run keeps the fix lines logged before the failure, while games
// not yet written are missing from out7.pgn. For example, [Site   " ] is logged for its bracket
// and key repairs and is then [Site "], eight characters. Its value would start at position 7 and
// needs two more characters after that, so the run ends with the index error and shows the line in
// that state.
const Case kCases[] = {
    {"a well-formed game passes unchanged",
     {"in.pgn"},
     {{"in.pgn", kCleanGame + kCleanGame}},
     summary(2, 2, 0),
     0,
     {{"out7.pgn", kCleanGame + kCleanGame}, {"manifest-f", kHeader}}},

    // The marker and line-end repairs, on every line.
    {"the marker repair cuts the utf-8 marker from any line and logs it",
     {"in.pgn"},
     {{"in.pgn",
       "\xEF\xBB\xBF[Event \"a\"]\r\n\xEF\xBB\xBF\r\n\xEF\xBB\r\n\xEF\xBB\xBF  1. e4\r\n"
       "\xEF\xBB\xBF [Event \"b\"]\r\n"}},
     summary(2, 2, 4),
     0,
     {{"out7.pgn", crlf({"[Event \"a\"]", "", "\xEF\xBB", "  1. e4", " [Event \"b\"]"})},
      {"manifest-f", manifest({{1, kMarker}, {2, kMarker}, {4, kMarker}, {5, kMarker}})}}},
    {"the backslash repair removes every backslash before the closing quote, with one fix line",
     {"in.pgn"},
     {{"in.pgn",
       crlf({"[Event \"a\\\\\\\"]", "\\\"]", "[Site \"x\\\" ]", "[Event \"The \\\"Blitz\\\"]"})}},
     summary(2, 2, 4),
     0,
     {{"out7.pgn", crlf({"[Event \"a\"]", "\"]", "[Site \"x\\\"]", "[Event \"The \\\"Blitz\"]"})},
      {"manifest-f",
       manifest({{1, kBackslash}, {2, kBackslash}, {3, kBracket}, {4, kBackslash}})}}},
    {"the bracket repair removes blanks before a closing bracket on any line",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[Site \"x\"   ]", "", "1. e4 {a  ]", "a ]", "x]"})}},
     summary(1, 1, 3),
     0,
     {{"out7.pgn", crlf({"[Event \"a\"]", "[Site \"x\"]", "", "1. e4 {a]", "a]", "x]"})},
      {"manifest-f", manifest({{2, kBracket}, {4, kBracket}, {5, kBracket}})}}},

    // The value repairs, on the tag lines.
    {"the key repair takes runs of blanks after the key, but not TABs",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event   \"a\"]", "[Site   \t \"x\"]", "[Round\t\t\"1\"]",
                       "[Annotator  \"b\" ]", "Notes  and more"})}},
     summary(1, 1, 4),
     0,
     {{"out7.pgn", crlf({"[Event \"a\"]", "[Site \"x\"]", "[Round\t\t\"1\"]", "[Annotator \"b\"]",
                         "Notes  and more"})},
      {"manifest-f", manifest({{1, kBefore}, {2, kBefore}, {4, kBracket}, {4, kBefore}})}}},
    {"the key runs to its first separator, past control characters and long names",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[Annotator\x0Bx!  \"v\"]",
                       "[Remark\x01\x0B\x1F!x  \" w \"]", "[K\x0B\tx  \"v\"]"})}},
     summary(1, 1, 4),
     0,
     {{"out7.pgn", crlf({"[Event \"a\"]", "[Annotator\x0Bx! \"v\"]", "[Remark\x01\x0B\x1F!x \"w\"]",
                         "[K\x0B \"\"v\"]"})},
      {"manifest-f", manifest({{2, kBefore}, {3, kBefore}, {3, kAround}, {4, kAround}})}}},
    {"the bracket and value repairs on lines that earlier repairs changed, then the repairs of "
     "their keys",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event   \" a \" ]", "[SetUp   \" 0 \" ]", "[White   \"Smith,J \" ]",
                       "[Date\t\"\" ]", "\xEF\xBB\xBF [Site  \" s \"]",
                       "\xEF\xBB\xBF\t[Event  \"b\"]", "[Black  \"Doe, J K\\\\\" ]",
                       "[FEN   \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\" ]", "",
                       "1. e4 *"})}},
     summary(2, 2, 24),
     0,
     {{"out7.pgn",
       crlf({"[Event \"a\"]", "[White \"Smith, J.\"]", "[Date \"????.??.??\"]", "[Site \"\" s\"]",
             "[Event \"\"b\"]", "[Black \"Doe, J. K\\\\\"]", "", "1. e4 *"})},
      {"manifest-f",
       manifest({{1, kBracket},    {1, kBefore},  {1, kAround},  {2, kBracket}, {2, kBefore},
                 {2, kAround},     {2, kSetUp},   {3, kBracket}, {3, kBefore},  {3, kAround},
                 {3, kAfterComma}, {3, kLast},    {4, kBracket}, {4, kNull},    {5, kMarker},
                 {5, kAround},     {6, kMarker},  {6, kAround},  {7, kBracket}, {7, kBefore},
                 {7, kFirst},      {8, kBracket}, {8, kBefore},  {8, kFen}})}}},
    {"the value trim trims the value taken by position and rebuilds the line",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \" a \"]", "[Site \"  \"]", "[Round (1 \"]", "[Annotator\t\" x\"]",
                       "[Remark \"x\" y\"]"})}},
     summary(1, 1, 5),
     0,
     {{"out7.pgn", crlf({"[Event \"a\"]", "[Site \"?\"]", "[Round \"1\"]", "[Annotator \"x\"]",
                         "[Remark \"x\" y\"]"})},
      {"manifest-f",
       manifest({{1, kAround}, {2, kAround}, {2, kNull}, {3, kAround}, {4, kAround}})}}},
    {"the null value repair gives an empty value the null value of its exact key",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"\"]", "[Date \"\"]", "[Result \"\"]", "[EventDate \"\"]",
                       "[date \"\"]", "[result\t\"\"]", "[Round  \"\"]"})}},
     summary(1, 1, 8),
     0,
     {{"out7.pgn", crlf({"[Event \"?\"]", "[Date \"????.??.??\"]", "[Result \"*\"]",
                         "[EventDate \"?\"]", "[date \"?\"]", "[result \"?\"]", "[Round \"?\"]"})},
      {"manifest-f", manifest({{1, kNull},
                               {2, kNull},
                               {3, kNull},
                               {4, kNull},
                               {5, kNull},
                               {6, kNull},
                               {7, kBefore},
                               {7, kNull}})}}},
    {"the null value repair leaves a value that ends in an escaped quote",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"The \\\"Blitz\\\"\"]", "[Site \"a\"\"]", "[Round \"\\\"\"]",
                       "[Remark \"\"\"]"})}},
     summary(1, 1, 0),
     0,
     {{"out7.pgn", crlf({"[Event \"The \\\"Blitz\\\"\"]", "[Site \"a\"\"]", "[Round \"\\\"\"]",
                         "[Remark \"\"\"]"})},
      {"manifest-f", kHeader}}},
    {"the backslash repair takes an escaped backslash too, and the null value fills the value it "
     "empties",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"\\\\\"]", "[Site\t\"\"]", "[Date\t\" \"]"})}},
     summary(1, 1, 5),
     0,
     {{"out7.pgn", crlf({"[Event \"?\"]", "[Site \"?\"]", "[Date \"????.??.??\"]"})},
      {"manifest-f",
       manifest({{1, kBackslash}, {1, kNull}, {2, kNull}, {3, kAround}, {3, kNull}})}}},

    // The SetUp and FEN repairs.
    {"the SetUp repair removes every SetUp line and logs only SetUp 0",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[SetUp \"0\"]", "[SetUp \"1\"]", "[SetUp \"\"]",
                       "[setup \"0\"]", "[SetUp", "[SetUp\"0\"]", "", "*"})}},
     summary(1, 1, 2),
     0,
     {{"out7.pgn", crlf({"[Event \"a\"]", "[setup \"0\"]", "[SetUp", "[SetUp\"0\"]", "", "*"})},
      {"manifest-f", manifest({{2, kSetUp}, {4, kNull}})}}},
    {"the FEN repair removes the standard FEN and marks every other with SetUp 1",
     {"in.pgn"},
     {{"in.pgn",
       crlf({"[Event \"a\"]", "[SetUp \"1\"]", kStandardFen, "", "1. e4 *", "", "[Event \"b\"]",
             "[FEN \"8/8/8/8/8/8/8/K1k5 w - - 0 1\"]", "[SetUp \"1\"]", "", "*", "[Event \"c\"]",
             "[FEN  \" rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 \" ]",
             "[fen \"x\"]", "[FEN\"x\"]"})}},
     summary(3, 3, 5),
     0,
     {{"out7.pgn", crlf({"[Event \"a\"]", "", "1. e4 *", "", "[Event \"b\"]", "[SetUp \"1\"]",
                         "[FEN \"8/8/8/8/8/8/8/K1k5 w - - 0 1\"]", "", "*", "[Event \"c\"]",
                         "[fen \"x\"]", "[FEN\"x\"]"})},
      {"manifest-f",
       manifest({{3, kFen}, {13, kBracket}, {13, kBefore}, {13, kAround}, {13, kFen}})}}},

    // The name repairs, on the White and Black lines.
    {"the name repairs remove a comma or a period at the end of the name",
     {"in.pgn"},
     {{"in.pgn",
       crlf({"[Event \"a\"]", "[White \"Smith,\"]", "[Black \"Smith, J.\"]",
             "[White \"Smith Jr.\"]", "[Black \"J.\"]", "[White \"Smith.,\"]",
             "[Black \"Smith,,\"]", "[white \"Smith,\"]", "[WhiteElo \"2400.\"]", "Smith,\"]"})}},
     summary(1, 1, 7),
     0,
     {{"out7.pgn",
       crlf({"[Event \"a\"]", "[White \"Smith\"]", "[Black \"Smith, J.\"]", "[White \"Smith Jr\"]",
             "[Black \"J\"]", "[White \"Smith\"]", "[Black \"Smith, \"]", "[white \"Smith,\"]",
             "[WhiteElo \"2400.\"]", "Smith,\"]"})},
      {"manifest-f", manifest({{2, kComma},
                               {4, kPeriod},
                               {5, kPeriod},
                               {6, kComma},
                               {6, kPeriod},
                               {7, kComma},
                               {7, kAfterComma}})}}},
    {"the name repairs put blanks after commas and periods after initials",
     {"in.pgn"},
     {{"in.pgn",
       crlf({"[Event \"a\"]", "[White \"Smith,John\"]", "[Black \"a,b,c\"]", "[White \"Smith, J\"]",
             "[Black \"Smith, J R\"]", "[White \"Smith, A B C\"]", "[Black \"Smith J R\"]",
             "[White \"Smith,J K\"]", "[Black \"\xC9lan, \xC9\"]", "[White \"Smith, \xDE\"]",
             "[White \"Smith, j\"]", "[Black \"Smith, \xD7\"]", "[Black \"Smith, \xDF\"]",
             "[White \"A,B\"]", "[White \",\"]"})}},
     summary(1, 1, 17),
     0,
     {{"out7.pgn",
       crlf({"[Event \"a\"]", "[White \"Smith, John\"]", "[Black \"a, b, c\"]",
             "[White \"Smith, J.\"]", "[Black \"Smith, J. R.\"]", "[White \"Smith, A. B. C.\"]",
             "[Black \"Smith J R\"]", "[White \"Smith, J. K.\"]", "[Black \"\xC9lan, \xC9.\"]",
             "[White \"Smith, \xDE.\"]", "[White \"Smith, j\"]", "[Black \"Smith, \xD7\"]",
             "[Black \"Smith, \xDF\"]", "[White \"A, B.\"]", "[White \"\"]"})},
      {"manifest-f", manifest({{2, kAfterComma},
                               {3, kAfterComma},
                               {3, kAfterComma},
                               {4, kLast},
                               {5, kFirst},
                               {5, kLast},
                               {6, kFirst},
                               {6, kFirst},
                               {6, kLast},
                               {8, kAfterComma},
                               {8, kFirst},
                               {8, kLast},
                               {9, kLast},
                               {10, kLast},
                               {14, kAfterComma},
                               {14, kLast},
                               {15, kComma}})}}},
    {"one line repaired by many rules gives a fix line for each, in repair order",
     {"in.pgn"},
     {{"in.pgn",
       crlf({"[Event \"a\"]", "\xEF\xBB\xBF[White   \" Smith,J. \"  ]", "[Black \" Doe, J \"]"})}},
     summary(1, 1, 9),
     0,
     {{"out7.pgn", crlf({"[Event \"a\"]", "[White \"Smith, J.\"]", "[Black \"Doe, J.\"]"})},
      {"manifest-f", manifest({{2, kMarker},
                               {2, kBracket},
                               {2, kBefore},
                               {2, kAround},
                               {2, kPeriod},
                               {2, kAfterComma},
                               {2, kLast},
                               {3, kAround},
                               {3, kLast}})}}},

    // Games, the preamble and the counts.
    {"only an Event line of two tokens starts a game, after its repairs",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event", "[Event ]", "[Event  \"a\"]", "[event \"b\"]", "[Event\t\"c\"]",
                       "[Event\"d\"]", "*"})}},
     summary(2, 2, 2),
     0,
     {{"out7.pgn", crlf({"[Event", "[Event]", "[Event \"a\"]", "[event \"b\"]", "[Event\t\"c\"]",
                         "[Event\"d\"]", "*"})},
      {"manifest-f", manifest({{2, kBracket}, {3, kBefore}})}}},
    {"the preamble is repaired, listed and written, but is no game",
     {"in.pgn"},
     {{"in.pgn", crlf({"; converted  ]", "[Site  \"x\"]", "[SetUp \"0\"]", "[White \"A,B\"]", "",
                       "[Event \"a\"]", "*"})}},
     summary(1, 1, 5),
     0,
     {{"out7.pgn",
       crlf({"; converted]", "[Site \"x\"]", "[White \"A, B.\"]", "", "[Event \"a\"]", "*"})},
      {"manifest-f",
       manifest({{1, kBracket}, {2, kBefore}, {3, kSetUp}, {4, kAfterComma}, {4, kLast}})}}},
    {"an input without any Event line is written whole",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Site  \"x\"]", "", "1. e4"})}},
     summary(0, 0, 1),
     0,
     {{"out7.pgn", crlf({"[Site \"x\"]", "", "1. e4"})}, {"manifest-f", manifest({{1, kBefore}})}}},
    {"an empty input",
     {"in.pgn"},
     {{"in.pgn", ""}},
     summary(0, 0, 0),
     0,
     {{"out7.pgn", ""}, {"manifest-f", kHeader}}},
    {"fix lines carry the input line number, blank lines counted",
     {"in.pgn"},
     {{"in.pgn", repeat("[Event \"g\"]\r\n\r\n1. e4 *\r\n", 2500, "\r\n") + "[Site  \"x\"]"}},
     summary(2500, 2500, 1),
     0,
     {{"out7.pgn", repeat("[Event \"g\"]\r\n\r\n1. e4 *\r\n", 2500, "\r\n") + "[Site \"x\"]\r\n"},
      {"manifest-f", manifest({{10001, kBefore}})}}},

    // Failures.
    {"a tag line too short for its value ends the run, shown as the repairs before the value trim "
     "left it",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "*", "[Site   \" ]"})}},
     report("String Index Out of Bounds error!", 3, "[Site \"]"),
     1,
     {{"out7.pgn", ""}, {"manifest-f", manifest({{3, kBracket}, {3, kBefore}})}}},
    {"a short Event line fails before the game before it is written",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "*", "[Event \"]"})}},
     report("String Index Out of Bounds error!", 3, "[Event \"]"),
     1,
     {{"out7.pgn", ""}, {"manifest-f", kHeader}}},
    {"a value token of two quotes is long enough",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Date \"\"]"})}},
     summary(0, 0, 1),
     0,
     {{"out7.pgn", crlf({"[Date \"????.??.??\"]"})}, {"manifest-f", manifest({{1, kNull}})}}},
    {"the SetUp line put before a FEN line needs a slot of its own",
     {"in.pgn"},
     {{"in.pgn", gameOfLines(1999) + "[FEN \"8/8/8/8/8/8/8/K1k5 w - - 0 1\"]\r\n"}},
     report("Array Index Out of Bounds error!", 2000, "[FEN \"8/8/8/8/8/8/8/K1k5 w - - 0 1\"]"),
     1,
     {{"out7.pgn", ""}, {"manifest-f", kHeader}}},
    {"a removed FEN line fits in the last slot",
     {"in.pgn"},
     {{"in.pgn", gameOfLines(1999) + kStandardFen + "\r\n"}},
     summary(1, 1, 1),
     0,
     {{"out7.pgn", gameOfLines(1999)}, {"manifest-f", manifest({{2000, kFen}})}}},
    {"a line that finds the buffer full gets the marker and line-end repairs only",
     {"in.pgn"},
     {{"in.pgn", gameOfLines(2000) + "[Site  \"x\" ]\r\n"}},
     report("Array Index Out of Bounds error!", 2001, "[Site  \"x\"]"),
     1,
     {{"out7.pgn", ""}, {"manifest-f", manifest({{2001, kBracket}})}}},
    {"an Event line that finds the buffer full ends the run unrepaired",
     {"in.pgn"},
     {{"in.pgn", gameOfLines(2000) + "[Event  \"b\" ]\r\n"}},
     report("Array Index Out of Bounds error!", 2001, "[Event  \"b\"]"),
     1,
     {{"out7.pgn", ""}, {"manifest-f", manifest({{2001, kBracket}})}}},
    {"a last game of 2000 lines is written whole",
     {"in.pgn"},
     {{"in.pgn", "[Site  \"x\"]\r\n" + gameOfLines(2000)}},
     summary(1, 1, 1),
     0,
     {{"out7.pgn", "[Site \"x\"]\r\n" + gameOfLines(2000)},
      {"manifest-f", manifest({{1, kBefore}})}}},
    {"a SetUp line needs a free slot when it is read",
     {"in.pgn"},
     {{"in.pgn", gameOfLines(2000) + "[SetUp \"0\"]\r\n"}},
     report("Array Index Out of Bounds error!", 2001, "[SetUp \"0\"]"),
     1,
     {{"out7.pgn", ""}, {"manifest-f", kHeader}}},

    // Arguments and files.
    {"no argument: usage banner, no file", {}, {}, kBanner, 1, {}},
    {"two arguments: usage banner, no file",
     {"in.pgn", "x"},
     {{"in.pgn", kCleanGame}},
     kBanner,
     1,
     {}},
    {"out7.pgn in any letter case is refused",
     {"OUT7.pgn"},
     {{"OUT7.pgn", kCleanGame}},
     kClash,
     1,
     {}},
    {"manifest-f in any letter case is refused",
     {"Manifest-F"},
     {{"Manifest-F", kCleanGame}},
     kClash,
     1,
     {}},
    {"a path to the manifest is refused",
     {"./manifest-f"},
     {{"manifest-f", "keep"}},
     kClash,
     1,
     {}},
    {"a missing input: both outputs are created, File not found!",
     {"none.pgn"},
     {},
     say("File not found!"),
     1,
     {{"out7.pgn", ""}, {"manifest-f", kHeader}}},
};

}  // namespace

// The table lies in the unnamed namespace, so it is visible here but cannot clash with a kCases in
// another test's source file.
E2E_CASES(headerRepair, kCases);
