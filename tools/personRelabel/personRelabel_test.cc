/*
 * Runs personRelabel on a side file of name pairs and a PGN text, and compares its messages, exit
 * code, outC.pgn and manifest-c with those expected. One set of pairs and games serves many cases,
 * with the renamed games and the manifest written out by hand beside it; the other cases spell out
 * their own. Manifest line numbers count the input's lines from 1, so they depend on the seven
 * lines of a built game. Once the arguments pass their tests both outputs are created, so later
 * failures expect an empty outC.pgn and a manifest with its header only.
 */
#include "e2e.h"
#include "e2e_copy.h"
#include "e2e_texts.h"

using namespace std::string_literals;
using namespace e2e;

namespace {

// Expected with no argument, with one and with three. The count is tested first, so no file is
// expected even when the side file and the input are both there.
const std::string kBanner =
    e2e::banner("personRelabel.exe 1.34", "personRelabel changes filename.pgn",
                {"personRelabel changes alpha.pgn"}, "outC.pgn, manifest-c");
// One text for two tests. The PGN input is held against both output names in any letter case and
// through a path, as with OUTc.PGN and ./manifest-c; the side file is refused when a link makes it
// the same file as an output.
const std::string kClash = e2e::clashMessage();
// Given when the first argument is not exactly "changes", even if a file of the name typed exists.
// The word is tested before the clashes, so CHANGES with outC.pgn as input gives this text and not
// kClash. With the right word but no such file, the run ends later with "File not found!", after
// the outputs are created.
const std::string kMissing = say("\n\"changes\" missing");

// The changes number counts renamed lines, not pairs or games: two pairs give three changes in
// kGames. A line in the preamble counts although it is not written, and so does a name replaced by
// itself.
std::string summary(int games, int written, int changes, const std::string& input = "in.pgn") {
  return e2e::gamesIn(input, games) + e2e::gamesIn("outC.pgn", written) +
         say("\nNumber of name changes performed is " + std::to_string(changes)) +
         e2e::finished("outC.pgn and manifest-c");
}

// The header: its own line feed, then the line end.
const std::string kHeader = "    Line         Prior Name                   New Name\n\r\n";

// Prior and new names alternate, so this is two pairs. A player line is looked up once, and a new
// name that is also a prior name would not be renamed again.
const std::string kChanges = crlf({"Smith, J", "Smith, John", "Doe", "Roe"});

std::string game(std::string_view white, std::string_view black) {
  return crlf({"[Event \"e\"]", white, black, "[Result \"1-0\"]", "", "1. e4 1-0", ""});
}

// Doe plays Black in one game and White in the next, so one pair has to work for both tags. The
// last Black player has no pair.
const std::string kGames = game("[White \"Smith, J\"]", "[Black \"Doe\"]") +
                           game("[White \"Doe\"]", "[Black \"Kasparov\"]");
// A renamed line is built anew from the tag and the new name, not edited in place. That is why the
// case with a tab after [White expects a blank there, while lines that match no pair keep their
// form.
const std::string kRenamed = game("[White \"Smith, John\"]", "[Black \"Roe\"]") +
                             game("[White \"Roe\"]", "[Black \"Kasparov\"]");
// The line number is set to the right in eight places and the prior name is filled up to 22; three
// blanks, a colon and three blanks stand between the columns. Smith, J has 8 characters, so 14
// blanks of filling and the 3 of the separator make 17 before the colon. A name of 25 characters
// is not cut but moves the rest of its line to the right.
const std::string kRenamedManifest =
    kHeader + crlf({"       2   :   Smith, J                 :   Smith, John",
                    "       3   :   Doe                      :   Roe",
                    "       9   :   Doe                      :   Roe"});

// One million distinct prior names, then the given lines.
std::string fullChanges(std::string_view tail) {
  std::string bytes;
  // Enough to avoid growing the string: the digits of all the numbers come to 5,888,890 and the
  // other six bytes of each pair to 6,000,000, together just under 11.9 million bytes.
  bytes.reserve(14'000'000);
  // The count has to equal the table size kNames in main.cc: one less and the next new name would
  // still fit, one more and the table would overflow before the tail is read.
  for (int i = 0; i < 1'000'000; ++i) {
    // Every name here gets the new name x, so a y in the output can only come from a pair in the
    // tail.
    bytes += "n" + std::to_string(i) + "\r\nx\r\n";
  }
  bytes += tail;
  return bytes;
}

// Some expectations follow from the order of steps. The player value is read before the table is
// searched, so a White line that is too short stops the run even when changes is empty. Names are
// trimmed before they are compared, so a value of three blanks matches a blank prior name. A blank
// line in changes is a name like any other and is not skipped: Doe, blank, Roe, Smith, J empties
// Doe and turns Roe into Smith, J. In the case with utf-8 markers, the line holding only a marker
// counts as blank, so the empty player becomes "empty".
const Case kCases[] = {
    {"renames White and Black lines and lists each change",
     {"changes", "in.pgn"},
     {{"changes", kChanges}, {"in.pgn", kGames}},
     summary(2, 2, 3),
     0,
     {{"outC.pgn", kRenamed}, {"manifest-c", kRenamedManifest}}},
    {"a prior name given twice keeps the later new name",
     {"changes", "in.pgn"},
     {{"changes", crlf({"Doe", "First", "Smith, J", "S", "Doe", "Second"})},
      {"in.pgn", game("[White \"Doe\"]", "[Black \"Smith, J\"]")}},
     summary(1, 1, 2),
     0,
     {{"outC.pgn", game("[White \"Second\"]", "[Black \"S\"]")},
      {"manifest-c", kHeader + crlf({"       2   :   Doe                      :   Second",
                                     "       3   :   Smith, J                 :   S"})}}},
    {"an odd last line of changes is ignored",
     {"changes", "in.pgn"},
     {{"changes", "Doe\r\nRoe\r\nSmith, J"}, {"in.pgn", kGames}},
     summary(2, 2, 2),
     0,
     {{"outC.pgn", game("[White \"Smith, J\"]", "[Black \"Roe\"]") +
                       game("[White \"Roe\"]", "[Black \"Kasparov\"]")},
      {"manifest-c", kHeader + crlf({"       3   :   Doe                      :   Roe",
                                     "       9   :   Doe                      :   Roe"})}}},
    {"the games line names the input as typed",
     {"changes", "sub/../in.pgn"},
     {{"changes", kChanges}, {"in.pgn", kGames}, e2e::directory("sub")},
     summary(2, 2, 3, "sub/../in.pgn"),
     0,
     {{"outC.pgn", kRenamed}, {"manifest-c", kRenamedManifest}}},
    {"an empty changes leaves every game as it was",
     {"changes", "in.pgn"},
     {{"changes", ""}, {"in.pgn", kGames}},
     summary(2, 2, 0),
     0,
     {{"outC.pgn", kGames}, {"manifest-c", kHeader}}},
    {"blank lines are names: the empty player value and an emptied value",
     {"changes", "in.pgn"},
     {{"changes", crlf({"", "Nobody", "Doe", " "})},
      {"in.pgn",
       game("[White \"\"]", "[Black \"   \"]") + game("[White \"Doe\"]", "[Black \"x\"]")}},
     summary(2, 2, 3),
     0,
     {{"outC.pgn",
       game("[White \"Nobody\"]", "[Black \"Nobody\"]") + game("[White \"\"]", "[Black \"x\"]")},
      {"manifest-c", kHeader + crlf({"       2   :                            :   Nobody",
                                     "       3   :                            :   Nobody",
                                     "       9   :   Doe                      :   "})}}},
    {"a blank line shifts the pairing of the lines after it",
     {"changes", "in.pgn"},
     {{"changes", crlf({"Doe", "", "Roe", "Smith, J"})},
      {"in.pgn", game("[White \"Doe\"]", "[Black \"Roe\"]")}},
     summary(1, 1, 2),
     0,
     {{"outC.pgn", game("[White \"\"]", "[Black \"Smith, J\"]")},
      {"manifest-c", kHeader + crlf({"       2   :   Doe                      :   ",
                                     "       3   :   Roe                      :   Smith, J"})}}},
    {"names match exactly; blanks around them do not matter",
     {"changes", "in.pgn"},
     {{"changes", crlf({"  Smith, J\t", "\tSmith, John  "})},
      {"in.pgn", crlf({"[Event \"e\"]", "[White \"Smith, J.\"]", "[Black \"smith, j\"]",
                       "[White \"Smith J\"]", "[White \"  Smith, J \"]", "[White\t\"Smith, J\"]",
                       "[WhiteElo \"Smith, J\"]", "[white \"Smith, J\"]", "[Black\"Smith, J\"]",
                       "[Black \"Smith, J\"] "})}},
     summary(1, 1, 3),
     0,
     {{"outC.pgn",
       crlf({"[Event \"e\"]", "[White \"Smith, J.\"]", "[Black \"smith, j\"]",
             "[White \"Smith J\"]", "[White \"Smith, John\"]", "[White \"Smith, John\"]",
             "[WhiteElo \"Smith, J\"]", "[white \"Smith, J\"]", "[Black\"Smith, J\"]",
             "[Black \"Smith, John\"]"})},
      {"manifest-c", kHeader + crlf({"       5   :   Smith, J                 :   Smith, John",
                                     "       6   :   Smith, J                 :   Smith, John",
                                     "      10   :   Smith, J                 :   Smith, John"})}}},
    {"a new name equal to the prior one still counts",
     {"changes", "in.pgn"},
     {{"changes", crlf({"Doe", "Doe"})}, {"in.pgn", game("[White \"Doe\"]", "[Black \"Doe\"]")}},
     summary(1, 1, 2),
     0,
     {{"outC.pgn", game("[White \"Doe\"]", "[Black \"Doe\"]")},
      {"manifest-c", kHeader + crlf({"       2   :   Doe                      :   Doe",
                                     "       3   :   Doe                      :   Doe"})}}},
    {"the preamble's lines are renamed and listed but not written",
     {"changes", "in.pgn"},
     {{"changes", kChanges},
      {"in.pgn", crlf({"notes", "[White \"Doe\"]"}) + game("[White \"x\"]", "[Black \"y\"]")}},
     summary(1, 1, 1),
     0,
     {{"outC.pgn", game("[White \"x\"]", "[Black \"y\"]")},
      {"manifest-c", kHeader + crlf({"       2   :   Doe                      :   Roe"})}}},
    {"a prior name longer than 22 characters pushes the line to the right",
     {"changes", "in.pgn"},
     {{"changes", crlf({"Abcdefghijklmnopqrstuvwxy", "Short"})},
      {"in.pgn", game("[White \"Abcdefghijklmnopqrstuvwxy\"]", "[Black \"y\"]")}},
     summary(1, 1, 1),
     0,
     {{"outC.pgn", game("[White \"Short\"]", "[Black \"y\"]")},
      {"manifest-c", kHeader + crlf({"       2   :   Abcdefghijklmnopqrstuvwxy   :   Short"})}}},
    {"utf-8 markers and any line ends in changes",
     {"changes", "in.pgn"},
     {{"changes",
       "\xEF\xBB\xBF"
       "Doe\rR\xE9"
       "e\n\xEF\xBB\xBF\r\nempty"s},
      {"in.pgn", game("[White \"Doe\"]", "[Black \"\"]")}},
     summary(1, 1, 2),
     0,
     {{"outC.pgn", game("[White \"R\xE9"
                        "e\"]",
                        "[Black \"empty\"]")},
      {"manifest-c", kHeader + crlf({"       2   :   Doe                      :   R\xE9"
                                     "e",
                                     "       3   :                            :   empty"})}}},
    {"a White line too short for the player value, even without changes",
     {"changes", "in.pgn"},
     {{"changes", ""}, {"in.pgn", crlf({"[Event \"e\"]", "[White \"\"", "1. e4"})}},
     e2e::report("String Index Out of Bounds error!", 2, "[White \"\""),
     1,
     {{"outC.pgn", ""}, {"manifest-c", kHeader}}},
    {"a game longer than the game buffer",
     {"changes", "in.pgn"},
     {{"changes", kChanges}, {"in.pgn", "[Event \"e\"]\r\n" + e2e::repeat("e4", 2000)}},
     e2e::report("Array Index Out of Bounds error!", 2001, "e4"),
     1,
     {{"outC.pgn", ""}, {"manifest-c", kHeader}}},
    {"the first new prior name beyond a million, after a repeat on the full table",
     {"changes", "in.pgn"},
     {{"changes", fullChanges("n17\r\ny\r\nbeyond\r\nz\r\n")}, {"in.pgn", kGames}},
     e2e::report("Array Index Out of Bounds error!", 2000004, ""),
     1,
     {{"outC.pgn", ""}, {"manifest-c", kHeader}}},
    {"on a full table a name already held takes its new name and an odd last line is no entry",
     {"changes", "in.pgn"},
     {{"changes", fullChanges("n17\r\ny\r\nbeyond\r\n")},
      {"in.pgn", game("[White \"n17\"]", "[Black \"beyond\"]")}},
     summary(1, 1, 1),
     0,
     {{"outC.pgn", game("[White \"y\"]", "[Black \"beyond\"]")},
      {"manifest-c", kHeader + crlf({"       2   :   n17                      :   y"})}}},
    {"no argument: usage banner, no file", {}, {}, kBanner, 1, {}},
    {"one argument: usage banner", {"changes"}, {{"changes", kChanges}}, kBanner, 1, {}},
    {"three arguments: usage banner",
     {"changes", "in.pgn", "x"},
     {{"changes", kChanges}, {"in.pgn", kGames}},
     kBanner,
     1,
     {}},
    {"the side-file word in other letter case is missing",
     {"Changes", "in.pgn"},
     {{"Changes", kChanges}, {"in.pgn", kGames}},
     kMissing,
     1,
     {}},
    {"another side-file name is missing",
     {"names", "in.pgn"},
     {{"names", kChanges}, {"in.pgn", kGames}},
     kMissing,
     1,
     {}},
    {"the word is checked before the clash", {"CHANGES", "outC.pgn"}, {}, kMissing, 1, {}},
    {"the PGN output as input in any letter case",
     {"changes", "OUTc.PGN"},
     {{"changes", kChanges}},
     kClash,
     1,
     {}},
    {"the manifest as input", {"changes", "Manifest-C"}, {{"changes", kChanges}}, kClash, 1, {}},
    {"the manifest through a path",
     {"changes", "./manifest-c"},
     {{"changes", kChanges}, {"manifest-c", "keep"}},
     kClash,
     1,
     {}},
    {"a missing changes file: the outputs are made first",
     {"changes", "in.pgn"},
     {{"in.pgn", kGames}},
     say("File not found!"),
     1,
     {{"outC.pgn", ""}, {"manifest-c", kHeader}}},
    {"a missing PGN file",
     {"changes", "in.pgn"},
     {{"changes", kChanges}},
     say("File not found!"),
     1,
     {{"outC.pgn", ""}, {"manifest-c", kHeader}}},
    // Creating the outputs would empty a side file that is one of them.
    {"the changes file linked as the PGN output is refused before anything is created",
     {"changes", "in.pgn"},
     {{"changes", kChanges}, {"in.pgn", kGames}, e2e::symlink("outC.pgn", "changes")},
     kClash,
     1,
     {}},
    {"the changes file linked as the manifest is refused",
     {"changes", "in.pgn"},
     {{"changes", kChanges}, {"in.pgn", kGames}, e2e::symlink("manifest-c", "changes")},
     kClash,
     1,
     {}},
};

}  // namespace

// The table stands above this line because it is built from the constants and functions before it;
// a new case needs only an entry there.
E2E_CASES(personRelabel, kCases);
