#include "frame/gamecount.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "frame/failure.h"
#include "frame/reader.h"
#include "frame/test_files.h"
#include "frame/text.h"

using namespace std::string_literals;

namespace frame {
namespace {

// The count as the line reader gives it: lines whose first token is
// "[Event".
std::int64_t countByLines(const std::string& path) {
  LineReader reader(64);
  reader.open(path);
  std::int64_t games = 0;
  std::string_view line;
  while (reader.next(line))
    if (firstToken(line) == "[Event") ++games;
  reader.close();
  return games;
}

std::int64_t countInFile(const std::string& path) {
  std::FILE* file = openInput(path, Passes::Several);
  const std::int64_t games = countGameStarts(file, path);
  closeInput(file, path);
  return games;
}

struct Row {
  std::string text;
  std::int64_t games;
};

TEST(GameCount, CountsTheLinesWhoseFirstTokenIsEvent) {
  const Row rows[] = {
      {"[Event \"a\"]\r\n[EventDate \"b\"]\r\n[Event\r\n", 2},
      {"  \t[Event x\n\x01 [Event\r[Event\x01\n[Event\x01 x\n", 3},
      {"x [Event\n[event\n [Event]\n{[Event}\n", 0},
      {"\xEF\xBB\xBF[Event\n \xEF\xBB\xBF \t[Event\n\xEF\xBB\xBF\x01[Event\n", 2},
      {"\xEF\xBB\xBF\xEF\xBB\xBF[Event\n\xEF\xBB[Event\n", 0},
      {"[Event\v\n[Event\f\n[Event\0 \n[Event\vx\n"s, 3},
      {"[Event", 1},
      {"[Even", 0},
      {"", 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(countGameStarts(row.text), row.games) << '"' << row.text << '"';
    const std::string path = testing::tempPath("gamecount_", "row");
    testing::writeFile(path, row.text);
    EXPECT_EQ(countByLines(path), row.games) << '"' << row.text << '"';
    std::filesystem::remove(path);
  }
}

// Random lines of the characters that matter, against the line reader, also
// where a line is longer than the counter's block.
TEST(GameCount, AgreesWithTheLineReader) {
  const std::string pieces[] = {"[Event", "[Event", "\xEF\xBB\xBF", " ",    "\t", "\x01", "\f",
                                "\v",     "\r",     "\n",           "\r\n", "x",  "\0"s,  "[E"};
  std::mt19937 random(7);
  const std::string path = testing::tempPath("gamecount_", "random");
  for (int round = 0; round < 40; ++round) {
    std::string text;
    const int count = round % 10 == 9 ? 20000 : 300;
    for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
    if (round == 19) text = "[Event \"long\"]\n" + std::string(600000, 'x') + "\r\n[Event\r";
    testing::writeFile(path, text);
    EXPECT_EQ(countInFile(path), countByLines(path)) << round;
    EXPECT_EQ(countGameStarts(text), countByLines(path)) << round;
  }
  std::filesystem::remove(path);
}

// Several files counted at once give each file's count, in order; a file
// that cannot be opened stops the run at it, as counting in turns would.
TEST(GameCount, SeveralFilesAtOnce) {
  std::vector<std::string> paths;
  for (int k = 0; k < 4; ++k) {
    paths.push_back(testing::tempPath("gamecount_test_", "in" + std::to_string(k)));
    std::string text;
    for (int i = 0; i < 3 * k + 1; ++i) text += "[Event \"x\"]\r\n1. e4 1-0\r\n\r\n";
    testing::writeFile(paths.back(), text);
  }
  std::vector<std::FILE*> opened;
  EXPECT_EQ(countGameStartsOf(paths, opened), (std::vector<std::int64_t>{1, 4, 7, 10}));
  ASSERT_EQ(opened.size(), 4U);
  for (std::size_t k = 0; k < 4; ++k) closeInput(opened[k], paths[k]);

  const std::string kept = paths[2];
  paths[2] = testing::tempPath("gamecount_test_", "missing");
  try {
    countGameStartsOf(paths, opened);
    ADD_FAILURE() << "no failure";
  } catch (const ToolFailure& failure) {
    EXPECT_EQ(failure.kind, Failure::FileNotFound);
  }
  // The files before it were opened, the ones after it not.
  EXPECT_NE(opened[1], nullptr);
  EXPECT_EQ(opened[3], nullptr);
  for (std::size_t k = 0; k < 2; ++k) closeInput(opened[k], paths[k]);
  paths[2] = kept;
  for (const std::string& path : paths) std::filesystem::remove(path);
}

}  // namespace
}  // namespace frame
