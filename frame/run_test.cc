#include "frame/run.h"

#include "frame/output.h"
#include "frame/test_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace frame {
namespace {

// Records every game the reader hands over, and edits a line now and then
// so that lines kept in place and lines given a new text mix.
class Recorder : public GameHandler {
 public:
  void endGame(GameBuffer& lines, std::size_t n, bool preamble) override {
    std::vector<std::string> game;
    for (std::size_t i = 0; i < n; ++i) game.emplace_back(lines[i]);
    games.push_back(game);
    preambles.push_back(preamble);
  }
  void onLine(GameBuffer& lines, std::string_view line, std::string_view first) override {
    if (first == "[Site") lines.set(lines.size() - 1, std::string("<") + std::string(line) + ">");
    if (first == "drop") lines.popBack();
  }
  std::vector<std::vector<std::string>> games;
  std::vector<bool> preambles;
};

TEST(GameReader, GamesSurviveEveryBlockSize) {
  const std::filesystem::path path = testing::tempPath("run_test_", "games.pgn");
  {
    std::ofstream out(path, std::ios::binary);
    out << "pre\r\n\r\n[Event \"1\"]\r\n[Site \"s\"]\r\ndrop\r\n\r\n1. e4 1-0\r"
           "[Event \"2\"]\n  x  \n"
        << std::string(300, 'y') << "\r\n[Event \"3\"]";
  }
  const std::vector<std::vector<std::string>> expected{
      {"pre", ""},
      {"[Event \"1\"]", "<[Site \"s\"]>", "", "1. e4 1-0"},
      {"[Event \"2\"]", "x", std::string(300, 'y')},
      {"[Event \"3\"]"}};
  for (std::size_t block : {1UL, 2UL, 3UL, 5UL, 8UL, 13UL, 64UL, 1UL << 20}) {
    SCOPED_TRACE(block);
    GameReader reader(block);
    Recorder recorder;
    reader.open(path.string());
    reader.readAll(recorder);
    reader.close();
    EXPECT_EQ(recorder.games, expected);
    EXPECT_EQ(recorder.preambles, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(reader.games(), 3);
  }
  std::filesystem::remove(path);
}

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Lines copied in runs straight from the input must come out exactly as
// lines written one by one would.
TEST(GameReader, CopiesGamesExactlyAtEveryBlockSize) {
  const std::filesystem::path in = testing::tempPath("run_test_", "in.pgn");
  const std::filesystem::path out = testing::tempPath("run_test_", "out.pgn");
  {
    std::ofstream file(in, std::ios::binary);
    file << "pre\r\n[Event \"1\"]\r\n[Site \"s\"] \r\n\r\n1. e4\r\n\r\n"
            "[Event \"2\"]\n\xEF\xBB\xBFx\r\n\r\r\ny\r\n"
         << std::string(100, 'z')
         << "\r\n"
            "[Event \"3\"]\r\nlast";
  }
  const std::string expected =
      "[Event \"1\"]\r\n[Site \"s\"]\r\n\r\n1. e4\r\n\r\n[Event \"2\"]\r\nx\r\n\r\n\r\ny\r\n" +
      std::string(100, 'z') + "\r\n[Event \"3\"]\r\nlast\r\n";
  for (std::size_t block : {1UL, 2UL, 3UL, 7UL, 16UL, 64UL, 1UL << 20}) {
    SCOPED_TRACE(block);
    {
      Output output(out.string());
      CopyHandler copy(output);
      GameReader reader(block);
      reader.open(in.string());
      reader.readAll(copy);
      output.close();
      reader.close();
      EXPECT_EQ(copy.written(), 3);
    }
    EXPECT_EQ(readBytes(out), expected);
  }
  std::filesystem::remove(in);
  std::filesystem::remove(out);
}

TEST(Summary, LinesOfTextsAndCounts) {
  EXPECT_EQ(SummaryLine("\nNo count").text(), "\nNo count");
  EXPECT_EQ(SummaryLine("\nNumber of tags removed is ", -3).text(),
            "\nNumber of tags removed is -3");
  EXPECT_EQ(SummaryLine("\nNumber of PlyCount Tags in ", "a.pgn", " is ", 7).text(),
            "\nNumber of PlyCount Tags in a.pgn is 7");
  EXPECT_EQ(SummaryLine("\n    ", 12, " games were missing\n").text(),
            "\n    12 games were missing\n");
  EXPECT_EQ(SummaryLine("\n    ", 1, " ", "Brandel", " game was missing").text(),
            "\n    1 Brandel game was missing");
}

// An input that is the file of an open output, however it was named, is
// refused; once the output is closed it may be read.
TEST(Clash, AnOpenOutputIsNoInput) {
  const std::string path = testing::tempPath("run_test_", "out.pgn");
  {
    Output out(path);
    LineReader input;
    EXPECT_THROW(input.open(path), RunEnd);
    out.close();
    input.open(path);
    input.close();
  }
  std::filesystem::remove(path);
}

// A side file is tested as an input is: a hard link to an output is the
// output.
TEST(Clash, AHardLinkIsTheOutput) {
  const std::string output = testing::tempPath("run_test_", "out.pgn");
  const std::string link = testing::tempPath("run_test_", "tagdata");
  testing::writeFile(output, "x");
  std::filesystem::create_hard_link(output, link);
  EXPECT_TRUE(namesAnOutput(link, {"elsewhere.pgn", output}));
  EXPECT_FALSE(namesAnOutput(link, {"elsewhere.pgn"}));
  std::filesystem::remove(link);
  std::filesystem::remove(output);
}

TEST(Clash, NamesAnOutputByNameOrPath) {
  EXPECT_TRUE(namesAnOutput("OUT5.pgn", {"out5.pgn"}));
  EXPECT_TRUE(namesAnOutput("./out5.PGN", {"out5.pgn"}));
  EXPECT_TRUE(namesAnOutput("x.pgn", {"out5.pgn", "X.PGN"}));
  EXPECT_FALSE(namesAnOutput("out5.pgn.bak", {"out5.pgn"}));
  EXPECT_FALSE(namesAnOutput("out5", {"out5.pgn"}));
  EXPECT_FALSE(namesAnOutput("/nonexistent-folder/out5.pgn", {"out5.pgn"}));
}

// Runs a tool that prints one line, in a child whose standard output is
// `console` (closed when empty) and whose standard error goes to a file:
// its exit status and what it wrote there.
std::pair<int, std::string> runPrintingTo(const std::string& console) {
  const std::string errors = testing::tempPath("run_test_", "stderr");
  const pid_t pid = fork();
  if (pid == 0) {
    const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err < 0 || dup2(err, 2) < 0) _exit(125);
    if (console.empty()) {
      close(1);
    } else {
      const int out = open(console.c_str(), O_WRONLY);
      if (out < 0 || dup2(out, 1) < 0) _exit(125);
    }
    char name[] = "tool";
    char* argv[] = {name, nullptr};
    _exit(runTool(1, argv, [](Run&) {
      say("\nNumber of games in in.pgn is 1");
      Output out(testing::tempPath("run_test_", "out"));
      if (isOutputFile(1)) notice("an output took the console's place");
      out.close();
    }));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  std::string written = testing::fileContents(errors);
  std::filesystem::remove(errors);
  std::filesystem::remove(testing::tempPath("run_test_", "out"));
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, written};
}

// A console that cannot be written fails the run, and says so, as every
// other failed write does; a closed one is no file for the run to open.
TEST(RunTool, AConsoleThatCannotBeWrittenIsNamed) {
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_EQ(runPrintingTo("/dev/full"),
              std::make_pair(1, std::string("tool: cannot write standard output: No space left on "
                                            "device\n")));
  }
  EXPECT_EQ(runPrintingTo(""),
            std::make_pair(1, std::string("tool: cannot write standard output: Bad file "
                                          "descriptor\n")));
  EXPECT_EQ(runPrintingTo("/dev/null"), std::make_pair(0, std::string()));
}

}  // namespace
}  // namespace frame
