/*
 * Runs headerMake on small PGN texts with a side file and compares its messages, exit code and
 * out9.pgn with a table of expectations. The tool checks its arguments, creates out9.pgn, takes
 * one line from the side file and then copies, while HeaderMake::onLine removes lines with the new
 * key and puts the new line before the empty line that ends a tag section. How far a run gets
 * decides what a row expects: no file after an early refusal, an empty out9.pgn after a later one.
 */
#include "e2e.h"
#include "e2e_copy.h"
#include "e2e_texts.h"

using namespace e2e;

namespace {

// Expected unless there are exactly two arguments. The last line also names out3.pgn, but the
// clash tests go by kOutputs in main.cc, which holds out9.pgn alone.
const std::string kBanner =
    say("\nheaderMake.exe 1.10") + say("\nsyntax: headerMake newtag filename.pgn") +
    say("        headerArrange out9.pgn") + say("\nexample: headerMake newtag alpha.pgn") +
    say("         headerArrange out9.pgn") + say("\noutput: out9.pgn, out3.pgn");
// Two tests give this message: one for the input's name, in any letter case, and one for the side
// file, which also notices that out9.pgn is a link to it. The word "newtag" is checked before
// both.
const std::string kClash = say("\nInput filename conflicts with an output filename.");
// readNewTag gives this message for a side file without lines and for a first line that lacks the
// opening bracket or the closing quote and bracket. "[" has the first but not the second. The
// "[Event" key is tested before the line's shape and has its own message.
const std::string kNewtagError = say("\nError within \"newtag\".");

// The tool reads one line from the side file. The Event line behind it would be refused if it were
// read, so a run that succeeds shows that the rest is ignored.
const std::string kRound = crlf({"[Round \"5\"]", "[Event \"ignored\"]", "x"});

// Games with Round lines in the tag section, after it and in the preamble,
// near misses of the key, tags running into the movetext, and a game without
// an empty line.
const std::string kGames = crlf({"[Round \"0\"]",
                                 "",
                                 "[Event \"a\"]",
                                 "[Round \"1\"]",
                                 "[round \"x\"]",
                                 "[Rounds \"x\"]",
                                 "[Round\"glued\"]",
                                 "[Round \"2\"]",
                                 "",
                                 "1. e4 1-0",
                                 "[Round \"3\"]",
                                 "",
                                 "[Event \"b\"]",
                                 "[Site \"s\"]",
                                 "1. d4",
                                 "0-1",
                                 "",
                                 "",
                                 "[Event \"c\"]",
                                 "[Round \"1\"]",
                                 "1. c4 *",
                                 "[Event \"d\"]"});
// Game a also loses the Round line after its movetext, since matching lines are removed outside
// the section too. Game b has no empty line before its movetext, so the new line lands after
// "0-1"; its second empty line adds nothing because the section is closed by then. Games c and d
// hold no empty line and get no new line, though c still loses its old one.
const std::string kMade =
    crlf({"[Event \"a\"]", "[round \"x\"]", "[Rounds \"x\"]", "[Round\"glued\"]", "[Round \"5\"]",
          "", "1. e4 1-0", "", "[Event \"b\"]", "[Site \"s\"]", "1. d4", "0-1", "[Round \"5\"]", "",
          "", "[Event \"c\"]", "1. c4 *", "[Event \"d\"]"});

// A game of `n` lines, its "[Event" line included, and an empty line.
std::string gameAndEmptyLine(std::size_t n) { return e2e::gameOfLines(n) + crlf({""}); }

const Case kCases[] = {
    {"puts the new line at the end of each tag section",
     {"newtag", "in.pgn"},
     {{"newtag", kRound}, {"in.pgn", kGames}},
     copySummary("in.pgn", 4, "out9.pgn", 4),
     0,
     {{"out9.pgn", kMade}}},
    {"the word in any letter case opens the file as typed",
     {"NewTag", "in.pgn"},
     {{"NewTag", crlf({"[Site \"x\"]"})},
      {"newtag", kRound},
      {"in.pgn", crlf({"[Event \"a\"]", "", "*"})}},
     copySummary("in.pgn", 1, "out9.pgn", 1),
     0,
     {{"out9.pgn", crlf({"[Event \"a\"]", "[Site \"x\"]", "", "*"})}}},
    {"a new key glued to its value matches no line",
     {"newtag", "in.pgn"},
     {{"newtag", crlf({"[Round\"5\"]"})}, {"in.pgn", crlf({"[Event \"a\"]", "[Round \"1\"]", ""})}},
     copySummary("in.pgn", 1, "out9.pgn", 1),
     0,
     {{"out9.pgn", crlf({"[Event \"a\"]", "[Round \"1\"]", "[Round\"5\"]", ""})}}},
    {"the marker is cut from the new line",
     {"newtag", "in.pgn"},
     {{"newtag", " \xEF\xBB\xBF[Round \"5\"]\t\r\n"}, {"in.pgn", crlf({"[Event \"a\"]", ""})}},
     copySummary("in.pgn", 1, "out9.pgn", 1),
     0,
     {{"out9.pgn", crlf({"[Event \"a\"]", "[Round \"5\"]", ""})}}},
    {"a game that fills the buffer with the new line fits",
     {"newtag", "in.pgn"},
     {{"newtag", kRound}, {"in.pgn", gameAndEmptyLine(1997) + gameAndEmptyLine(1)}},
     copySummary("in.pgn", 2, "out9.pgn", 2),
     0,
     {{"out9.pgn", crlf({"[Event \"g\"]"}) + e2e::repeat("e4", 1996) +
                       crlf({"[Round \"5\"]", "", "[Event \"g\"]", "[Round \"5\"]", ""})}}},
    {"the inserted empty line needs a slot of its own",
     {"newtag", "in.pgn"},
     {{"newtag", kRound}, {"in.pgn", gameAndEmptyLine(1999)}},
     say("Array Index Out of Bounds error!") + say("input line number 2000") + say(""),
     1,
     {{"out9.pgn", ""}}},
    {"an Event line in newtag is refused",
     {"newtag", "in.pgn"},
     {{"newtag", crlf({"[Event \"x\"]"})}, {"in.pgn", kGames}},
     say("\n\"Event\" tags are not processed."),
     1,
     {{"out9.pgn", ""}}},
    {"an empty first line is refused",
     {"newtag", "in.pgn"},
     {{"newtag", crlf({" ", "[Round \"5\"]"})}, {"in.pgn", kGames}},
     kNewtagError,
     1,
     {{"out9.pgn", ""}}},
    {"a newtag file without any line is refused",
     {"newtag", "in.pgn"},
     {{"newtag", ""}, {"in.pgn", kGames}},
     kNewtagError,
     1,
     {{"out9.pgn", ""}}},
    {"a line of one character is refused",
     {"newtag", "in.pgn"},
     {{"newtag", crlf({"["})}, {"in.pgn", kGames}},
     kNewtagError,
     1,
     {{"out9.pgn", ""}}},
    {"a line without its opening bracket is refused",
     {"newtag", "in.pgn"},
     {{"newtag", crlf({"Round \"5\"]"})}, {"in.pgn", kGames}},
     kNewtagError,
     1,
     {{"out9.pgn", ""}}},
    {"a line not ending in a quote and a bracket is refused",
     {"newtag", "in.pgn"},
     {{"newtag", crlf({"[Round \"5\" ]"})}, {"in.pgn", kGames}},
     kNewtagError,
     1,
     {{"out9.pgn", ""}}},
    {"a blank behind the marker is not trimmed and is refused",
     {"newtag", "in.pgn"},
     {{"newtag", "\xEF\xBB\xBF [Round \"5\"]"}, {"in.pgn", kGames}},
     kNewtagError,
     1,
     {{"out9.pgn", ""}}},
    {"a missing side file",
     {"newtag", "in.pgn"},
     {{"in.pgn", kGames}},
     say("File not found!"),
     1,
     {{"out9.pgn", ""}}},
    {"a missing input",
     {"newtag", "none.pgn"},
     {{"newtag", kRound}},
     say("File not found!"),
     1,
     {{"out9.pgn", ""}}},
    {"another first word", {"newtags", "in.pgn"}, {}, say("\n\"newtag\" missing"), 1, {}},
    {"the word is checked before the clash",
     {"tags", "out9.pgn"},
     {},
     say("\n\"newtag\" missing"),
     1,
     {}},
    {"the output's name is refused", {"NEWTAG", "OUT9.pgn"}, {{"NEWTAG", kRound}}, kClash, 1, {}},
    {"out3.pgn is not an output of this tool",
     {"newtag", "out3.pgn"},
     {{"newtag", kRound}, {"out3.pgn", crlf({"[Event \"a\"]", ""})}},
     copySummary("out3.pgn", 1, "out9.pgn", 1),
     0,
     {{"out9.pgn", crlf({"[Event \"a\"]", "[Round \"5\"]", ""})}}},
    // Creating out9.pgn would empty the side file before it is read.
    {"the side file linked as the output is refused before anything is created",
     {"newtag", "in.pgn"},
     {{"newtag", kRound}, {"in.pgn", kGames}, e2e::symlink("out9.pgn", "newtag")},
     kClash,
     1,
     {}},
    {"one argument: usage banner", {"newtag"}, {}, kBanner, 1, {}},
    {"three arguments: usage banner", {"newtag", "in.pgn", "x"}, {}, kBanner, 1, {}},
};

}  // namespace

E2E_CASES(headerMake, kCases);
