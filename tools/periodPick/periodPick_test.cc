/*
 * States what periodPick must print, return and write for a start date, with or without an end
 * date. Games are built around a Date line, and four of them lie on or one day beside the two
 * dates used most, so a comparison that is off by one shows. The cases go from ranges over unknown
 * and malformed dates to preambles and then to refusals. A refusal's traces depend on when it
 * comes: a wrong argument count or a clashing name creates no outputs, a bad date leaves both
 * empty.
 */
#include "e2e.h"
#include "e2e_texts.h"

using e2e::crlf;

namespace {

// Kept games go to the first file, the rest to the second. The kept count may exceed the game
// count: text without an Event line is no game, but counts as kept when its Date line qualifies,
// giving 1 kept of 0.
const e2e::Selection kFiles{"outA.pgn", "excludeA.pgn"};

// Printed also for a refused date.
const std::string kBanner =
    e2e::banner("periodPick.exe 1.28", "periodPick filename.pgn start_date [end_date]",
                {"periodPick alpha.pgn 2004.05.01", "periodPick alpha.pgn 2004.05.01 2005.12.31"},
                "outA.pgn, excludeA.pgn");

// A game with the given Date line.
std::string game(std::string_view dateLine) {
  // Takes the whole line, brackets included, so that malformed Date lines can be tried. The other
  // lines carry no date, so this one alone decides where the game goes.
  return crlf({"[Event \"e\"]", "[Site \"s\"]", dateLine, "[Round \"1\"]", "", "1. e4 1-0", ""});
}
// Gives the 19-character form the tool accepts: seven characters before the date, ten for it and
// two after, with the dots at offsets 11 and 14. A shorter date breaks this: 2004.5.1 gives 17
// characters and is passed over.
std::string dated(std::string_view date) { return game("[Date \"" + std::string(date) + "\"]"); }

// The day before the start date 2004.05.01. kMay lies on that date, kLate on the end date
// 2005.12.31 and kNextYear a day after it.
const std::string kApril = dated("2004.04.30");
const std::string kMay = dated("2004.05.01");
const std::string kLate = dated("2005.12.31");
const std::string kNextYear = dated("2006.01.01");
const std::string kUnknownDay = dated("2004.05.??");
// Compared as 0000.01.01: a start date of 0000.01.01 keeps it, 0000.01.02 does not.
const std::string kUnknownYear = dated("????.??.??");
const std::string kDates = kApril + kMay + kLate + kNextYear;

// Both outputs as a refused run leaves them.
const std::vector<e2e::File> kEmptyOutputs = kFiles.empty();

const e2e::Case kCases[] = {
    {"a start date keeps the games on or after it",
     {"in.pgn", "2004.05.01"},
     {{"in.pgn", kDates}},
     kFiles.summary("in.pgn", 4, 3),
     0,
     {{"outA.pgn", kMay + kLate + kNextYear}, {"excludeA.pgn", kApril}}},
    {"a range keeps the games within it, both dates included",
     {"in.pgn", "2004.05.01", "2005.12.31"},
     {{"in.pgn", kDates}},
     kFiles.summary("in.pgn", 4, 2),
     0,
     {{"outA.pgn", kMay + kLate}, {"excludeA.pgn", kApril + kNextYear}}},
    {"a reversed range keeps nothing",
     {"in.pgn", "2005.12.31", "2004.05.01"},
     {{"in.pgn", kDates}},
     kFiles.summary("in.pgn", 4, 0),
     0,
     {{"outA.pgn", ""}, {"excludeA.pgn", kDates}}},
    {"an unknown month or day counts as 01",
     {"in.pgn", "2004.05.01", "2004.05.01"},
     {{"in.pgn", kUnknownDay + dated("2004.??.??") + dated("2004.??.01")}},
     kFiles.summary("in.pgn", 3, 1),
     0,
     {{"outA.pgn", kUnknownDay}, {"excludeA.pgn", dated("2004.??.??") + dated("2004.??.01")}}},
    {"an unknown year counts as 0000",
     {"in.pgn", "0000.01.01", "0000.01.01"},
     {{"in.pgn", kUnknownYear + kMay}},
     kFiles.summary("in.pgn", 2, 1),
     0,
     {{"outA.pgn", kUnknownYear}, {"excludeA.pgn", kMay}}},
    {"an unknown year is earlier than any written one",
     {"in.pgn", "0000.01.02"},
     {{"in.pgn", kUnknownYear + kMay}},
     kFiles.summary("in.pgn", 2, 1),
     0,
     {{"outA.pgn", kMay}, {"excludeA.pgn", kUnknownYear}}},
    {"fields of digits and question marks mixed keep their question marks",
     {"in.pgn", "2000.01.01", "2004.05.19"},
     {{"in.pgn", dated("20??.05.01") + dated("2004.?5.01") + dated("2004.05.1?") + kMay}},
     kFiles.summary("in.pgn", 4, 1),
     0,
     {{"outA.pgn", kMay},
      {"excludeA.pgn", dated("20??.05.01") + dated("2004.?5.01") + dated("2004.05.1?")}}},
    {"a question mark sorts before the next letter",
     {"in.pgn", "2099.12.31", "2100.01.01"},
     {{"in.pgn", dated("20??.05.01")}},
     kFiles.summary("in.pgn", 1, 1),
     0,
     {{"outA.pgn", dated("20??.05.01")}, {"excludeA.pgn", ""}}},
    {"only a Date line of 19 characters with its dots in place counts",
     {"in.pgn", "2000.01.01"},
     {{"in.pgn", game("[Date  \"2004.05.01\"]") + game("[Date \"2004.5.1\"]") +
                     game("[Date \"2004.05.01\"] x") + game("[Date \"2004-05-01\"]") +
                     game("[Date\"2004.05.01\"]x") + game("[date \"2004.05.01\"]") +
                     game("[Date\t\"2004.05.01\"]") + game("[Date \"2004.05.01\"}")}},
     kFiles.summary("in.pgn", 8, 2),
     0,
     {{"outA.pgn", game("[Date\t\"2004.05.01\"]") + game("[Date \"2004.05.01\"}")},
      {"excludeA.pgn", game("[Date  \"2004.05.01\"]") + game("[Date \"2004.5.1\"]") +
                           game("[Date \"2004.05.01\"] x") + game("[Date \"2004-05-01\"]") +
                           game("[Date\"2004.05.01\"]x") + game("[date \"2004.05.01\"]")}}},
    {"one qualifying Date line of two keeps the game",
     {"in.pgn", "2004.05.01"},
     {{"in.pgn", crlf({"[Event \"e\"]", "[Date \"2010.01.01\"]", "[Date \"1990.01.01\"]", "",
                       "1. e4", "[Date \"bad\"]"})}},
     kFiles.summary("in.pgn", 1, 1),
     0,
     {{"outA.pgn", crlf({"[Event \"e\"]", "[Date \"2010.01.01\"]", "[Date \"1990.01.01\"]", "",
                         "1. e4", "[Date \"bad\"]"})},
      {"excludeA.pgn", ""}}},
    {"a game without a Date line is not kept",
     {"in.pgn", "0000.00.00"},
     {{"in.pgn", crlf({"[Event \"e\"]", "1. e4"}) + kMay}},
     kFiles.summary("in.pgn", 2, 1),
     0,
     {{"outA.pgn", kMay}, {"excludeA.pgn", crlf({"[Event \"e\"]", "1. e4"})}}},
    {"a date argument is compared as text",
     {"in.pgn", "abcd.ef.gh"},
     {{"in.pgn", kMay + dated("abcd.eg.00")}},
     kFiles.summary("in.pgn", 2, 1),
     0,
     {{"outA.pgn", dated("abcd.eg.00")}, {"excludeA.pgn", kMay}}},
    {"a qualifying preamble goes to the out file and is counted",
     {"in.pgn", "2004.05.01"},
     {{"in.pgn", crlf({"notes", "[Date \"2004.06.01\"]", ""}) + kApril}},
     kFiles.summary("in.pgn", 1, 1),
     0,
     {{"outA.pgn", crlf({"notes", "[Date \"2004.06.01\"]", ""})}, {"excludeA.pgn", kApril}}},
    {"a qualifying input without an Event line counts as one game kept",
     {"in.pgn", "2004.05.01"},
     {{"in.pgn", crlf({"[Date \"2004.06.01\"]", "1. e4"})}},
     kFiles.summary("in.pgn", 0, 1),
     0,
     {{"outA.pgn", crlf({"[Date \"2004.06.01\"]", "1. e4"})}, {"excludeA.pgn", ""}}},
    {"an empty input",
     {"in.pgn", "2004.05.01"},
     {{"in.pgn", ""}},
     kFiles.summary("in.pgn", 0, 0),
     0,
     kEmptyOutputs},
    {"a refused start date prints the banner once the outputs are created",
     {"in.pgn", "2004/05/01"},
     {{"in.pgn", kDates}, {"outA.pgn", "old"}, {"excludeA.pgn", "old"}},
     kBanner,
     1,
     kEmptyOutputs},
    {"a start date of the wrong length is refused",
     {"in.pgn", "2004.5.1"},
     {{"in.pgn", kDates}},
     kBanner,
     1,
     kEmptyOutputs},
    {"a short year is refused",
     {"in.pgn", "04.05.01"},
     {{"in.pgn", kDates}},
     kBanner,
     1,
     kEmptyOutputs},
    {"other characters where the dots belong are refused",
     {"in.pgn", "2004x05x01"},
     {{"in.pgn", kDates}},
     kBanner,
     1,
     kEmptyOutputs},
    {"a refused end date prints the banner",
     {"in.pgn", "2004.05.01", "2005.12.311"},
     {{"in.pgn", kDates}},
     kBanner,
     1,
     kEmptyOutputs},
    {"a refused date comes before a missing input",
     {"none.pgn", "2004.05.1"},
     {},
     kBanner,
     1,
     kEmptyOutputs},
    {"a missing input: File not found!",
     {"none.pgn", "2004.05.01"},
     {},
     e2e::say("File not found!"),
     1,
     kEmptyOutputs},
    {"one argument: the usage banner, no file", {"in.pgn"}, {{"in.pgn", kMay}}, kBanner, 1, {}},
    {"four arguments: the usage banner, no file",
     {"in.pgn", "2004.05.01", "2005.12.31", "x"},
     {{"in.pgn", kMay}},
     kBanner,
     1,
     {}},
    {"an output's name is refused before any file is created",
     {"OUTA.PGN", "bad"},
     {},
     e2e::clashMessage(),
     1,
     {}},
};

}  // namespace

E2E_CASES(periodPick, kCases);
