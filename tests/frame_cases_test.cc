// The cases that test the frame, which every tool shares: line ends, the
// trim and the utf-8 marker, game starts, the slot limits of the game
// buffer, the clash test, missing and unreadable files, failed writes and
// bytes of every kind. They run through ratingDrop, the frame's plainest
// copying tool; a new tool's own table need not repeat them.
#include "e2e.h"
#include "e2e_copy.h"
#include "e2e_texts.h"
#include "frame_cases.h"

using namespace std::string_literals;
using namespace e2e;
using namespace e2e::frameCases;

namespace {


const std::string kClash = e2e::clashMessage();


const Case kCases[] = {
    {"mixed line ends and a last line without one",
     {"in.pgn"},
     {{"in.pgn", "[Event \"a\"]\n[Site \"s\"]\r[Date \"d\"]\r\n\r\r\n1. e4\n\r2. d4"}},
     summary("in.pgn", 1, 1, 0), 0,
     {{"out5.pgn", crlf({"[Event \"a\"]", "[Site \"s\"]", "[Date \"d\"]", "", "", "1. e4",
                         "", "2. d4"})}}},
    {"utf-8 marker is cut after the trim and not trimmed again",
     {"in.pgn"},
     {{"in.pgn", "  \xEF\xBB\xBF[Event \"a\"]\r\n\xEF\xBB\xBF\r\n\xEF\xBB\r\n\xEF\xBB\xBF \t1. e4\r\n"
                 "\xEF\xBB\xBF[WhiteElo \"1\"]\r\n"}},
     summary("in.pgn", 1, 1, 1), 0,
     {{"out5.pgn", crlf({"[Event \"a\"]", "", "\xEF\xBB", " \t1. e4"})}}},
    {"marker before a blank and an Event line still starts a game",
     {"in.pgn"},
     {{"in.pgn", "\xEF\xBB\xBF [Event \"a\"]\r\n1. e4\r\n"}},
     summary("in.pgn", 1, 1, 0), 0, {{"out5.pgn", crlf({" [Event \"a\"]", "1. e4"})}}},
    {"trim removes 0x00 to 0x20 at both ends, keeps 0x7F and 0xA0 and inner NULs",
     {"in.pgn"},
     {{"in.pgn", "\t [Event \"a\"] \x01\r\n\0\x1F" "e4\0e5\x7F\0 \r\n\xA0" "d4\xA0\r\n \t \r\n"s}},
     summary("in.pgn", 1, 1, 0), 0,
     {{"out5.pgn", "[Event \"a\"]\r\ne4\0e5\x7F\r\n\xA0" "d4\xA0\r\n\r\n"s}}},
    {"only an exact Event key starts a game; FF separates, VT does not",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[event \"b\"]", "[Event\"c\"]", "[ Event \"d\"]",
                       "[Event\v\"e\"]", "[Event\f\"f\"]", "1. e4"})}},
     summary("in.pgn", 2, 2, 0), 0,
     {{"out5.pgn", crlf({"[Event \"a\"]", "[event \"b\"]", "[Event\"c\"]", "[ Event \"d\"]",
                         "[Event\v\"e\"]", "[Event\f\"f\"]", "1. e4"})}}},
    {"blank lines after the last game are written",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "", "1. e4", "", "", " "})}},
     summary("in.pgn", 1, 1, 0), 0,
     {{"out5.pgn", crlf({"[Event \"a\"]", "", "1. e4", "", "", ""})}}},
    {"a game of 1999 lines followed by another fits",
     {"in.pgn"},
     {{"in.pgn", gameOfLines(1999) + gameOfLines(1)}},
     summary("in.pgn", 2, 2, 0), 0, {{"out5.pgn", gameOfLines(1999) + gameOfLines(1)}}},
    {"a game of 2000 lines followed by another overflows at the next Event line",
     {"in.pgn"},
     {{"in.pgn", gameOfLines(2000) + gameOfLines(1, "[Event \"next\"]")}},
     e2e::report("Array Index Out of Bounds error!", 2001, "[Event \"next\"]"),
     1, {{"out5.pgn", ""}}},
    {"a last game of 2000 lines fits", {"in.pgn"}, {{"in.pgn", gameOfLines(2000)}},
     summary("in.pgn", 1, 1, 0), 0, {{"out5.pgn", gameOfLines(2000)}}},
    {"a last game of 2001 lines overflows at its 2001st line",
     {"in.pgn"},
     {{"in.pgn", gameOfLines(2000) + "last\r\n"}},
     e2e::report("Array Index Out of Bounds error!", 2001, "last"), 1,
     {{"out5.pgn", ""}}},
    {"a preamble of 1999 lines fits, one of 2000 overflows",
     {"a.pgn"},
     {{"a.pgn", repeat("x", 1999) + gameOfLines(2)}, {"b.pgn", repeat("x", 2000) + gameOfLines(2)}},
     summary("a.pgn", 1, 1, 0), 0, {{"out5.pgn", gameOfLines(2)}}},
    {"a preamble of 2000 lines overflows",
     {"b.pgn"},
     {{"b.pgn", repeat("x", 2000) + gameOfLines(2)}},
     e2e::report("Array Index Out of Bounds error!", 2001, "[Event \"g\"]"),
     1, {{"out5.pgn", ""}}},
    {"the output's own name in any letter case is refused",
     {"OuT5.PGN"},
     {{"out5.pgn", "keep me"}, {"OuT5.PGN", "other"}},
     kClash, 1, {}},
    {"a path through the current folder is refused", {"./out5.pgn"},
     {{"out5.pgn", "keep me"}}, kClash, 1, {}},
    {"a path to the output in other letter case is refused", {"./OUT5.pgn"}, {}, kClash, 1, {}},
    {"an absolute path to the output is refused", {"{dir}/out5.pgn"}, {{"out5.pgn", "keep me"}},
     kClash, 1, {}},
    {"a path that comes back to the current folder is refused",
     {"sub/../out5.pgn"},
     {e2e::directory("sub"), {"out5.pgn", "keep me"}},
     kClash, 1, {}},
    {"a link to the output is refused",
     {"link.pgn"},
     {{"out5.pgn", kGame}, e2e::symlink("link.pgn", "out5.pgn")},
     kClash, 1, {}},
    // The path names no output when it is tested, but the output created
    // first takes descriptor 3.
    {"a descriptor path that turns out to be the output is refused",
     {"/dev/fd/3"},
     {{"in.pgn", kGame}},
     kClash, 1, {{"out5.pgn", ""}}},
    {"so is the process's own descriptor path",
     {"/proc/self/fd/3"},
     {{"in.pgn", kGame}},
     kClash, 1, {{"out5.pgn", ""}}},
    {"the output's name with a further ending or none is accepted",
     {"out5.pgn.bak"},
     {{"out5.pgn.bak", kGame}},
     summary("out5.pgn.bak", 1, 1, 2), 0, {{"out5.pgn", kGameOut}}},
    {"an output name in another folder is accepted",
     {"sub/out5.pgn"},
     {{"sub/out5.pgn", kGame}},
     summary("sub/out5.pgn", 1, 1, 2), 0, {{"out5.pgn", kGameOut}}},
    {"a missing input: the output is created, File not found!", {"none.pgn"}, {},
     say("File not found!"), 1, {{"out5.pgn", ""}}},
    {"a directory as input is not found",
     {"games"},
     {e2e::directory("games")},
     say("File not found!"), 1, {{"out5.pgn", ""}}},
    {"an output that cannot be created",
     {"in.pgn"},
     {{"in.pgn", kGame}, e2e::directory("out5.pgn")},
     say("File not found!"), 1, {}},
    {"a failed write is reported and fails the run",
     {"in.pgn"},
     {{"in.pgn", kGame}, e2e::symlink("out5.pgn", "/dev/full")},
     "", 1, {}, true},
    {"NUL, 0xFF and a line longer than a read block pass unchanged",
     {"in.pgn"},
     {{"in.pgn", "[Event \"\xFF\0\"]\r\n"s + std::string(3'000'000, 'x') + "\r\n\xFF\xFE\0\0z"s}},
     summary("in.pgn", 1, 1, 0), 0,
     {{"out5.pgn", "[Event \"\xFF\0\"]\r\n"s + std::string(3'000'000, 'x') + "\r\n\xFF\xFE\0\0z\r\n"s}}},
    {"a file without any line end is one line",
     {"in.pgn"},
     {{"in.pgn", "[Event \"a\"] 1. e4 e5 1-0"}},
     summary("in.pgn", 1, 1, 0), 0, {{"out5.pgn", "[Event \"a\"] 1. e4 e5 1-0\r\n"}}},
    {"the report shows the line with its NUL bytes",
     {"in.pgn"},
     {{"in.pgn", gameOfLines(2000) + "a\0b\r\n"s}},
     e2e::report("Array Index Out of Bounds error!", 2001, "a\0b"s), 1,
     {{"out5.pgn", ""}}},
};

}  // namespace

// The table fits ratingDrop alone, since its rows expect the output out5.pgn and summary() adds
// the line that counts removed Elo tags. The last number given to summary() follows from the
// input: 0 where no Elo tag occurs, 2 for kGame, whose WhiteElo and BlackElo lines are missing
// from kGameOut, and 1 in the marker row, where "[WhiteElo" is recognised only after the marker
// before it is cut. A row that changes its input therefore needs this count, the games read and
// written, and the expected bytes changed together. Error rows carry no summary at all, only the
// report or the message.
E2E_FRAME_CASES(ratingDrop, kCases);
