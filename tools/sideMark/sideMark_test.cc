/*
 * Runs sideMark and compares outK.pgn with a copy in which the White and Black values carry their
 * colour mark. kGames and kMarked are one such pair, made of unusual tag lines, and game() builds
 * regular ones from plain or marked names. The other rows cover error stops, refused names and
 * wrong argument counts.
 */
#include "e2e.h"
#include "e2e_copy.h"

using namespace e2e;

namespace {

std::string summary(const std::string& input, int games, int written) {
  return e2e::copySummary(input, games, "outK.pgn", written);
}

const std::string kBanner =
    say("\nsideMark.exe 1.15") + say("\nsyntax: sideMark filename.pgn") + say("\noutput: outK.pgn");
const std::string kClash = say("\nInput filename conflicts with an output filename.");

// The first line stands before any Event line and does not appear in kMarked. Keys such as
// [WhiteElo, [white and [White"glued"] are not exactly [White or [Black, so those lines stay as
// they are.
const std::string kGames = crlf(
    {"[White \"pre\"]", "[Event \"a\"]", "[White \"Smith, John\"]", "[Black \"Doe, J.\"]",
     "[WhiteElo \"2400\"]", "[BlackElo \"2300\"]", "[white \"x\"]", "[White\"glued\"]",
     "[WhiteTeam \"t\"]", "", "1. e4 1-0", "[Event \"b\"]", "[White \"\"]",
     "[Black  \"two blanks\"]", "[White\t\"tab\"]", "[Black \"  padded  \"]", "[White \"A\"] x"});
// Marked lines are rebuilt from key and value, which turns the tab into a blank and drops the
// padding. The value is cut by position: a second blank after [Black leaves the opening quote in
// it, and in [White "A"] x the cut takes " x" off the end, so A"] is what gets the mark.
const std::string kMarked =
    crlf({"[Event \"a\"]", "[White \"Smith, John (wh)\"]", "[Black \"Doe, J. (bl)\"]",
          "[WhiteElo \"2400\"]", "[BlackElo \"2300\"]", "[white \"x\"]", "[White\"glued\"]",
          "[WhiteTeam \"t\"]", "", "1. e4 1-0", "[Event \"b\"]", "[White \" (wh)\"]",
          "[Black \"\"two blanks (bl)\"]", "[White \"tab (wh)\"]", "[Black \"padded (bl)\"]",
          "[White \"A\"] (wh)\"]"});

// A game of two players after its Event line, as read and as marked.
std::string game(std::string_view event, std::string_view white, std::string_view black) {
  return crlf({event, "[White \"" + std::string(white) + "\"]",
               "[Black \"" + std::string(black) + "\"]", "", "1. e4 1-0", ""});
}
// Eighty games whose Event lines are indented by a blank: each still
// starts a game, but none is a place where the input is cut, so that the
// 4 KB from the game before them on hold no cut.
const std::string kIndented = repeat(game(" [Event \"i\"]", "E", "F"), 80, "");
// The Event lines lose their leading blank, since lines are written trimmed.
const std::string kIndentedMarked = repeat(game("[Event \"i\"]", "E (wh)", "F (bl)"), 80, "");

// The first row has 2 + 80 + 1 = 83 games. A White line needs 10 characters for an empty value;
// [White "" has 9 once trimmed and ends the run. The game being read is then not written, so
// outK.pgn exists but is empty.
const Case kCases[] = {
    {"games before, in and after a stretch of several KB without a cut are marked",
     {"in.pgn"},
     {{"in.pgn", game("[Event \"a\"]", "A", "B") + game("[Event \"c\"]", "C", "D") + kIndented +
                     game("[Event \"g\"]", "G", "H")}},
     summary("in.pgn", 83, 83),
     0,
     {{"outK.pgn", game("[Event \"a\"]", "A (wh)", "B (bl)") +
                       game("[Event \"c\"]", "C (wh)", "D (bl)") + kIndentedMarked +
                       game("[Event \"g\"]", "G (wh)", "H (bl)")}}},
    {"marks both players of every game",
     {"in.pgn"},
     {{"in.pgn", kGames}},
     summary("in.pgn", 2, 2),
     0,
     {{"outK.pgn", kMarked}}},
    {"a second run marks the names again",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[White \"A (wh)\"]", "[Black \"B (bl)\"]"})}},
     summary("in.pgn", 1, 1),
     0,
     {{"outK.pgn", crlf({"[Event \"a\"]", "[White \"A (wh) (wh)\"]", "[Black \"B (bl) (bl)\"]"})}}},
    {"a White line too short for its name ends the run",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[Black \"B\"]", "  [White \"\"  "})}},
     say("String Index Out of Bounds error!") + say("input line number 3") + say("[White \"\""),
     1,
     {{"outK.pgn", ""}}},
    {"so does a Black key alone, in the preamble too",
     {"in.pgn"},
     {{"in.pgn", crlf({"notes", "[Black", "[Event \"a\"]"})}},
     say("String Index Out of Bounds error!") + say("input line number 2") + say("[Black"),
     1,
     {{"outK.pgn", ""}}},
    {"empty input", {"in.pgn"}, {{"in.pgn", ""}}, summary("in.pgn", 0, 0), 0, {{"outK.pgn", ""}}},
    {"the output's name is refused", {"OUTK.PGN"}, {{"OUTK.PGN", kGames}}, kClash, 1, {}},
    {"a missing input leaves the output empty",
     {"none.pgn"},
     {},
     say("File not found!"),
     1,
     {{"outK.pgn", ""}}},
    {"no argument: usage banner", {}, {}, kBanner, 1, {}},
    {"two arguments: usage banner", {"in.pgn", "x"}, {}, kBanner, 1, {}},
};

}  // namespace

E2E_CASES(sideMark, kCases);
