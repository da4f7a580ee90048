/*
 * Runs ratingPut on small rating lists and PGN texts and compares message, exit status and
 * outI.pgn with what each case states. Inputs and expected outputs are put together from the same
 * one-line tag strings, so a case shows at a glance which Elo lines were dropped, added or kept.
 * These strings are namespace-scope objects, initialized in the order of their definitions: a
 * string must stay above the larger texts and the case table that are built from it.
 */
#include "e2e.h"
#include "e2e_copy.h"
#include "e2e_texts.h"

using namespace e2e;

namespace {

// The third argument lists the example lines and the last names the output; the texts have to
// match the tool's banner.
const std::string kBanner = e2e::banner("ratingPut.exe 1.15", "ratingPut elovals filename.pgn",
                                        {"ratingPut elovals alpha.pgn"}, "outI.pgn");
// Expected both when an argument names the output in another letter case, as "OUTI.pgn" does, and
// when elovals is a symbolic link to outI.pgn.
const std::string kClash = e2e::clashMessage();

// The argument tags counts new Elo lines put in, not own lines taken out: a listed player without
// an own line still adds 1, and a game with two result lines after a listed White adds 2.
std::string summary(int games, int written, int tags, const std::string& input = "in.pgn") {
  return e2e::copySummary(input, games, "outI.pgn", written,
                          say("\nNumber of Elo tags added/overwritten is " + std::to_string(tags)));
}

// Name and rating lines alternate. Both players have a rating other than 0 and so count as listed;
// a case that needs one of them unlisted writes its own list.
const std::string kElovals = crlf({"Brandel, A", "2500", "Brandel, B", "2315"});
const std::string kEvent = "[Event \"e\"]";
const std::string kWhiteA = "[White \"Brandel, A\"]";
const std::string kBlackB = "[Black \"Brandel, B\"]";
const std::string kResult = "[Result \"1-0\"]";
// The own ratings 2400 and 2300 differ from the listed 2500 and 2315, so an expected output tells
// an own line that stayed from a new one.
const std::string kOwnWhite = "[WhiteElo \"2400\"]";
const std::string kOwnBlack = "[BlackElo \"2300\"]";
// A new line takes its key from the colour the player has in the game and its value from the list:
// "Brandel, B" as Black with 2315 gives [BlackElo "2315"].
const std::string kNewA = "[WhiteElo \"2500\"]";
const std::string kNewB = "[BlackElo \"2315\"]";

// Takes the tag lines alone and adds a blank line, one line of moves and a closing blank line, so
// that games can be joined with +. Cases that need another ending, or Elo lines after the blank
// line, call crlf themselves.
std::string game(std::initializer_list<std::string_view> tags) {
  return crlf(tags) + crlf({"", "1. e4 e5 1-0", ""});
}

// 30000 distinct names, then the given lines.
std::string fullElovals(std::string_view tail) {
  std::string bytes;
  // The count equals kNames, the capacity of the tool's name table, so these names fill it
  // exactly. They stay distinct when upper-cased.
  for (int i = 0; i < 30000; ++i) bytes += "n" + std::to_string(i) + "\r\n1\r\n";
  return bytes + std::string(tail);
}

// Several megabytes of games, read in pieces on several threads.
const std::string kManyIn =
    e2e::repeat(game({kEvent, kWhiteA, kOwnWhite, "[Round \"1\"]", kOwnBlack}) +
                    game({kEvent, "[White \"X\"]", kBlackB, kResult, kOwnWhite, kOwnBlack}),
                20000, "");
// The first game of each pair has no result line, so its listed White keeps the own 2400. In the
// second, "X" is unlisted and keeps 2400, while "Brandel, B" gets 2315. That is one new line per
// pair: 40000 games and 20000 tags.
const std::string kManyOut =
    e2e::repeat(game({kEvent, kWhiteA, kOwnWhite, "[Round \"1\"]", kOwnBlack}) +
                    game({kEvent, "[White \"X\"]", kBlackB, kResult, kOwnWhite, kNewB}),
                20000, "");

// A listed player found before a result line gets the new line after it and loses the own lines
// that follow the player's tag; found later, the player keeps them unless another result line
// comes. In the second game of the "gets them back" case, White changes from "Brandel, A" to "X"
// before the result, so 2400 returns to its place and just Black's 2315 is new. Banner, side-file
// word and clash cases stop before the output is created and expect no file; later failures leave
// outI.pgn empty, since it is created before elovals is opened.
const Case kCases[] = {
    {"one argument prints the banner", {"elovals"}, {}, kBanner, 1, {}},
    {"the side-file word is exact",
     {"Elovals", "games.pgn"},
     {},
     say("\n\"elovals\" missing"),
     1,
     {}},
    {"the input may not be the output", {"elovals", "OUTI.pgn"}, {}, kClash, 1, {}},
    {"the side file may not be a link to the output",
     {"elovals", "in.pgn"},
     {{"outI.pgn", "old"}, e2e::symlink("elovals", "outI.pgn"), {"in.pgn", game({kEvent})}},
     kClash,
     1,
     {}},
    {"a listed player's Elo line is replaced; an unlisted one's stays",
     {"elovals", "in.pgn"},
     {{"elovals", crlf({"Brandel, A", "2500"})},
      {"in.pgn", game({kEvent, kWhiteA, kBlackB, kResult, kOwnWhite, kOwnBlack})}},
     summary(1, 1, 1),
     0,
     {{"outI.pgn", game({kEvent, kWhiteA, kBlackB, kResult, kNewA, kOwnBlack})}}},
    {"names match in any letter case, the last rating counts, a rating of 0 is unlisted",
     {"elovals", "in.pgn"},
     {{"elovals", crlf({"brandel, a", "2100", "BRANDEL, A", "2200", "Brandel, A", "2500",
                        "Brandel, B", "0", "odd last name"})},
      {"in.pgn", game({kEvent, "[White \"bRANDEL, a\"]", kBlackB, kResult, kOwnBlack}) +
                     game({kEvent, "[White \"Brandel,A\"]", "[Black \"odd last name\"]", kResult,
                           kOwnWhite})}},
     summary(2, 2, 1),
     0,
     {{"outI.pgn", game({kEvent, "[White \"bRANDEL, a\"]", kBlackB, kResult, kNewA, kOwnBlack}) +
                       game({kEvent, "[White \"Brandel,A\"]", "[Black \"odd last name\"]", kResult,
                             kOwnWhite})}}},
    {"without a result line the listed players keep their own Elo lines in place",
     {"elovals", "in.pgn"},
     {{"elovals", kElovals},
      {"in.pgn", game({kEvent, kWhiteA, "[Site \"s\"]", kOwnWhite, kBlackB, kOwnWhite,
                       "[Round \"1\"]", kOwnBlack}) +
                     game({kEvent, kWhiteA, kOwnWhite, kResult})}},
     summary(2, 2, 1),
     0,
     {{"outI.pgn", game({kEvent, kWhiteA, "[Site \"s\"]", kOwnWhite, kBlackB, kOwnWhite,
                         "[Round \"1\"]", kOwnBlack}) +
                       game({kEvent, kWhiteA, kResult, kNewA})}}},
    {"a White found after the result line keeps its own Elo line",
     {"elovals", "in.pgn"},
     {{"elovals", crlf({"Ann", "2500"})},
      {"in.pgn",
       crlf({kEvent, kResult, "[White \"Ann\"]", kOwnWhite, "[Black \"Bob\"]", "", "1. e4 1-0"})}},
     summary(1, 1, 0),
     0,
     {{"outI.pgn",
       crlf({kEvent, kResult, "[White \"Ann\"]", kOwnWhite, "[Black \"Bob\"]", "", "1. e4 1-0"})}}},
    {"a Black, or both players, found after the result line keep all their own Elo lines",
     {"elovals", "in.pgn"},
     {{"elovals", kElovals},
      {"in.pgn", game({kEvent, kResult, "[White \"X\"]", kBlackB, kOwnBlack}) +
                     game({kEvent, kResult, kBlackB, kOwnBlack, kWhiteA, kOwnWhite, "[Round \"1\"]",
                           kOwnBlack, kOwnWhite})}},
     summary(2, 2, 0),
     0,
     {{"outI.pgn", game({kEvent, kResult, "[White \"X\"]", kBlackB, kOwnBlack}) +
                       game({kEvent, kResult, kBlackB, kOwnBlack, kWhiteA, kOwnWhite,
                             "[Round \"1\"]", kOwnBlack, kOwnWhite})}}},
    {"the player with a new line loses its own lines, the other gets them back",
     {"elovals", "in.pgn"},
     {{"elovals", kElovals},
      {"in.pgn",
       // White's new line; Black is found after the result line.
       game({kEvent, kWhiteA, kOwnWhite, kResult, kBlackB, kOwnBlack, kOwnWhite}) +
           // White is cleared before the result line: its line there comes
           // back, and its later own line still goes before the new Black line.
           game({kEvent, kWhiteA, kOwnWhite, "[White \"X\"]", kBlackB, kOwnBlack,
                 "[Result \"0-1\"]", "[WhiteElo \"2100\"]"}) +
           // A later result line with White found gives the new line there.
           game({kEvent, kResult, kWhiteA, kOwnWhite, kResult})}},
     summary(3, 3, 3),
     0,
     {{"outI.pgn", game({kEvent, kWhiteA, kResult, kNewA, kBlackB, kOwnBlack}) +
                       game({kEvent, kWhiteA, kOwnWhite, "[White \"X\"]", kBlackB,
                             "[Result \"0-1\"]", "[WhiteElo \"2100\"]", kNewB}) +
                       game({kEvent, kResult, kWhiteA, kResult, kNewA})}}},
    {"an unlisted White's own line goes before the new Black line",
     {"elovals", "in.pgn"},
     {{"elovals", kElovals},
      {"in.pgn",
       game({kEvent, "[White \"X\"]", kBlackB, "[Result \"0-1\"]", kOwnWhite}) +
           game({kEvent, "[White \"X\"]", "[Black \"Y\"]", kResult, kOwnBlack, kOwnWhite}) +
           crlf({kEvent, "[White \"X\"]", kResult, "", kOwnBlack, kOwnWhite})}},
     summary(3, 3, 1),
     0,
     {{"outI.pgn",
       game({kEvent, "[White \"X\"]", kBlackB, "[Result \"0-1\"]", kOwnWhite, kNewB}) +
           game({kEvent, "[White \"X\"]", "[Black \"Y\"]", kResult, kOwnWhite, kOwnBlack}) +
           crlf({kEvent, "[White \"X\"]", kResult, "", kOwnBlack, kOwnWhite})}}},
    {"an own line before its player's tag stays; each result line gets the new lines",
     {"elovals", "in.pgn"},
     {{"elovals", kElovals},
      {"in.pgn", crlf({kWhiteA, kResult}) + game({kEvent, kOwnWhite, kWhiteA, kResult, kResult})}},
     // The preamble's line counts, though the preamble is not written.
     summary(1, 1, 3),
     0,
     {{"outI.pgn", game({kEvent, kOwnWhite, kWhiteA, kResult, kNewA, kResult, kNewA})}}},
    {"inputs of several megabytes: every piece merged",
     {"elovals", "in.pgn"},
     {{"elovals", kElovals}, {"in.pgn", kManyIn}},
     summary(40000, 40000, 20000),
     0,
     {{"outI.pgn", kManyOut}}},
    {"a blank line is a record line: an empty name finds an empty player value",
     {"elovals", "in.pgn"},
     {{"elovals", "\xEF\xBB\xBF" + crlf({"Brandel, A", "2500", "", "1999"})},
      {"in.pgn", game({kEvent, kWhiteA, "[Black \"\"]", kResult})}},
     summary(1, 1, 2),
     0,
     {{"outI.pgn",
       game({kEvent, kWhiteA, "[Black \"\"]", kResult, kNewA, "[BlackElo \"1999\"]"})}}},
    {"a rating that is no integer is reported with its line number and no line",
     {"elovals", "in.pgn"},
     {{"elovals", crlf({"Brandel, A", "2500", "", "Brandel, B", "2315"})},
      {"in.pgn", game({kEvent})}},
     report("\nNumberFormat error!", 4, ""),
     1,
     {{"outI.pgn", ""}}},
    {"the 30001st name is reported at its rating line",
     {"elovals", "in.pgn"},
     {{"elovals", fullElovals(crlf({"n0", "7", "one more", "x"}))}, {"in.pgn", game({kEvent})}},
     report("\nNumberFormat error!", 60004, ""),
     1,
     {{"outI.pgn", ""}}},
    {"the 30001st name is refused",
     {"elovals", "in.pgn"},
     {{"elovals", fullElovals(crlf({"n0", "7", "one more", "8"}))}, {"in.pgn", game({kEvent})}},
     report("Array Index Out of Bounds error!", 60004, ""),
     1,
     {{"outI.pgn", ""}}},
    {"a missing side file",
     {"elovals", "in.pgn"},
     {{"in.pgn", game({kEvent})}},
     say("File not found!"),
     1,
     {{"outI.pgn", ""}}},
    {"a missing input after the side file",
     {"elovals", "none.pgn"},
     {{"elovals", kElovals}},
     say("File not found!"),
     1,
     {{"outI.pgn", ""}}},
    {"a player line too short for its value",
     {"elovals", "in.pgn"},
     {{"elovals", kElovals}, {"in.pgn", crlf({kEvent, "[Black x]"})}},
     report("String Index Out of Bounds error!", 2, "[Black x]"),
     1,
     {{"outI.pgn", ""}}},
};

}  // namespace

E2E_CASES(ratingPut, kCases);
