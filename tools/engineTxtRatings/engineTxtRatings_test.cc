/*
 * Runs engineTxtRatings in its default mode, which drops the games' own Elo lines, and in keep
 * mode, and compares the printed text, the exit code and outD.pgn. Builders lay out the rating
 * list by columns and the games by tag lines, and shared tag constants let an expected game be
 * read as its input plus or minus a few lines. Large inputs repeat two games many times, so that
 * counts, order and line numbers are also checked across pieces read on several threads.
 */
#include "e2e.h"
#include "e2e_copy.h"
#include "e2e_texts.h"

using namespace std::string_literals;
using namespace e2e;

namespace {

const std::string kBanner = e2e::banner(
    "engineTxtRatings.exe 1.14", "engineTxtRatings rating.txt filename.pgn [keep]",
    {"engineTxtRatings rating.txt alpha.pgn", "engineTxtRatings rating.txt alpha.pgn keep"},
    "outD.pgn");
// This refusal comes before the check of the third argument: the case with OUTD.pgn also passes a
// wrong "KEEP", yet expects the clash message.
const std::string kClash = e2e::clashMessage();
// Concerns the word on the command line, not the file. With the right word and no such file the
// run gets further, creates outD.pgn and ends with "File not found!".
const std::string kMissing = say("\n\"rating.txt\" missing");
// Expected even though the list and the games are both in place, and with no outD.pgn left behind.
const std::string kBadKeep = say("\nIncorrect \"keep\" parameter");

// The input's name is a parameter because one case reads outD.txt, which is close to the output's
// name but no clash.
std::string summary(int games, int written, int inserted, const std::string& input = "in.pgn") {
  return e2e::copySummary(input, games, "outD.pgn", written,
                          say("\nNumber of Elo tags inserted is " + std::to_string(inserted)));
}

// A list row: the rank in 3 columns, the name from column 4, the colon in
// column 35, the rating field two columns after it.
std::string row(std::string_view rank, std::string_view name, std::string_view field) {
  std::string line(rank);
  // Suits ranks of up to three digits. Above 999 the tool takes the name from column 5, so the
  // case for such ranks writes its rows by hand; there "  1000 Near" yields the name "0 Near", as
  // the column is fixed wherever the rank stands.
  line.resize(4, ' ');
  line += name;
  line.resize(35, ' ');
  // The colon lands in column 35 and the rating starts in column 37, counted from 0. Rows written
  // by hand pad to the same place: "1000  Far" is 9 characters, plus 26 spaces.
  return line + ": " + std::string(field);
}
const std::string kHeading = "Rank Name                           Rating  Games";
const std::string kRowA = row("  1", "Brandel, A", "2500.5    12");
const std::string kRowB = row("  2", "Brandel, B", "2314.4    10");
// An empty line, the heading, the rows, an empty line and then anything.
std::string list(std::initializer_list<std::string_view> rows) {
  std::string bytes = "\r\n" + kHeading + "\r\n";
  for (std::string_view r : rows) bytes += std::string(r) + "\r\n";
  // The last line is a trap: it has no number at its start, so a tool that read past the empty
  // line would stop with an error in the cases that use this list.
  return bytes + "\r\nnot a row, never read\r\n";
}
const std::string kList = list({kRowA, kRowB});

const std::string kEvent = "[Event \"e\"]";
// The name has to equal the list's exactly. "brandel, a" and "Brandel,  B" with two spaces get no
// rating in the drop case.
const std::string kWhiteA = "[White \"Brandel, A\"]";
const std::string kBlackB = "[Black \"Brandel, B\"]";
const std::string kResult = "[Result \"1-0\"]";
const std::string kNewA = "[WhiteElo \"2501\"]";
const std::string kNewB = "[BlackElo \"2314\"]";

std::string game(std::initializer_list<std::string_view> tags) {
  std::string bytes = crlf(tags);
  return bytes + crlf({"", "1. e4 e5 1-0", ""});
}

// A game of 2000 lines whose "[Result" line is its last.
std::string fullGame() {
  return crlf({kEvent, kWhiteA}) + e2e::repeat("1. e4", 1997) + crlf({kResult});
}

// Several megabytes of games, read in pieces on several threads.
const std::string kManyIn = e2e::repeat(
    game({kEvent, kWhiteA, kBlackB, kResult, "[WhiteElo \"1\"]"}) +
        game({kEvent, "[White \"X\"]", kBlackB, kResult, "[WhiteElo \"2\"]", "[Round \"1\"]"}),
    20000, "");
// Each round inserts three tags, two in the first game and one in the second, as X is not listed:
// 20000 rounds give 60000. The preamble's White and Result lines add the one that makes 60001,
// though they are not written. A round is 8 + 9 = 17 lines, so the bad line after 340000 lines and
// an "[Event" is number 340002.
const std::string kManyOut =
    e2e::repeat(game({kEvent, kWhiteA, kBlackB, kResult, kNewA, kNewB}) +
                    game({kEvent, "[White \"X\"]", kBlackB, kResult, kNewB, "[Round \"1\"]"}),
                20000, "");
// White's own line stays and only Black's is new, one in each game: 40000, plus one for the single
// game put at the end of that input. In the second game White's own line stands before the new
// Black line.
const std::string kManyKept =
    e2e::repeat(game({kEvent, kWhiteA, kBlackB, kResult, "[WhiteElo \"1\"]", kNewB}) +
                    game({kEvent, "[White \"X\"]", kBlackB, kResult, "[WhiteElo \"2\"]", kNewB,
                          "[Round \"1\"]"}),
                20000, "");

// In keep mode White's line comes first. With Round, the own WhiteElo and Site after the result,
// the own line moves up behind the result and the new Black line takes its old place, after Round.
// An own line before the result stays put and, even with an empty value, bars a new one for its
// colour. Without a result line nothing is inserted, yet drop mode still removes own lines. The
// malformed list is paired with a missing none.pgn to show that the list is read first. After an
// error in the games, the complete games before it are in outD.pgn.
const Case kCases[] = {
    {"too few or too many arguments print the banner", {"rating.txt"}, {}, kBanner, 1, {}},
    {"four arguments print the banner",
     {"rating.txt", "in.pgn", "keep", "keep"},
     {},
     kBanner,
     1,
     {}},
    {"the side-file word is exact", {"Rating.txt", "in.pgn"}, {}, kMissing, 1, {}},
    {"the input may not be the output in any letter case",
     {"rating.txt", "OUTD.pgn", "KEEP"},
     {{"rating.txt", kList}},
     kClash,
     1,
     {}},
    {"the side file may not be a link to the output",
     {"rating.txt", "in.pgn"},
     {{"outD.pgn", "old"}, e2e::symlink("rating.txt", "outD.pgn"), {"in.pgn", game({kEvent})}},
     kClash,
     1,
     {}},
    {"the third argument must be keep in small letters",
     {"rating.txt", "in.pgn", "KEEP"},
     {{"rating.txt", kList}, {"in.pgn", game({kEvent})}},
     kBadKeep,
     1,
     {}},
    {"drop mode: listed players get the list's ratings, every own Elo line goes",
     {"rating.txt", "outD.txt"},
     {{"rating.txt", kList},
      {"outD.txt", crlf({"[White \"Brandel, B\"]", kResult, "[BlackElo \"1\"]"}) +
                       game({kEvent, kWhiteA, kBlackB, kResult, "[WhiteElo \"2400\"]",
                             "[BlackElo \"2300\"]", "[ECO \"B20\"]"}) +
                       game({kEvent, "[White \"brandel, a\"]", "[Black \"Brandel,  B\"]", kResult,
                             "[WhiteElo \"2400\"]", "[BlackElo \"2300\"]"})}},
     // The preamble's line counts, though the preamble is not written.
     summary(2, 2, 3, "outD.txt"),
     0,
     {{"outD.pgn",
       game({kEvent, kWhiteA, kBlackB, kResult, kNewA, kNewB, "[ECO \"B20\"]"}) +
           game({kEvent, "[White \"brandel, a\"]", "[Black \"Brandel,  B\"]", kResult})}}},
    {"keep mode: own Elo lines after the result win and leave the count",
     {"rating.txt", "in.pgn", "keep"},
     {{"rating.txt", kList},
      {"in.pgn",
       game({kEvent, kWhiteA, kBlackB, kResult, "[WhiteElo \"2400\"]", "[BlackElo \"2300\"]"}) +
           game({kEvent, "[White \"X\"]", kBlackB, kResult, "[Round \"1\"]", "[WhiteElo \"2400\"]",
                 "[Site \"s\"]"}) +
           game({kEvent, kWhiteA, kBlackB, kResult, "[BlackElo \"2300\"]"})}},
     summary(3, 3, 2),
     0,
     {{"outD.pgn",
       game({kEvent, kWhiteA, kBlackB, kResult, "[WhiteElo \"2400\"]", "[BlackElo \"2300\"]"}) +
           game({kEvent, "[White \"X\"]", kBlackB, kResult, "[WhiteElo \"2400\"]", "[Round \"1\"]",
                 kNewB, "[Site \"s\"]"}) +
           game({kEvent, kWhiteA, kBlackB, kResult, kNewA, "[BlackElo \"2300\"]"})}}},
    {"keep mode: an own Elo line before the result stays and its colour gets no new line",
     {"rating.txt", "in.pgn", "keep"},
     {{"rating.txt", kList},
      {"in.pgn", game({kEvent, kWhiteA, "[WhiteElo \"2400\"]", kBlackB, "[BlackElo \"\"]", kResult,
                       "[ECO \"A00\"]"}) +
                     game({kEvent, kWhiteA, "[WhiteElo \"2400\"]", kBlackB, kResult})}},
     summary(2, 2, 1),
     0,
     {{"outD.pgn", game({kEvent, kWhiteA, "[WhiteElo \"2400\"]", kBlackB, "[BlackElo \"\"]",
                         kResult, "[ECO \"A00\"]"}) +
                       game({kEvent, kWhiteA, "[WhiteElo \"2400\"]", kBlackB, kResult, kNewB})}}},
    {"every result line gets the new lines; a game without one gets none",
     {"rating.txt", "in.pgn"},
     {{"rating.txt", kList},
      {"in.pgn", game({kEvent, kWhiteA, kResult, kResult}) +
                     game({kEvent, kWhiteA, kBlackB, "[WhiteElo \"1\"]"})}},
     summary(2, 2, 2),
     0,
     {{"outD.pgn", game({kEvent, kWhiteA, kResult, kNewA, kResult, kNewA}) +
                       game({kEvent, kWhiteA, kBlackB})}}},
    {"the first of two rows with one name wins; ranks above 999 start the name a column on",
     {"rating.txt", "in.pgn"},
     {{"rating.txt", list({row(" 10", "Twice", "2400   "), row(" 11", "Twice", "2600   "),
                           "1000  Far" + std::string(26, ' ') + ": -12.6  ",
                           "  1000 Near" + std::string(24, ' ') + ": 0.4e1  "})},
      {"in.pgn", game({kEvent, "[White \"Twice\"]", "[Black \"Far\"]", kResult}) +
                     game({kEvent, "[White \"0 Near\"]", kResult})}},
     summary(2, 2, 3),
     0,
     {{"outD.pgn", game({kEvent, "[White \"Twice\"]", "[Black \"Far\"]", kResult,
                         "[WhiteElo \"2400\"]", "[BlackElo \"-12\"]"}) +
                       game({kEvent, "[White \"0 Near\"]", kResult, "[WhiteElo \"4\"]"})}}},
    {"a malformed row is reported with its line number, untrimmed, before the games are opened",
     {"rating.txt", "none.pgn"},
     {{"rating.txt",
       "\xEF\xBB\xBF\r\n" + kHeading + "\r\n" + kRowA + "\r\n " + kRowB.substr(0, 40) + " \r\n"}},
     report("String Index Out of Bounds error!", 4, " " + kRowB.substr(0, 40) + " "),
     1,
     {{"outD.pgn", ""}}},
    {"a heading on the first line is taken as a row",
     {"rating.txt", "in.pgn"},
     {{"rating.txt", kHeading + "\r\n" + kRowA + "\r\n"}, {"in.pgn", game({kEvent})}},
     report("\nNumberFormat error!", 1, kHeading),
     1,
     {{"outD.pgn", ""}}},
    {"a list read whole, then a missing input",
     {"rating.txt", "none.pgn"},
     {{"rating.txt", kList}},
     say("File not found!"),
     1,
     {{"outD.pgn", ""}}},
    {"a missing list",
     {"rating.txt", "in.pgn"},
     {{"in.pgn", game({kEvent})}},
     say("File not found!"),
     1,
     {{"outD.pgn", ""}}},
    {"an input without games leaves the output empty",
     {"rating.txt", "in.pgn"},
     {{"rating.txt", "\r\n"}, {"in.pgn", crlf({kWhiteA, kResult})}},
     summary(0, 0, 0),
     0,
     {{"outD.pgn", ""}}},
    {"a player line too short for its value",
     {"rating.txt", "in.pgn"},
     {{"rating.txt", kList}, {"in.pgn", game({kEvent}) + crlf({kEvent, "[White x]"})}},
     report("String Index Out of Bounds error!", 6, "[White x]"),
     1,
     {{"outD.pgn", game({kEvent})}}},
    {"inputs of several megabytes: every piece merged, the preamble's lines counted",
     {"rating.txt", "in.pgn"},
     {{"rating.txt", kList}, {"in.pgn", crlf({kWhiteA, kResult}) + kManyIn}},
     summary(40000, 40000, 60001),
     0,
     {{"outD.pgn", kManyOut}}},
    {"inputs of several megabytes in keep mode",
     {"rating.txt", "in.pgn", "keep"},
     {{"rating.txt", kList}, {"in.pgn", kManyIn + game({kEvent, kWhiteA, kResult})}},
     summary(40001, 40001, 40001),
     0,
     {{"outD.pgn", kManyKept + game({kEvent, kWhiteA, kResult, kNewA})}}},
    {"a report late in a large input gives the line's number in the file",
     {"rating.txt", "in.pgn"},
     {{"rating.txt", kList}, {"in.pgn", kManyIn + crlf({kEvent, "[Black x]"})}},
     report("String Index Out of Bounds error!", 340002, "[Black x]"),
     1,
     {{"outD.pgn", kManyOut}}},
    {"a new Elo line that does not fit the game is reported at the result line",
     {"rating.txt", "in.pgn"},
     {{"rating.txt", kList}, {"in.pgn", fullGame()}},
     report("Array Index Out of Bounds error!", 2000, kResult),
     1,
     {{"outD.pgn", ""}}},
};

}  // namespace

E2E_CASES(engineTxtRatings, kCases);
