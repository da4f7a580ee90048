/*
 * Runs headerDrop on small PGN texts and compares its messages, exit code and outJ.pgn with a
 * table of expectations. Inputs used more than once stand first, and the table joins them with
 * command lines. In the tool a line reaches HeaderDrop::onLine, which can remove it only while the
 * tag section is open, so the inputs put the same tag before, inside and after that section.
 */
#include "e2e.h"
#include "e2e_copy.h"

using namespace e2e;

namespace {

// `removed` counts lines inside games: for kEloGames and WhiteElo it is 3, since the WhiteElo line
// in the preamble is left out of the copy uncounted.
std::string summary(const std::string& input, int games, int written, int removed) {
  return e2e::copySummary(input, games, "outJ.pgn", written,
                          say("\nNumber of tags removed is " + std::to_string(removed)));
}

// Expected unless there are exactly two arguments. The wording repeats the Banner in main.cc, so
// the two must change together.
const std::string kBanner = say("\nheaderDrop.exe 1.21") +
                            say("\nsyntax: headerDrop filename.pgn [tag_name | misc]") +
                            say("\nexample: headerDrop alpha.pgn WhiteElo") +
                            say("\nexample: headerDrop alpha.pgn misc") + say("\noutput: outJ.pgn");
// The name test ignores letter case and a leading path: "OutJ.PGN" and "./outj.pgn" are both
// refused. It runs before outJ.pgn is created.
const std::string kClash = say("\nInput filename conflicts with an output filename.");

// Elo tags in the preamble, in the tag section and after it.
const std::string kEloGames =
    crlf({"[WhiteElo \"1\"]", "", "[Event \"a\"]", "[WhiteElo \"2400\"]", "[BlackElo \"2300\"]",
          "[WhiteElo", "[WhiteElo\"5\"]", "[whiteelo \"5\"]", "", "1. e4 1-0", "[WhiteElo \"9\"]",
          "", "[Event \"b\"]", "[Site \"s\"]", "[WhiteElo \"1\"]", "", "1. d4 0-1"});
// The bare "[WhiteElo" goes because its first token equals the key. The line with "5" glued to the
// key is one single token, so it stays, and the line with "9" stays because an empty line has
// closed the section.
const std::string kWhiteEloDropped =
    crlf({"[Event \"a\"]", "[BlackElo \"2300\"]", "[WhiteElo\"5\"]", "[whiteelo \"5\"]", "",
          "1. e4 1-0", "[WhiteElo \"9\"]", "", "[Event \"b\"]", "[Site \"s\"]", "", "1. d4 0-1"});

// Tags on and off the misc list, glued and lower-case keys, and a game whose
// movetext follows its tags without an empty line.
const std::string kMiscBody = crlf({"[Event \"a\"]",
                                    "[Annotator \"x\"]",
                                    "[Site \"s\"]",
                                    "[TimeControl \"40/7200\"]",
                                    "[TerminationDetails \"t\"]",
                                    "[Termination \"normal\"]",
                                    "[eco \"A00\"]",
                                    "[Annotator\"y\"]",
                                    "[PlyCount \"2\"]",
                                    "",
                                    "[Annotator \"after\"]",
                                    "1. e4 e5 1-0",
                                    "",
                                    "[Event \"b\"]",
                                    "[Opening \"o\"]",
                                    "1. d4 {[Opening]} d5",
                                    "[Remark \"r\"]",
                                    "0-1",
                                    "",
                                    "[Event \"c\"]",
                                    "[Misc \"m\"]"});
// The last line is kept apart because the tag name MISC must remove just that line and give back
// kMiscBody.
const std::string kMiscGames = kMiscBody + "[MISC \"m\"]\r\n";
// Seven lines go: two Annotator lines and eco from game a, Opening and Remark from game b, Misc
// and MISC from game c. Remark follows movetext, but no empty line has closed the section yet.
const std::string kMiscDropped = crlf(
    {"[Event \"a\"]", "[Site \"s\"]", "[TimeControl \"40/7200\"]", "[TerminationDetails \"t\"]",
     "[Termination \"normal\"]", "[PlyCount \"2\"]", "", "[Annotator \"after\"]", "1. e4 e5 1-0",
     "", "[Event \"b\"]", "1. d4 {[Opening]} d5", "0-1", "", "[Event \"c\"]"});

const std::string kFenGame = crlf({"[Event \"a\"]", "[FEN \"8/8/8/8/8/8/8/K1k5 w - - 0 1\"]",
                                   "[fen \"x\"]", "[Fen \"y\"]", "", "*"});

// A row holds a title, the arguments, the files at the start, the expected text, the exit code and
// the files expected afterwards. Runs refused before CopyFiles is made expect no file; a missing
// input is noticed later and leaves an empty outJ.pgn. The strings used here are initialised at
// run time in order of definition, so they must stay above the table.
const Case kCases[] = {
    {"named mode removes the tag in tag sections only",
     {"in.pgn", "WhiteElo"},
     {{"in.pgn", kEloGames}},
     summary("in.pgn", 2, 2, 3),
     0,
     {{"outJ.pgn", kWhiteEloDropped}}},
    {"misc mode removes the tag lines off its list, and only tag lines",
     {"in.pgn", "misc"},
     {{"in.pgn", kMiscGames}},
     summary("in.pgn", 3, 3, 7),
     0,
     {{"outJ.pgn", kMiscDropped}}},
    {"MISC in capitals is an ordinary tag name",
     {"in.pgn", "MISC"},
     {{"in.pgn", kMiscGames}},
     summary("in.pgn", 3, 3, 1),
     0,
     {{"outJ.pgn", kMiscBody}}},
    {"a game without an empty line is a tag section up to the next game",
     {"in.pgn", "Remark"},
     {{"in.pgn", crlf({"[Event \"a\"]", "1. e4", "[Remark \"x\"]", "1-0", "[Event \"b\"]",
                       "[Remark \"y\"]"})}},
     summary("in.pgn", 2, 2, 2),
     0,
     {{"outJ.pgn", crlf({"[Event \"a\"]", "1. e4", "1-0", "[Event \"b\"]"})}}},
    {"a line of blanks ends the tag section",
     {"in.pgn", "Remark"},
     {{"in.pgn", crlf({"[Event \"a\"]", " \t ", "[Remark \"x\"]"})}},
     summary("in.pgn", 1, 1, 0),
     0,
     {{"outJ.pgn", crlf({"[Event \"a\"]", "", "[Remark \"x\"]"})}}},
    {"FEN in other letter case is a tag name of its own",
     {"in.pgn", "fen"},
     {{"in.pgn", kFenGame}},
     summary("in.pgn", 1, 1, 1),
     0,
     {{"outJ.pgn",
       crlf({"[Event \"a\"]", "[FEN \"8/8/8/8/8/8/8/K1k5 w - - 0 1\"]", "[Fen \"y\"]", "", "*"})}}},
    {"Event in other letter case is accepted",
     {"in.pgn", "event"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[event \"b\"]", "", "*"})}},
     summary("in.pgn", 1, 1, 1),
     0,
     {{"outJ.pgn", crlf({"[Event \"a\"]", "", "*"})}}},
    {"Event cannot be removed",
     {"in.pgn", "Event"},
     {{"in.pgn", kEloGames}},
     say("\n\"Event\" tags cannot be removed."),
     1,
     {}},
    {"FEN cannot be removed",
     {"in.pgn", "FEN"},
     {{"in.pgn", kFenGame}},
     say("\n\"FEN\" tags cannot be removed."),
     1,
     {}},
    {"the clash test comes before the tag name checks",
     {"OutJ.PGN", "Event"},
     {{"OutJ.PGN", kEloGames}},
     kClash,
     1,
     {}},
    {"a path to the output is refused", {"./outj.pgn", "WhiteElo"}, {}, kClash, 1, {}},
    {"empty input",
     {"in.pgn", "misc"},
     {{"in.pgn", ""}},
     summary("in.pgn", 0, 0, 0),
     0,
     {{"outJ.pgn", ""}}},
    {"an input without games writes nothing",
     {"in.pgn", "misc"},
     {{"in.pgn", crlf({"[Annotator \"x\"]", "1. e4"})}},
     summary("in.pgn", 0, 0, 0),
     0,
     {{"outJ.pgn", ""}}},
    {"a missing input leaves the output empty",
     {"none.pgn", "misc"},
     {},
     say("File not found!"),
     1,
     {{"outJ.pgn", ""}}},
    {"one argument: usage banner", {"in.pgn"}, {{"in.pgn", kEloGames}}, kBanner, 1, {}},
    {"three arguments: usage banner", {"in.pgn", "WhiteElo", "x"}, {}, kBanner, 1, {}},
};

}  // namespace

E2E_CASES(headerDrop, kCases);
