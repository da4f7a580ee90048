/*
 * Checks circlePick against expected console text, exit codes and the bytes of its three outputs.
 * Games built by playersGame are joined into inputs and, separately, into the selected and the
 * excluded part, so that a row can pair one input with both halves. kFiles attaches those bytes to
 * the output names, and summary() turns the counts into the console text. The constants depend on
 * each other from top to bottom, so each must stay above the ones that use it, and the table comes
 * last.
 */
#include "e2e.h"
#include "e2e_names.h"
#include "e2e_texts.h"

using namespace e2e;

namespace {

// The banner helper adds "syntax:", "example:" and "output:" itself, so only the words after them
// stand here. The version and the three texts repeat what kPicker in main.cc holds; a change there
// has to be made here too.
const std::string kBanner =
    e2e::banner("circlePick 1.32", "circlePick group filename.pgn", {"circlePick group alpha.pgn"},
                "outG.pgn, manifest-g, excludeG.pgn");
// Expected both for the PGN argument, "./ExcludeG.pgn" in other letter case, and for the side
// file, where group is a link to outG.pgn. These rows list no outputs, while a missing group
// leaves three empty ones: the clash test comes before the outputs are created, and the group is
// opened after.
const std::string kClash = e2e::clashMessage();

// The order is out, manifest, exclude. All three are strings, so a swap would still compile, but
// it would change the finished line and attach the bytes given to files() to the wrong names.
const e2e::ManifestSelection kFiles{"outG.pgn", "manifest-g", "excludeG.pgn"};

// The out file's count line gives the manifest lines.
std::string summary(int games, int players, int listed) {
  // `listed` is printed as the game count of outG.pgn even where it differs from the games in that
  // file: one game that passes at two Result lines gives summary(1, 2, 2). `players` counts names
  // as they are listed, so "Roe", blank, "Doe", "Roe" gives 3.
  return kFiles.summary("in.pgn", games, listed,
                        say("\nNumber of players in group is " + std::to_string(players)));
}

// With the names Doe and Roe, these games show that a match is a beginning in any letter case:
// "ROE" and "doe" match, and so does "DOERR, P", because it begins with Doe.
const std::string kInCircle =
    playersGame("Doe, J", "Roe, K") + playersGame("ROE", "doe") + playersGame("Doe, J", "DOERR, P");
// One player of each game is in the group, first White and then Black, so a test that looked at
// one side only would select one of them.
const std::string kOutside = playersGame("Doe, J", "Smith") + playersGame("Smith", "Roe, K");
// Selected games are the first, third and fifth, the others lie between them. Each output must
// keep the input order, which is why kInCircle and kOutside can be plain joins.
const std::string kInput = playersGame("Doe, J", "Roe, K") + playersGame("Doe, J", "Smith") +
                           playersGame("ROE", "doe") + playersGame("Smith", "Roe, K") +
                           playersGame("Doe, J", "DOERR, P");
// The games of kInput with sixty of the outside games between the second
// and the third, their Event lines indented by a blank: each still starts
// a game, but none is a place where the input is cut, so that the 4 KB
// from the second game on hold no cut.
const std::string kIndented = playersGame("Doe, J", "Roe, K") + playersGame("Doe, J", "Smith") +
                              repeat(" " + playersGame("Doe, J", "Smith"), 30, "") + " " +
                              playersGame("ROE", "doe") +
                              repeat(" " + playersGame("Smith", "Roe, K"), 30, "") +
                              playersGame("Smith", "Roe, K") + playersGame("Doe, J", "DOERR, P");
// Each kind comes 31 times, once with a plain Event line and 30 times with an indented one. The
// blanks are absent here because lines are trimmed before they are written. With the three
// selected games this makes the 65 of that row's summary.
const std::string kIndentedOutside =
    repeat(playersGame("Doe, J", "Smith"), 31, "") + repeat(playersGame("Smith", "Roe, K"), 31, "");
// The numbers count matches, not places in the input: the third game of kInput is "game   2".
// Names keep the spelling of the game, not that of the group.
const std::string kManifest = crlf({"game   1    Doe, J                   :   Roe, K",
                                    "game   2    ROE                      :   doe",
                                    "game   3    Doe, J                   :   DOERR, P"});

const Case kCases[] = {
    {"both players beginning with names of the group: the game and a manifest line",
     {"group", "in.pgn"},
     {{"group", crlf({"Doe", "Roe"})}, {"in.pgn", kInput}},
     summary(5, 2, 3),
     0,
     kFiles.files(kInCircle, kManifest, kOutside)},
    {"games before, in and after a stretch of several KB without a cut",
     {"group", "in.pgn"},
     {{"group", crlf({"Doe", "Roe"})}, {"in.pgn", kIndented}},
     summary(65, 2, 3),
     0,
     kFiles.files(kInCircle, kManifest, kIndentedOutside)},
    {"the order of the names makes no difference",
     {"group", "in.pgn"},
     {{"group", crlf({"Roe", "", "Doe", "Roe"})}, {"in.pgn", kInput}},
     summary(5, 3, 3),
     0,
     kFiles.files(kInCircle, kManifest, kOutside)},
    {"after a passing line, a later one passes while White still matches, whatever Black",
     {"group", "in.pgn"},
     {{"group", crlf({"Doe", "Roe"})},
      {"in.pgn",
       crlf({"[Event \"a\"]", "[White \"Doe\"]", "[Black \"Roe\"]", "[Result \"1-0\"]",
             "[Black \"Smith\"]", "[Result \"1-0\"]", "[White \"Jones\"]", "[Result \"1-0\"]"})}},
     summary(1, 2, 2),
     0,
     kFiles.files(
         crlf({"[Event \"a\"]", "[White \"Doe\"]", "[Black \"Roe\"]", "[Result \"1-0\"]",
               "[Black \"Smith\"]", "[Result \"1-0\"]", "[White \"Jones\"]", "[Result \"1-0\"]"}),
         crlf({"game   1    Doe                      :   Roe",
               "game   2    Doe                      :   Smith"}),
         "")},
    {"a game without a White line is never selected",
     {"group", "in.pgn"},
     {{"group", crlf({"Doe", "Roe"})},
      {"in.pgn",
       crlf({"[Event \"a\"]", "[Black \"Roe\"]", "[Result \"1-0\"]"}) + playersGame("", "Doe")}},
     summary(2, 2, 0),
     0,
     kFiles.files(
         "", "",
         crlf({"[Event \"a\"]", "[Black \"Roe\"]", "[Result \"1-0\"]"}) + playersGame("", "Doe"))},
    {"a pass in the preamble is listed and counted, yet the preamble goes to excludeG.pgn",
     {"group", "in.pgn"},
     {{"group", crlf({"Doe"})},
      {"in.pgn", crlf({"[White \"Doe\"]", "[Black \"Doe\"]", "[Result \"1-0\"]"})}},
     summary(0, 1, 1),
     0,
     kFiles.files("", crlf({"game   1    Doe                      :   Doe"}),
                  crlf({"[White \"Doe\"]", "[Black \"Doe\"]", "[Result \"1-0\"]"}))},
    {"a group without a name selects nothing",
     {"group", "in.pgn"},
     {{"group", ""}, {"in.pgn", kInCircle}},
     summary(3, 0, 0),
     0,
     kFiles.files("", "", kInCircle)},
    {"the 10001st name is an error stop with its line in the group",
     {"group", "in.pgn"},
     {{"group", repeat("Doe", 5000) + "\r\n" + repeat("Roe", 5001)}, {"in.pgn", kInCircle}},
     report("Array Index Out of Bounds error!", 10002, "Roe"),
     1,
     kFiles.files("", "", "")},
    {"the word in other letter case is refused, no file",
     {"Group", "in.pgn"},
     {{"group", "Doe\r\n"}, {"in.pgn", kInCircle}},
     say("\n\"group\" missing"),
     1,
     {}},
    {"no argument: usage banner, no file", {}, {}, kBanner, 1, {}},
    {"the exclude file as the PGN file is refused",
     {"group", "./ExcludeG.pgn"},
     {{"group", "Doe\r\n"}},
     kClash,
     1,
     {}},
    {"a group that is a link to the out file is refused",
     {"group", "in.pgn"},
     {{"in.pgn", kInCircle}, e2e::symlink("group", "./outG.pgn"), {"outG.pgn", "Doe\r\n"}},
     kClash,
     1,
     {}},
    {"a missing group: the three files are created, File not found!",
     {"group", "in.pgn"},
     {{"in.pgn", kInCircle}},
     say("File not found!"),
     1,
     kFiles.files("", "", "")},
};

}  // namespace

// Line ends, the trim, game starts and failed writes are tested through ratingDrop in
// tests/frame_cases_test.cc. Rows here are about the group, the match of the names and the three
// outputs.
E2E_CASES(circlePick, kCases);
