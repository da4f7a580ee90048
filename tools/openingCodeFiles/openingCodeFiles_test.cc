/*
 * Runs the openingCodeFiles tool end to end on small and large PGN inputs and compares the printed
 * text, the exit status and the files left behind with what a table of cases expects. The expected
 * files come from outputs(), which fills in the 500 coded names around the few a case cares about,
 * so a game that lands in a wrong file is caught as well as a missing one. The same game constants
 * are joined to form the input and the expected contents. One check stands outside the table,
 * because it lowers the limit of open files before the tool starts.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "e2e.h"
#include "e2e_texts.h"

using namespace e2e;
using namespace std::string_literals;

namespace {

// ecoLines counts lines, not games, so it can exceed the number of games. The case with kIndented
// expects 105 games and 107 lines: 1 + 1 + 101 + 1 + 1 games, where kThenFail and kTwoCodes bring
// two ECO lines apiece.
std::string summary(const std::string& input, int games, int ecoLines) {
  return say("\nnumber of games in " + input + " = " + std::to_string(games)) +
         say("\nnumber of games with an ECO tag = " + std::to_string(ecoLines)) +
         say("\nfinshed: be sure to rename/copy ecoA00.pgn, ..., ecoE99.pgn, ecoN.pgn");
}

const std::string kBanner =
    e2e::banner("openingCodeFiles.exe 1.04", "openingCodeFiles filename.pgn", {},
                "ecoA00.pgn,...,ecoA99.pgn, ecoB00,pgn,..., ecoE99.pgn, ecoN.pgn");
const std::string kClash = say("\nInput file name conflicts with an Output file name.");

// Every run that passes the checks leaves the 500 coded files: those a case
// names hold what it says, the others are empty; ecoN.pgn is there unless
// the input could not be opened.
std::vector<e2e::File> outputs(const std::map<std::string, std::string>& named,
                               bool withNone = true) {
  std::vector<e2e::File> files;
  for (char letter : std::string("ABCDE"))
    for (int code = 0; code < 100; ++code) {
      // Codes below 10 get a leading zero, so letter A with code 7 gives ecoA07.pgn and the names
      // are all ten characters long.
      const std::string name =
          "eco" + std::string(1, letter) + (code < 10 ? "0" : "") + std::to_string(code) + ".pgn";
      // A key of named has to equal a generated name exactly. Another key is never looked up, and
      // its text drops out of the expectation without a message.
      const auto it = named.find(name);
      files.push_back({name, it == named.end() ? "" : it->second});
    }
  if (withNone) {
    const auto it = named.find("ecoN.pgn");
    files.push_back({"ecoN.pgn", it == named.end() ? "" : it->second});
  }
  return files;
}

std::string game(std::string_view event, std::string_view eco) {
  // The eco argument is a whole line, not just a value, so a caller can pass a different tag, a
  // malformed line, or two lines joined by CR LF. A game with one such line is five lines long,
  // which the line numbers in the expected error reports rely on.
  return crlf({"[Event \"" + std::string(event) + "\"]", std::string(eco), "", "1. e4 e5 1-0", ""});
}
// These strings are built at start-up in the order of their definitions, so one that is made from
// others has to stay below them: kIndented below kThenFail, and kCases below them all.
const std::string kA00 = game("a", "[ECO \"A00\"]");
const std::string kE99 = game("e", "[ECO \"E99\"]");
const std::string kB12a = game("b", "[ECO \"B12a\"]");
const std::string kC45xy = game("c", "[ECO \"C45xy\"]");
// One game per way to fail: a small letter, a letter beyond E, a character that is no digit, no
// code at all, too many characters, a blank before the bracket, and no ECO line. C45xy above still
// passes while B12abc here does not, which pins the longest value accepted. Seven games hold six
// ECO lines, the two numbers their case expects.
const std::string kFailing = game("b12", "[ECO \"b12\"]") + game("F12", "[ECO \"F12\"]") +
                             game("B1x", "[ECO \"B1x\"]") + game("?", "[ECO \"?\"]") +
                             game("9", "[ECO \"B12abc\"]") + game("5", "[ECO \"B12\" ]") +
                             game("none", "[Round \"1\"]");
const std::string kThenFail = game("1", "[ECO \"A00\"]\r\n[ECO \"?\"]");
const std::string kThenPass = game("2", "[ECO \"?\"]\r\n[ECO \"A00\"]");
const std::string kTwoCodes = game("3", "[ECO \"A00\"]\r\n[ECO \"C20\"]");
// A hundred and one games whose Event lines are indented by a blank: each
// still starts a game, but none is a place where the input is cut, so
// that the 4 KB from the game before them on hold no cut.
const std::string kIndented =
    repeat(" " + kB12a, 50, "") + " " + kThenFail + repeat(" " + kE99, 50, "");

// Enough games for the input to be read in many pieces: every code's file
// keeps its games in order, and the ECO lines of every piece count.
Case manyGames() {
  std::map<std::string, std::string> named;
  std::string input;
  int ecoLines = 0;
  for (int i = 0; i < 30000; ++i) {
    // 13 and 501 have no common factor, so 501 games in a row visit each code from 0 to 500 once,
    // and neighbouring games go to different files. Code 500 stands for a game without an ECO
    // line; it first comes up at i = 77, where 1001 % 501 = 500, and 60 times in all.
    const int code = i * 13 % 501;
    std::string name = "ecoN.pgn";
    std::string eco = "[Round \"1\"]";
    if (code < 500) {
      // The hundreds pick the letter and the rest the digits: i = 100 gives 1300 % 501 = 298, so
      // C98.
      const std::string text = std::string(1, "ABCDE"[code / 100]) + (code % 100 < 10 ? "0" : "") +
                               std::to_string(code % 100);
      name = "eco" + text + ".pgn";
      // The failing line ahead of the valid one must not change the file but does count, hence two
      // lines for the game. The total is 2 * (30000 - 60) = 59880.
      eco = "[ECO \"?\"]\r\n[ECO \"" + text + "\"]";
      ecoLines += 2;
    }
    // The game's number is its Event value, so two games swapped within a file make the contents
    // differ.
    const std::string one = game(std::to_string(i), eco);
    input += one;
    named[name] += one;
  }
  return {"thousands of games in many pieces keep their order in every file",
          {"in.pgn"},
          {{"in.pgn", input}},
          summary("in.pgn", 30000, ecoLines),
          0,
          outputs(named)};
}

const std::vector<Case> kCases = {
    manyGames(),
    {"each valid code goes to its file, by its first three characters",
     {"in.pgn"},
     {{"in.pgn", kA00 + kE99 + kB12a + kC45xy + kA00}},
     summary("in.pgn", 5, 5),
     0,
     outputs({{"ecoA00.pgn", kA00 + kA00},
              {"ecoE99.pgn", kE99},
              {"ecoB12.pgn", kB12a},
              {"ecoC45.pgn", kC45xy}})},
    {"games before, in and after a stretch of several KB without a cut",
     {"in.pgn"},
     {{"in.pgn", kA00 + kE99 + kIndented + kTwoCodes + kA00}},
     summary("in.pgn", 105, 107),
     0,
     outputs({{"ecoA00.pgn", kA00 + kA00},
              {"ecoE99.pgn", repeat(kE99, 51, "")},
              {"ecoB12.pgn", repeat(kB12a, 50, "")},
              {"ecoN.pgn", kThenFail},
              {"ecoC20.pgn", kTwoCodes}})},
    {"a code that fails, or no ECO line, sends the game to ecoN.pgn",
     {"in.pgn"},
     {{"in.pgn", kFailing}},
     summary("in.pgn", 7, 6),
     0,
     outputs({{"ecoN.pgn", kFailing}})},
    {"the last ECO line of a game decides alone",
     {"in.pgn"},
     {{"in.pgn", kThenFail + kThenPass + kTwoCodes}},
     summary("in.pgn", 3, 6),
     0,
     outputs({{"ecoN.pgn", kThenFail}, {"ecoA00.pgn", kThenPass}, {"ecoC20.pgn", kTwoCodes}})},
    {"a preamble goes where its last ECO line sends it",
     {"in.pgn"},
     {{"in.pgn", crlf({"notes", "[ECO \"D30\"]", ""}) + kA00}},
     summary("in.pgn", 1, 2),
     0,
     outputs({{"ecoD30.pgn", crlf({"notes", "[ECO \"D30\"]", ""})}, {"ecoA00.pgn", kA00}})},
    {"a preamble with a failing ECO line goes to ecoN.pgn",
     {"in.pgn"},
     {{"in.pgn", crlf({"[ECO \"?\"]"}) + kA00}},
     summary("in.pgn", 1, 2),
     0,
     outputs({{"ecoN.pgn", crlf({"[ECO \"?\"]"})}, {"ecoA00.pgn", kA00}})},
    {"a preamble without an ECO line is dropped",
     {"in.pgn"},
     {{"in.pgn", crlf({"notes"}) + kE99}},
     summary("in.pgn", 1, 1),
     0,
     outputs({{"ecoE99.pgn", kE99}})},
    {"the last game keeps its trailing blank lines",
     {"in.pgn"},
     {{"in.pgn", "[Event \"a\"]\r[ECO \"B07\"]\r\r1. e4 d6\r\r\r"s}},
     summary("in.pgn", 1, 1),
     0,
     outputs({{"ecoB07.pgn", crlf({"[Event \"a\"]", "[ECO \"B07\"]", "", "1. e4 d6", "", ""})}})},
    {"an ECO line without a value token stops the run without the final stage",
     {"in.pgn"},
     {{"in.pgn", kA00 + crlf({"[Event \"x\"]", "[ECO"})}},
     report("No such element error!", 7, "[ECO"),
     1,
     outputs({{"ecoA00.pgn", kA00}})},
    {"a game of more than 2000 lines stops the run",
     {"in.pgn"},
     {{"in.pgn", "[Event \"e\"]\r\n" + e2e::repeat("1. e4", 2000)}},
     report("Array Index Out of Bounds error!", 2001, "1. e4"),
     1,
     outputs({})},
    {"a failure to read the input: the final stage runs, then the notice and status 1",
     {"/proc/self/mem"},
     {},
     summary("/proc/self/mem", 0, 0),
     1,
     outputs({}),
     true},
    {"a failed close of the input ends the final stage after the outputs are closed",
     {"in.pgn"},
     {{"in.pgn", kA00}},
     say("\nnumber of games in in.pgn = 1") + say("\nnumber of games with an ECO tag = 1"),
     1,
     outputs({{"ecoA00.pgn", kA00}}),
     true,
     {"PGNTOOLS_TEST_FAULT=close:1"}},
    // The read fails after the CR of the second game's empty line: the CR
    // ends that line, and the LF that may follow is never read.
    {"a failed read ends the reading; the final stage runs on the lines read before it",
     {"in.pgn"},
     {{"in.pgn", kA00 + kE99 + kB12a}},
     summary("in.pgn", 2, 2),
     1,
     outputs({{"ecoA00.pgn", kA00}, {"ecoE99.pgn", crlf({"[Event \"e\"]", "[ECO \"E99\"]", ""})}}),
     true,
     {"PGNTOOLS_TEST_FAULT=read:" + std::to_string(kA00.size() + 27)}},
    {"a missing input leaves the 500 coded files and no ecoN.pgn",
     {"none.pgn"},
     {},
     say("File not found!"),
     1,
     outputs({}, false)},
    {"no argument: usage banner", {}, {}, kBanner, 1, {}},
    {"ecoA00.pgn is refused", {"ecoA00.pgn"}, {{"ecoA00.pgn", kA00}}, kClash, 1, {}},
    {"ECOE99.PGN is refused", {"ECOE99.PGN"}, {}, kClash, 1, {}},
    {"any ten-character name of the shape is refused", {"ecoZ12.pgn"}, {}, kClash, 1, {}},
    {"eco123.pgn is refused", {"eco123.pgn"}, {}, kClash, 1, {}},
    {"ecoN.pgn is refused", {"ecoN.pgn"}, {}, kClash, 1, {}},
    {"a path into the current folder of that shape is refused",
     {"{dir}/ecoz12.PGN"},
     {},
     kClash,
     1,
     {}},
    {"a link to a coded file is refused",
     {"link.pgn"},
     {{"ecoC20.pgn", kA00}, e2e::symlink("link.pgn", "ecoC20.pgn")},
     kClash,
     1,
     {}},
    {"nine and eleven characters are not of the shape",
     {"eco12.pgn"},
     {{"eco12.pgn", kE99}},
     summary("eco12.pgn", 1, 1),
     0,
     outputs({{"ecoE99.pgn", kE99}})},
    {"ecoA100.pgn is not of the shape",
     {"ecoA100.pgn"},
     {{"ecoA100.pgn", kE99}},
     summary("ecoA100.pgn", 1, 1),
     0,
     outputs({{"ecoE99.pgn", kE99}})},
    {"a name of the shape in another folder is accepted",
     {"sub/ecoE99.pgn"},
     {{"sub/ecoE99.pgn", kE99}},
     summary("sub/ecoE99.pgn", 1, 1),
     0,
     outputs({{"ecoE99.pgn", kE99}})},
};

// With a hard limit of open files below 501, the first output that cannot
// be created ends the run with "File not found!" alone.
TEST(openingCodeFilesLimit, TooFewFilesIsFileNotFound) {
  namespace fs = std::filesystem;
  // The process id keeps test processes that run at the same time apart; the removal that follows
  // clears what an earlier process with the same id may have left.
  const fs::path dir =
      fs::temp_directory_path() / ("openingCodeFiles_limit_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The stream is a temporary that is destroyed at the end of this statement, so the file is
  // flushed and closed before the tool reads it.
  std::ofstream(dir / "in.pgn", std::ios::binary) << kA00;
  // The limit is set in the shell that popen starts, so the test process keeps its own. With exec
  // the tool replaces that shell, and the status collected below is the tool's. Both paths stand
  // in single quotes and so must not contain one.
  const std::string command = "cd '" + dir.string() + "' && ulimit -n 64 && exec '" +
                              std::string(TOOL_BIN_DIR) + "/openingCodeFiles' in.pgn 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[256];
  // Reads until the tool closes its end, so that it is not cut off by a closed pipe while it still
  // writes. A short read is appended by its real length, and 0 ends the loop.
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    out.append(buffer, got);
  const int status = ::pclose(pipe);
  // The exit code means something only after a normal exit, so a tool killed by a signal fails
  // here too.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  // Standard error is merged into the pipe, so an extra message on either stream breaks the
  // equality.
  EXPECT_EQ(out, say("File not found!"));
  // The first output was created and the last coded one was not, which shows that the run stopped
  // partway through creating them and not before.
  EXPECT_TRUE(fs::exists(dir / "ecoA00.pgn"));
  EXPECT_FALSE(fs::exists(dir / "ecoE99.pgn"));
  EXPECT_FALSE(fs::exists(dir / "ecoN.pgn"));
  fs::remove_all(dir);
}

}  // namespace

E2E_CASES(openingCodeFiles, kCases);
