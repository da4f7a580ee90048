/*
 * Runs headerBlank on small PGN inputs and compares what it says, its exit code and outH.pgn with
 * fixed expectations. Two shared inputs serve several cases: one holds date-like and other tags,
 * the other holds results in tags and movetext. The remaining rows carry their own input, for the
 * Event tag, odd spellings, token splitting and refused arguments.
 */
#include "e2e.h"
#include "e2e_copy.h"

using namespace e2e;

namespace {

// No count of the games written.
std::string summary(const std::string& input, int games, int changes) {
  // The number of changes counts replaced tag lines only. Results turned into "*" in the movetext
  // do not add to it, which is why the token-splitting case rewrites lines in all five games and
  // still expects 0.
  return e2e::gamesIn(input, games) +
         say("\nNumber of changes to default is " + std::to_string(changes)) +
         e2e::finished("outH.pgn");
}

// Expected whenever the argument count is not exactly two; the check comes before anything else
// the tool does.
const std::string kBanner = say("\nheaderBlank.exe 1.12") +
                            say("\nsyntax: headerBlank filename.pgn tag_name") +
                            say("\noutput: outH.pgn");
// Has to win over the FEN refusal: the case with "OUTH.pgn" and "FEN" meets both conditions and
// expects this text. It also shows that letter case is ignored in the file name.
const std::string kClash = say("\nInput filename conflicts with an output filename.");

// Date-like and other tags in the preamble, the tag section and after the
// movetext.
const std::string kPreamble = crlf({"[Date \"1999.01.01\"]"});
// A line matches only if its first token is exactly the bracket and the tag name. For Date that
// takes the line with "extra" behind it, the bare "[Date" and the already blank one after the
// movetext, but not the glued, small-letter, EventDate or UTCDate lines. The tags used with
// withLine occur once each, hence their count of 1.
const std::string kTagsOut =
    crlf({"[Event \"a\"]", "[Date \"2001.02.03\"] extra", "[EventDate \"2001.02.01\"]",
          "[UTCDate \"2001.02.03\"]", "[Date\"2001\"]", "[date \"2001\"]", "[Date", "", "1. e4 1-0",
          "[Date \"????.??.??\"]", "", "[Event \"b\"]", "[Time \"12:00:00\"]",
          "[UTCTime \"11:00:00\"]", "[SetUp \"1\"]", "[Round \"3\"]", "", "*"});
// The preamble is never written, yet its Date line is blanked as it is read and counted: 1 there
// and 3 in the games give the 4 changes of the Date case.
const std::string kTags = kPreamble + kTagsOut;

// The games of kTags with one line blanked.
std::string withLine(std::string_view line, std::string_view blankedLine) {
  // The line breaks on both sides make the search match a whole line, so the text's very first
  // line cannot be named. A line that is not there makes replace throw std::out_of_range instead
  // of quietly giving the text back unchanged.
  std::string text = kTagsOut;
  const std::string from = "\r\n" + std::string(line) + "\r\n";
  text.replace(text.find(from), from.size(), "\r\n" + std::string(blankedLine) + "\r\n");
  return text;
}

// Each game ends differently. The first has a result inside a comment, the second has two movetext
// lines and trailing empty ones, the third ends in a tag line after its movetext, the fourth is an
// Event line alone, and the last already holds a "*". Four Result tags in five games give the 4
// changes.
const std::string kResults = crlf({"[Event \"a\"]",
                                   "[Result \"1-0\"]",
                                   "",
                                   "1. e4  e5 {a 0-1 comment} 1-0",
                                   "",
                                   "[Event \"b\"]",
                                   "[Result \"0-1\"]",
                                   "",
                                   "1. d4 {0-1} 0-1}",
                                   "1/2-1/2 0-1",
                                   "",
                                   "",
                                   "[Event \"c\"]",
                                   "",
                                   "1. c4 1-0",
                                   "[Result \"1-0\"]",
                                   "",
                                   "[Event \"d\"]",
                                   "[Event \"e\"]",
                                   "[Result \"1/2-1/2\"]",
                                   "",
                                   "1. Nf3 *  1/2-1/2"});
// A rebuilt line has single blanks and one blank at its end: "1/2-1/2 0-1" becomes "* * ". Only
// the last non-empty line is rebuilt, so "1. d4 {0-1} 0-1}" stays, and "1. c4 1-0" stays because a
// tag line follows it.
const std::string kResultsBlanked = crlf({"[Event \"a\"]",
                                          "[Result \"*\"]",
                                          "",
                                          "1. e4 e5 {a * comment} * ",
                                          "",
                                          "[Event \"b\"]",
                                          "[Result \"*\"]",
                                          "",
                                          "1. d4 {0-1} 0-1}",
                                          "* * ",
                                          "",
                                          "",
                                          "[Event \"c\"]",
                                          "",
                                          "1. c4 1-0",
                                          "[Result \"*\"]",
                                          "",
                                          "[Event \"d\"]",
                                          "[Event \"e\"]",
                                          "[Result \"*\"]",
                                          "",
                                          "1. Nf3 * * "});

// The null value follows the typed name, letter case included: a name ending in Date gets the date
// form, Time its own, and UTCTime just "?". Small-letter "result" therefore gets "?" and leaves
// the movetext alone, and "fen" is not refused. Event is blanked when its game is written, so the
// preamble does not count. In the token case "0-1)" and "-1-0" stay because only a whole token can
// be a result. A missing input still leaves an empty outH.pgn, since the output is created first.
const Case kCases[] = {
    {"Date blanks its tag wherever it stands",
     {"in.pgn", "Date"},
     {{"in.pgn", kTags}},
     summary("in.pgn", 2, 4),
     0,
     {{"outH.pgn", crlf({"[Event \"a\"]", "[Date \"????.??.??\"]", "[EventDate \"2001.02.01\"]",
                         "[UTCDate \"2001.02.03\"]", "[Date\"2001\"]", "[date \"2001\"]",
                         "[Date \"????.??.??\"]", "", "1. e4 1-0", "[Date \"????.??.??\"]", "",
                         "[Event \"b\"]", "[Time \"12:00:00\"]", "[UTCTime \"11:00:00\"]",
                         "[SetUp \"1\"]", "[Round \"3\"]", "", "*"})}}},
    {"EventDate gets the date null value",
     {"in.pgn", "EventDate"},
     {{"in.pgn", kTags}},
     summary("in.pgn", 2, 1),
     0,
     {{"outH.pgn", withLine("[EventDate \"2001.02.01\"]", "[EventDate \"????.??.??\"]")}}},
    {"UTCDate gets the date null value",
     {"in.pgn", "UTCDate"},
     {{"in.pgn", kTags}},
     summary("in.pgn", 2, 1),
     0,
     {{"outH.pgn", withLine("[UTCDate \"2001.02.03\"]", "[UTCDate \"????.??.??\"]")}}},
    {"Time gets its own null value",
     {"in.pgn", "Time"},
     {{"in.pgn", kTags}},
     summary("in.pgn", 2, 1),
     0,
     {{"outH.pgn", withLine("[Time \"12:00:00\"]", "[Time \"??:??:??\"]")}}},
    {"UTCTime gets the common null value",
     {"in.pgn", "UTCTime"},
     {{"in.pgn", kTags}},
     summary("in.pgn", 2, 1),
     0,
     {{"outH.pgn", withLine("[UTCTime \"11:00:00\"]", "[UTCTime \"?\"]")}}},
    {"SetUp gets 0",
     {"in.pgn", "SetUp"},
     {{"in.pgn", kTags}},
     summary("in.pgn", 2, 1),
     0,
     {{"outH.pgn", withLine("[SetUp \"1\"]", "[SetUp \"0\"]")}}},
    {"Round gets ?",
     {"in.pgn", "Round"},
     {{"in.pgn", kTags}},
     summary("in.pgn", 2, 1),
     0,
     {{"outH.pgn", withLine("[Round \"3\"]", "[Round \"?\"]")}}},
    {"a tag no game has changes nothing",
     {"in.pgn", "Annotator"},
     {{"in.pgn", kTags}},
     summary("in.pgn", 2, 0),
     0,
     {{"outH.pgn", kTagsOut}}},
    {"Result blanks the tag and the results of the last movetext line",
     {"in.pgn", "Result"},
     {{"in.pgn", kResults}},
     summary("in.pgn", 5, 4),
     0,
     {{"outH.pgn", kResultsBlanked}}},
    {"the rebuild takes every separator run, a leading one too, and only whole results",
     {"in.pgn", "Result"},
     {{"in.pgn",
       crlf({"[Event \"a\"]", "", "1. O-O-O 1-0 e4 0-1) -1-0 1/2-1/2", "[Event \"b\"]", "",
             "123456789012345  1-0", "[Event \"c\"]", "", "12345678901234\t1/2-1/2 x",
             "[Event \"d\"]", "",
             "\xEF\xBB\xBF 1-0 \x0B"
             "1-0 0-1\x0B *",
             "[Event \"e\"]", "", "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 1-0 1-0"})}},
     summary("in.pgn", 5, 0),
     0,
     {{"outH.pgn",
       crlf({"[Event \"a\"]", "", "1. O-O-O * e4 0-1) -1-0 * ", "[Event \"b\"]", "",
             "123456789012345 * ", "[Event \"c\"]", "", "12345678901234 * x ", "[Event \"d\"]", "",
             "* \x0B"
             "1-0 0-1\x0B * ",
             "[Event \"e\"]", "", "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 * * "})}}},
    {"result in small letters is an ordinary tag",
     {"in.pgn", "result"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[result \"1-0\"]", "", "1. e4 1-0"})}},
     summary("in.pgn", 1, 1),
     0,
     {{"outH.pgn", crlf({"[Event \"a\"]", "[result \"?\"]", "", "1. e4 1-0"})}}},
    {"Event blanks the first line of every game written",
     {"in.pgn", "Event"},
     {{"in.pgn", crlf({"[Event\"pre\"]", "[Event \"a\"]", "[Site \"s\"]", "", "1. e4",
                       "[Event \"b\"] [x]", "[Event\"c\"]"})}},
     summary("in.pgn", 2, 2),
     0,
     {{"outH.pgn",
       crlf({"[Event \"?\"]", "[Site \"s\"]", "", "1. e4", "[Event \"?\"]", "[Event\"c\"]"})}}},
    {"FEN in other letter case blanks only that spelling",
     {"in.pgn", "fen"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[FEN \"8/8/8/8/8/8/8/K1k5 w - - 0 1\"]", "[fen \"x\"]"})}},
     summary("in.pgn", 1, 1),
     0,
     {{"outH.pgn",
       crlf({"[Event \"a\"]", "[FEN \"8/8/8/8/8/8/8/K1k5 w - - 0 1\"]", "[fen \"?\"]"})}}},
    {"FEN values cannot be changed",
     {"in.pgn", "FEN"},
     {{"in.pgn", kTags}},
     say("\n\"FEN\" values cannot be changed."),
     1,
     {}},
    {"the clash test comes before the FEN check", {"OUTH.pgn", "FEN"}, {}, kClash, 1, {}},
    {"empty input",
     {"in.pgn", "Result"},
     {{"in.pgn", ""}},
     summary("in.pgn", 0, 0),
     0,
     {{"outH.pgn", ""}}},
    {"a missing input leaves the output empty",
     {"none.pgn", "Date"},
     {},
     say("File not found!"),
     1,
     {{"outH.pgn", ""}}},
    {"one argument: usage banner", {"in.pgn"}, {}, kBanner, 1, {}},
    {"three arguments: usage banner", {"in.pgn", "Date", "x"}, {}, kBanner, 1, {}},
};

}  // namespace

E2E_CASES(headerBlank, kCases);
