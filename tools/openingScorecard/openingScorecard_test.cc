/*
 * Runs openingScorecard on small inputs and sets its console text, exit status and outSC against
 * text written out in full. The input comes from game(), manyKeys() and a few hand-made tag lists;
 * the expected output comes from table() and summary(), which spell out the layout without the
 * tool's own formatting code, so a single changed blank in the tool shows up as a difference.
 * kCases joins the two sides, one row per run, and E2E_CASES takes the finished table. Several
 * rows stop the tool midway, and what outSC holds by then shows how far the passes had come.
 */
#include <vector>

#include "e2e.h"
#include "e2e_texts.h"

using namespace e2e;

namespace {

// Name, version and syntax repeat the kBanner of main.cc, so a change there has to be made here
// too. Both a missing player name and a fourth argument lead to this text.
const std::string kBanner =
    e2e::banner("openingScorecard.exe 1.20", "openingScorecard filename.pgn player_name [1|2|3|4]",
                {}, "outSC");
const std::string kClash = e2e::clashMessage();

// One colour's table: title, header, rows and TOTAL line.
std::string table(std::string_view colour, int count, std::string_view name,
                  std::initializer_list<std::string_view> rows, std::string_view total) {
  // The view is copied into a string because + does not join a string and a string_view.
  const std::string c(colour);
  // The bare \n are part of the text the tool hands to writeLine; the \r\n is the line end added
  // after it. That is why the ECO header ends in \n\r\n: an empty line follows it.
  std::string text = "\n         " + std::to_string(count) + " Games of " + std::string(name) +
                     " playing " + c + "\r\n" + "\n         " + c + "      " + c + "       " + c +
                     "                   " + c + "\r\n" +
                     "ECO      Games      Score        Win    :    Draw   :    Loss\n\r\n";
  // The list may be empty: a key without a credited game gets no row, so a table can go straight
  // from the header to TOTAL.
  text += crlf(rows);
  // The total is passed in rather than summed from the rows, because the tool prints its own count
  // of included games there. A game whose key is not in the table raises that count but no win,
  // draw or loss.
  return text + "\nTOTAL" + std::string(total) + "\r\n";
}
// Written between the White and the Black table, so an outSC that ends with it shows that the
// White half was finished and the Black half was not.
const std::string kRule = "\n" + std::string(63, '-') + "\r\n";
// The TOTAL text of a colour with no counted game: the score of zero games prints as 0.0%. The
// leading blanks are the three after the TOTAL label and the padding of the count to five places.
const std::string kNoGames = "       0        0.0%   :      0+   :      0=   :      0-";

// Expected console text of a run that finishes. The number of games is taken in the White key pass
// alone, while the player's games add up over both colours, so the second can be larger: one game
// of P against P gives 1 and 2. The name is the trimmed one in the letter case typed.
std::string summary(std::string_view input, int games, std::string_view name, int player,
                    int included) {
  const std::string n(name);
  std::string text =
      say("\nNumber of games in " + std::string(input) + " = " + std::to_string(games)) +
      say("\nNumber of " + n + " games = " + std::to_string(player)) +
      say("\nNumber of " + n + " games included in \"outSC\" = " + std::to_string(included));
  // Derived here as in the tool: 4 player games with 1 included leave 3 and the plural line, 2
  // with 1 included leave 1 and the singular line, and equal counts give no line at all.
  const int missing = player - included;
  if (missing > 1)
    text += say("\n    " + std::to_string(missing) + " " + n +
                " games were missing an ECO or Result value\n    and were excluded from outSC");
  if (missing == 1)
    text += say("\n    1 " + n +
                " game was missing an ECO or Result value\n    and was excluded from outSC");
  return text + say("\nfinished: be sure to rename/copy outSC");
}

std::string game(std::string_view white, std::string_view black, std::string_view result,
                 std::string_view eco) {
  return crlf({"[Event \"e\"]", "[White \"" + std::string(white) + "\"]",
               "[Black \"" + std::string(black) + "\"]", "[Result \"" + std::string(result) + "\"]",
               "[ECO \"" + std::string(eco) + "\"]", "", "1. e4 *", ""});
}

// As White the player has a win and a draw, 1.5 points from 2 games or 75.0%; as Black one loss,
// 0.0%. B12 occurs under both colours, which shows that the table is cleared between them.
const std::string kBrandel = game("Brandel, A", "X", "1-0", "B12") +
                             game("Brandel, A", "Y", "1/2-1/2", "C33") +
                             game("Z", "Brandel, A", "1-0", "B12");

// Builds n games of P with distinct keys, to fill the table past its limit. They need no Result
// line, since the key pass does not look at results and the run stops there.
std::string manyKeys(int n) {
  std::string text = "[White \"P\"]\r\n";
  for (int i = 0; i < n; ++i) {
    // Letter, two digits and a small letter count like the wheels of a meter, which gives 5 * 10 *
    // 10 * 26 = 13000 distinct keys before they repeat. For i = 6000 the remainders are 0, 0, 0
    // and 12, hence A00m.
    const char key[] = {static_cast<char>('A' + i % 5), static_cast<char>('0' + i / 5 % 10),
                        static_cast<char>('0' + i / 50 % 10), static_cast<char>('a' + i / 500 % 26),
                        0};
    // The White line has to be repeated in each game, because Event ends the player's game and an
    // ECO line outside one is passed over.
    text += "[Event \"e\"]\r\n[White \"P\"]\r\n[ECO \"" + std::string(key) + "\"]\r\n";
  }
  return text;
}

// The strings used here are set up at run time in the order they are defined, so they must stay
// above this table. In the case of the latest Result line, game a is ready after 1-0; the * then
// clears the flags but not the readiness, so the game is counted and credits nothing. Game b
// credits its loss alone: TOTAL says 2, the row 1. In the case of a short Black line the White
// passes never cut that line, so the White table is already written when the Black key pass stops.
const Case kCases[] = {
    {"the player's White and Black tables",
     {"in.pgn", "Brandel, A"},
     {{"in.pgn", kBrandel}},
     summary("in.pgn", 3, "Brandel, A", 3, 3),
     0,
     {{"outSC", table("White", 2, "Brandel, A",
                      {"B12         1      100.0%   :      1+   :      0=   :      0-",
                       "C33         1       50.0%   :      0+   :      1=   :      0-"},
                      "       2       75.0%   :      1+   :      1=   :      0-") +
                    kRule +
                    table("Black", 1, "Brandel, A",
                          {"B12         1        0.0%   :      0+   :      0=   :      1-"},
                          "       1        0.0%   :      0+   :      0=   :      1-")}}},
    {"the name is matched whole, in any case and without surrounding blanks, and shown as typed",
     {"in.pgn", " brandel, a "},
     {{"in.pgn", game("BRANDEL, A", "X", "0-1", "A00") + game(" Brandel, A ", "X", "0-1", "A00") +
                     game("Brandel", "brandel, a", "0-1", "A00") +
                     game("Brandel, A.", "X", "1-0", "A00")}},
     summary("in.pgn", 4, "brandel, a", 3, 3),
     0,
     {{"outSC", table("White", 2, "brandel, a",
                      {"A00         2        0.0%   :      0+   :      0=   :      2-"},
                      "       2        0.0%   :      0+   :      0=   :      2-") +
                    kRule +
                    table("Black", 1, "brandel, a",
                          {"A00         1      100.0%   :      1+   :      0=   :      0-"},
                          "       1      100.0%   :      1+   :      0=   :      0-")}}},
    {"a game against oneself is in both tables and counted twice",
     {"in.pgn", "P"},
     {{"in.pgn", game("P", "P", "1-0", "C20")}},
     summary("in.pgn", 1, "P", 2, 2),
     0,
     {{"outSC",
       table("White", 1, "P", {"C20         1      100.0%   :      1+   :      0=   :      0-"},
             "       1      100.0%   :      1+   :      0=   :      0-") +
           kRule +
           table("Black", 1, "P", {"C20         1        0.0%   :      0+   :      0=   :      1-"},
                 "       1        0.0%   :      0+   :      0=   :      1-")}}},
    {"one game without a result gives the singular missing line; its key has no row",
     {"in.pgn", "P"},
     {{"in.pgn", game("P", "X", "*", "C20") + game("P", "X", "1-0", "B10")}},
     summary("in.pgn", 2, "P", 2, 1),
     0,
     {{"outSC",
       table("White", 1, "P", {"B10         1      100.0%   :      1+   :      0=   :      0-"},
             "       1      100.0%   :      1+   :      0=   :      0-") +
           kRule + table("Black", 0, "P", {}, kNoGames)}}},
    {"ECO before Result, no ECO line, and an unknown key: plural missing line, TOTAL beyond sums",
     {"in.pgn", "P"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[White \"P\"]", "[ECO \"C20\"]", "[Result \"1-0\"]",
                       "[Event \"b\"]", "[White \"P\"]", "[Result \"1-0\"]", "[Event \"c\"]",
                       "[White \"P\"]", "[Result \"*\"]", "[ECO \"B12\"]"}) +
                     game("P", "X", "0-1", "X12")}},
     summary("in.pgn", 4, "P", 4, 1),
     0,
     {{"outSC",
       table("White", 1, "P", {}, "       1        0.0%   :      0+   :      0=   :      0-") +
           kRule + table("Black", 0, "P", {}, kNoGames)}}},
    {"the latest Result line decides; one that is no result leaves the game counted, its key "
     "unchanged",
     {"in.pgn", "P"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[White \"P\"]", "[Result \"1-0\"]", "[Result \"*\"]",
                       "[ECO \"B12\"]", "[Event \"b\"]", "[White \"P\"]", "[Result \"1-0\"]",
                       "[Result \"0-1\"]", "[ECO \"B12\"]"})}},
     summary("in.pgn", 2, "P", 2, 2),
     0,
     {{"outSC",
       table("White", 2, "P", {"B12         1        0.0%   :      0+   :      0=   :      1-"},
             "       2        0.0%   :      0+   :      0=   :      1-") +
           kRule + table("Black", 0, "P", {}, kNoGames)}}},
    {"only the first ECO line after the player's gives a key; the counting pass takes the next",
     {"in.pgn", "P"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[White \"P\"]", "[Result \"1-0\"]", "[ECO \"?\"]",
                       "[ECO \"B12\"]"}) +
                     game("P", "X", "0-1", "B12")}},
     summary("in.pgn", 2, "P", 2, 2),
     0,
     {{"outSC",
       table("White", 2, "P", {"B12         2       50.0%   :      1+   :      0=   :      1-"},
             "       2       50.0%   :      1+   :      0=   :      1-") +
           kRule + table("Black", 0, "P", {}, kNoGames)}}},
    {"lines of games the player is not in need no value token",
     {"in.pgn", "P"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[White \"Q\"]", "[Black \"R\"]", "[Result", "[ECO"})}},
     summary("in.pgn", 1, "P", 0, 0),
     0,
     {{"outSC",
       table("White", 0, "P", {}, kNoGames) + kRule + table("Black", 0, "P", {}, kNoGames)}}},
    {"ECO length 1 gives letter rows",
     {"in.pgn", "P", "1"},
     {{"in.pgn", game("P", "X", "1-0", "B12") + game("P", "X", "0-1", "B99") +
                     game("X", "P", "1/2-1/2", "E20")}},
     summary("in.pgn", 3, "P", 3, 3),
     0,
     {{"outSC",
       table("White", 2, "P", {"B           2       50.0%   :      1+   :      0=   :      1-"},
             "       2       50.0%   :      1+   :      0=   :      1-") +
           kRule +
           table("Black", 1, "P", {"E           1       50.0%   :      0+   :      1=   :      0-"},
                 "       1       50.0%   :      0+   :      1=   :      0-")}}},
    {"a name in no game gives two empty tables",
     {"in.pgn", "Nobody"},
     {{"in.pgn", kBrandel}},
     summary("in.pgn", 3, "Nobody", 0, 0),
     0,
     {{"outSC", table("White", 0, "Nobody", {}, kNoGames) + kRule +
                    table("Black", 0, "Nobody", {}, kNoGames)}}},
    {"the player's ECO line without a value token stops the key pass",
     {"in.pgn", "P"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[White \"P\"]", "[ECO"})}},
     report("No such element error!", 3, "[ECO"),
     1,
     {{"outSC", ""}}},
    {"the player's Result line without a value token stops the counting pass",
     {"in.pgn", "P"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[White \"P\"]", "[Result"})}},
     report("No such element error!", 3, "[Result"),
     1,
     {{"outSC", ""}}},
    {"a short Black line is cut in the Black key pass only, after the White table",
     {"in.pgn", "P"},
     {{"in.pgn", game("P", "X", "1-0", "B12") + crlf({"[Black \"\"", "[White \"P\"]"})}},
     report("String Index Out of Bounds error!", 9, "[Black \"\""),
     1,
     {{"outSC",
       table("White", 1, "P", {"B12         1      100.0%   :      1+   :      0=   :      0-"},
             "       1      100.0%   :      1+   :      0=   :      0-") +
           kRule}}},
    {"a short White line is cut whoever it names",
     {"in.pgn", "P"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[White \"\""})}},
     report("String Index Out of Bounds error!", 2, "[White \"\""),
     1,
     {{"outSC", ""}}},
    {"one key beyond 6000 is an error stop",
     {"in.pgn", "P"},
     {{"in.pgn", manyKeys(6001)}},
     report("Array Index Out of Bounds error!", 18004, "[ECO \"A00m\"]"),
     1,
     {{"outSC", ""}}},
    {"ECO length 5 is refused",
     {"in.pgn", "P", "5"},
     {{"in.pgn", kBrandel}},
     say("\nECO length value must be 1 to 4"),
     1,
     {}},
    {"an ECO length that is no number is a NumberFormat report",
     {"in.pgn", "P", "x"},
     {{"in.pgn", kBrandel}},
     e2e::argumentNumberError(),
     1,
     {}},
    {"one argument: usage banner", {"in.pgn"}, {{"in.pgn", kBrandel}}, kBanner, 1, {}},
    {"four arguments: usage banner", {"in.pgn", "P", "3", "x"}, {}, kBanner, 1, {}},
    {"the output's name in any case is refused",
     {"outsc", "P"},
     {{"outSC", "keep"}},
     kClash,
     1,
     {}},
    {"a pipe cannot be read four times",
     {"/dev/stdin", "P"},
     {},
     say("File not found!"),
     1,
     {{"outSC", ""}},
     true},
};

}  // namespace

E2E_CASES(openingScorecard, kCases);
