/*
 * Checks ratingDrop from its command line: a case gives the arguments and input files, then the
 * expected message, exit status and output files. The last number given to summary counts removed
 * Elo lines, those of the preamble included, even though no preamble line reaches out5.pgn.
 */
#include "e2e.h"
#include "e2e_copy.h"
#include "e2e_texts.h"
#include "frame_cases.h"

using namespace std::string_literals;
using namespace e2e;
using e2e::frameCases::kGame;
using e2e::frameCases::kGameOut;
using e2e::frameCases::summary;

namespace {

// The version, syntax and output texts repeat those of the tool's own banner, so a change there
// has to be made here too. The empty list stands for no example line.
const std::string kBanner =
    e2e::banner("ratingDrop.exe 1.21", "ratingDrop filename.pgn", {}, "out5.pgn");
const std::string kClash = e2e::clashMessage();

using e2e::gameOfLines;

const Case kCases[] = {
    {"drops both Elo tags and keeps the rest",
     {"in.pgn"},
     {{"in.pgn", kGame}},
     summary("in.pgn", 1, 1, 2),
     0,
     {{"out5.pgn", kGameOut}}},
    {"two games",
     {"in.pgn"},
     {{"in.pgn", kGame + kGame}},
     summary("in.pgn", 2, 2, 4),
     0,
     {{"out5.pgn", kGameOut + kGameOut}}},
    {"only the exact keys are dropped, whatever the value",
     {"in.pgn"},
     {{"in.pgn",
       crlf({"[Event \"a\"]", "[WhiteElo\"2400\"]", "[whiteelo \"1\"]", "[WhiteElo",
             "[BlackElo\t\"5\"]", "[BlackElo\v\"5\"]", "[WhiteEloX \"1\"]", "WhiteElo \"1\""})}},
     summary("in.pgn", 1, 1, 2),
     0,
     {{"out5.pgn", crlf({"[Event \"a\"]", "[WhiteElo\"2400\"]", "[whiteelo \"1\"]",
                         "[BlackElo\v\"5\"]", "[WhiteEloX \"1\"]", "WhiteElo \"1\""})}}},
    {"preamble is counted but never written",
     {"in.pgn"},
     {{"in.pgn", crlf({"some notes", "[WhiteElo \"1\"]", "[Site \"x\"]", ""}) + kGame}},
     summary("in.pgn", 1, 1, 3),
     0,
     {{"out5.pgn", kGameOut}}},
    {"empty input",
     {"in.pgn"},
     {{"in.pgn", ""}},
     summary("in.pgn", 0, 0, 0),
     0,
     {{"out5.pgn", ""}}},
    {"input without any Event line",
     {"in.pgn"},
     {{"in.pgn", crlf({"[White \"x\"]", "[BlackElo \"1\"]", "1. e4"})}},
     summary("in.pgn", 0, 0, 1),
     0,
     {{"out5.pgn", ""}}},
    {"dropped lines need a free slot when they are read",
     {"in.pgn"},
     {{"in.pgn", gameOfLines(2000) + "[WhiteElo \"1\"]\r\n"}},
     e2e::report("Array Index Out of Bounds error!", 2001, "[WhiteElo \"1\"]"),
     1,
     {{"out5.pgn", ""}}},
    {"1999 kept lines and any number of Elo lines fit",
     {"in.pgn"},
     {{"in.pgn", gameOfLines(1999) + repeat("[BlackElo \"1\"]", 3000) + gameOfLines(1)}},
     summary("in.pgn", 2, 2, 3000),
     0,
     {{"out5.pgn", gameOfLines(1999) + gameOfLines(1)}}},
    {"no argument: usage banner, no file", {}, {}, kBanner, 1, {}},
    {"two arguments: usage banner, no file", {"in.pgn", "x"}, {{"in.pgn", kGame}}, kBanner, 1, {}},
};

}  // namespace

E2E_CASES(ratingDrop, kCases);
