#include "frame/run.h"
#include "frame/test_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "frame/output.h"
#include "frame/reader.h"

namespace frame {
namespace {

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
  // A matching file name is not enough when the path leads to another folder.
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
