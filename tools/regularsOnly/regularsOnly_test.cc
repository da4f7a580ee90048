/*
 * Runs the regularsOnly tool on chosen inputs and compares the console text, exit status and four
 * output files with expected bytes. Builder functions make the games, the count lines and the
 * closing console text, and the rows of kCases combine them. The string constants are initialised
 * in the order they stand, so each must follow those it uses. A test outside the table feeds the
 * input through a shell pipe and handles its own directory.
 */
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "e2e.h"
#include "e2e_texts.h"

using namespace e2e;

namespace {

const std::string kBanner =
    e2e::banner("regularsOnly.exe 1.29", "regularsOnly filename.pgn minimum_games",
                {"regularsOnly alpha.pgn 25"}, "outO.pgn, beforeList, afterList, excludeO.pgn");

// summary() uses this twice, but a run that stops in its second pass has printed only the input's
// pair of lines, so the row with the overlong game calls it alone.
std::string players(std::string_view name, int games, int count) {
  return say("\nNumber of games in " + std::string(name) + " is " + std::to_string(games)) +
         say("\nNumber of players in " + std::string(name) + " is " + std::to_string(count));
}
const std::string kFinished =
    say("\nfinished: be sure to rename/copy outO.pgn, beforeList, afterList") +
    say("          and excludeO.pgn");
// The console of a completed run: the input's games and players, then those
// of outO.pgn.
std::string summary(std::string_view input, int games, int count, int keptGames, int kept) {
  return players(input, games, count) + players("outO.pgn", keptGames, kept) + kFinished;
}

// A name count line: the name in 28 columns, three blanks, the count in 5.
std::string entry(std::string_view name, int count) {
  std::string line(name);
  // size() is unsigned, so 28 - size() would wrap for a longer name. Such a name is not cut: the
  // 29-byte one in the table moves its count one column to the right.
  if (line.size() < 28) line.append(28 - line.size(), ' ');
  std::string number = std::to_string(count);
  // entry("A", 3) gives A and 27 blanks, three blanks, then four blanks and the 3: 36 bytes before
  // the line end.
  line += "   " + std::string(number.size() < 5 ? 5 - number.size() : 0, ' ') + number;
  return line + "\r\n";
}

// One White and one Black line, so a game adds one to the count of each of its two players, or two
// when both values trim to the same name.
std::string game(std::string_view white, std::string_view black) {
  return crlf({"[Event \"e\"]", "[White \"" + std::string(white) + "\"]",
               "[Black \"" + std::string(black) + "\"]", "[Result \"1-0\"]", "", "1. e4 1-0", ""});
}

// All four parameters are strings, so swapped arguments still compile: keep the order beforeList,
// outO.pgn, afterList, excludeO.pgn.
std::vector<e2e::File> outputs(std::string before, std::string out, std::string after,
                               std::string exclude) {
  return {{"beforeList", std::move(before)},
          {"outO.pgn", std::move(out)},
          {"afterList", std::move(after)},
          {"excludeO.pgn", std::move(exclude)}};
}
// The four files exist but hold nothing, as after a stop before beforeList is written. This is not
// the same as {} in a row, which stands for a run that ends before it creates them.
const std::vector<e2e::File> kEmpty = outputs("", "", "", "");

const std::string kAB = game("A", "B");
const std::string kBA = game("B", "A");
const std::string kAC = game("A", "C");
const std::string kCD = game("C", "D");
// A plays three of these games, B and C two, D one. With a minimum of 2 only kCD drops out,
// because of D; C then has just one game left but stays in afterList.
const std::string kFour = kAB + kBA + kAC + kCD;
const std::string kFourList = entry("A", 3) + entry("B", 2) + entry("C", 2) + entry("D", 1);
// Sixty-one games whose Event lines are indented by a blank: each still
// starts a game, but none is a place where the input is cut, so that the
// 4 KB from the game before them on hold no cut.
const std::string kIndented = repeat(" " + kAB, 30, "") + " " + kCD + repeat(" " + kBA, 30, "");

// A game without a Black line.
const std::string kNoBlack = crlf({"[Event \"e\"]", "[White \"A\"]", "", "1. e4 1-0", ""});

// 500000 players, then one of them again, then one more.
std::string manyPlayers() {
  std::string text;
  for (int i = 0; i < 500000; ++i) text += "[White \"p" + std::to_string(i) + "\"]\n";
  return text + "[Black \"p7\"]\n[Black \"q\"]\n";
}

const Case kCases[] = {
    {"games before, in and after a stretch of several KB without a cut",
     {"in.pgn", "5"},
     {{"in.pgn", kAB + kCD + kBA + kIndented + kAC + kCD}},
     summary("in.pgn", 66, 4, 62, 2),
     0,
     outputs(entry("A", 63) + entry("B", 62) + entry("C", 4) + entry("D", 3),
             kAB + kBA + repeat(kAB, 30, "") + repeat(kBA, 30, ""), entry("A", 62) + entry("B", 62),
             kCD + kCD + kAC + kCD)},
    {"both players must reach the minimum, cut from a decimal; afterList counts the kept "
     "games",
     {"in.pgn", "2.9"},
     {{"in.pgn", kFour}},
     summary("in.pgn", 4, 4, 3, 3),
     0,
     outputs(kFourList, kAB + kBA + kAC, entry("A", 3) + entry("B", 2) + entry("C", 1), kCD)},
    {"a minimum of 1 or below keeps every game with both player lines",
     {"in.pgn", "-5"},
     {{"in.pgn", kAB + kNoBlack + kCD}},
     summary("in.pgn", 3, 4, 2, 4),
     0,
     outputs(entry("A", 2) + entry("B", 1) + entry("C", 1) + entry("D", 1), kAB + kCD,
             entry("A", 1) + entry("B", 1) + entry("C", 1) + entry("D", 1), kNoBlack)},
    {"nothing excluded: afterList repeats beforeList",
     {"in.pgn", "1"},
     {{"in.pgn", kFour}},
     summary("in.pgn", 4, 4, 4, 4),
     0,
     outputs(kFourList, kFour, kFourList, "")},
    {"a comment preamble goes to excludeO.pgn and outO.pgn is read back",
     {"in.pgn", "0"},
     {{"in.pgn", crlf({"% notes"}) + kFour}},
     summary("in.pgn", 4, 4, 4, 4),
     0,
     outputs(kFourList, kFour, kFourList, crlf({"% notes"}))},
    {"a preamble whose players are regulars goes to outO.pgn",
     {"in.pgn", "2"},
     {{"in.pgn", crlf({"[White \"A\"]", "[Black \"B\"]", ""}) + kAB + kCD}},
     summary("in.pgn", 2, 4, 1, 2),
     0,
     outputs(entry("A", 2) + entry("B", 2) + entry("C", 1) + entry("D", 1),
             crlf({"[White \"A\"]", "[Black \"B\"]", ""}) + kAB, entry("A", 2) + entry("B", 2),
             kCD)},
    {"the last White or Black line of a game decides",
     {"in.pgn", "3"},
     {{"in.pgn",
       kFour + crlf({"[Event \"x\"]", "[White \"A\"]", "[Black \"B\"]", "[White \"E\"]",
                     "[Event \"y\"]", "[White \"E\"]", "[Black \"B\"]", "[White \"A\"]"})}},
     summary("in.pgn", 6, 5, 3, 3),
     0,
     outputs(
         entry("A", 5) + entry("B", 4) + entry("C", 2) + entry("D", 1) + entry("E", 2),
         kAB + kBA + crlf({"[Event \"y\"]", "[White \"E\"]", "[Black \"B\"]", "[White \"A\"]"}),
         entry("A", 3) + entry("B", 3) + entry("E", 1),
         kAC + kCD + crlf({"[Event \"x\"]", "[White \"A\"]", "[Black \"B\"]", "[White \"E\"]"}))},
    {"values are trimmed, compared by their bytes and listed in byte order",
     {"in.pgn", "2"},
     {{"in.pgn", game("Adams ", " Adams") + game("", "adams") + game("\xC9lie", "") +
                     game("a name that is longer than 28", "Adams")}},
     summary("in.pgn", 4, 5, 1, 1),
     0,
     outputs(
         entry("", 2) + entry("Adams", 3) + entry("a name that is longer than 28", 1) +
             entry("adams", 1) + entry("\xC9lie", 1),
         game("Adams ", " Adams"), entry("Adams", 2),
         game("", "adams") + game("\xC9lie", "") + game("a name that is longer than 28", "Adams"))},
    {"an empty input writes empty lists",
     {"in.pgn", "3"},
     {{"in.pgn", ""}},
     summary("in.pgn", 0, 0, 0, 0),
     0,
     kEmpty},
    {"a minimum that is no number: the outputs stay empty",
     {"in.pgn", "x"},
     {{"in.pgn", kFour}},
     e2e::argumentNumberError(),
     1,
     kEmpty},
    {"the input is opened before the minimum is read",
     {"in.pgn", "x"},
     {},
     say("File not found!"),
     1,
     kEmpty},
    {"the minimum is read before the first pass",
     {"in.pgn", "x"},
     {{"in.pgn", crlf({"[Event \"e\"]", "[Black \"\""})}},
     e2e::argumentNumberError(),
     1,
     kEmpty},
    {"a short player line stops the first pass",
     {"in.pgn", "1"},
     {{"in.pgn", kAB + crlf({"[Event \"e\"]", "[Black \"\""})}},
     report("String Index Out of Bounds error!", 9, "[Black \"\""),
     1,
     kEmpty},
    {"the 500001st player is one too many; a player held is still counted",
     {"in.pgn", "1"},
     {{"in.pgn", manyPlayers()}},
     report("Array Index Out of Bounds error!", 500002, "[Black \"q\"]"),
     1,
     kEmpty},
    {"a game too long for the buffer stops the second pass, after beforeList",
     {"in.pgn", "1"},
     {{"in.pgn", crlf({"[Event \"e\"]", "[White \"A\"]", "[Black \"A\"]"}) +
                     e2e::repeat("x", 1996) + crlf({"y", "[Event \"f\"]"})}},
     players("in.pgn", 2, 1) + report("Array Index Out of Bounds error!", 2001, "[Event \"f\"]"),
     1,
     outputs(entry("A", 2), "", "", "")},
    {"a device as input is refused: it could not be read twice",
     {"/dev/null", "1"},
     {},
     say("File not found!"),
     1,
     kEmpty,
     true},
    {"a missing input: the outputs are created, File not found!",
     {"in.pgn", "1"},
     {},
     say("File not found!"),
     1,
     kEmpty},
    {"one argument: usage banner", {"in.pgn"}, {{"in.pgn", kFour}}, kBanner, 1, {}},
    {"every output is guarded against the input",
     {"./BEFORElist", "1"},
     {},
     e2e::clashMessage(),
     1,
     {}},
    {"afterList too", {"{dir}/afterlist", "1"}, {}, e2e::clashMessage(), 1, {}},
};

}  // namespace

E2E_CASES(regularsOnly, kCases);

// A pipe gives its bytes once: the input is refused before it is read.
TEST(regularsOnlyPipe, APipedInputIsRefused) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("regularsOnly-pipe." + std::to_string(getpid()));
  // The process id keeps simultaneous runs apart, but ids are used again, so files left by an
  // earlier run have to go before the outputs are checked.
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The cd sends the outputs and both redirected streams to dir. The redirections apply to the
  // tool alone, and a pipeline returns the status of its last command, so the status checked is
  // the tool's and not that of printf.
  const std::string command = "cd '" + dir.string() + "' && printf '[Event \"e\"]\\n' | '" +
                              TOOL_BIN_DIR + "/regularsOnly' /dev/stdin 1 >stdout 2>stderr";
  // system() returns a wait status, not the exit code; WEXITSTATUS has a meaning only once
  // WIFEXITED holds, hence the ASSERT before it.
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  // A file that cannot be opened reads as an empty string, just like an empty file, so the loop
  // below has to test for existence as well.
  const auto read = [&dir](const char* name) {
    std::ifstream in(dir / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  };
  EXPECT_EQ(read("stdout"), "File not found!\r\n");
  EXPECT_NE(read("stderr"), "");
  for (const char* name : {"beforeList", "outO.pgn", "afterList", "excludeO.pgn"}) {
    EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_EQ(read(name), "") << name;
  }
  // Failed EXPECT checks still get here; the ASSERT above returns first and leaves the directory
  // behind.
  fs::remove_all(dir);
}
