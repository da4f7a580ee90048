/*
 * Runs fileWeave on small PGN texts and compares its messages, its exit status and outWV.pgn with
 * what each case expects. The helpers build both sides from short game names such as "1a": one
 * gives a game as an input holds it, another the part of it that the merge copies, a third strings
 * such parts together in the expected order. The table pairs the texts with arguments. Cases with
 * odd empty lines or missing results spell their output out, since the helpers describe only
 * inputs whose games all end in a result line.
 */
#include <string>
#include <vector>

#include "e2e.h"
#include "e2e_texts.h"

using namespace e2e;
using namespace std::string_literals;

namespace {

// Version, syntax line and the four examples repeat the banner in main.cc word for word, so an
// edit there needs the same edit here. It is expected for one and for six arguments, just outside
// the accepted two to five.
const std::string kBanner =
    e2e::banner("fileWeave 1.03", "fileWeave file1.pgn file2.pgn [file3.pgn file4.pgn, file5.pgn]",
                {"fileWeave alpha.pgn beta.pgn", "fileWeave alpha.pgn beta.pgn gamma.pgn",
                 "fileWeave alpha.pgn beta.pgn gamma.pgn delta.pgn",
                 "fileWeave alpha.pgn beta.pgn gamma.pgn delta.pgn epsilon.pgn"},
                "outWV.pgn");
// The clash test goes over all arguments before any input is counted. That is why cases that
// supply no files at all still expect this message and not "File not found!". Letter case does not
// matter ("OutWV.PGN"), nor does reaching the output through a link.
const std::string kClash = e2e::clashMessage();
// What the merge writes for an empty line of its own: before each input but the first in the first
// cycle, and once at the very end.
const std::string kEmpty = "\r\n";

// A game as its input holds it: tag lines, an empty line, the movetext
// ending in its result, an empty line.
std::string game(const std::string& name) {
  // The tag "[Result "1-0"]" does not end the game, as a result line may not start with "[". The
  // empty line after the movetext lies behind the result line, so the merge reads it as the start
  // of the next game's part. From the second cycle on it is this line that separates the games in
  // the output.
  return crlf({"[Event \"" + name + "\"]", "[Result \"1-0\"]", "", "1. e4 e5 1-0", ""});
}
// The same game as the merge copies it: up to its result line.
std::string copied(const std::string& name) {
  // Without the closing empty line, because copying stops right after the result line and what
  // follows stays for the input's next turn.
  return crlf({"[Event \"" + name + "\"]", "[Result \"1-0\"]", "", "1. e4 e5 1-0"});
}
// The games in the order given, one empty line after each: the output of
// well-formed inputs.
std::string woven(std::initializer_list<std::string> names) {
  std::string text;
  // The empty line has three sources that look alike here: the merge's own separator in the first
  // cycle, the line carried over from the input later, and the closing line after the last game.
  for (const std::string& name : names) text += copied(name) + kEmpty;
  return text;
}

// The summary: the games of each input, the games copied, the finished line.
std::string summary(std::initializer_list<std::pair<std::string, int>> inputs, int copiedGames) {
  std::string text;
  // Counts are the "[Event" lines of each input, in argument order, and a file named twice is
  // listed twice.
  for (const auto& [name, games] : inputs) text += e2e::gamesIn(name, games);
  // The copied total is given separately because it can be lower than the sum: inputs of 2 and 3
  // games, one of them lacking its result, give 4. The text of that game is written but not
  // counted.
  return text + e2e::gamesIn("outWV.pgn", copiedGames) + e2e::finished("outWV.pgn");
}

// Each case holds its name, the arguments, the files present, the expected messages, the exit
// status and the expected files. Inputs of 3, 1 and 2 games show the turns: the first cycle copies
// 1a, 2a, 3a, the second 1b and 3b, and then only the first input has a game left, 1c. An input
// copies on without pause once no other has games left, so with an empty second input 1a and 1b
// both come before the first cycle's separator, and two empty lines end the output.
const Case kCases[] = {
    {"one argument prints the banner", {"a.pgn"}, {{"a.pgn", game("1a")}}, kBanner, 1, {}},
    {"six arguments print the banner",
     {"a.pgn", "a.pgn", "a.pgn", "a.pgn", "a.pgn", "a.pgn"},
     {{"a.pgn", game("1a")}},
     kBanner,
     1,
     {}},
    {"the output's name as the first input is refused", {"outwv.pgn", "b.pgn"}, {}, kClash, 1, {}},
    {"every argument is tested before any input is opened",
     {"a.pgn", "b.pgn", "c.pgn", "d.pgn", "OutWV.PGN"},
     {},
     kClash,
     1,
     {}},
    {"a link to the output in the second place is refused",
     {"a.pgn", "link.pgn"},
     {{"a.pgn", game("1a")}, {"outWV.pgn", "old"}, e2e::symlink("link.pgn", "outWV.pgn")},
     kClash,
     1,
     {}},
    {"inputs of 3, 1 and 2 games are taken one game of each in turn",
     {"a.pgn", "b.pgn", "c.pgn"},
     {{"a.pgn", game("1a") + game("1b") + game("1c")},
      {"b.pgn", game("2a")},
      {"c.pgn", game("3a") + game("3b")}},
     summary({{"a.pgn", 3}, {"b.pgn", 1}, {"c.pgn", 2}}, 6),
     0,
     {{"outWV.pgn", woven({"1a", "2a", "3a", "1b", "3b", "1c"})}}},
    {"the last input with games left copies them all in one turn",
     {"a.pgn", "b.pgn"},
     {{"a.pgn", game("1a")}, {"b.pgn", game("2a") + game("2b") + game("2c")}},
     summary({{"a.pgn", 1}, {"b.pgn", 3}}, 4),
     0,
     {{"outWV.pgn", woven({"1a", "2a", "2b", "2c"})}}},
    {"an input without games still gets its empty line in the first cycle",
     {"a.pgn", "b.pgn"},
     {{"a.pgn", game("1a") + game("1b")}, {"b.pgn", ""}},
     summary({{"a.pgn", 2}, {"b.pgn", 0}}, 2),
     0,
     {{"outWV.pgn", copied("1a") + kEmpty + copied("1b") + kEmpty + kEmpty}}},
    {"a first input without games: the output begins with an empty line",
     {"a.pgn", "b.pgn"},
     {{"a.pgn", "1. e4 1-0\r\n"}, {"b.pgn", game("2a") + game("2b")}},
     summary({{"a.pgn", 0}, {"b.pgn", 2}}, 2),
     0,
     {{"outWV.pgn", kEmpty + woven({"2a", "2b"})}}},
    {"inputs without [Event lines give one empty line",
     {"a.pgn", "b.pgn", "c.pgn"},
     {{"a.pgn", "1. e4 1-0\r\n"}, {"b.pgn", ""}, {"c.pgn", "[Site \"x\"]\r\n"}},
     summary({{"a.pgn", 0}, {"b.pgn", 0}, {"c.pgn", 0}}, 0),
     0,
     {{"outWV.pgn", kEmpty}}},
    {"the same file named twice is woven with itself",
     {"a.pgn", "a.pgn"},
     {{"a.pgn", game("1a") + game("1b")}},
     summary({{"a.pgn", 2}, {"a.pgn", 2}}, 4),
     0,
     {{"outWV.pgn", woven({"1a", "1a", "1b", "1b"})}}},
    {"five inputs",
     {"a.pgn", "b.pgn", "c.pgn", "d.pgn", "e.pgn"},
     {{"a.pgn", game("1a")},
      {"b.pgn", game("2a")},
      {"c.pgn", game("3a") + game("3b")},
      {"d.pgn", game("4a")},
      {"e.pgn", game("5a")}},
     summary({{"a.pgn", 1}, {"b.pgn", 1}, {"c.pgn", 2}, {"d.pgn", 1}, {"e.pgn", 1}}, 6),
     0,
     {{"outWV.pgn", woven({"1a", "2a", "3a", "4a", "5a", "3b"})}}},
    {"a tag line or a comment after the result does not end a game",
     {"a.pgn", "b.pgn"},
     {{"a.pgn", crlf({"[Event \"1a\"]", "[Result 1-0", "1. e4 1-0 {won}", "1-0", "",
                      "[Event \"1b\"]", "e4 *"})},
      {"b.pgn", crlf({"[Event \"2a\"]", "1/2-1/2", "[Event \"2b\"]", "x 0-1"})}},
     summary({{"a.pgn", 2}, {"b.pgn", 2}}, 4),
     0,
     {{"outWV.pgn",
       crlf({"[Event \"1a\"]", "[Result 1-0", "1. e4 1-0 {won}", "1-0", "", "[Event \"2a\"]",
             "1/2-1/2", "", "[Event \"1b\"]", "e4 *", "[Event \"2b\"]", "x 0-1", ""})}}},
    {"lines are trimmed and lose a utf-8 marker on any line; LF and CR ends",
     {"a.pgn", "b.pgn"},
     {{"a.pgn", "\xEF\xBB\xBF[Event \"1a\"]\n \t \n\xEF\xBB\xBF  1. e4 1-0  \r"},
      {"b.pgn", "  [Event \"2a\"]\r\n\xEF\xBB\xBF\r\n0\x01 *\r\n"}},
     summary({{"a.pgn", 1}, {"b.pgn", 1}}, 2),
     0,
     {{"outWV.pgn",
       crlf({"[Event \"1a\"]", "", "  1. e4 1-0", "", "[Event \"2a\"]", "", "0\x01 *", ""})}}},
    {"NUL bytes and high bytes pass through",
     {"a.pgn", "b.pgn"},
     {{"a.pgn", "[Event \"\xE9\0\"]\r\n1-0\r\n"s}, {"b.pgn", game("2a")}},
     summary({{"a.pgn", 1}, {"b.pgn", 1}}, 2),
     0,
     {{"outWV.pgn", "[Event \"\xE9\0\"]\r\n1-0\r\n\r\n"s + woven({"2a"})}}},
    {"an input with fewer results than games ends its turns; the others go on",
     {"a.pgn", "b.pgn"},
     {{"a.pgn", game("1a") + crlf({"[Event \"1b\"]", "", "1. e4 e5"})},
      {"b.pgn", game("2a") + game("2b") + game("2c")}},
     summary({{"a.pgn", 2}, {"b.pgn", 3}}, 4),
     0,
     {{"outWV.pgn", copied("1a") + kEmpty + copied("2a") +
                        crlf({"", "[Event \"1b\"]", "", "1. e4 e5"}) + kEmpty + copied("2b") +
                        kEmpty + copied("2c") + kEmpty}}},
    {"an input without any result line gives way at its first turn",
     {"a.pgn", "b.pgn", "c.pgn"},
     {{"a.pgn", game("1a") + game("1b")},
      {"b.pgn", crlf({"[Event \"2a\"]", "1. e4", "[Event \"2b\"]"})},
      {"c.pgn", game("3a")}},
     summary({{"a.pgn", 2}, {"b.pgn", 2}, {"c.pgn", 1}}, 3),
     0,
     {{"outWV.pgn", copied("1a") + kEmpty + crlf({"[Event \"2a\"]", "1. e4", "[Event \"2b\"]"}) +
                        kEmpty + copied("3a") + kEmpty + copied("1b") + kEmpty}}},
    {"lines after the last counted result line are never copied",
     {"a.pgn", "b.pgn"},
     {{"a.pgn", crlf({"1-0", "[Event \"1a\"]", "1. e4 1-0"})}, {"b.pgn", game("2a")}},
     summary({{"a.pgn", 1}, {"b.pgn", 1}}, 2),
     0,
     {{"outWV.pgn", crlf({"1-0", ""}) + woven({"2a"})}}},
    {"a missing third input: File not found!, an existing outWV.pgn is kept",
     {"a.pgn", "b.pgn", "c.pgn"},
     {{"a.pgn", game("1a")}, {"b.pgn", game("2a")}, {"outWV.pgn", "old"}},
     say("File not found!"),
     1,
     {}},
    {"a missing first input: File not found!, nothing created",
     {"none.pgn", "b.pgn"},
     {{"b.pgn", game("2a")}},
     say("File not found!"),
     1,
     {}},
    {"an input that is no regular file cannot be read twice",
     {"a.pgn", "/dev/stdin"},
     {{"a.pgn", game("1a")}},
     say("File not found!"),
     1,
     {},
     true},
    {"a directory as input is not found",
     {"a.pgn", "games"},
     {{"a.pgn", game("1a")}, e2e::directory("games")},
     say("File not found!"),
     1,
     {}},
    {"an output that cannot be created",
     {"a.pgn", "b.pgn"},
     {{"a.pgn", game("1a")}, {"b.pgn", game("2a")}, e2e::directory("outWV.pgn")},
     say("File not found!"),
     1,
     {}},
    {"an existing outWV.pgn is overwritten",
     {"a.pgn", "b.pgn"},
     {{"a.pgn", game("1a")}, {"b.pgn", game("2a")}, {"outWV.pgn", "old games\r\n"}},
     summary({{"a.pgn", 1}, {"b.pgn", 1}}, 2),
     0,
     {{"outWV.pgn", woven({"1a", "2a"})}}},
};

}  // namespace

E2E_CASES(fileWeave, kCases);
