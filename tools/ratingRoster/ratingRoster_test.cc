/*
 * Runs ratingRoster end to end on small PGN texts and compares its console text, exit code and
 * three list files with expected ones. The expected side is built by helpers: game() makes input,
 * row() and lists() make the files, and summary() makes the closing messages. These feed the
 * kCases table, which the last line hands to the shared harness. The constants must stay above the
 * table, because objects at namespace scope are initialised in order of definition and the table
 * reads them while it is built.
 */
#include <cstdio>

#include "e2e.h"
#include "e2e_texts.h"

using namespace e2e;

namespace {

// The version is part of the expected text, so a new version number in the tool needs the same
// change here. Expected for zero and for two arguments, with exit code 1 and no output files.
const std::string kBanner = e2e::banner("ratingRoster.exe 1.41", "ratingRoster filename.pgn", {},
                                        "outElo, outElo2, outElo3");
// Expected when the argument names an output in any letter case, as OUTELO2 and outelo do. A
// longer name such as outElo.pgn is ordinary input.
const std::string kClash = e2e::clashMessage();

// The line endings are mixed: bare line feeds around the column titles, then a carriage return and
// line feed. Rows end in the latter too, so the two kinds must not be unified.
const std::string kHeader =
    "\n          Name                      Games      Elo       Min       Max       Opp      Perf\n"
    "\r\n";

// Games are the Event lines and players the distinct names, so the two are independent: two Event
// lines without any player line give 2 and 0, and 150 games of the same pair would still give 2
// players.
std::string summary(std::string_view input, int games, int players) {
  return say("\nNumber of games in " + std::string(input) + " = " + std::to_string(games)) +
         say("\nNumber of players in " + std::string(input) + " = " + std::to_string(players)) +
         say("\nfinished: be sure to rename/copy outElo, outElo2, outElo3");
}

// A row: the name in 31 columns, the games in 5, then the figures as given
// (blanks included).
std::string row(std::string_view name, int games, std::string_view elo, std::string_view min,
                std::string_view max, std::string_view opp, std::string_view perf) {
  char count[16];
  std::snprintf(count, sizeof count, "%5d", games);
  std::string text(name);
  // The test guards the unsigned subtraction, which would wrap to a huge count for a name over 31
  // characters. The 31-character name in the table gets no padding at all.
  if (text.size() < 31) text.append(31 - text.size(), ' ');
  text += " :  " + std::string(count);
  // Figures are not padded here, so a blank field must be passed at its exact width: four spaces
  // for the mean Elo, three for the others. Wider numbers such as 10000 simply push the rest of
  // the row to the right.
  for (std::string_view figure : {elo, min, max, opp, perf}) text += "  :   " + std::string(figure);
  return text + "\r\n";
}

// The three files, each the header and its rows: the rows in name order,
// then the order of outElo2 and of outElo3 as indexes into them.
std::vector<e2e::File> lists(std::initializer_list<std::string> rows,
                             std::initializer_list<int> byElo, std::initializer_list<int> byPerf) {
  const std::vector<std::string> byName(rows);
  std::string files[3] = {kHeader, kHeader, kHeader};
  for (const std::string& text : byName) files[0] += text;
  // Indexes count from 0 in the name-ordered rows: {1, 0, 3, 2} puts Baker (2451) before Adams
  // (2401), Dunn (2000) and Cole (-299). Equal means keep name order. An index left out would drop
  // its row from the expected file.
  for (int i : byElo) files[1] += byName[static_cast<std::size_t>(i)];
  // The order follows the computed performance even where the row shows blanks. With Ann beating
  // Ben, both rated 0, Ann stands at 400 and Ben at -400, so {0, 2, 3, 1} gives Ann, Cat (100),
  // Dan (0), Ben.
  for (int i : byPerf) files[2] += byName[static_cast<std::size_t>(i)];
  return {{"outElo", files[0]}, {"outElo2", files[1]}, {"outElo3", files[2]}};
}
// After an error stop the files exist but lack even the header, unlike lists({}, {}, {}), which
// expects three headers from a run that succeeded without players.
std::vector<e2e::File> emptyLists() { return {{"outElo", ""}, {"outElo2", ""}, {"outElo3", ""}}; }

// A game in the standard tag order: the result before the Elo lines.
std::string game(std::string_view white, std::string_view black, std::string_view result,
                 std::string_view whiteElo, std::string_view blackElo) {
  return crlf({"[Event \"e\"]", "[White \"" + std::string(white) + "\"]",
               "[Black \"" + std::string(black) + "\"]", "[Result \"" + std::string(result) + "\"]",
               "[WhiteElo \"" + std::string(whiteElo) + "\"]",
               "[BlackElo \"" + std::string(blackElo) + "\"]", "", "1. e4 *", ""});
}

std::string manyPlayers(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "[White \"P" + std::to_string(i) + "\"]\r\n";
  return text;
}

// The performance figures equal the opponents' mean plus 400 times wins minus losses, divided by
// games: Adams has (2500 + 2401) / 2 = 2450.5, plus 400 * 1 / 2 = 200, giving 2650.5, shown as
// 2651. Rounding agrees with adding a half and cutting towards zero, so a mean of -300 shows as
// -299. Minimum and maximum act as if they started at 9999 and 0: a lone rating of 10000 has
// minimum 9999, and a lone -300 has maximum 0.
const Case kCases[] = {
    {"three orders: by name, by mean Elo, by performance",
     {"in.pgn"},
     {{"in.pgn", game("Adams", "Baker", "1-0", "2400", "2500") +
                     game("Baker", "Adams", "1/2-1/2", "2401", "2401") +
                     game("Cole", "Dunn", "0-1", "-300", "2000")}},
     summary("in.pgn", 3, 4),
     0,
     lists({"Adams                           :      2  :   2401  :   2400  :   2401"
            "  :   2451  :   2651\r\n",
            row("Baker", 2, "2451", "2401", "2500", "2401", "2201"),
            row("Cole", 1, "-299", "-300", "0", "2000", "1600"),
            row("Dunn", 1, "2000", "2000", "2000", "-299", "100")},
           {1, 0, 3, 2}, {0, 1, 2, 3})},
    {"equal figures keep name order; zero means blank their fields and sort after positive ones",
     {"in.pgn"},
     {{"in.pgn", game("Zed", "Amy", "1/2-1/2", "0", "0") +
                     game("Bob", "Cal", "1/2-1/2", "2000", "2000") +
                     game("Dot", "Eve", "1-0", "10000", "")}},
     summary("in.pgn", 3, 6),
     0,
     lists({row("Amy", 1, "    ", "   ", "   ", "   ", "   "),
            row("Bob", 1, "2000", "2000", "2000", "2000", "2000"),
            row("Cal", 1, "2000", "2000", "2000", "2000", "2000"),
            row("Dot", 1, "10000", "9999", "10000", "   ", "   "),
            row("Eve", 1, "    ", "   ", "   ", "10000", "9600"),
            row("Zed", 1, "    ", "   ", "   ", "   ", "   ")},
           {3, 1, 2, 0, 4, 5}, {4, 1, 2, 0, 3, 5})},
    {"a win over opponents rated 0 places the player by performance though it shows blanks",
     {"in.pgn"},
     {{"in.pgn", game("Ann", "Ben", "1-0", "0", "0") + game("Cat", "Dan", "1/2-1/2", "0", "100")}},
     summary("in.pgn", 2, 4),
     0,
     lists({row("Ann", 1, "    ", "   ", "   ", "   ", "   "),
            row("Ben", 1, "    ", "   ", "   ", "   ", "   "),
            row("Cat", 1, "    ", "   ", "   ", "100", "100"),
            row("Dan", 1, "100", "100", "100", "   ", "   ")},
           {3, 0, 1, 2}, {0, 2, 3, 1})},
    {"a result is credited to its own game's players only against a counted opponent rating",
     {"in.pgn"},
     {{"in.pgn", game("A", "B", "1-0", "2000", "") + game("C", "D", "0-1", "", "2000") +
                     game("E", "F", "1-0", "2000", "2000") +
                     crlf({"[Event \"x\"]", "[White \"G\"]", "[Black \"H\"]", "[WhiteElo \"2000\"]",
                           "[BlackElo \"2000\"]", "[Result \"0-1\"]", "[Result \"*\"]",
                           "[Event \"y\"]", "[White \"I\"]", "[Black \"J\"]", "[WhiteElo \"2000\"]",
                           "[BlackElo \"2000\"]", "[Result \"1-0\"]"})}},
     summary("in.pgn", 5, 10),
     0,
     lists({row("A", 1, "2000", "2000", "2000", "   ", "   "),
            row("B", 1, "    ", "   ", "   ", "2000", "1600"),
            row("C", 1, "    ", "   ", "   ", "2000", "1600"),
            row("D", 1, "2000", "2000", "2000", "   ", "   "),
            row("E", 1, "2000", "2000", "2000", "2000", "2400"),
            row("F", 1, "2000", "2000", "2000", "2000", "1600"),
            row("G", 1, "2000", "2000", "2000", "2000", "2000"),
            row("H", 1, "2000", "2000", "2000", "2000", "2000"),
            row("I", 1, "2000", "2000", "2000", "2000", "2400"),
            row("J", 1, "2000", "2000", "2000", "2000", "1600")},
           {0, 3, 4, 5, 6, 7, 8, 9, 1, 2}, {4, 8, 6, 7, 1, 2, 5, 9, 0, 3})},
    {"Elo lines go only to the players of their own game, none before a game names them",
     {"in.pgn"},
     {{"in.pgn",
       crlf({"[WhiteElo \"1000\"]", "[Result \"1-0\"]", "[Event \"a\"]", "[BlackElo \"1500\"]",
             "[White \"A\"]", "[Black \"B\"]", "[WhiteElo \"2000\"]", "[Result \"1-0\"]",
             "[Event \"b\"]", "[WhiteElo \"3000\"]", "[BlackElo \"3000\"]", "[Result \"0-1\"]"})}},
     summary("in.pgn", 2, 2),
     0,
     lists({row("A", 1, "2000", "2000", "2000", "   ", "   "),
            row("B", 1, "    ", "   ", "   ", "2000", "1600")},
           {0, 1}, {1, 0})},
    {"a result counts for the game's last Black only when a White rating went to that one",
     {"in.pgn"},
     {{"in.pgn",
       crlf({"[Event \"a\"]", "[White \"W\"]", "[Black \"A\"]", "[WhiteElo \"2000\"]",
             "[Black \"B\"]", "[Result \"1-0\"]", "[Event \"b\"]", "[White \"W\"]", "[Black \"A\"]",
             "[WhiteElo \"2000\"]", "[Black \"A\"]", "[Result \"1-0\"]"})}},
     summary("in.pgn", 2, 3),
     0,
     lists({row("A", 3, "    ", "   ", "   ", "2000", "1800"),
            row("B", 1, "    ", "   ", "   ", "   ", "   "),
            row("W", 2, "2000", "2000", "2000", "   ", "   ")},
           {2, 0, 1}, {0, 1, 2})},
    {"sums beyond 32 bits, a long name, a player on both sides, wide game counts",
     {"in.pgn"},
     {{"in.pgn", game("Max", "Max", "1/2-1/2", "2147483647", "2147483647") +
                     [] {
                       std::string text;
                       // The same name stands on both sides, so 5000 rounds give 10000 games,
                       // filling the five-column count exactly. No Event line is written, which is
                       // why the summary still expects 1 game.
                       for (int i = 0; i < 5000; ++i)
                         text += crlf({"[White \"Abcdefghijklmnopqrstuvwxyz01234\"]",
                                       "[Black \"Abcdefghijklmnopqrstuvwxyz01234\"]"});
                       return text;
                     }()}},
     summary("in.pgn", 1, 2),
     0,
     lists({row("Abcdefghijklmnopqrstuvwxyz01234", 10000, "    ", "   ", "   ", "   ", "   "),
            row("Max", 2, "2147483647", "9999", "2147483647", "2147483647", "2147483647")},
           {1, 0}, {1, 0})},
    {"no players: three headers; the games still counted",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[Event \"b\"]", "[WhiteElo \"2000\"]"})}},
     summary("in.pgn", 2, 0),
     0,
     lists({}, {}, {})},
    {"an Elo value of ? stops the run, its line counted within the pass",
     {"in.pgn"},
     {{"in.pgn", game("A", "B", "1-0", "2000", "2000") + game("A", "B", "1-0", "?", "2000")}},
     report("\nNumberFormat error!", 14, "[WhiteElo \"?\"]"),
     1,
     emptyLists()},
    {"an Elo line without a value token is a report",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[White \"A\"]", "[BlackElo"})}},
     report("No such element error!", 3, "[BlackElo"),
     1,
     emptyLists()},
    {"a Result line without a value token is a report",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[Result"})}},
     report("No such element error!", 2, "[Result"),
     1,
     emptyLists()},
    {"short value tokens are no result and no rating",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[White \"A\"]", "[Black \"B\"]", "[WhiteElo \"\"]",
                       "[BlackElo 1]", "[Result x]"})}},
     summary("in.pgn", 1, 2),
     0,
     lists({row("A", 1, "    ", "   ", "   ", "   ", "   "),
            row("B", 1, "    ", "   ", "   ", "   ", "   ")},
           {0, 1}, {0, 1})},
    {"a short player line stops the first pass",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[Black \"\""})}},
     report("String Index Out of Bounds error!", 2, "[Black \"\""),
     1,
     emptyLists()},
    {"the names are read through before any rating: a later short player line is reported "
     "before an earlier bad Elo value",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[WhiteElo \"?\"]", "[Result", "[White \"A\"]",
                       "[White \"\"", "[BlackElo \"?\"]"})}},
     report("String Index Out of Bounds error!", 5, "[White \"\""),
     1,
     emptyLists()},
    {"then the first fault of the ratings pass in line order",
     {"in.pgn"},
     {{"in.pgn",
       crlf({"[Event \"a\"]", "[White \"A\"]", "[Result", "[WhiteElo \"?\"]", "[Black \"B\"]"})}},
     report("No such element error!", 3, "[Result"),
     1,
     emptyLists()},
    {"one player beyond 150000 is an error stop",
     {"in.pgn"},
     {{"in.pgn", manyPlayers(150001)}},
     report("Array Index Out of Bounds error!", 150001, "[White \"P150000\"]"),
     1,
     emptyLists()},
    {"no argument: usage banner", {}, {}, kBanner, 1, {}},
    {"two arguments: usage banner", {"in.pgn", "x"}, {}, kBanner, 1, {}},
    {"OUTELO2 is refused", {"OUTELO2"}, {}, kClash, 1, {}},
    {"outelo is refused", {"outelo"}, {{"outElo", "keep"}}, kClash, 1, {}},
    {"outElo.pgn is an input like another",
     {"outElo.pgn"},
     {},
     say("File not found!"),
     1,
     emptyLists()},
    {"a pipe cannot be read three times",
     {"/dev/stdin"},
     {},
     say("File not found!"),
     1,
     emptyLists(),
     true},
};

}  // namespace

E2E_CASES(ratingRoster, kCases);
