/*
 * Runs ratingBand on small PGN texts and pins down what it prints, the status it ends with and
 * what lands in outM.pgn and excludeM.pgn. The builder functions make the input games, and the
 * same calls appear again in the expected files, so a case shows which games went where and that
 * their text came through unchanged. Expected messages come from kFiles, kBanner and the e2e
 * helpers. Each row of the table stands alone, with its own arguments and input files.
 */
#include "e2e.h"
#include "e2e_texts.h"

using e2e::crlf;

namespace {

// The kept games' file comes first and the excluded games' file second, the same order in which
// main.cc passes the names to SelectionFiles. Swapping them would change the expected summary.
const e2e::Selection kFiles{"outM.pgn", "excludeM.pgn"};

// Must follow the Banner in main.cc: a new version number, syntax line or example there has to be
// repeated here. The printed name ends in .exe, which the Banner's own name lacks. The cases with
// one, four and six arguments expect it, since the tool accepts only two, three or five.
const std::string kBanner = e2e::banner("ratingBand.exe 1.27",
    "ratingBand filename.pgn min_Elo1 [max_Elo1] [min_Elo2 max_Elo2]",
    {"ratingBand alpha.pgn 2000", "ratingBand alpha.pgn 2000 2400",
        "ratingBand alpha.pgn 2000 2400 2300 2600"},
    "outM.pgn, excludeM.pgn");

// A game with the given Elo values, each written as its whole value token.
std::string rated(std::string_view white, std::string_view black) {
  // The closing bracket is added here, directly after the value, so a caller can bend the token
  // the tool sees. A white value of x gives the two-character token x], and a quoted 2400 followed
  // by a blank parts the bracket from the token, so that cutting one character in front and two
  // behind leaves 240. WhiteElo is the fifth line of the game, which is the line number the index
  // error case expects.
  return crlf({"[Event \"e\"]", "[White \"w\"]", "[Black \"b\"]", "[Result \"1-0\"]",
      "[WhiteElo " + std::string(white) + "]", "[BlackElo " + std::string(black) + "]", "",
      "1. e4 1-0", ""});
}
// Adds the quotes that rated() leaves to its caller, so 2400 becomes a normal quoted value.
// Negative numbers work too, as in game(-5, 0). Values that are not plain integers have to go
// through rated() instead.
std::string game(int white, int black) {
  return rated("\"" + std::to_string(white) + "\"", "\"" + std::to_string(black) + "\"");
}

// A row gives the name, arguments, input files, printed text, exit status and resulting files.
// With ranges 2000-2400 and 2300-2600, game(2350, 2350) passes because both players lie in both
// ranges, while game(2100, 2200) fails because nobody reaches 2300. The unreadable values run with
// a minimum of -100, so that a value wrongly taken as 0 would pass and show up in outM.pgn. The
// refusal rows fix the order of checks: argument count, name clash, numbers, and only then opening
// files, which is why a missing input still leaves two empty outputs.
const e2e::Case kCases[] = {
    {"a minimum alone: both players from it up to 5000", {"in.pgn", "2000"},
        {{"in.pgn", game(2000, 5000) + game(1999, 2500) + game(2500, 5001) + game(3000, 2100)}},
        kFiles.summary("in.pgn", 4, 2), 0,
        {{"outM.pgn", game(2000, 5000) + game(3000, 2100)},
            {"excludeM.pgn", game(1999, 2500) + game(2500, 5001)}}},
    {"one range, both bounds included", {"in.pgn", "2000", "2400"},
        {{"in.pgn", game(2000, 2400) + game(2401, 2000) + game(2400, 1999)}},
        kFiles.summary("in.pgn", 3, 1), 0,
        {{"outM.pgn", game(2000, 2400)}, {"excludeM.pgn", game(2401, 2000) + game(2400, 1999)}}},
    {"two ranges: one player in each, in either colour", {"in.pgn", "2000", "2400", "2300", "2600"},
        {{"in.pgn", game(2100, 2500) + game(2500, 2100) + game(2350, 2350) + game(2100, 2200) +
                        game(2500, 2550) + game(2000, 2600) + game(1999, 2500)}},
        kFiles.summary("in.pgn", 7, 4), 0,
        {{"outM.pgn", game(2100, 2500) + game(2500, 2100) + game(2350, 2350) + game(2000, 2600)},
            {"excludeM.pgn", game(2100, 2200) + game(2500, 2550) + game(1999, 2500)}}},
    {"a minimum above its maximum leaves the range empty", {"in.pgn", "2400", "2000"},
        {{"in.pgn", game(2200, 2200)}}, kFiles.summary("in.pgn", 1, 0), 0,
        {{"outM.pgn", ""}, {"excludeM.pgn", game(2200, 2200)}}},
    {"unreadable values are passed over silently", {"in.pgn", "-100"},
        {{"in.pgn", rated("\"\"", "\"2000\"") + rated("\"?\"", "\"2000\"") +
                        rated("\"-\"", "\"2000\"") + rated("\"+2400\"", "\"2000\"") +
                        rated("\"24.0\"", "\"2000\"") + rated("\"2147483648\"", "\"2000\"")}},
        kFiles.summary("in.pgn", 6, 0), 0,
        {{"outM.pgn", ""},
            {"excludeM.pgn", rated("\"\"", "\"2000\"") + rated("\"?\"", "\"2000\"") +
                                 rated("\"-\"", "\"2000\"") + rated("\"+2400\"", "\"2000\"") +
                                 rated("\"24.0\"", "\"2000\"") +
                                 rated("\"2147483648\"", "\"2000\"")}}},
    {"a value token of one character is passed over", {"in.pgn", "2000"},
        {{"in.pgn", crlf({"[Event \"e\"]", "[WhiteElo x", "[BlackElo \"2200\"]"}) +
                        crlf({"[Event \"f\"]", "[WhiteElo x", "[WhiteElo \"2100\"]",
                            "[BlackElo \"2200\"]"})}},
        kFiles.summary("in.pgn", 2, 1), 0,
        {{"outM.pgn",
             crlf({"[Event \"f\"]", "[WhiteElo x", "[WhiteElo \"2100\"]", "[BlackElo \"2200\"]"})},
            {"excludeM.pgn", crlf({"[Event \"e\"]", "[WhiteElo x", "[BlackElo \"2200\"]"})}}},
    {"a value token of two characters is cut outside the text", {"in.pgn", "2000"},
        {{"in.pgn", rated("x", "\"2000\"")}},
        e2e::report("String Index Out of Bounds error!", 5, "[WhiteElo x]"), 1, kFiles.empty()},
    {"an Elo line without a value", {"in.pgn", "2000"},
        {{"in.pgn", crlf({"[Event \"e\"]", "[BlackElo  \t"})}},
        e2e::report("No such element error!", 2, "[BlackElo"), 1, kFiles.empty()},
    {"a blank before the bracket reads the rating without its last digit", {"in.pgn", "200", "300"},
        {{"in.pgn", rated("\"2400\" ", "\"2500\" ")}}, kFiles.summary("in.pgn", 1, 1), 0,
        {{"outM.pgn", rated("\"2400\" ", "\"2500\" ")}, {"excludeM.pgn", ""}}},
    {"a game with one Elo line missing never passes; flags do not carry over", {"in.pgn", "2000"},
        {{"in.pgn", crlf({"[Event \"a\"]", "[WhiteElo \"2100\"]", "[Event \"b\"]",
                        "[BlackElo \"2100\"]"})}},
        kFiles.summary("in.pgn", 2, 0), 0,
        {{"outM.pgn", ""}, {"excludeM.pgn", crlf({"[Event \"a\"]", "[WhiteElo \"2100\"]",
                                                "[Event \"b\"]", "[BlackElo \"2100\"]"})}}},
    {"flags once set stay set through later values of the same side", {"in.pgn", "2000", "2400"},
        {{"in.pgn", crlf({"[Event \"a\"]", "[WhiteElo \"1000\"]", "[WhiteElo \"2100\"]",
                        "[WhiteElo \"?\"]", "[BlackElo \"2200\"]", "[BlackElo \"3000\"]"})}},
        kFiles.summary("in.pgn", 1, 1), 0,
        {{"outM.pgn", crlf({"[Event \"a\"]", "[WhiteElo \"1000\"]", "[WhiteElo \"2100\"]",
                          "[WhiteElo \"?\"]", "[BlackElo \"2200\"]", "[BlackElo \"3000\"]"})},
            {"excludeM.pgn", ""}}},
    {"a passing preamble goes to the out file and is counted", {"in.pgn", "2000"},
        {{"in.pgn",
            crlf({"notes", "[WhiteElo \"2100\"]", "[BlackElo \"2100\"]", ""}) + game(1000, 1000)}},
        kFiles.summary("in.pgn", 1, 1), 0,
        {{"outM.pgn", crlf({"notes", "[WhiteElo \"2100\"]", "[BlackElo \"2100\"]", ""})},
            {"excludeM.pgn", game(1000, 1000)}}},
    {"a passing input without an Event line counts as one game kept", {"in.pgn", "2000"},
        {{"in.pgn", crlf({"[WhiteElo \"2100\"]", "1. e4", "[BlackElo \"2100\"]"})}},
        kFiles.summary("in.pgn", 0, 1), 0,
        {{"outM.pgn", crlf({"[WhiteElo \"2100\"]", "1. e4", "[BlackElo \"2100\"]"})},
            {"excludeM.pgn", ""}}},
    {"an empty input", {"in.pgn", "2000"}, {{"in.pgn", ""}}, kFiles.summary("in.pgn", 0, 0), 0,
        kFiles.empty()},
    {"numbers are cut toward zero and read in the decimal form", {"in.pgn", "1.9995e3", " 2000.9d"},
        {{"in.pgn", game(1999, 2000) + game(2000, 2001)}}, kFiles.summary("in.pgn", 2, 1), 0,
        {{"outM.pgn", game(1999, 2000)}, {"excludeM.pgn", game(2000, 2001)}}},
    {"negative values and bounds are taken as read", {"in.pgn", "-10", "0"},
        {{"in.pgn", game(-5, 0) + game(-11, 0)}}, kFiles.summary("in.pgn", 2, 1), 0,
        {{"outM.pgn", game(-5, 0)}, {"excludeM.pgn", game(-11, 0)}}},
    {"a bad number is refused before any file is created", {"in.pgn", "2000", "2400", "2300", "x"},
        {{"in.pgn", game(2100, 2500)}}, e2e::argumentNumberError(), 1, {}},
    {"a bad number is refused even when the input is missing", {"none.pgn", "0x10"}, {},
        e2e::argumentNumberError(), 1, {}},
    {"a missing input: the outputs are created, File not found!", {"none.pgn", "2000"}, {},
        e2e::say("File not found!"), 1, kFiles.empty()},
    {"one argument: the usage banner", {"in.pgn"}, {{"in.pgn", ""}}, kBanner, 1, {}},
    {"four arguments: the usage banner", {"in.pgn", "1", "2", "3"}, {{"in.pgn", ""}}, kBanner, 1,
        {}},
    {"six arguments: the usage banner", {"in.pgn", "1", "2", "3", "4", "5"}, {{"in.pgn", ""}},
        kBanner, 1, {}},
    {"an output's name is refused before the numbers are read", {"excludem.PGN", "x"}, {},
        e2e::clashMessage(), 1, {}},
};

}  // namespace

// The table lives in an unnamed namespace, yet its plain name still works here because it is the
// same source file.
E2E_CASES(ratingBand, kCases);
