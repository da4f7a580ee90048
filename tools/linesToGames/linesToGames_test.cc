/*
 * Checks linesToGames by giving it move streams and comparing outLG.pgn, the console text and the
 * exit code with expected values. The helpers come in pairs: one makes stream text, the other the
 * PGN text due for it, as with halfMoves and numbered or manyLines and manyGames. The expected
 * movetext is written out or built here by simple counting, so it does not depend on the tool's
 * own numbering code.
 */
#include "e2e.h"
#include "e2e_copy.h"
#include "e2e_texts.h"

using namespace std::string_literals;
using namespace e2e;

namespace {

const std::string kBanner =
    e2e::banner("linesToGames.exe 1.04", "linesToGames move_stream_filename",
                {"linesToGames gamelines"}, "outLG.pgn");
// The tool passes its own wording to the clash test, so the shared clash message does not fit
// here.
const std::string kClash = say("\nInput file name conflicts with Output file name.");

// One number serves both lines because each non-empty line becomes exactly one game. Blank lines
// and a line holding only a utf-8 marker are not counted, so a stream with several of them around
// two move lines still gives 2.
std::string summary(const std::string& input, int games) {
  return say("\nNumber of lines in " + input + " = " + std::to_string(games)) +
         say("\nNumber of games in outLG.pgn = " + std::to_string(games)) +
         e2e::finished("outLG.pgn");
}

// A game as linesToGames writes it: the tag section, an empty line, the
// movetext lines given and an empty line.
std::string game(int round, std::string_view result,
                 std::initializer_list<std::string_view> moves) {
  // The result goes only into the tag here; the caller must repeat it at the end of the movetext
  // it passes.
  std::string text = crlf({"[Event \"?\"]", "[Site \"?\"]", "[Date \"????.??.??\"]",
                           "[Round \"" + std::to_string(round) + "\"]", "[White \"?\"]",
                           "[Black \"?\"]", "[Result \"" + std::string(result) + "\"]", ""});
  // The extra line end makes the empty line after the game.
  return text + crlf(moves) + "\r\n";
}

// n half-moves h1 h2 ... as a stream line, and as numbered movetext.
std::string halfMoves(int n) {
  // The blank after the last half-move lets a caller append a result directly: halfMoves(2) +
  // "1-0" is "h1 h2 1-0".
  std::string line;
  for (int i = 1; i <= n; ++i) line += "h" + std::to_string(i) + " ";
  return line;
}
std::string numbered(int from, int to) {
  std::string text;
  // Only odd half-moves carry a number, (i + 1) / 2, so numbered(13, 14) is "7. h13 h14 ". The
  // blank at the end must stay, since the tool writes one after every half-move, even before a
  // line end.
  for (int i = from; i <= to; ++i) {
    if (i % 2 == 1) text += std::to_string((i + 1) / 2) + ". ";
    text += "h" + std::to_string(i) + " ";
  }
  return text;
}

// A stream of n games, each line followed by a blank line, and its games:
// large enough to be read in pieces.
std::string manyLines(int n) {
  std::string text;
  // Each round adds 18 bytes, so 150000 games make 2.7 million bytes. The blank lines between them
  // would throw the Round off if a piece of the input counted all its lines instead of the
  // non-empty ones.
  for (int i = 0; i < n; ++i) text += "e4 e5 Nf3 1-0 \r\n\r\n";
  return text;
}
std::string manyGames(int n) {
  std::string text;
  // Round runs from 1 to n without a gap, so a piece that starts from a wrong count shows as a
  // mismatch.
  for (int i = 1; i <= n; ++i) text += game(i, "1-0", {"1. e4 e5 2. Nf3 1-0"});
  return text;
}

// Twelve half-moves fill a line, so with 12 or 24 the result stands on a line of its own, while
// with 13 it follows h13. In the separator case "12." alone is dropped as a move number but
// "12.e4" is kept as a move; the s suffix keeps the NUL byte from ending the text. The line of
// 4200 x must come out as one uncut move.
const Case kCases[] = {
    {"no argument gives the banner", {}, {}, kBanner, 1, {}},
    {"two arguments give the banner", {"a", "b"}, {}, kBanner, 1, {}},
    {"outLG.pgn in any letter case is refused before any file is made",
     {"OUTlg.PGN"},
     {{"OUTlg.PGN", "e4 1-0 \r\n"}},
     kClash,
     1,
     {}},
    {"a missing input: outLG.pgn is made and stays empty",
     {"none"},
     {},
     say("File not found!"),
     1,
     {{"outLG.pgn", ""}}},
    {"the example game from either stream",
     {"s"},
     {{"s", crlf({"1. e4 e5 2. Nf3 1-0 ", "e4 e5 Nf3 1-0 "})}},
     summary("s", 2),
     0,
     {{"outLG.pgn",
       game(1, "1-0", {"1. e4 e5 2. Nf3 1-0"}) + game(2, "1-0", {"1. e4 e5 2. Nf3 1-0"})}}},
    {"blank lines and a line of a utf-8 marker make no game nor Round",
     {"s"},
     {{"s", "\r\ne4 *\r\n \t\r\n\xEF\xBB\xBF\r\n\n\r\rd4 0-1\n"}},
     summary("s", 2),
     0,
     {{"outLG.pgn", game(1, "*", {"1. e4 *"}) + game(2, "0-1", {"1. d4 0-1"})}}},
    {"results inside the line are dropped, the last one is the result",
     {"s"},
     {{"s", crlf({"e4 1-0 e5 0-1", "1. e4 1-0 e5 0-1"})}},
     summary("s", 2),
     0,
     {{"outLG.pgn", game(1, "0-1", {"1. e4 e5 0-1"}) + game(2, "0-1", {"1. e4 e5 0-1"})}}},
    {"no result token at the end gives *",
     {"s"},
     {{"s", "e4 e5 Nf3 x.y\r\n"}},
     summary("s", 1),
     0,
     {{"outLG.pgn", game(1, "*", {"1. e4 e5 2. Nf3 x.y *"})}}},
    {"a line of results only, and a line of 1/2-1/2",
     {"s"},
     {{"s", crlf({"1-0 * 0-1", "1/2-1/2"})}},
     summary("s", 2),
     0,
     {{"outLG.pgn", game(1, "0-1", {"0-1"}) + game(2, "1/2-1/2", {"1/2-1/2"})}}},
    {"twelve half-moves to a line; the result alone after a full line",
     {"s"},
     {{"s", crlf({halfMoves(12) + "1-0", halfMoves(13) + "1-0", halfMoves(24) + "*"})}},
     summary("s", 3),
     0,
     {{"outLG.pgn", game(1, "1-0", {numbered(1, 12), "1-0"}) +
                        game(2, "1-0", {numbered(1, 12), numbered(13, 13) + "1-0"}) +
                        game(3, "*", {numbered(1, 12), numbered(13, 24), "*"})}}},
    {"tokens are split at every separator and taken as they are",
     {"s"},
     {{"s",
       "\t[Event\f{x}  e4!\x0B"
       "z\xE9\0 12.  12.e4 \t1-0\r\n"s}},
     summary("s", 1),
     0,
     {{"outLG.pgn", game(1, "1-0",
                         {"1. [Event {x} 2. e4!\x0B"
                          "z\xE9\0 12.e4 1-0"s})}}},
    {"any text becomes games",
     {"s"},
     {{"s", crlf({"[Event \"x\"]", "", "1. e4 1-0"})}},
     summary("s", 2),
     0,
     {{"outLG.pgn", game(1, "*", {"1. [Event \"x\"] *"}) + game(2, "1-0", {"1. e4 1-0"})}}},
    {"a line of several KB between others is one game",
     {"s"},
     {{"s", crlf({"e4 e5 Nf3 1-0", "e4 " + std::string(4200, 'x') + " 1-0", "d4 d5 0-1"})}},
     summary("s", 3),
     0,
     {{"outLG.pgn", game(1, "1-0", {"1. e4 e5 2. Nf3 1-0"}) +
                        game(2, "1-0", {"1. e4 " + std::string(4200, 'x') + " 1-0"}) +
                        game(3, "0-1", {"1. d4 d5 0-1"})}}},
    {"a large stream is numbered across its pieces",
     {"s"},
     {{"s", manyLines(150000)}},
     summary("s", 150000),
     0,
     {{"outLG.pgn", manyGames(150000)}}},
};

}  // namespace

E2E_CASES(linesToGames, kCases);
