/*
 * Runs duelPick on small inputs built from strings and compares its printed text, its exit code
 * and the files it leaves behind. The constants and the summary helper build the expected side,
 * and the table joins them to the arguments and input files of each run. Input and expected files
 * mostly come from the same game builder, so a game has to come through byte for byte, and only
 * the file it lands in and its order there are in question.
 */
#include "e2e.h"
#include "e2e_names.h"
#include "e2e_texts.h"

using namespace e2e;

namespace {

// Has to follow the banner text and version in the tool's main.cc. The name stands here without
// ".exe", which goes with the false in the third field of that banner; the rating tools set it to
// true and show the suffix.
const std::string kBanner =
    e2e::banner("duelPick 1.33", "duelPick pairs filename.pgn", {"duelPick pairs alpha.pgn"},
                "outP.pgn, manifest-p, excludeP.pgn");
// Expected when an argument leads to one of the tool's own outputs, by its name in another letter
// case (manifest-P) or through a link (pairs to excludeP.pgn). The test has to come before the
// outputs are created, since creating excludeP.pgn would destroy the pairs about to be read.
const std::string kClash = e2e::clashMessage();
// The check counts names, not pairs. The lines A, blank, B, C, D hold four names and pass, though
// A is dropped and D has no partner, which leaves the one pair B and C. A followed by a blank line
// is one name and is refused.
const std::string kOdd = say("\nError in \"pairs\" file.");

// The order of the names is also the order of the arguments of files() below: selected games,
// manifest lines, everything else.
const e2e::ManifestSelection kFiles{"outP.pgn", "manifest-p", "excludeP.pgn"};

// The out file's count line gives the manifest lines.
std::string summary(int games, int pairs, int listed) {
  // The listed number can differ from the number of games in outP.pgn. One game with two matching
  // "[Result" lines gives 2, and a match in the preamble gives 1 while outP.pgn stays empty. The
  // preamble itself is not among the games.
  return kFiles.summary("in.pgn", games, listed,
                        say("\nNumber of pairs in pairs is " + std::to_string(pairs)));
}

// Both games match the pair Smith and Jones: a listed name need only begin the player's name, so
// Smithson counts as Smith, and neither letter case nor colour matters.
const std::string kDuels = playersGame("Smithson", "jones") + playersGame("JONES", "Smith");
// Neither game matches, each for its own reason. Smith and Smithson both begin with Smith, but one
// player cannot stand for both names of the pair; Jones against Doe has only one listed name. The
// inputs mix these games with the duels, so the order within each output is checked too.
const std::string kOthers = playersGame("Smith", "Smithson") + playersGame("Jones", "Doe");
// A duel with a comment of more than 4 KB after it: no place to cut the
// input in it.
const std::string kLongDuel =
    playersGame("JONES", "Smith") + "{" + std::string(4200, 'x') + "}\r\n";

const Case kCases[] = {
    {"the two names of a pair in either colour order and any case: the game and a line",
     {"pairs", "in.pgn"},
     {{"pairs", crlf({"Smith", "Jones"})},
      {"in.pgn", playersGame("Smithson", "jones") + playersGame("Smith", "Smithson") +
                     playersGame("JONES", "Smith") + playersGame("Jones", "Doe")}},
     summary(4, 1, 2),
     0,
     kFiles.files(kDuels,
                  crlf({"game   1    Smithson                 :   jones",
                        "game   2    JONES                    :   Smith"}),
                  kOthers)},
    {"duels before, in and after a stretch of several KB without a cut, numbered on",
     {"pairs", "in.pgn"},
     {{"pairs", crlf({"Smith", "Jones"})},
      {"in.pgn", playersGame("Smithson", "jones") + playersGame("Smith", "Smithson") + kLongDuel +
                     playersGame("Jones", "Doe") + playersGame("smith", "Jones")}},
     summary(5, 1, 3),
     0,
     kFiles.files(playersGame("Smithson", "jones") + kLongDuel + playersGame("smith", "Jones"),
                  crlf({"game   1    Smithson                 :   jones",
                        "game   2    JONES                    :   Smith",
                        "game   3    smith                    :   Jones"}),
                  kOthers)},
    {"a blank line drops a first name, which still counts for the parity check",
     {"pairs", "in.pgn"},
     {{"pairs", crlf({"A", "", "B", "C", "D"})},
      {"in.pgn", playersGame("B", "C") + playersGame("c", "b") + playersGame("A", "B") +
                     playersGame("C", "D")}},
     summary(4, 1, 2),
     0,
     kFiles.files(playersGame("B", "C") + playersGame("c", "b"),
                  crlf({"game   1    B                        :   C",
                        "game   2    c                        :   b"}),
                  playersGame("A", "B") + playersGame("C", "D"))},
    {"blank lines before, between and after the pairs are passed over",
     {"pairs", "in.pgn"},
     {{"pairs", crlf({"", " ", "Doe", "Roe", "", "", "Smith", "Jones", "", ""})},
      {"in.pgn",
       playersGame("Roe", "Doe") + playersGame("Smith", "Jones") + playersGame("Doe", "Jones")}},
     summary(3, 2, 2),
     0,
     kFiles.files(playersGame("Roe", "Doe") + playersGame("Smith", "Jones"),
                  crlf({"game   1    Roe                      :   Doe",
                        "game   2    Smith                    :   Jones"}),
                  playersGame("Doe", "Jones"))},
    {"a name that begins with the other's: both colour orders match",
     {"pairs", "in.pgn"},
     {{"pairs", crlf({"Smith", "Smithson"})},
      {"in.pgn", playersGame("Smithson, J", "Smith, A") + playersGame("Smith, A", "Smithson, J") +
                     playersGame("Smith, A", "Smith, B")}},
     summary(3, 1, 2),
     0,
     kFiles.files(playersGame("Smithson, J", "Smith, A") + playersGame("Smith, A", "Smithson, J"),
                  crlf({"game   1    Smithson, J              :   Smith, A",
                        "game   2    Smith, A                 :   Smithson, J"}),
                  playersGame("Smith, A", "Smith, B"))},
    {"a pair naming one player twice needs both players to match",
     {"pairs", "in.pgn"},
     {{"pairs", crlf({"Smith", "smith"})},
      {"in.pgn", playersGame("Smith", "Smithson") + playersGame("Smith", "Jones")}},
     summary(2, 1, 1),
     0,
     kFiles.files(playersGame("Smith", "Smithson"),
                  crlf({"game   1    Smith                    :   Smithson"}),
                  playersGame("Smith", "Jones"))},
    {"each Result line is tested on its own: only matching ones are listed",
     {"pairs", "in.pgn"},
     {{"pairs", crlf({"Doe", "Roe"})},
      {"in.pgn", crlf({"[Event \"a\"]", "[Result \"1-0\"]", "[White \"Doe\"]", "[Black \"Roe\"]",
                       "[Result \"1-0\"]", "[White \"X\"]", "[Result \"1-0\"]", "[White \"Roe\"]",
                       "[Black \"Doe\"]", "[Result \"0-1\"]"})}},
     summary(1, 1, 2),
     0,
     kFiles.files(crlf({"[Event \"a\"]", "[Result \"1-0\"]", "[White \"Doe\"]", "[Black \"Roe\"]",
                        "[Result \"1-0\"]", "[White \"X\"]", "[Result \"1-0\"]", "[White \"Roe\"]",
                        "[Black \"Doe\"]", "[Result \"0-1\"]"}),
                  crlf({"game   1    Doe                      :   Roe",
                        "game   2    Roe                      :   Doe"}),
                  "")},
    {"a match in the preamble is listed and counted, yet the preamble goes to excludeP.pgn",
     {"pairs", "in.pgn"},
     {{"pairs", crlf({"Doe", "Roe"})},
      {"in.pgn",
       crlf({"[White \"Roe\"]", "[Black \"Doe\"]", "[Result \"1-0\"]"}) + playersGame("X", "Y")}},
     summary(1, 1, 1),
     0,
     kFiles.files(
         "", crlf({"game   1    Roe                      :   Doe"}),
         crlf({"[White \"Roe\"]", "[Black \"Doe\"]", "[Result \"1-0\"]"}) + playersGame("X", "Y"))},
    {"no complete pair selects nothing",
     {"pairs", "in.pgn"},
     {{"pairs", crlf({"Doe", "", "Roe"}) + "\r\n"}, {"in.pgn", playersGame("Doe", "Roe")}},
     summary(1, 0, 0),
     0,
     kFiles.files("", "", playersGame("Doe", "Roe"))},
    {"an odd number of names is refused and the files stay empty",
     {"pairs", "in.pgn"},
     {{"pairs", crlf({"A", ""})}, {"in.pgn", playersGame("A", "B")}},
     kOdd,
     1,
     kFiles.files("", "", "")},
    {"an odd last name is refused too",
     {"pairs", "in.pgn"},
     {{"pairs", crlf({"A", "B", "C"})}, {"in.pgn", playersGame("A", "B")}},
     kOdd,
     1,
     kFiles.files("", "", "")},
    {"the first name of the 20001st pair is an error stop with its line",
     {"pairs", "in.pgn"},
     {{"pairs", repeat("A\r\nB", 20000) + "\r\nC\r\nD\r\n"}, {"in.pgn", playersGame("A", "B")}},
     report("Array Index Out of Bounds error!", 40002, "C"),
     1,
     kFiles.files("", "", "")},
    {"20000 pairs are read whole",
     {"pairs", "in.pgn"},
     {{"pairs", repeat("A\r\nB", 19999) + "C\r\nD\r\n"}, {"in.pgn", playersGame("d", "c")}},
     summary(1, 20000, 1),
     0,
     kFiles.files(playersGame("d", "c"), crlf({"game   1    d                        :   c"}), "")},
    {"an error in the games gives the line number in the PGN file",
     {"pairs", "in.pgn"},
     {{"pairs", repeat("A\r\nB", 30)}, {"in.pgn", playersGame("A", "B") + crlf({"[White \"x"})}},
     report("String Index Out of Bounds error!", 8, "[White \"x"),
     1,
     kFiles.files("", crlf({"game   1    A                        :   B"}), "")},
    {"the word in other letter case is refused, no file",
     {"Pairs", "in.pgn"},
     {{"pairs", "A\r\nB\r\n"}},
     say("\n\"pairs\" missing"),
     1,
     {}},
    {"three arguments: usage banner, no file", {"pairs", "in.pgn", "x"}, {}, kBanner, 1, {}},
    {"the manifest as the PGN file is refused", {"pairs", "manifest-P"}, {}, kClash, 1, {}},
    {"a pair file that is a link to the exclude file is refused",
     {"pairs", "in.pgn"},
     {{"in.pgn", playersGame("A", "B")},
      {"excludeP.pgn", "A\r\nB\r\n"},
      e2e::symlink("pairs", "excludeP.pgn")},
     kClash,
     1,
     {}},
    {"a missing pair file: the three files are created, File not found!",
     {"pairs", "in.pgn"},
     {{"in.pgn", playersGame("A", "B")}},
     say("File not found!"),
     1,
     kFiles.files("", "", "")},
};

}  // namespace

// The table is handed over whole, so a new case needs only a row above.
E2E_CASES(duelPick, kCases);
