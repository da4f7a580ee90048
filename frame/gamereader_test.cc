/*
 * Writes small PGN files to temporary paths, reads them with block sizes from one byte to a
 * megabyte, and expects the same result each time. One test records the lines a handler gets
 * through onLine() and endGame(); the other sends them through CopyHandler and compares the bytes
 * of the output file. Small blocks make lines and CR LF pairs fall across block borders.
 */
#include "frame/gamereader.h"
#include "frame/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/copy.h"
#include "frame/output.h"

namespace frame {
namespace {

// Records every game the reader hands over, and edits a line now and then
// so that lines kept in place and lines given a new text mix.
class Recorder : public GameHandler {
 public:
  void endGame(GameBuffer& lines, std::size_t n, bool preamble) override {
    std::vector<std::string> game;
    // Copied into strings of their own, since the games are compared only after the reader is
    // closed.
    for (std::size_t i = 0; i < n; ++i) game.emplace_back(lines[i]);
    games.push_back(game);
    preambles.push_back(preamble);
  }
  void onLine(GameBuffer& lines, std::string_view line, std::string_view first) override {
    // The line is already the last one in the buffer when this is called, so set() and popBack()
    // act on it.
    if (first == "[Site") lines.set(lines.size() - 1, std::string("<") + std::string(line) + ">");
    if (first == "drop") lines.popBack();
  }
  std::vector<std::vector<std::string>> games;
  std::vector<bool> preambles;
};

TEST(GameReader, GamesSurviveEveryBlockSize) {
  const std::filesystem::path path = testing::tempPath("gamereader_test_", "games.pgn");
  {
    std::ofstream out(path, std::ios::binary);
    // A CR, an LF and a CR LF each end one line here, and the last line has no end at all.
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
    // Four groups are handed over, but the preamble is not counted as a game.
    EXPECT_EQ(reader.games(), 3);
  }
  std::filesystem::remove(path);
}

std::string readBytes(const std::filesystem::path& path) {
  // Binary, so that no CR LF is translated before the comparison.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Lines copied in runs straight from the input must come out exactly as
// lines written one by one would.
TEST(GameReader, CopiesGamesExactlyAtEveryBlockSize) {
  const std::filesystem::path in = testing::tempPath("gamereader_test_", "in.pgn");
  const std::filesystem::path out = testing::tempPath("gamereader_test_", "out.pgn");
  {
    std::ofstream file(in, std::ios::binary);
    file << "pre\r\n[Event \"1\"]\r\n[Site \"s\"] \r\n\r\n1. e4\r\n\r\n"
            "[Event \"2\"]\n\xEF\xBB\xBFx\r\n\r\r\ny\r\n"
         << std::string(100, 'z')
         << "\r\n"
            "[Event \"3\"]\r\nlast";
  }
  // The preamble is left out, blanks and the byte order mark are trimmed, and "\r\r\n" gives two
  // empty lines.
  const std::string expected =
      "[Event \"1\"]\r\n[Site \"s\"]\r\n\r\n1. e4\r\n\r\n[Event \"2\"]\r\nx\r\n\r\n\r\ny\r\n" +
      std::string(100, 'z') + "\r\n[Event \"3\"]\r\nlast\r\n";
  for (std::size_t block : {1UL, 2UL, 3UL, 7UL, 16UL, 64UL, 1UL << 20}) {
    SCOPED_TRACE(block);
    {
      // Each round writes to the same path, so the output must start empty again rather than grow.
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

}  // namespace
}  // namespace frame
