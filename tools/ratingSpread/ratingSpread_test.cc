/*
 * Exercises ratingSpread with pairs of ratings at, just beyond and far from the allowed distance,
 * and with values and arguments that are hard to read. elo() makes one tag line, game() wraps tag
 * lines into a game and pair() covers the usual White-then-Black form. The named games below serve
 * both as input and as expected file content, so a row shows at a glance which of them should be
 * kept. Error rows also fix how far the run got before it stopped, through the state of the two
 * output files.
 */
#include "e2e.h"
#include "e2e_texts.h"

using e2e::Case;
using e2e::crlf;
using e2e::report;
using e2e::say;

namespace {

// Used here only for its pair of empty output files; the closing report has extra lines and is
// built by summary() below.
const e2e::Selection kFiles{"outF.pgn", "excludeF.pgn"};
// `both` counts judged pairs, not games, so it can exceed `games`: two games with two pairs each
// give 2 and 4. `distance` is a string holding the limit as the tool prints it after reading, so
// the argument 80.9 is expected as 80 and 1e10 as 2147483647.
std::string summary(const std::string& input, int games, int both, int kept,
                    const std::string& distance) {
  // The order is part of the test: the count of judged pairs comes between the two game counts,
  // and the distance after the kept count, matching the places where main.cc hands its two extra
  // lines to saySummary.
  return say("\nNumber of games in " + input + " is " + std::to_string(games)) +
         say("\nNumber of games in " + input + " with BOTH White & Black Elo is " +
             std::to_string(both)) +
         say("\nNumber of games in outF.pgn is " + std::to_string(kept)) +
         say("\nMaximum Elo distance in outF.pgn is " + distance) +
         say("\nfinished: be sure to rename/copy outF.pgn and excludeF.pgn");
}

// Repeats the wording and version of the Banner in main.cc and has to be changed along with it.
// One argument and three both lead to it, as the tool wants exactly two.
const std::string kBanner =
    e2e::banner("ratingSpread.exe 1.27", "ratingSpread filename.pgn elo_distance",
                {"ratingSpread alpha.pgn 80"}, "outF.pgn, excludeF.pgn");
// Also expected when the distance is unreadable, as in OutF.pgn with x, because the names are
// compared before the number is read.
const std::string kClash = e2e::clashMessage();
// The text does not depend on the argument: 80x, ?, Infinity and outF.pgn give the same report.
// The distance is read before the outputs are opened, so these rows expect no files.
const std::string kArgumentNumberError = e2e::argumentNumberError();

// An empty value yields two quotes and the bracket, a token of three characters, which the tool
// passes over without marking the side. Lines with a missing bracket or a blank before it cannot
// be made here, so the cases spell them out.
std::string elo(std::string_view side, std::string_view value) {
  return "[" + std::string(side) + "Elo \"" + std::string(value) + "\"]";
}
// A game with the given tag lines after its player tags.
std::string game(std::initializer_list<std::string_view> tags) {
  std::string text = crlf({"[Event \"e\"]", "[White \"W\"]", "[Black \"B\"]"});
  // The views may point into temporary strings returned by elo(). Those live until the full
  // expression with the call ends, so copying the text here is fine, but the views must not be
  // kept for later.
  for (std::string_view tag : tags) text += crlf({tag});
  // The blank line after the moves separates this game from the next when several are joined with
  // +.
  return text + crlf({"", "1. e4 e5 1-0", ""});
}
// White always comes first. Cases that need a repeated tag, another order or a single side call
// game() directly.
std::string pair(std::string_view white, std::string_view black) {
  return game({elo("White", white), elo("Black", black)});
}
// Exactly at the limit of 80, so it shows that the bound itself is included.
const std::string k80 = pair("2400", "2320");
// One point beyond the limit, and still kept out when the argument is 80.9, since that is cut to
// 80 and not rounded up.
const std::string k81 = pair("2400", "2319");
// White minus Black is -80 here, so it passes for the right reason only if the sign is dropped;
// with a limit of 0 or more, k81 turned round would expose a signed comparison.
const std::string k80Reversed = pair("2320", "2400");
const std::string kEqual = pair("2400", "2400");
// Never judged, because Black shows no value. It goes to excludeF.pgn and adds nothing to the
// count of pairs.
const std::string kWhiteOnly = game({elo("White", "2400")});
// A value of 0 is read but does not mark its side, so this game is not judged either. That is why
// the first case expects 5 games but only 3 pairs.
const std::string kBlackZero = pair("2400", "0");

// Extreme values guard the 64-bit subtraction: -2147483648 minus 2147483647 is -4294967295, which
// wrapped to 32 bits would be 1 and pass. That game starts with White 2400 because a negative
// value alone does not mark a side. A later value still replaces the earlier one: White 2400, then
// 0, against Black 80 gives a distance of 80 and is kept. Once a pair has passed, a later one such
// as 2000 against 1 does not undo it. In the ? case the run fails, yet k80 is already in outF.pgn.
const Case kCases[] = {
    {"a pair within the distance goes to outF.pgn, either way round",
     {"in.pgn", "80"},
     {{"in.pgn", k80 + k81 + k80Reversed + kWhiteOnly + kBlackZero}},
     summary("in.pgn", 5, 3, 2, "80"), 0,
     {{"outF.pgn", k80 + k80Reversed}, {"excludeF.pgn", k81 + kWhiteOnly + kBlackZero}}},
    {"distance 0 keeps only equal ratings",
     {"in.pgn", "0"},
     {{"in.pgn", kEqual + k80}},
     summary("in.pgn", 2, 2, 1, "0"), 0, {{"outF.pgn", kEqual}, {"excludeF.pgn", k80}}},
    {"a negative distance keeps nothing and is printed as read",
     {"in.pgn", "-5"},
     {{"in.pgn", kEqual + k80}},
     summary("in.pgn", 2, 2, 0, "-5"), 0, {{"outF.pgn", ""}, {"excludeF.pgn", kEqual + k80}}},
    {"the distance is cut toward zero",
     {"in.pgn", "80.9"},
     {{"in.pgn", k80 + k81}},
     summary("in.pgn", 2, 2, 1, "80"), 0, {{"outF.pgn", k80}, {"excludeF.pgn", k81}}},
    {"the distance is read in the decimal form",
     {"in.pgn", " 1e9d "},
     {{"in.pgn", k80}},
     summary("in.pgn", 1, 1, 1, "1000000000"), 0, {{"outF.pgn", k80}, {"excludeF.pgn", ""}}},
    {"a distance beyond 32 bits is cut to the largest",
     {"in.pgn", "1e10"},
     {{"in.pgn", k80}},
     summary("in.pgn", 1, 1, 1, "2147483647"), 0, {{"outF.pgn", k80}, {"excludeF.pgn", ""}}},
    {"an infinite distance is cut to the largest",
     {"in.pgn", "1e999"},
     {{"in.pgn", k80 + k81}},
     summary("in.pgn", 2, 2, 2, "2147483647"), 0, {{"outF.pgn", k80 + k81}, {"excludeF.pgn", ""}}},
    {"a distance below the double range reads as 0",
     {"in.pgn", "-1e-999"},
     {{"in.pgn", kEqual + k80}},
     summary("in.pgn", 2, 2, 1, "0"), 0, {{"outF.pgn", kEqual}, {"excludeF.pgn", k80}}},
    {"an infinitely negative distance is cut to the least and keeps nothing",
     {"in.pgn", "-1e999"},
     {{"in.pgn", kEqual}},
     summary("in.pgn", 1, 1, 0, "-2147483648"), 0, {{"outF.pgn", ""}, {"excludeF.pgn", kEqual}}},
    {"a sign, a bare point and a type letter are read",
     {"in.pgn", "+80.d"},
     {{"in.pgn", k80 + k81}},
     summary("in.pgn", 2, 2, 1, "80"), 0, {{"outF.pgn", k80}, {"excludeF.pgn", k81}}},
    {"VT and 0x1C to 0x1F around the distance are white space",
     {"in.pgn", "\x1C\x1F" "80\v\x1D"},
     {{"in.pgn", k80}},
     summary("in.pgn", 1, 1, 1, "80"), 0, {{"outF.pgn", k80}, {"excludeF.pgn", ""}}},
    {"0xA0 before the distance is no white space: report with line 0, no file",
     {"in.pgn", "\xA0" "80"}, {{"in.pgn", k80}}, kArgumentNumberError, 1, {}},
    {"white space between the distance and its type letter: report, no file",
     {"in.pgn", "80 d"}, {{"in.pgn", k80}}, kArgumentNumberError, 1, {}},
    {"the distance of two extreme values does not wrap around",
     {"in.pgn", "2147483647"},
     {{"in.pgn", game({elo("White", "2400"), elo("White", "-2147483648"),
                       elo("Black", "2147483647")}) +
                     game({elo("White", "2147483647"), elo("Black", "1")})}},
     summary("in.pgn", 2, 2, 1, "2147483647"), 0,
     {{"outF.pgn", game({elo("White", "2147483647"), elo("Black", "1")})},
      {"excludeF.pgn", game({elo("White", "2400"), elo("White", "-2147483648"),
                             elo("Black", "2147483647")})}}},
    {"a later value of 0 or less enters the distance of a marked side",
     {"in.pgn", "80"},
     {{"in.pgn", game({elo("White", "2400"), elo("White", "0"), elo("Black", "80")}) +
                     game({elo("White", "2400"), elo("White", "-1"), elo("Black", "80")})}},
     summary("in.pgn", 2, 2, 1, "80"), 0,
     {{"outF.pgn", game({elo("White", "2400"), elo("White", "0"), elo("Black", "80")})},
      {"excludeF.pgn", game({elo("White", "2400"), elo("White", "-1"), elo("Black", "80")})}}},
    {"two pairs in a game are judged and counted twice; one within is enough",
     {"in.pgn", "80"},
     {{"in.pgn", game({elo("White", "2400"), elo("Black", "2000"), elo("White", "2050"),
                       elo("Black", "2000")}) +
                     game({elo("White", "2400"), elo("Black", "2400"), elo("Black", "1"),
                           elo("White", "2000")})}},
     summary("in.pgn", 2, 4, 2, "80"), 0,
     {{"outF.pgn", game({elo("White", "2400"), elo("Black", "2000"), elo("White", "2050"),
                         elo("Black", "2000")}) +
                       game({elo("White", "2400"), elo("Black", "2400"), elo("Black", "1"),
                             elo("White", "2000")})},
      {"excludeF.pgn", ""}}},
    {"empty values are passed over and leave the side unmarked",
     {"in.pgn", "80"},
     {{"in.pgn", game({elo("White", "2400"), elo("Black", ""), "[BlackElo \"\"",
                       "[BlackElo \"2350\" ]"})}},
     summary("in.pgn", 1, 1, 0, "80"), 0,
     {{"outF.pgn", ""},
      {"excludeF.pgn", game({elo("White", "2400"), elo("Black", ""), "[BlackElo \"\"",
                             "[BlackElo \"2350\" ]"})}}},
    {"a blank before the bracket loses the last digit, which enters the distance",
     {"in.pgn", "80"},
     {{"in.pgn", game({"[WhiteElo \"2400\" ]", elo("Black", "240")})}},
     summary("in.pgn", 1, 1, 1, "80"), 0,
     {{"outF.pgn", game({"[WhiteElo \"2400\" ]", elo("Black", "240")})},
      {"excludeF.pgn", ""}}},
    {"the marks of one game do not carry over to the next",
     {"in.pgn", "80"},
     {{"in.pgn", kWhiteOnly + game({elo("Black", "2400")})}},
     summary("in.pgn", 2, 0, 0, "80"), 0,
     {{"outF.pgn", ""}, {"excludeF.pgn", kWhiteOnly + game({elo("Black", "2400")})}}},
    {"a preamble pair within the distance goes to outF.pgn and is counted",
     {"in.pgn", "80"},
     {{"in.pgn", crlf({"notes", elo("White", "1"), elo("Black", "2"), ""}) + k81}},
     summary("in.pgn", 1, 2, 1, "80"), 0,
     {{"outF.pgn", crlf({"notes", elo("White", "1"), elo("Black", "2"), ""})},
      {"excludeF.pgn", k81}}},
    {"any other preamble goes to excludeF.pgn uncounted",
     {"in.pgn", "80"},
     {{"in.pgn", crlf({"notes", elo("White", "1"), elo("Black", "200"), ""}) + k80}},
     summary("in.pgn", 1, 2, 1, "80"), 0,
     {{"outF.pgn", k80}, {"excludeF.pgn", crlf({"notes", elo("White", "1"), elo("Black", "200"), ""})}}},
    {"an input without any Event line that passes goes to outF.pgn as one",
     {"in.pgn", "80"},
     {{"in.pgn", crlf({elo("White", "2400"), elo("Black", "2400"), "1. e4 1-0"})}},
     summary("in.pgn", 0, 1, 1, "80"), 0,
     {{"outF.pgn", crlf({elo("White", "2400"), elo("Black", "2400"), "1. e4 1-0"})},
      {"excludeF.pgn", ""}}},
    {"an input without any Event line that fails goes to excludeF.pgn",
     {"in.pgn", "80"},
     {{"in.pgn", crlf({elo("White", "2400"), "1. e4 1-0"})}},
     summary("in.pgn", 0, 0, 0, "80"), 0,
     {{"outF.pgn", ""}, {"excludeF.pgn", crlf({elo("White", "2400"), "1. e4 1-0"})}}},
    {"an empty input leaves both files empty", {"in.pgn", "80"}, {{"in.pgn", ""}},
     summary("in.pgn", 0, 0, 0, "80"), 0, kFiles.empty()},
    {"a value ? is an error stop at its line",
     {"in.pgn", "80"},
     {{"in.pgn", k80 + pair("2400", "?")}},
     report("\nNumberFormat error!", 13, "[BlackElo \"?\"]"), 1,
     {{"outF.pgn", k80}, {"excludeF.pgn", ""}}},
    {"a lone minus sign is an error stop", {"in.pgn", "80"},
     {{"in.pgn", pair("-", "2400")}},
     report("\nNumberFormat error!", 4, "[WhiteElo \"-\"]"), 1,
     kFiles.empty()},
    {"a decimal point is an error stop", {"in.pgn", "80"},
     {{"in.pgn", pair("2400", "2400.5")}},
     report("\nNumberFormat error!", 5, "[BlackElo \"2400.5\"]"), 1,
     kFiles.empty()},
    {"an Elo key alone on its line is an error stop", {"in.pgn", "80"},
     {{"in.pgn", game({"[BlackElo   "})}},
     report("No such element error!", 4, "[BlackElo"), 1,
     kFiles.empty()},
    {"a distance that is no number: report with line 0, no file",
     {"in.pgn", "80x"}, {{"in.pgn", k80}}, kArgumentNumberError, 1, {}},
    {"a distance ?: report with line 0, no file",
     {"in.pgn", "?"}, {{"in.pgn", k80}}, kArgumentNumberError, 1, {}},
    {"the distance is read before the input is opened",
     {"none.pgn", "Infinity"}, {}, kArgumentNumberError, 1, {}},
    {"one argument: usage banner, no file", {"in.pgn"}, {{"in.pgn", k80}}, kBanner, 1, {}},
    {"three arguments: usage banner, no file", {"in.pgn", "80", "90"}, {{"in.pgn", k80}},
     kBanner, 1, {}},
    {"the clash test comes before the distance is read",
     {"OutF.pgn", "x"}, {{"OutF.pgn", k80}}, kClash, 1, {}},
    {"the exclude file's name in any letter case is refused",
     {"excludef.pgn", "80"}, {{"excludef.pgn", k80}}, kClash, 1, {}},
    {"the distance argument is not clash-tested",
     {"in.pgn", "outF.pgn"}, {{"in.pgn", k80}}, kArgumentNumberError, 1, {}},
    {"a missing input: both outputs are created, File not found!", {"none.pgn", "80"}, {},
     say("File not found!"), 1, kFiles.empty()},
};

}  // namespace

E2E_CASES(ratingSpread, kCases);
