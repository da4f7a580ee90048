/*
 * Checks that gamesToLines turns each PGN game into one line of moves, with move numbers in
 * outStream and without them in outStream2. A table of cases covers the messages, the tokens kept
 * or dropped, large inputs, the width argument and the failures at fixed limits. Helpers build
 * games of known line counts, so the line numbers in expected error reports can be worked out. A
 * separate test then feeds both streams to linesToGames and expects the same games back from
 * either one.
 */
#include "e2e.h"
#include "e2e_copy.h"
#include "e2e_texts.h"

using namespace std::string_literals;
using namespace e2e;

namespace {

// The syntax shows a single argument, yet a second one, the width, is accepted too. So the cases
// expect this text for no argument and for three, not for two.
const std::string kBanner = e2e::banner("gamesToLines.exe 1.03", "gamesToLines filename.pgn",
                                        {"gamesToLines alpha.pgn"}, "outStream, outStream2");

std::string summary(const std::string& input, int games, int lines) {
  // Games and lines are separate counts. A game of tag lines only is a game without a line, and a
  // FEN game writes an empty line that is not counted: a FEN game followed by kExample gives 2
  // games and 1 line, though each stream holds two lines.
  return e2e::gamesIn(input, games) +
         say("\nNumber of lines in outStream is " + std::to_string(lines)) +
         e2e::finished("outStream, outStream2");
}

// A game of an "[Event" line, a White tag, an empty line and movetext.
std::string game(std::initializer_list<std::string_view> movetext) {
  std::string text = crlf({"[Event \"e\"]", "[White \"w\"]", ""});
  return text + crlf(movetext);
}

// Both move streams, given line by line.
std::vector<e2e::File> streams(std::initializer_list<std::string_view> numbered,
                               std::initializer_list<std::string_view> plain) {
  // The expected lines end in a blank before the line end, since every kept token is followed by
  // one. Leaving it out of a new case makes the comparison fail.
  return {{"outStream", crlf(numbered)}, {"outStream2", crlf(plain)}};
}
// Both files exist but hold nothing, which differs from streams({""}, {""}), where each holds one
// empty line. Failures over a bad width or a missing input expect this, because the outputs are
// created before either is looked at.
const std::vector<e2e::File> kEmptyStreams{{"outStream", ""}, {"outStream2", ""}};

// A line of n kept tokens.
std::string tokens(std::size_t n) {
  // Serves the limit of 4500 kept tokens per game: tokens(4499) and "1-0" just fit, while "1.e4"
  // after 4499 tokens counts as two, "1." and "e4", and fails. The token is no move number, so
  // both streams keep it.
  std::string line;
  // Blanks stand only between tokens, so tokens(3) is "a a a" and a caller can append " 1-0"
  // directly.
  for (std::size_t i = 0; i < n; ++i) line += i == 0 ? "a" : " a";
  return line;
}

const std::string kExample = game({"1. e4 e5 2. Nf3 1-0"});
// Gives the same moves as kExample, though its numbers are glued to the moves and a comment has to
// go. Only the result differs, which makes a swapped order of games visible in the output.
const std::string kGlued = game({"1.e4 {c} e5 2.Nf3 *"});
// A game with a comment of more than 4 KB: no place to cut the input in it.
const std::string kLongComment = game({"1. e4 {" + std::string(4200, 'x') + "} e5 2. Nf3 1-0"});
// Both streams of 30000 times kExample and kGlued.
std::vector<e2e::File> streams30000() {
  return {{"outStream", repeat("1. e4 e5 2. Nf3 1-0 \r\n1. e4 e5 2. Nf3 * ", 30000)},
          {"outStream2", repeat("e4 e5 Nf3 1-0 \r\ne4 e5 Nf3 * ", 30000)}};
}

const Case kCases[] = {
    // The run: banner, clash, counts.
    {"no argument gives the banner", {}, {}, kBanner, 1, {}},
    {"three arguments give the banner", {"a.pgn", "60", "x"}, {}, kBanner, 1, {}},
    {"outStream2 in any letter case is refused before any file is made",
     {"OUTSTREAM2"},
     {{"OUTSTREAM2", kExample}},
     e2e::clashMessage(),
     1,
     {}},
    {"outStream through the current folder is refused",
     {"./outstream"},
     {{"outstream", kExample}},
     e2e::clashMessage(),
     1,
     {}},
    {"the example game, with and without move numbers",
     {"in.pgn"},
     {{"in.pgn", kExample + kExample}},
     summary("in.pgn", 2, 2),
     0,
     streams({"1. e4 e5 2. Nf3 1-0 ", "1. e4 e5 2. Nf3 1-0 "},
             {"e4 e5 Nf3 1-0 ", "e4 e5 Nf3 1-0 "})},
    {"games before, in and after a stretch of several KB without a cut",
     {"in.pgn"},
     {{"in.pgn", kExample + kGlued + kLongComment + kExample + kGlued}},
     summary("in.pgn", 5, 5),
     0,
     streams(
         {"1. e4 e5 2. Nf3 1-0 ", "1. e4 e5 2. Nf3 * ", "1. e4 e5 2. Nf3 1-0 ",
          "1. e4 e5 2. Nf3 1-0 ", "1. e4 e5 2. Nf3 * "},
         {"e4 e5 Nf3 1-0 ", "e4 e5 Nf3 * ", "e4 e5 Nf3 1-0 ", "e4 e5 Nf3 1-0 ", "e4 e5 Nf3 * "})},
    {"an input without an [Event line writes nothing, its movetext unjudged",
     {"in.pgn"},
     {{"in.pgn", crlf({"... 1. e4", "{open", "[Site \"x\"]"})}},
     summary("in.pgn", 0, 0),
     0,
     kEmptyStreams},
    {"the preamble and a game of tag lines give no line; the game still counts",
     {"in.pgn"},
     {{"in.pgn", crlf({"1. d4 d5 0-1", "", "[Event \"t\"]", "[Site \"s\"]", ""}) + kExample}},
     summary("in.pgn", 2, 1),
     0,
     streams({"1. e4 e5 2. Nf3 1-0 "}, {"e4 e5 Nf3 1-0 "})},
    {"a FEN game gives an empty line in both streams and is not counted",
     {"in.pgn"},
     {{"in.pgn",
       crlf({"[Event \"f\"]", "[SetUp \"1\"]", "[FEN \"8/8 w - - 0 1\"]", "", "1. e4 *"}) +
           kExample}},
     summary("in.pgn", 2, 1),
     0,
     streams({"", "1. e4 e5 2. Nf3 1-0 "}, {"", "e4 e5 Nf3 1-0 "})},
    {"a FEN line counts inside a comment; a FEN game without movetext gives no line",
     {"in.pgn"},
     {{"in.pgn",
       game({"{a", "[FEN \"x\"]", "b} e4 1-0"}) + crlf({"[Event \"g\"]", "[FEN \"x\"]", ""})}},
     summary("in.pgn", 2, 0),
     0,
     streams({""}, {""})},

    // What the movetext keeps.
    {"tokens after the last result are lost, earlier results stay",
     {"in.pgn"},
     {{"in.pgn", game({"1. e4 e5 1-0 2. Nf3"}) + game({"1. e4 1-0 e5 0-1"})}},
     summary("in.pgn", 2, 2),
     0,
     streams({"1. e4 e5 1-0 ", "1. e4 1-0 e5 0-1 "}, {"e4 e5 1-0 ", "e4 1-0 e5 0-1 "})},
    {"the forms of ... and numbers run together with their moves",
     {"in.pgn"},
     {{"in.pgn", game({"5. ... Nf6 5...Nf6 5... 12.e4 ...Nc6 e4... 7. ep e.p. *"})}},
     summary("in.pgn", 1, 1),
     0,
     streams({"Nf6 Nf6 12. e4 Nc6 7. ep e. p. * "}, {"Nf6 Nf6 e4 Nc6 ep * "})},
    {"a lone ... takes only a move number before it",
     {"in.pgn"},
     {{"in.pgn", game({"1. e4 ... e5 2.", "... Nf3 1-0"})}},
     summary("in.pgn", 1, 1),
     0,
     streams({"1. e4 e5 Nf3 1-0 "}, {"e4 e5 Nf3 1-0 "})},
    {"glyphs are cut, NAGs and annotation tokens dropped",
     {"in.pgn"},
     {{"in.pgn", game({"1. Nf3!? $14 += e5?! 2. Qh5! e4!!! Nc6?? +/- = ~ N 3. +/-! 1/2-1/2"})}},
     summary("in.pgn", 1, 1),
     0,
     streams({"1. Nf3 e5 2. Qh5 e4 Nc6 3. +/- 1/2-1/2 "}, {"Nf3 e5 Qh5 e4 Nc6 +/- 1/2-1/2 "})},
    {"comments over lines and nested variations leave nothing",
     {"in.pgn"},
     {{"in.pgn", game({"1. e4 {a comment", "[Site \"in it\"] (", "ending} e5 (1... c5 (1... d5",
                       "2. d4) 2. Nf3) 2. Nf3 e4{x move} 1-0"})}},
     summary("in.pgn", 1, 1),
     0,
     streams({"1. e4 e5 2. Nf3 e4{x move} 1-0 "}, {"e4 e5 Nf3 e4{x move} 1-0 "})},
    {"a line of only { or * is read, a line of one other character skipped",
     {"in.pgn"},
     {{"in.pgn", game({"1. e4", "{", "x", "}", "e5", "x", "*"})}},
     summary("in.pgn", 1, 1),
     0,
     streams({"1. e4 e5 * "}, {"e4 e5 * "})},
    {"zero castlings: two rewritten at most, and none after a letter O",
     {"in.pgn"},
     {{"in.pgn", game({"1. 0-0 0-0-0 2. 0-0-0+ 0-0 1-0"}) + game({"1. O-O 0-0-0 2. 0-0 0-1"}) +
                     game({"1. 0-0# 0-0 *"}) + game({"1. e4 0-1 0-0 1-0"})}},
     summary("in.pgn", 4, 4),
     0,
     streams(
         {"1. O-O O-O-O 2. 0-0-0+ 0-0 1-0 ", "1. O-O 0-0-0 2. 0-0 0-1 ", "1. O-O# 0-0 * ",
          "1. e4 0-1 0-0 1-0 "},
         {"O-O O-O-O 0-0-0+ 0-0 1-0 ", "O-O 0-0-0 0-0 0-1 ", "O-O# 0-0 * ", "e4 0-1 0-0 1-0 "})},
    {"a tag line inside a comment, and a later [ token, are movetext",
     {"in.pgn"},
     {{"in.pgn", game({"{x", "[Round \"1\"] } e4 [e5 1-0"})}},
     summary("in.pgn", 1, 1),
     0,
     streams({"e4 [e5 1-0 "}, {"e4 [e5 1-0 "})},
    {"LF and CR line ends, blanks and tabs, a utf-8 marker",
     {"in.pgn"},
     {{"in.pgn",
       "\xEF\xBB\xBF[Event \"e\"]\n\n \t1.\te4  e5\r\r\xEF\xBB\xBF"
       "2. Nf3 1-0 \n"}},
     summary("in.pgn", 1, 1),
     0,
     streams({"1. e4 e5 2. Nf3 1-0 "}, {"e4 e5 Nf3 1-0 "})},
    {"NUL and high bytes pass through",
     {"in.pgn"},
     {{"in.pgn", game({"1. e4\0x \xE9"
                       "e5 1-0"s})}},
     summary("in.pgn", 1, 1),
     0,
     streams({"1. e4\0x \xE9"
              "e5 1-0 "s},
             {"e4\0x \xE9"
              "e5 1-0 "s})},

    // Inputs of several megabytes, read in pieces.
    {"a large input gives the lines of its parts in order",
     {"in.pgn"},
     {{"in.pgn", repeat(kExample + kGlued, 30000, "")}},
     summary("in.pgn", 60000, 60000),
     0,
     streams30000()},
    {"a failure late in a large input has its line number in the whole file",
     {"in.pgn"},
     {{"in.pgn", repeat(kExample + kGlued, 30000, "") + game({"1. e4"}) + kExample}},
     report("Array Index Out of Bounds error!", 240005, "[Event \"e\"]"),
     1,
     streams30000()},
    {"the last game of a large input fails with the lines read and null",
     {"in.pgn"},
     {{"in.pgn", repeat(kExample + kGlued, 30000, "") + game({"1. e4"})}},
     report("Array Index Out of Bounds error!", 240004, "null"),
     1,
     streams30000()},

    // The width.
    {"a width below 40 is taken as 40: no line depends on it",
     {"in.pgn", "30"},
     {{"in.pgn", game({tokens(30) + " 1-0"})}},
     summary("in.pgn", 1, 1),
     0,
     streams({tokens(30) + " 1-0 "}, {tokens(30) + " 1-0 "})},
    {"widths 60.9 and 500 change nothing",
     {"in.pgn", "60.9"},
     {{"in.pgn", kExample}},
     summary("in.pgn", 1, 1),
     0,
     streams({"1. e4 e5 2. Nf3 1-0 "}, {"e4 e5 Nf3 1-0 "})},
    {"width 500",
     {"in.pgn", "500"},
     {{"in.pgn", kExample}},
     summary("in.pgn", 1, 1),
     0,
     streams({"1. e4 e5 2. Nf3 1-0 "}, {"e4 e5 Nf3 1-0 "})},
    {"a width that is no number fails after both outputs are made",
     {"in.pgn", "abc"},
     {{"in.pgn", kExample}},
     e2e::argumentNumberError(),
     1,
     kEmptyStreams},
    {"a missing input fails after both outputs are made",
     {"none.pgn"},
     {},
     say("File not found!"),
     1,
     kEmptyStreams},

    // Failures.
    {"a game without a result fails at the next [Event line",
     {"in.pgn"},
     {{"in.pgn", kExample + game({"1. e4 e5"}) + kExample}},
     report("Array Index Out of Bounds error!", 9, "[Event \"e\"]"),
     1,
     streams({"1. e4 e5 2. Nf3 1-0 "}, {"e4 e5 Nf3 1-0 "})},
    {"the last game without a result fails with the lines read and null",
     {"in.pgn"},
     {{"in.pgn", kExample + game({"1. e4 e5 {1-0}", ""})}},
     report("Array Index Out of Bounds error!", 9, "null"),
     1,
     streams({"1. e4 e5 2. Nf3 1-0 "}, {"e4 e5 Nf3 1-0 "})},
    {"a comment-only movetext line makes a game need a result",
     {"in.pgn"},
     {{"in.pgn", game({"{no moves}"})}},
     report("Array Index Out of Bounds error!", 4, "null"),
     1,
     kEmptyStreams},
    {"a FEN game without a result fails too",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"f\"]", "[FEN \"x\"]", "", "1. e4"}) + kExample}},
     report("Array Index Out of Bounds error!", 5, "[Event \"e\"]"),
     1,
     kEmptyStreams},
    {"a lone ... with nothing kept is dropped without a report",
     {"in.pgn"},
     {{"in.pgn", crlf({"...", "[Event \"e\"]", "", "... e4 5. ... ... e5 1-0"})}},
     summary("in.pgn", 1, 1),
     0,
     streams({"e4 e5 1-0 "}, {"e4 e5 1-0 "})},
    {"4500 kept tokens fit in a game",
     {"in.pgn"},
     {{"in.pgn", game({tokens(4499), "1-0"})}},
     summary("in.pgn", 1, 1),
     0,
     streams({tokens(4499) + " 1-0 "}, {tokens(4499) + " 1-0 "})},
    {"a 4501st kept token fails at its line, a split token taking two",
     {"in.pgn"},
     {{"in.pgn", game({tokens(4499), "1.e4 1-0"})}},
     report("Array Index Out of Bounds error!", 5, "1.e4 1-0"),
     1,
     kEmptyStreams},
    {"the preamble's tokens count too",
     {"in.pgn"},
     {{"in.pgn", crlf({tokens(4500), "x y"}) + kExample}},
     report("Array Index Out of Bounds error!", 2, "x y"),
     1,
     kEmptyStreams},
    {"2000 slots: tag and skipped lines take one each, movetext lines none;"
     " a game before another holds 1999, the last game 2000",
     {"in.pgn"},
     {{"in.pgn", "[Event \"e\"]\r\n" + repeat("[Site \"s\"]", 1000) + repeat("x", 998) +
                     repeat("e4", 4) + "1-0\r\n" + kExample + "[Event \"e\"]\r\n" +
                     repeat("", 1999) + "1-0\r\n"}},
     summary("in.pgn", 3, 3),
     0,
     streams({"e4 e4 e4 e4 1-0 ", "1. e4 e5 2. Nf3 1-0 ", "1-0 "},
             {"e4 e4 e4 e4 1-0 ", "e4 e5 Nf3 1-0 ", "1-0 "})},
    {"a 2001st slot fails: the next [Event line is stored before the game ends",
     {"in.pgn"},
     {{"in.pgn", "[Event \"e\"]\r\n" + repeat("", 1999) + "1-0\r\n" + kExample}},
     report("Array Index Out of Bounds error!", 2002, "[Event \"e\"]"),
     1,
     kEmptyStreams},
    {"a preamble of 2001 lines fails at its last",
     {"in.pgn"},
     {{"in.pgn", repeat("[Site \"s\"]", 2001) + kExample}},
     report("Array Index Out of Bounds error!", 2001, "[Site \"s\"]"),
     1,
     kEmptyStreams},
};

// Games to lines to games: a file with comments, variations, NAGs, the
// forms of "...", numbers run together with their moves and zero castlings
// gives the moves back, renumbered, from either stream.
const std::string kRoundTripPgn =
    crlf({"[Event \"one\"]", "[White \"w\"]", "[Black \"b\"]", "[Result \"1-0\"]", "",
          "1.e4 {the king's pawn, (not a variation)} e5 2.Nf3 $1 Nc6 (2...d6 3.d4 (3.Bc4))",
          "3.Bb5 a6!? 4.Ba4 Nf6 5. 0-0 ... Be7 6.Re1 b5 7.Bb3 d6 8.c3 0-0 9.h3 Nb8",
          "10.d4 Nbd7 +/= 1-0", "", "[Event \"two\"]", "", "1. d4 d5 2. c4 e6 3. Nc3 Nf6 4. Bg5",
          "Be7 5. e3 O-O 6. Nf3 0-0-0 7. Qc2 1/2-1/2"}) +
    crlf({"[Event \"three\"]", "[SetUp \"1\"]", "[FEN \"8/8/8/8/8/8/8/K1k5 w - - 0 1\"]", "",
          "1. Kb1 *", "[Event \"four\"]", "", "{nothing} 1...e5 2.e4 *"});
// Game one has two zero castlings and both become O-O. Game two already has an O-O before its
// 0-0-0, which therefore stays as it is. The FEN game leaves the empty third line, and the last
// line starts with a bare "e5" because "1..." is dropped together with its number.
const std::string kNumbered =
    crlf({"1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3 O-O 9. h3 "
          "Nb8 10. d4 Nbd7 1-0 ",
          "1. d4 d5 2. c4 e6 3. Nc3 Nf6 4. Bg5 Be7 5. e3 O-O 6. Nf3 0-0-0 7. Qc2 1/2-1/2 ", "",
          "e5 2. e4 * "});
// The tokens of kNumbered without the move numbers. The two must stay in step, as both are
// expected to turn into the same games.
const std::string kPlain =
    crlf({"e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O Be7 Re1 b5 Bb3 d6 c3 O-O h3 Nb8 d4 Nbd7 1-0 ",
          "d4 d5 c4 e6 Nc3 Nf6 Bg5 Be7 e3 O-O Nf3 0-0-0 Qc2 1/2-1/2 ", "", "e5 e4 * "});
// The streams carry no tags, so names and date come back as question marks. Only the round, which
// is the game's place in the output, and the result, the last token of its line, are filled in.
std::string gameBack(int round, std::string_view result,
                     std::initializer_list<std::string_view> moves) {
  return crlf({"[Event \"?\"]", "[Site \"?\"]", "[Date \"????.??.??\"]",
               "[Round \"" + std::to_string(round) + "\"]", "[White \"?\"]", "[Black \"?\"]",
               "[Result \"" + std::string(result) + "\"]", ""}) +
         crlf(moves) + "\r\n";
}
// Three games from four stream lines: the empty line of the FEN game gives none, so the fourth
// game of the input comes back as round 3. Its moves "e5 2. e4" are numbered afresh as "1. e5 e4".
// A movetext line that is broken off keeps its blank at the end, the last one has none.
const std::string kGamesBack =
    gameBack(1, "1-0",
             {"1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 ",
              "7. Bb3 d6 8. c3 O-O 9. h3 Nb8 10. d4 Nbd7 1-0"}) +
    gameBack(
        2, "1/2-1/2",
        {"1. d4 d5 2. c4 e6 3. Nc3 Nf6 4. Bg5 Be7 5. e3 O-O 6. Nf3 0-0-0 ", "7. Qc2 1/2-1/2"}) +
    gameBack(3, "*", {"1. e5 e4 *"});

// The steps are joined by the constants, not by files passed on: the first check proves that
// gamesToLines writes kNumbered and kPlain, and the other two start from those same texts.
TEST(StreamRoundTrip, GamesToLinesToGames) {
  e2e::check("gamesToLines", Case{"games to lines",
                                  {"in.pgn"},
                                  {{"in.pgn", kRoundTripPgn}},
                                  summary("in.pgn", 4, 3),
                                  0,
                                  {{"outStream", kNumbered}, {"outStream2", kPlain}}});
  // Shared by both ways back, as they must end alike. linesToGames also reports 3 lines for a
  // stream of four, leaving out the empty one.
  const std::string back = say("\nNumber of games in outLG.pgn = 3") + e2e::finished("outLG.pgn");
  e2e::check("linesToGames", Case{"numbered lines to games",
                                  {"outStream"},
                                  {{"outStream", kNumbered}},
                                  say("\nNumber of lines in outStream = 3") + back,
                                  0,
                                  {{"outLG.pgn", kGamesBack}}});
  // This input has no move numbers at all, so the equal result shows that linesToGames counts the
  // moves itself.
  e2e::check("linesToGames", Case{"plain lines to games",
                                  {"outStream2"},
                                  {{"outStream2", kPlain}},
                                  say("\nNumber of lines in outStream2 = 3") + back,
                                  0,
                                  {{"outLG.pgn", kGamesBack}}});
}

}  // namespace

// The round trip is kept out of this table because it runs a second program, linesToGames, as
// well.
E2E_CASES(gamesToLines, kCases);
