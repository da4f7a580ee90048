/*
 * Runs rosterPick on a side file of names and a PGN file, and checks the console, the exit status
 * and the three output files. kFiles supplies the expected files as well as the counting lines of
 * the console, while summary() adds the line that the tool prints about its list. The sample games
 * are chosen to match or miss the two names of kList, and the rows of kCases vary the list, the
 * games and the arguments around them.
 */
#include "e2e.h"
#include "e2e_names.h"
#include "e2e_texts.h"

using namespace e2e;

namespace {

// The name stands without ".exe" here: the banner in the tool's main.cc has false as its third
// field, where setupSplit and sideMark have true and their tests expect the suffix.
const std::string kBanner =
    e2e::banner("rosterPick 1.20", "rosterPick list filename.pgn", {"rosterPick list alpha.pgn"},
                "outL.pgn, manifest-l, excludeL.pgn");
// Expected when the PGN argument is an output's name in other letter case, and also when the list
// is a link that leads to an output.
const std::string kClash = e2e::clashMessage();

// The names stand in the order out, manifest, exclude, and files() takes the contents in that
// order too. files("", "", "") means three empty files, as after an error once they are created;
// {} in a row means that the run ended before creating them.
const e2e::ManifestSelection kFiles{"outL.pgn", "manifest-l", "excludeL.pgn"};

// The out file's count line gives the manifest lines.
std::string summary(int games, int players, int listed, const std::string& input = "in.pgn") {
  // players is the number of names read from the list, repeats included, and has nothing to do
  // with the players in the games. listed can exceed the number of selected games, because a game
  // with two Result lines may give two manifest lines.
  return kFiles.summary(input, games, listed,
                        say("\nNumber of players in list is " + std::to_string(players)));
}

// Against these names kDoe matches through White in lower case and kRoe through Black, where
// ROEBUCK shows that the beginning of the value is enough. kSmith matches neither name and belongs
// in excludeL.pgn.
const std::string kList = crlf({"Doe", "Roe"});
const std::string kDoe = playersGame("doe, j", "Smith");
const std::string kRoe = playersGame("Smith", "ROEBUCK");
const std::string kSmith = playersGame("Smith", "Jones");
// A game with a comment of more than 4 KB after it: no place to cut the
// input in it.
const std::string kLongRoe =
    playersGame("Smith", "Roe, A") + "{" + std::string(4200, 'x') + "}\r\n";

const Case kCases[] = {
    {"White or Black beginning with a listed name in any case: the game and a manifest line",
     {"list", "in.pgn"},
     {{"list", kList}, {"in.pgn", kDoe + kSmith + kRoe}},
     summary(3, 2, 2),
     0,
     kFiles.files(kDoe + kRoe,
                  crlf({"game   1    doe, j                   :   Smith",
                        "game   2    Smith                    :   ROEBUCK"}),
                  kSmith)},
    {"matches before, in and after a stretch of several KB without a cut, numbered on",
     {"list", "in.pgn"},
     {{"list", kList}, {"in.pgn", kDoe + kSmith + kLongRoe + kSmith + kRoe}},
     summary(5, 2, 3),
     0,
     kFiles.files(kDoe + kLongRoe + kRoe,
                  crlf({"game   1    doe, j                   :   Smith",
                        "game   2    Smith                    :   Roe, A",
                        "game   3    Smith                    :   ROEBUCK"}),
                  kSmith + kSmith)},
    {"names are the non-blank lines as read, untrimmed inside; repeats are counted",
     {"list", "in.pgn"},
     {{"list", "  Doe \t\r\n\r\n   \r\ndoe, j\r\nDoe\r\n\xEF\xBB\xBFSmith, \xC9\r\n\xEF\xBB\xBF"},
      {"in.pgn", playersGame("Doerr", "X") + playersGame("X", "SMITH, \xE9mile") + kSmith}},
     summary(3, 4, 2),
     0,
     kFiles.files(playersGame("Doerr", "X") + playersGame("X", "SMITH, \xE9mile"),
                  crlf({"game   1    Doerr                    :   X",
                        "game   2    X                        :   SMITH, \xE9mile"}),
                  kSmith)},
    {"a marker followed by a blank leaves a name that matches only a value with a blank",
     {"list", "in.pgn"},
     {{"list", "\xEF\xBB\xBF Doe\r\n"},
      {"in.pgn", playersGame("Doe", "X") + playersGame(" doe", "X")}},
     summary(2, 1, 1),
     0,
     kFiles.files(playersGame(" doe", "X"), crlf({"game   1     doe                     :   X"}),
                  playersGame("Doe", "X"))},
    {"a list without a name selects nothing",
     {"list", "in.pgn"},
     {{"list", "\r\n  \r\n"}, {"in.pgn", kDoe + kRoe}},
     summary(2, 0, 0),
     0,
     kFiles.files("", "", kDoe + kRoe)},
    {"each later Result line of a selected game is listed and counted; the game once",
     {"list", "in.pgn"},
     {{"list", kList},
      {"in.pgn", crlf({"[Event \"a\"]", "[White \"Doe\"]", "[Result \"1-0\"]", "[White \"X\"]",
                       "[Result \"1-0\"]"}) +
                     kSmith}},
     summary(2, 2, 2),
     0,
     kFiles.files(crlf({"[Event \"a\"]", "[White \"Doe\"]", "[Result \"1-0\"]", "[White \"X\"]",
                        "[Result \"1-0\"]"}),
                  crlf({"game   1    Doe                      :   ",
                        "game   2    X                        :   "}),
                  kSmith)},
    {"a match in the preamble is listed and counted, yet the preamble goes to excludeL.pgn",
     {"list", "in.pgn"},
     {{"list", kList}, {"in.pgn", crlf({"[Black \"Roe\"]", "[Result \"1-0\"]"}) + kSmith}},
     summary(1, 2, 1),
     0,
     kFiles.files("", crlf({"game   1                             :   Roe"}),
                  crlf({"[Black \"Roe\"]", "[Result \"1-0\"]"}) + kSmith)},
    {"a game with listed names but no Result line goes to excludeL.pgn",
     {"list", "in.pgn"},
     {{"list", kList}, {"in.pgn", crlf({"[Event \"a\"]", "[White \"Doe\"]", "[Black \"Roe\"]"})}},
     summary(1, 2, 0),
     0,
     kFiles.files("", "", crlf({"[Event \"a\"]", "[White \"Doe\"]", "[Black \"Roe\"]"}))},
    {"a list of 10000 names is read whole",
     {"list", "in.pgn"},
     {{"list", repeat("Zed", 9999) + "\r\nDoe\r\n"}, {"in.pgn", kDoe}},
     summary(1, 10000, 1),
     0,
     kFiles.files(kDoe, crlf({"game   1    doe, j                   :   Smith"}), "")},
    {"the 10001st name is an error stop with its line in the list; the files stay empty",
     {"list", "in.pgn"},
     {{"list", "\r\n" + repeat("Zed", 10000) + "\r\nDoe\r\nRoe\r\n"}, {"in.pgn", kDoe}},
     report("Array Index Out of Bounds error!", 10003, "Doe"),
     1,
     kFiles.files("", "", "")},
    {"an error in the games gives the line number in the PGN file",
     {"list", "in.pgn"},
     {{"list", repeat("Zed", 50)}, {"in.pgn", crlf({"[Event \"a\"]", "[Black \""})}},
     report("String Index Out of Bounds error!", 2, "[Black \""),
     1,
     kFiles.files("", "", "")},
    {"the games line names the PGN file as typed",
     {"list", "./in.pgn"},
     {{"list", kList}, {"in.pgn", kSmith}},
     summary(1, 2, 0, "./in.pgn"),
     0,
     kFiles.files("", "", kSmith)},
    {"the word in other letter case is refused, no file",
     {"List", "in.pgn"},
     {{"list", kList}, {"in.pgn", kDoe}},
     say("\n\"list\" missing"),
     1,
     {}},
    {"one argument: usage banner, no file", {"list"}, {{"list", kList}}, kBanner, 1, {}},
    {"the out file as the PGN file is refused",
     {"list", "OUTL.PGN"},
     {{"list", kList}},
     kClash,
     1,
     {}},
    {"a list that is a link to an output is refused before any file is created",
     {"list", "in.pgn"},
     {{"in.pgn", kDoe}, {"manifest-l", "Doe\r\n"}, e2e::symlink("list", "manifest-l")},
     kClash,
     1,
     {}},
    {"a missing list: the three files are created, File not found!",
     {"list", "in.pgn"},
     {{"in.pgn", kDoe}},
     say("File not found!"),
     1,
     kFiles.files("", "", "")},
    {"a missing PGN file after the list: File not found!",
     {"list", "none.pgn"},
     {{"list", kList}},
     say("File not found!"),
     1,
     kFiles.files("", "", "")},
};

}  // namespace

E2E_CASES(rosterPick, kCases);
