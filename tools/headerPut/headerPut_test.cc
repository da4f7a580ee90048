/*
 * Runs headerPut on small PGN texts with a list of values and compares its messages, exit code and
 * out1.pgn with a table of expectations. The tool reads both files twice: the first pass counts
 * games and values, and the copy then gives the next value, while any are left, to a line whose
 * first token is the tag key. Expected text is therefore a warning, if the counts differ, followed
 * by the summary or a failure report.
 */
#include "e2e.h"
#include "e2e_copy.h"
#include "e2e_texts.h"

using namespace e2e;

namespace {

// Expected unless there are exactly three arguments. The helper takes the syntax and example
// without their lead words, which the Banner in main.cc spells out.
const std::string kBanner =
    e2e::banner("headerPut.exe 1.04", "headerPut filename.pgn tag_type tagdata",
                {"headerPut alpha.pgn Event tagdata"}, "out1.pgn");
// The input's name is tested before the side-file word, so "OUT1.pgn" with the word "values" gives
// this message. The side file is tested after the word, and a link in either direction between it
// and out1.pgn is refused.
const std::string kClash = e2e::clashMessage();
// Reports a wrong third argument, not an absent file: the row that expects it does have a file
// "tags". A right word without its file gives "File not found!" instead.
const std::string kMissing = say("\n\"tagdata\" missing");

// `games` comes from the counting pass and `written` from the copy. They differ in one row, 2
// against 4: a vertical tab, or a blank before the marker, hides "[Event" from the first pass,
// while the copy trims the line and sees it.
std::string summary(int games, int written, int inserted, const std::string& input = "in.pgn") {
  return e2e::copySummary(input, games, "out1.pgn", written,
                          say("\nNumber of tags inserted is " + std::to_string(inserted)));
}

// Printed before the copy starts. `values` is the number of lines in tagdata, blank ones included,
// and is given in full even above the limit, as with 500001.
std::string warning(int games, int values) {
  return say("\nWarning: # games is not equal to # tag values") +
         say("number of games = " + std::to_string(games)) +
         say("number of tag values = " + std::to_string(values));
}

// Both parameters are whole tag lines, so input and expected output can differ in these alone. The
// closing empty line separates games that are joined with +.
std::string game(std::string_view event, std::string_view round) {
  return crlf({event, "[Site \"s\"]", round, "", "1. e4 1-0", ""});
}

const std::string kGames =
    game("[Event \"a\"]", "[Round \"?\"]") + game("[Event \"b\"]", "[Round \"?\"]");
// One value for each game of kGames, so no warning is printed. The rows about the counting pass
// use it without any Round line, so they insert 0.
const std::string kRounds = crlf({"1", "2"});
// Values are matched by position. Three values give this same result, because the copy never asks
// for the third.
const std::string kPut =
    game("[Event \"a\"]", "[Round \"1\"]") + game("[Event \"b\"]", "[Round \"2\"]");

// The second argument becomes the key "[Round"; an empty one would make it "[", the first token of
// "[ Round". The third is both the checked word and the path opened, so "TagData" needs a file of
// that spelling.
const std::vector<std::string> kArgs{"in.pgn", "Round", "tagdata"};

// Values go by line, not by game: the Round line in the preamble uses up 1 although the preamble
// is not written, so game b gets 2, 3 and 4 and game c gets 5. In the marker row trimming stops at
// the marker, and cutting it afterwards leaves "  first" with its two blanks. With 500001 values
// the failure shows line number 0, as that check runs before the copy reads a line. The long game
// fails at its 2001st line: one Event line, 1999 of movetext, then the Round line.
const Case kCases[] = {
    {"gives each tag line the next value",
     kArgs,
     {{"in.pgn", kGames}, {"tagdata", kRounds}},
     summary(2, 2, 2),
     0,
     {{"out1.pgn", kPut}}},
    {"unequal counts warn and the run goes on; values left over are not used",
     kArgs,
     {{"in.pgn", kGames}, {"tagdata", crlf({"1", "2", "3"})}},
     warning(2, 3) + summary(2, 2, 2),
     0,
     {{"out1.pgn", kPut}}},
    {"once every value is used a tag line stays as read and is not counted",
     kArgs,
     {{"in.pgn", kGames}, {"tagdata", "only"}},
     warning(2, 1) + summary(2, 2, 1),
     0,
     {{"out1.pgn",
       game("[Event \"a\"]", "[Round \"only\"]") + game("[Event \"b\"]", "[Round \"?\"]")}}},
    {"values go to the tag lines in file order, whatever game they stand in",
     kArgs,
     {{"in.pgn", crlf({"notes", "[Round \"p\"]"}) +
                     crlf({"[Event \"a\"]", "[Site \"s\"]", "", "1. e4 1-0", ""}) +
                     crlf({"[Event \"b\"]", "[Round \"x\"]", "[Round \"y\"]", "", "1. e4",
                           "[Round \"late\"]"}) +
                     crlf({"[Event \"c\"]", "[Round \"z\"]"})},
      {"tagdata", crlf({"1", "2", "3", "4", "5"})}},
     warning(3, 5) + summary(3, 3, 5),
     0,
     {{"out1.pgn",
       crlf({"[Event \"a\"]", "[Site \"s\"]", "", "1. e4 1-0", ""}) +
           crlf({"[Event \"b\"]", "[Round \"2\"]", "[Round \"3\"]", "", "1. e4", "[Round \"4\"]"}) +
           crlf({"[Event \"c\"]", "[Round \"5\"]"})}}},
    {"the tag name Event gives each game its value line first",
     {"in.pgn", "Event", "tagdata"},
     {{"in.pgn", kGames}, {"tagdata", crlf({"A", "B"})}},
     summary(2, 2, 2),
     0,
     {{"out1.pgn",
       game("[Event \"A\"]", "[Round \"?\"]") + game("[Event \"B\"]", "[Round \"?\"]")}}},
    {"with the tag name Event, once the values are used an event line stays and starts its game",
     {"in.pgn", "Event", "tagdata"},
     {{"in.pgn", kGames + game("[Event \"c\"]", "[Round \"?\"]")}, {"tagdata", "A"}},
     warning(3, 1) + summary(3, 3, 1),
     0,
     {{"out1.pgn", game("[Event \"A\"]", "[Round \"?\"]") + game("[Event \"b\"]", "[Round \"?\"]") +
                       game("[Event \"c\"]", "[Round \"?\"]")}}},
    {"values are trimmed, lose a utf-8 marker, and may be empty or hold quotes",
     kArgs,
     {{"in.pgn", kGames + game("[Event \"c\"]", "[Round \"?\"]")},
      {"tagdata", "\xEF\xBB\xBF  first \r\n\t\r\nsay \"hi\""}},
     summary(3, 3, 3),
     0,
     {{"out1.pgn", game("[Event \"a\"]", "[Round \"  first\"]") +
                       game("[Event \"b\"]", "[Round \"\"]") +
                       game("[Event \"c\"]", "[Round \"say \"hi\"\"]")}}},
    {"the tag name is compared exactly and as a whole first token",
     kArgs,
     {{"in.pgn", crlf({"[Event \"a\"]", "[round \"?\"]", "[Round\"?\"]", "[Rounds \"?\"]",
                       "Round \"?\"", "[Round\t\"?\"]"})},
      {"tagdata", "1"}},
     summary(1, 1, 1),
     0,
     {{"out1.pgn", crlf({"[Event \"a\"]", "[round \"?\"]", "[Round\"?\"]", "[Rounds \"?\"]",
                         "Round \"?\"", "[Round \"1\"]"})}}},
    {"the counting pass reads lines untrimmed, the copy trims them",
     kArgs,
     {{"in.pgn",
       "\v[Event \"a\"]\r\n \xEF\xBB\xBF[Event \"b\"]\r\n"
       "\xEF\xBB\xBF[Event \"c\"]\r\n  [Event \"d\"]\r\n"},
      {"tagdata", kRounds}},
     summary(2, 4, 0),
     0,
     {{"out1.pgn", crlf({"[Event \"a\"]", "[Event \"b\"]", "[Event \"c\"]", "[Event \"d\"]"})}}},
    {"the counting pass takes the whole first token after any separators",
     kArgs,
     {{"in.pgn",
       "\f\t[Event\r\n[Event\v \"a\"]\r\n[Events\r\n\xEF\xBB\xBF\t[Event x\r\n"
       "[Even\r\n[Event\t\"b\"]\r\n[Event"},
      {"tagdata", kRounds}},
     warning(4, 2) + summary(4, 4, 0),
     0,
     {{"out1.pgn", crlf({"[Event", "[Event\v \"a\"]", "[Events", "\t[Event x", "[Even",
                         "[Event\t\"b\"]", "[Event"})}}},
    {"an empty tag name makes the key a lone bracket",
     {"in.pgn", "", "tagdata"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[ Round \"?\"]", "["})}, {"tagdata", crlf({"1", "2"})}},
     warning(1, 2) + summary(1, 1, 2),
     0,
     {{"out1.pgn", crlf({"[Event \"a\"]", "[ \"1\"]", "[ \"2\"]"})}}},
    {"the games line names the input as typed",
     {"./in.pgn", "Round", "tagdata"},
     {{"in.pgn", kGames}, {"tagdata", kRounds}},
     summary(2, 2, 2, "./in.pgn"),
     0,
     {{"out1.pgn", kPut}}},
    {"an empty input and an empty side file",
     kArgs,
     {{"in.pgn", ""}, {"tagdata", ""}},
     summary(0, 0, 0),
     0,
     {{"out1.pgn", ""}}},
    {"500000 values fit",
     kArgs,
     {{"in.pgn", kGames}, {"tagdata", e2e::repeat("v", 500000)}},
     warning(2, 500000) + summary(2, 2, 2),
     0,
     {{"out1.pgn",
       game("[Event \"a\"]", "[Round \"v\"]") + game("[Event \"b\"]", "[Round \"v\"]")}}},
    {"a side file of 500001 lines overflows before the copy",
     kArgs,
     {{"in.pgn", kGames}, {"tagdata", e2e::repeat("v", 500001)}},
     warning(2, 500001) + e2e::report("Array Index Out of Bounds error!", 0, ""),
     1,
     {{"out1.pgn", ""}}},
    {"a game longer than the game buffer, reported with the trimmed line",
     kArgs,
     {{"in.pgn", "[Event \"a\"]\r\n" + e2e::repeat("e4", 1999) + "  [Round \"?\"]\t\r\n"},
      {"tagdata", "1"}},
     e2e::report("Array Index Out of Bounds error!", 2001, "[Round \"?\"]"),
     1,
     {{"out1.pgn", ""}}},
    {"no argument: usage banner, no file", {}, {}, kBanner, 1, {}},
    {"two arguments: usage banner", {"in.pgn", "Round"}, {{"in.pgn", kGames}}, kBanner, 1, {}},
    {"four arguments: usage banner",
     {"in.pgn", "Round", "tagdata", "x"},
     {{"in.pgn", kGames}, {"tagdata", kRounds}},
     kBanner,
     1,
     {}},
    {"the clash test comes before the side-file word",
     {"OUT1.pgn", "Round", "values"},
     {{"OUT1.pgn", kGames}},
     kClash,
     1,
     {}},
    {"the output through a path is refused", {"./out1.PGN", "Round", "tagdata"}, {}, kClash, 1, {}},
    {"another side-file word is missing",
     {"in.pgn", "Round", "tags"},
     {{"in.pgn", kGames}, {"tags", kRounds}},
     kMissing,
     1,
     {}},
    {"the word in any letter case is opened as typed",
     {"in.pgn", "Round", "TagData"},
     {{"in.pgn", kGames}, {"TagData", kRounds}},
     summary(2, 2, 2),
     0,
     {{"out1.pgn", kPut}}},
    {"a missing side file is found after the counting pass",
     kArgs,
     {{"in.pgn", kGames}},
     say("File not found!"),
     1,
     {{"out1.pgn", ""}}},
    {"a missing PGN file",
     kArgs,
     {{"tagdata", kRounds}},
     say("File not found!"),
     1,
     {{"out1.pgn", ""}}},
    // Creating out1.pgn would empty a side file that is the output.
    {"a side file linked as the output is refused before anything is created",
     kArgs,
     {{"in.pgn", kGames}, {"tagdata", kRounds}, e2e::symlink("out1.pgn", "tagdata")},
     kClash,
     1,
     {}},
    {"so is a side file that is a link to the output",
     {"in.pgn", "Round", "TAGDATA"},
     {{"in.pgn", kGames}, {"out1.pgn", "keep"}, e2e::symlink("TAGDATA", "out1.pgn")},
     kClash,
     1,
     {}},
    // Both files are read twice: a pipe would give its lines to the first
    // pass alone, and a FIFO would wait at the second open.
    {"an input that is no regular file is refused",
     {"/dev/stdin", "Round", "tagdata"},
     {{"tagdata", kRounds}},
     say("File not found!"),
     1,
     {{"out1.pgn", ""}},
     true},
    {"a side file that is a FIFO is refused",
     kArgs,
     {{"in.pgn", kGames}, e2e::fifo("tagdata")},
     say("File not found!"),
     1,
     {{"out1.pgn", ""}},
     true},
};

}  // namespace

E2E_CASES(headerPut, kCases);
