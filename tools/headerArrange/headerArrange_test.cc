/*
 * Runs headerArrange on small PGN inputs and compares what it says, its exit code and its output
 * files with fixed expectations. Each row of the case table gives the arguments, the input files
 * and those three results; the constants and helpers above it build the longer texts. The rows go
 * from the order of the tags, through the lines that are left out or end the run, to the limits on
 * tags and lines per game, and end with refused or missing input.
 */
#include "e2e.h"
#include "e2e_copy.h"

using namespace e2e;

namespace {

// Expected whenever the argument count is not exactly one. That check comes before the clash test
// and before out3.pgn is created, so the banner cases list no output file.
const std::string kBanner = say("\nheaderArrange.exe 1.45") +
                            say("\nsyntax: headerArrange filename.pgn") + say("\noutput: out3.pgn");
// The case that expects this passes "out3.PGN", so the comparison with the output's name must
// ignore letter case. The refusal comes before any output is created.
const std::string kClash = say("\nInput filename conflicts with an output filename.");

// The text of a run that ends on a bad line: the message, the line's number and the line itself.
// Numbers count from 1 over the whole input, not per game: an Event line and 21 Remark lines put
// the 21st Remark at 22.
std::string report(std::string_view message, int lineNumber, std::string_view line) {
  return say(message) + say("input line number " + std::to_string(lineNumber)) + say(line);
}

// The Site "pre" line stands before the first Event line and is dropped as preamble; the Site
// "after" line stands behind the blank line, so it is no longer part of the tag section. PlyCount,
// second in the game, takes the last place of all, which makes the Annotator line after it the
// first one out of order and turns the held lines into copies.
const std::string kShuffled = crlf({"[Site \"pre\"]",
                                    "[Event \"a\"]",
                                    "[PlyCount \"2\"]",
                                    "[Annotator \"x\"]",
                                    "[FEN \"8/8/8/8/8/8/8/K1k5 w - - 0 1\"]",
                                    "[SetUp \"1\"]",
                                    "[ECO \"A00\"]",
                                    "[BlackElo \"2300\"]",
                                    "[WhiteElo \"2400\"]",
                                    "[Result \"1-0\"]",
                                    "[Opening \"o\"]",
                                    "[Black \"B\"]",
                                    "[White \"W\"]",
                                    "[Round \"1\"]",
                                    "[Date \"2001.01.01\"]",
                                    "[Site \"s\"]",
                                    "",
                                    "1. e4 1-0",
                                    "[Site \"after\"]",
                                    ""});
// Site "s" is the value expected in the Site place: neither the preamble's line nor the one after
// the movetext may replace it. PlyCount comes behind even the unnamed tags, and everything from
// the blank line on keeps its input order.
const std::string kArranged =
    crlf({"[Event \"a\"]", "[Site \"s\"]", "[Date \"2001.01.01\"]", "[Round \"1\"]",
          "[White \"W\"]", "[Black \"B\"]", "[Result \"1-0\"]", "[WhiteElo \"2400\"]",
          "[BlackElo \"2300\"]", "[ECO \"A00\"]", "[SetUp \"1\"]",
          "[FEN \"8/8/8/8/8/8/8/K1k5 w - - 0 1\"]", "[Annotator \"x\"]", "[Opening \"o\"]",
          "[PlyCount \"2\"]", "", "1. e4 1-0", "[Site \"after\"]", ""});

// A game of the given number of other tag lines.
std::string otherTags(std::size_t n) {
  // Event is a named tag and takes none of the 20 slots for other tags, so n alone decides the
  // outcome: 20 fit, 21 fail. Two such games in a row also show that the slot count starts again
  // at zero for each game.
  return crlf({"[Event \"g\"]"}) + repeat("[Remark \"r\"]", n) + crlf({"", "*"});
}

const Case kCases[] = {
    {"puts the tag section in the standard order",
     {"in.pgn"},
     {{"in.pgn", kShuffled}},
     copySummary("in.pgn", 1, "out3.pgn", 1),
     0,
     {{"out3.pgn", kArranged}}},
    {"a later named tag wins, other tags all stay in input order",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[Remark \"1\"]", "[Round \"1\"]", "[Remark \"2\"]",
                       "[Round \"2\"]", "[Event\"b\"]", "[Round\"glued\"]", "[round \"3\"]"})}},
     copySummary("in.pgn", 1, "out3.pgn", 1),
     0,
     {{"out3.pgn", crlf({"[Event \"a\"]", "[Round \"2\"]", "[Remark \"1\"]", "[Remark \"2\"]",
                         "[Event\"b\"]", "[Round\"glued\"]", "[round \"3\"]"})}}},
    {"an Elo line without a value is left out, others are kept",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[WhiteElo \"2400\"]", "[WhiteElo \"\"]", "[BlackElo \"\"]",
                       "[WhiteElo x", "[BlackElo \"?\"]", "", "1. e4", "[Event \"b\"]",
                       "[BlackElo \"0\"]", "[WhiteElo \"\"]", "", "[WhiteElo"})}},
     copySummary("in.pgn", 2, "out3.pgn", 2),
     0,
     {{"out3.pgn", crlf({"[Event \"a\"]", "[WhiteElo \"2400\"]", "[BlackElo \"?\"]", "", "1. e4",
                         "[Event \"b\"]", "[BlackElo \"0\"]", "", "[WhiteElo"})}}},
    {"an Elo value token of one character is no value, whatever an earlier game held",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[BlackElo \"2300\"]", "", "*", "[Event \"b\"]",
                       "[WhiteElo x", "[BlackElo \"2200\"]", "[BlackElo ?", "", "*"})}},
     copySummary("in.pgn", 2, "out3.pgn", 2),
     0,
     {{"out3.pgn", crlf({"[Event \"a\"]", "[BlackElo \"2300\"]", "", "*", "[Event \"b\"]",
                         "[BlackElo \"2200\"]", "", "*"})}}},
    {"lines of the tag section that are no tag lines follow the tags",
     {"in.pgn"},
     {{"in.pgn",
       crlf({"[Event \"a\"]", "[Result \"1-0\"]", "1. e4 e5", "[Site \"s\"]", "2. d4 1-0", "",
             "{after}", "[Event \"b\"]", "[Black \"B\"]", "1. d4", "[White \"W\"]"})}},
     copySummary("in.pgn", 2, "out3.pgn", 2),
     0,
     {{"out3.pgn",
       crlf({"[Event \"a\"]", "[Site \"s\"]", "[Result \"1-0\"]", "1. e4 e5", "2. d4 1-0", "",
             "{after}", "[Event \"b\"]", "[White \"W\"]", "[Black \"B\"]", "1. d4"})}}},
    {"a line of blanks ends the tag section",
     {"in.pgn"},
     {{"in.pgn",
       crlf({"[Event \"a\"]", "[Site \"s\"]", " \t", "[Date \"d\"]", "[Annotator \"x\"]"})}},
     copySummary("in.pgn", 1, "out3.pgn", 1),
     0,
     {{"out3.pgn",
       crlf({"[Event \"a\"]", "[Site \"s\"]", "", "[Date \"d\"]", "[Annotator \"x\"]"})}}},
    {"twenty other tags fit in each game",
     {"in.pgn"},
     {{"in.pgn", otherTags(20) + otherTags(20)}},
     copySummary("in.pgn", 2, "out3.pgn", 2),
     0,
     {{"out3.pgn", otherTags(20) + otherTags(20)}}},
    {"a 21st other tag ends the run",
     {"in.pgn"},
     {{"in.pgn", otherTags(21)}},
     report("Array Index Out of Bounds error!", 22, "[Remark \"r\"]"),
     1,
     {{"out3.pgn", ""}}},
    {"an Elo key alone in the tag section ends the run",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[BlackElo", ""})}},
     report("No such element error!", 2, "[BlackElo"),
     1,
     {{"out3.pgn", ""}}},
    {"an Elo value token of two characters ends the run",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[WhiteElo \"\" ]", ""})}},
     report("String Index Out of Bounds error!", 2, "[WhiteElo \"\" ]"),
     1,
     {{"out3.pgn", ""}}},
    {"the arranged tags leave their slots to other lines: 2000 more fit",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[Date \"d\"]", "[Site \"s\"]", "[Site \"t\"]", ""}) +
                     repeat("e4", 1999)}},
     copySummary("in.pgn", 1, "out3.pgn", 1),
     0,
     {{"out3.pgn",
       crlf({"[Event \"a\"]", "[Site \"t\"]", "[Date \"d\"]", ""}) + repeat("e4", 1999)}}},
    {"a game of 2000 other lines has no room for the next game's first line",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[Date \"d\"]", "[Site \"s\"]", "[Site \"t\"]", ""}) +
                     repeat("e4", 1999) + crlf({"[Event \"b\"]"})}},
     report("Array Index Out of Bounds error!", 2005, "[Event \"b\"]"),
     1,
     {{"out3.pgn", ""}}},
    {"the tags of a full game are held after the buffer fills",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[Round \"1\"]"}) + repeat("1. e4", 1998) +
                     crlf({"[Site \"s\"]", "[Remark \"r\"]", "[Round \"2\"]", "", "*"})}},
     copySummary("in.pgn", 1, "out3.pgn", 1),
     0,
     {{"out3.pgn", crlf({"[Event \"a\"]", "[Site \"s\"]", "[Round \"2\"]", "[Remark \"r\"]"}) +
                       repeat("1. e4", 1998) + crlf({"", "*"})}}},
    {"the preamble is dropped unarranged",
     {"in.pgn"},
     {{"in.pgn", crlf({"[WhiteElo", "[Site \"s\"]", "[Event \"a\"]"})}},
     copySummary("in.pgn", 1, "out3.pgn", 1),
     0,
     {{"out3.pgn", crlf({"[Event \"a\"]"})}}},
    {"an input without games writes nothing",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Site \"s\"]", "1. e4"})}},
     copySummary("in.pgn", 0, "out3.pgn", 0),
     0,
     {{"out3.pgn", ""}}},
    {"the output's name is refused", {"out3.PGN"}, {}, kClash, 1, {}},
    {"a missing input leaves the output empty",
     {"none.pgn"},
     {},
     say("File not found!"),
     1,
     {{"out3.pgn", ""}}},
    {"no argument: usage banner", {}, {}, kBanner, 1, {}},
    {"two arguments: usage banner", {"in.pgn", "x"}, {}, kBanner, 1, {}},
};

}  // namespace

E2E_CASES(headerArrange, kCases);
