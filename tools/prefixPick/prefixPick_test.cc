/*
 * Runs prefixPick end to end over a table of cases, comparing its screen text, exit status and
 * output files with exact expected bytes. Small builders make the input games and the matching
 * texts, so a row can join the same game constants once as input and again as the expected split
 * between outN.pgn and excludeN.pgn. The constants are set up in the order they stand, so those
 * the table uses must come before it.
 */
#include "e2e.h"
#include "e2e_copy.h"
#include "e2e_texts.h"

using e2e::Case;
using e2e::crlf;
using e2e::report;
using e2e::say;

namespace {

// Expected when the argument count is not two, with status 1. The version, syntax, example and
// output names repeat those of kPicker in main.cc, and a change there must be made here too.
const std::string kBanner =
    e2e::banner("prefixPick 1.38", "prefixPick filename.pgn name_string",
                {"prefixPick alpha.pgn Brandel"}, "outN.pgn, manifest-n, excludeN.pgn");
// Expected when the input path names an output. The rows show that letter case and a leading
// folder make no difference, and that MANIFEST-N is refused even though no such file was put
// there.
const std::string kClash = e2e::clashMessage();

// The screen text of a run that succeeds. Both counts are of games, not of manifest lines: a
// selected game with two Result lines adds two lines to the manifest but 1 to kept, and a preamble
// adds to neither count.
std::string summary(int games, int kept, const std::string& input = "in.pgn") {
  return e2e::gamesIn(input, games) + e2e::gamesIn("outN.pgn", kept) +
         e2e::finished("outN.pgn, manifest-n and excludeN.pgn");
}

// The three parameters have the same type, so a swapped pair still compiles: the order is selected
// games, manifest, the rest. An empty string stands for a file that exists without content, as
// after a missing input.
std::vector<e2e::File> outputs(std::string out, std::string manifest, std::string exclude) {
  return {{"outN.pgn", std::move(out)},
          {"manifest-n", std::move(manifest)},
          {"excludeN.pgn", std::move(exclude)}};
}

// White and Black stand before Result because the names are tested at the Result line. The values
// go in unchanged, so blanks and single accented bytes reach the tool. The game is seven lines
// long, which the error row counts on: its short White line is the second after kDoe, 7 + 2 = 9.
std::string game(std::string_view white, std::string_view black) {
  return crlf({"[Event \"e\"]", "[White \"" + std::string(white) + "\"]",
               "[Black \"" + std::string(black) + "\"]", "[Result \"1-0\"]", "", "1. e4 1-0",
               ""});
}

const std::string kDoe = game("Doe, John", "Roe, Jane");
// Matches "doe" through Black alone and only as a prefix, since DOERR goes on after DOE.
const std::string kDoerr = game("Smith", "DOERR, K");
// Shares its White with kDoerr, so it shows that Smith is not what selects that game.
const std::string kSmith = game("Smith", "Jones");

// A row holds its title, arguments, input files, screen text, exit status and output files.
// Manifest numbers count the lines listed, not the games read: in the first row kDoerr is the
// third game of the input but is listed as game 2. In the error row kDoe is already in outN.pgn,
// while the unfinished game reaches neither file. A hex escape takes in all hex digits that follow
// it, so "\xC9lie" works because l is none; a name going on with a to f or a digit would need its
// literal split.
const Case kCases[] = {
    {"White or Black beginning with the name in any case: the game and a manifest line",
     {"in.pgn", "doe"},
     {{"in.pgn", kDoe + kSmith + kDoerr}},
     summary(3, 2),
     0,
     outputs(kDoe + kDoerr,
             crlf({"game   1    Doe, John                :   Roe, Jane",
                   "game   2    Smith                    :   DOERR, K"}),
             kSmith)},
    {"a game without a Result line is neither selected nor listed",
     {"in.pgn", "Doe"},
     {{"in.pgn", crlf({"[Event \"e\"]", "[White \"Doe\"]", "[Black \"Roe\"]", "", "1. e4"})}},
     summary(1, 0),
     0,
     outputs("", "",
             crlf({"[Event \"e\"]", "[White \"Doe\"]", "[Black \"Roe\"]", "", "1. e4"}))},
    {"a Result line sees the players read before it; a missing White is 22 blanks",
     {"in.pgn", "Doe"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[Result \"1-0\"]", "[White \"Doe\"]", "[Black \"X\"]",
                       "[Event \"b\"]", "[Black \"doe\"]", "[Result \"1-0\"]",
                       "[White \"Roe\"]"})}},
     summary(2, 1),
     0,
     outputs(crlf({"[Event \"b\"]", "[Black \"doe\"]", "[Result \"1-0\"]", "[White \"Roe\"]"}),
             crlf({"game   1                             :   doe"}),
             crlf({"[Event \"a\"]", "[Result \"1-0\"]", "[White \"Doe\"]", "[Black \"X\"]"}))},
    {"each later Result line of a selected game is listed, whatever the names; counted once",
     {"in.pgn", "Doe"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[White \"Doe\"]", "[Black \"X\"]", "[Result \"1-0\"]",
                       "[White \"Smith\"]", "[Black \"Jones\"]", "[Result \"0-1\"]",
                       "[Event \"b\"]", "[White \"Smith\"]", "[Result \"0-1\"]"})}},
     summary(2, 1),
     0,
     outputs(crlf({"[Event \"a\"]", "[White \"Doe\"]", "[Black \"X\"]", "[Result \"1-0\"]",
                   "[White \"Smith\"]", "[Black \"Jones\"]", "[Result \"0-1\"]"}),
             crlf({"game   1    Doe                      :   X",
                   "game   2    Smith                    :   Jones"}),
             crlf({"[Event \"b\"]", "[White \"Smith\"]", "[Result \"0-1\"]"}))},
    {"a match in the preamble is listed, yet the preamble goes to excludeN.pgn uncounted",
     {"in.pgn", "Doe"},
     {{"in.pgn", crlf({"notes", "[White \"Doe\"]", "[Result \"1-0\"]", ""}) + kDoe}},
     summary(1, 1),
     0,
     outputs(kDoe,
             crlf({"game   1    Doe                      :   ",
                   "game   2    Doe, John                :   Roe, Jane"}),
             crlf({"notes", "[White \"Doe\"]", "[Result \"1-0\"]", ""}))},
    {"the empty name selects every game with a Result line, and lists the preamble's",
     {"in.pgn", ""},
     {{"in.pgn", crlf({"[Result \"*\"]"}) + kSmith +
                     crlf({"[Event \"e\"]", "[White \"A\"]", "1. e4"})}},
     summary(2, 1),
     0,
     outputs(kSmith,
             crlf({"game   1                             :   ",
                   "game   2    Smith                    :   Jones"}),
             crlf({"[Result \"*\"]", "[Event \"e\"]", "[White \"A\"]", "1. e4"}))},
    {"the player values and the name are not trimmed",
     {"in.pgn", "Doe"},
     {{"in.pgn", game(" Doe", "Roe") + game("Smith", "Doe ")}},
     summary(2, 1),
     0,
     outputs(game("Smith", "Doe "), crlf({"game   1    Smith                    :   Doe "}),
             game(" Doe", "Roe"))},
    {"a name with a leading blank matches only values that begin with one",
     {"in.pgn", " doe"},
     {{"in.pgn", game(" Doe", "Roe") + game("Doe", "Roe")}},
     summary(2, 1),
     0,
     outputs(game(" Doe", "Roe"), crlf({"game   1     Doe                     :   Roe"}),
             game("Doe", "Roe"))},
    {"accented letters match in either case",
     {"in.pgn", "\xC9lie"},
     {{"in.pgn", game("\xE9lie, A", "X") + game("ELIE", "X") + game("Y", "\xC9LIE")}},
     summary(3, 2),
     0,
     outputs(game("\xE9lie, A", "X") + game("Y", "\xC9LIE"),
             crlf({"game   1    \xE9lie, A                  :   X",
                   "game   2    Y                        :   \xC9LIE"}),
             game("ELIE", "X"))},
    {"an input without an Event line goes whole to excludeN.pgn",
     {"in.pgn", "Doe"},
     {{"in.pgn", crlf({"[White \"Doe\"]", "[Result \"1-0\"]", "1. e4 1-0"})}},
     summary(0, 0),
     0,
     outputs("", crlf({"game   1    Doe                      :   "}),
             crlf({"[White \"Doe\"]", "[Result \"1-0\"]", "1. e4 1-0"}))},
    {"an empty input leaves the three files empty",
     {"in.pgn", "Doe"},
     {{"in.pgn", ""}},
     summary(0, 0),
     0,
     outputs("", "", "")},
    {"lines ended by LF or CR alone are written with CR LF",
     {"in.pgn", "Doe"},
     {{"in.pgn", "[Event \"e\"]\n[White \"Doe\"]\r[Result \"1-0\"]"}},
     summary(1, 1),
     0,
     outputs(crlf({"[Event \"e\"]", "[White \"Doe\"]", "[Result \"1-0\"]"}),
             crlf({"game   1    Doe                      :   "}), "")},
    {"a White line too short for its value is an error stop at its line",
     {"in.pgn", "Doe"},
     {{"in.pgn", kDoe + crlf({"[Event \"e\"]", "[White \"", "[Result \"1-0\"]"})}},
     report("String Index Out of Bounds error!", 9, "[White \""),
     1,
     outputs(kDoe, crlf({"game   1    Doe, John                :   Roe, Jane"}), "")},
    {"one argument: usage banner, no file", {"in.pgn"}, {{"in.pgn", kDoe}}, kBanner, 1, {}},
    {"three arguments: usage banner, no file",
     {"in.pgn", "Doe", "x"},
     {{"in.pgn", kDoe}},
     kBanner,
     1,
     {}},
    {"the manifest as input, in other letter case, is refused", {"MANIFEST-N", "Doe"}, {},
     kClash, 1, {}},
    {"a path to the exclude file is refused",
     {"{dir}/excluden.pgn", "Doe"},
     {{"excludeN.pgn", "keep me"}},
     kClash,
     1,
     {}},
    {"a missing input: the three files are created, File not found!",
     {"none.pgn", "Doe"},
     {},
     say("File not found!"),
     1,
     outputs("", "", "")},
};

}  // namespace

// Stands below the table because it takes the table by name; a further behaviour needs only
// another row there.
E2E_CASES(prefixPick, kCases);
