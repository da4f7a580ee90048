/*
 * Checks how duelBoxes sorts games into one file per pair of players, with expected console text,
 * exit codes and output bytes. Small builders make tag lines, games and manifest lines; the short
 * cases are written out in cases(), and four large ones are generated by loops that build the
 * input and the expected files side by side. The tool reads its input twice, and the error cases
 * depend on that: a stop in the first pass leaves excludeBox.pgn and manifest-box empty, while a
 * stop in the second leaves a full manifest and the games already sent.
 */
#include <string>
#include <vector>

#include "e2e.h"
#include "e2e_texts.h"

using namespace e2e;
using namespace std::string_literals;

namespace {

// `games` leaves out a preamble, `pairs` counts different pairs, and `boxes` ends at 1000: 1500
// pairs are reported with 1000 boxes.
std::string summary(const std::string& input, int games, int pairs, int boxes) {
  return say("\nNumber of games in " + input + " is " + std::to_string(games)) +
         say("\nNumber of pairs in " + input + " is " + std::to_string(pairs)) +
         say("\nNumber of output \"box\" pgn files is " + std::to_string(boxes)) +
         say("\nfinished: be sure to rename/copy box*.pgn, excludeBox.pgn, manifest-box");
}

// The empty list makes the banner go from the syntax line straight to the output line, without an
// example.
const std::string kBanner = e2e::banner("duelBoxes.exe 1.15", "duelBoxes filename.pgn", {},
                                        "box000.pgn --> box999.pgn, excludeBox.pgn, manifest-box");
// A name is refused by its shape, whichever boxes the run would write: ten characters beginning
// with "box" in any letter case, so "boxes.text" clashes while "box1.pgn", with eight, is
// accepted. The names of the two fixed outputs are refused as well.
const std::string kClash = e2e::clashMessage();

// `white` and `black` are whole tag lines, not names, and an empty one is left out. They are
// written in the order given, so passing the Black line first puts it above the White line. `more`
// may hold several lines joined by "\r\n".
std::string game(std::string_view white, std::string_view black, std::string_view more = "") {
  std::vector<std::string> lines{"[Event \"e\"]"};
  if (!white.empty()) lines.push_back(std::string(white));
  if (!black.empty()) lines.push_back(std::string(black));
  if (!more.empty()) lines.push_back(std::string(more));
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  // With both players and no `more`, a game has six lines: Event, two tags, a blank, the moves and
  // a blank. The line numbers expected in the error cases are computed from this.
  return text + crlf({"", "1. e4 e5 1-0", ""});
}
// white("") still gives a tag line, with an empty name that can form a pair, whereas an empty
// string passed to game() gives no line at all.
std::string white(std::string_view name) { return "[White \"" + std::string(name) + "\"]"; }
std::string black(std::string_view name) { return "[Black \"" + std::string(name) + "\"]"; }

// `key` holds the two names in sorted order, joined by "  :  ", whoever had White. boxLine(7, "A
// :  B", 2) gives "box007.pgn   A  :  B   :   2" and a line end.
std::string boxLine(int box, std::string_view key, int games) {
  std::string name = std::to_string(box);
  // The subtraction is unsigned, so `box` has to stay within three digits, 0 to 999.
  name.insert(0, 3 - name.size(), '0');
  return "box" + name + ".pgn   " + std::string(key) + "   :   " + std::to_string(games) + "\r\n";
}

// This game and the next have the same key, "Alpha  :  Beta", and so share a box.
const std::string kBetaAlpha = game(white("Beta"), black("Alpha"));
const std::string kAlphaBeta = game(white("Alpha"), black("Beta"));
const std::string kGammaAlpha = game(white("Gamma"), black("Alpha"));
const std::string kBetaGamma = game(white("Beta"), black("Gamma"));
// Without a Black line no pair is completed, so the game belongs in excludeBox.pgn and adds no
// manifest line.
const std::string kNoBlack = game(white("Alpha"), "");
// A game with a comment of more than 4 KB: no place to cut the input in it.
const std::string kLongBetaAlpha =
    game(white("Beta"), black("Alpha"), "{" + std::string(4200, 'x') + "}");
// The key is "Delta  :  Gamma", with the names swapped, which puts it after both Alpha pairs, in
// box 2.
const std::string kGammaDelta = game(white("Gamma"), black("Delta"));

// 1003 pairs, one game each: boxes for the first 1000 in key order, the
// last three in excludeBox.pgn.
Case manyPairs() {
  std::string input;
  std::string manifest;
  std::string exclude;
  std::vector<e2e::File> files;
  for (int k = 0; k < 1003; ++k) {
    std::string name = std::to_string(k);
    // Four digits make the order of the names as text equal to the order of k, so pair k gets box
    // k. Unpadded, "P10" would come before "P2".
    name.insert(0, 4 - name.size(), '0');
    const std::string one = game(white("Zed"), black("P" + name));
    input += one;
    // Zed has White, yet P comes first in the key because it sorts before Z.
    const std::string key = "P" + name + "  :  Zed";
    if (k < 1000) {
      manifest += boxLine(k, key, 1);
      std::string box = std::to_string(k);
      box.insert(0, 3 - box.size(), '0');
      files.push_back({"box" + box + ".pgn", one});
    } else {
      // Pairs beyond the boxes still get a manifest line each, with the shared file's name in
      // place of a box.
      manifest += "excludeBox.pgn    " + key + "   :   1\r\n";
      exclude += one;
    }
  }
  files.push_back({"excludeBox.pgn", exclude});
  files.push_back({"manifest-box", manifest});
  return {"1003 pairs: 1000 boxes, the last three pairs in excludeBox.pgn",
          {"in.pgn"},
          {{"in.pgn", input}},
          summary("in.pgn", 1003, 1003, 1000),
          0,
          files};
}

// `width` must not be less than the digits of `value`, as the difference is unsigned. number(7, 4)
// gives "0007".
std::string number(int value, std::size_t width) {
  std::string text = std::to_string(value);
  text.insert(0, width - text.size(), '0');
  return text;
}

// Enough games for the input to be read in many pieces: 1500 pairs, each
// met in games all over the file.
Case manyGames() {
  std::string input;
  std::vector<std::string> boxes(1000);
  std::string exclude;
  for (int i = 0; i < 30000; ++i) {
    // 7 and 1500 have no common factor, so any 1500 games in a row meet each pair once, spread
    // over the file. 30000 games make 20 rounds, hence the count of 20 in every manifest line.
    const int pair = i * 7 % 1500;
    // An even i gives an even pair, since 1500 is even. Even pairs thus have Q as White, while odd
    // ones have Zed as White, with the Black line written first and a Round tag added.
    const std::string one = i % 2 == 0
                                ? game(white("Q" + number(pair, 4)), black("Zed"))
                                : game(black("Q" + number(pair, 4)), white("Zed"), "[Round \"x\"]");
    input += one;
    (pair < 1000 ? boxes[static_cast<std::size_t>(pair)] : exclude) += one;
  }
  std::string manifest;
  std::vector<e2e::File> files;
  for (int pair = 0; pair < 1500; ++pair) {
    const std::string key = "Q" + number(pair, 4) + "  :  Zed";
    if (pair < 1000) {
      manifest += boxLine(pair, key, 20);
      files.push_back({"box" + number(pair, 3) + ".pgn", boxes[static_cast<std::size_t>(pair)]});
    } else {
      manifest += "excludeBox.pgn    " + key + "   :   20\r\n";
    }
  }
  // Here the games of the last 500 pairs stand in input order, not grouped by pair as their
  // manifest lines are.
  files.push_back({"excludeBox.pgn", exclude});
  files.push_back({"manifest-box", manifest});
  return {"thousands of games in many pieces keep their order in every box",
          {"in.pgn"},
          {{"in.pgn", input}},
          summary("in.pgn", 30000, 1500, 1000),
          0,
          files};
}

// A report deep in a file read in pieces gives the line's number in the
// whole file.
Case lateShortName() {
  std::string input;
  for (int i = 0; i < 30000; ++i) input += game(white("A"), black("B" + number(i % 10, 1)));
  input += crlf({"[Event \"x\"]", "[Black \"B\"]", "[White \"]"});
  return {"a short player line after many pieces is reported at its line in the file",
          {"in.pgn"},
          {{"in.pgn", input}},
          report("String Index Out of Bounds error!", 30000 * 6 + 3, "[White \"]"),
          1,
          {{"excludeBox.pgn", ""}, {"manifest-box", ""}}};
}

// The 1,000,001st new pair ends the first pass at the line that brings
// it, wherever the pieces of the file were cut.
Case tooManyPairs() {
  std::string input;
  // Each game takes 36 bytes, so the 1,000,001 games need a little over 36 million, and the string
  // grows without being copied.
  input.reserve(40'000'000);
  for (int i = 0; i <= 1'000'000; ++i) {
    input += "[Event\n[White \"\"]\n[Black \"";
    input += number(i, 7);
    input += "\"]\n";
  }
  input += "[Event\n[White \"A\"]\n[Black \"A\"]\n";
  return {"the 1,000,001st pair ends the first pass at the line that brings it",
          {"in.pgn"},
          {{"in.pgn", input}},
          report("Array Index Out of Bounds error!", 3'000'003, "[Black \"1000000\"]"),
          1,
          {{"excludeBox.pgn", ""}, {"manifest-box", ""}}};
}

std::vector<Case> cases() {
  std::vector<Case> table = {
      {"the games of a pair share its box whoever has White; boxes in key order",
       {"in.pgn"},
       {{"in.pgn", kBetaAlpha + kGammaAlpha + kAlphaBeta + kBetaGamma}},
       summary("in.pgn", 4, 3, 3),
       0,
       {{"box000.pgn", kBetaAlpha + kAlphaBeta},
        {"box001.pgn", kGammaAlpha},
        {"box002.pgn", kBetaGamma},
        {"excludeBox.pgn", ""},
        {"manifest-box", boxLine(0, "Alpha  :  Beta", 2) + boxLine(1, "Alpha  :  Gamma", 1) +
                             boxLine(2, "Beta  :  Gamma", 1)}}},
      {"pairs are counted and games sent to their boxes through a stretch of several KB "
       "without a cut, and after it",
       {"in.pgn"},
       {{"in.pgn", kAlphaBeta + kGammaAlpha + kLongBetaAlpha + kAlphaBeta + kGammaDelta}},
       summary("in.pgn", 5, 3, 3),
       0,
       {{"box000.pgn", kAlphaBeta + kLongBetaAlpha + kAlphaBeta},
        {"box001.pgn", kGammaAlpha},
        {"box002.pgn", kGammaDelta},
        {"excludeBox.pgn", ""},
        {"manifest-box", boxLine(0, "Alpha  :  Beta", 3) + boxLine(1, "Alpha  :  Gamma", 1) +
                             boxLine(2, "Delta  :  Gamma", 1)}}},
      {"a game without a pair goes to excludeBox.pgn and counts as a game",
       {"in.pgn"},
       {{"in.pgn", kAlphaBeta + kNoBlack + game("", "")}},
       summary("in.pgn", 3, 1, 1),
       0,
       {{"box000.pgn", kAlphaBeta},
        {"excludeBox.pgn", kNoBlack + game("", "")},
        {"manifest-box", boxLine(0, "Alpha  :  Beta", 1)}}},
      {"a preamble with a pair goes to its box and is not counted as a game",
       {"in.pgn"},
       {{"in.pgn", crlf({"notes", white("Beta"), black("Alpha"), ""}) + kAlphaBeta}},
       summary("in.pgn", 1, 1, 1),
       0,
       {{"box000.pgn", crlf({"notes", white("Beta"), black("Alpha"), ""}) + kAlphaBeta},
        {"excludeBox.pgn", ""},
        {"manifest-box", boxLine(0, "Alpha  :  Beta", 2)}}},
      {"a preamble without a pair is dropped",
       {"in.pgn"},
       {{"in.pgn", crlf({"notes", white("Beta"), ""}) + kAlphaBeta}},
       summary("in.pgn", 1, 1, 1),
       0,
       {{"box000.pgn", kAlphaBeta},
        {"excludeBox.pgn", ""},
        {"manifest-box", boxLine(0, "Alpha  :  Beta", 1)}}},
      {"names are trimmed and compared exactly; an empty name still pairs",
       {"in.pgn"},
       {{"in.pgn", game("[White \" Beta \"]", black("Alpha")) +
                       game(white("beta"), black("Alpha")) + game(white(""), black("Alpha"))}},
       summary("in.pgn", 3, 3, 3),
       0,
       {{"box000.pgn", game(white(""), black("Alpha"))},
        {"box001.pgn", game("[White \" Beta \"]", black("Alpha"))},
        {"box002.pgn", game(white("beta"), black("Alpha"))},
        {"excludeBox.pgn", ""},
        {"manifest-box", boxLine(0, "  :  Alpha", 1) + boxLine(1, "Alpha  :  Beta", 1) +
                             boxLine(2, "Alpha  :  beta", 1)}}},
      {"every completed pair counts; the last one of a game decides its box",
       {"in.pgn"},
       {{"in.pgn",
         game(white("A"), black("B"), white("C") + "\r\n" + black("D") + "\r\n" + white("E")) +
             game(white("A"), black("B"), white("A") + "\r\n" + black("B"))}},
       summary("in.pgn", 2, 2, 2),
       0,
       {{"box000.pgn", game(white("A"), black("B"), white("A") + "\r\n" + black("B"))},
        {"box001.pgn",
         game(white("A"), black("B"), white("C") + "\r\n" + black("D") + "\r\n" + white("E"))},
        {"excludeBox.pgn", ""},
        {"manifest-box", boxLine(0, "A  :  B", 3) + boxLine(1, "C  :  D", 1)}}},
      {"an input without any pair: empty files, no box file",
       {"in.pgn"},
       {{"in.pgn", crlf({"notes", white("A")})}},
       summary("in.pgn", 0, 0, 0),
       0,
       {{"excludeBox.pgn", ""}, {"manifest-box", ""}}},
      {"the last game keeps its trailing blank lines",
       {"in.pgn"},
       {{"in.pgn", "[Event \"e\"]\n[White \"A\"]\n[Black \"B\"]\n\n1. e4 1-0\n\n\n"s}},
       summary("in.pgn", 1, 1, 1),
       0,
       {{"box000.pgn",
         crlf({"[Event \"e\"]", "[White \"A\"]", "[Black \"B\"]", "", "1. e4 1-0", "", ""})},
        {"excludeBox.pgn", ""},
        {"manifest-box", boxLine(0, "A  :  B", 1)}}},
      {"a player line too short for its name stops the first pass",
       {"in.pgn"},
       {{"in.pgn", kAlphaBeta + crlf({"[Event \"x\"]", "[White \"]"})}},
       report("String Index Out of Bounds error!", 8, "[White \"]"),
       1,
       {{"excludeBox.pgn", ""}, {"manifest-box", ""}}},
      {"a game of more than 2000 lines stops the second pass at its line in the file",
       {"in.pgn"},
       {{"in.pgn", kAlphaBeta + crlf({"[Event \"x\"]", white("Alpha"), black("Beta")}) +
                       e2e::repeat("1. e4", 1998)}},
       report("Array Index Out of Bounds error!", 2007, "1. e4"),
       1,
       {{"box000.pgn", kAlphaBeta},
        {"excludeBox.pgn", ""},
        {"manifest-box", boxLine(0, "Alpha  :  Beta", 2)}}},
      {"an input that is not a regular file is refused: it is read twice",
       {"/dev/stdin"},
       {},
       say("File not found!"),
       1,
       {{"excludeBox.pgn", ""}, {"manifest-box", ""}},
       true},
      {"a missing input: the two files are created, File not found!",
       {"g1"},
       {},
       say("File not found!"),
       1,
       {{"excludeBox.pgn", ""}, {"manifest-box", ""}}},
      {"no argument: usage banner", {}, {}, kBanner, 1, {}},
      {"box000.pgn is refused", {"box000.pgn"}, {{"box000.pgn", kAlphaBeta}}, kClash, 1, {}},
      {"BOX123.PGN is refused", {"BOX123.PGN"}, {}, kClash, 1, {}},
      {"any ten characters beginning with box are refused", {"boxes.text"}, {}, kClash, 1, {}},
      {"excludebox.pgn is refused", {"excludebox.pgn"}, {}, kClash, 1, {}},
      {"Manifest-Box is refused", {"Manifest-Box"}, {}, kClash, 1, {}},
      {"a path into the current folder of that shape is refused",
       {"./Box999.pgn"},
       {},
       kClash,
       1,
       {}},
      {"box1.pgn is not of the shape",
       {"box1.pgn"},
       {{"box1.pgn", kAlphaBeta}},
       summary("box1.pgn", 1, 1, 1),
       0,
       {{"box000.pgn", kAlphaBeta},
        {"excludeBox.pgn", ""},
        {"manifest-box", boxLine(0, "Alpha  :  Beta", 1)}}},
  };
  // The generated cases are functions because their expected files come out of loops. They join
  // the same table, so they run like the written rows.
  table.push_back(manyPairs());
  table.push_back(manyGames());
  table.push_back(lateShortName());
  table.push_back(tooManyPairs());
  return table;
}

// Has to stay below the game constants and kBanner, because cases() copies them as soon as this
// line is initialised.
const std::vector<Case> kCases = cases();

}  // namespace

E2E_CASES(duelBoxes, kCases);
