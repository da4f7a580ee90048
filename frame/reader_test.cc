#include "frame/reader.h"
#include "frame/test_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/failure.h"

using namespace std::string_literals;

namespace frame {
namespace {

class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { path_ = testing::tempPath("reader_test_", "in"); }
  void TearDown() override { std::filesystem::remove(path_); }

  void write(const std::string& bytes) {
    std::ofstream out(path_, std::ios::binary);
    out << bytes;
  }

  // Every raw line of the file, read with the given block size.
  std::vector<std::string> rawLines(std::size_t blockSize) {
    LineReader reader(blockSize);
    reader.open(path_.string());
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.nextRaw(line)) lines.emplace_back(line);
    reader.close();
    return lines;
  }

  std::filesystem::path path_;
};

TEST_F(ReaderTest, LineEndsAtEveryBlockSize) {
  write("a\r\nb\rc\nd\r\r\ne\n\rf\r\n\r\nlast"s);
  const std::vector<std::string> expected{"a", "b", "c", "d", "", "e", "", "f", "", "last"};
  for (std::size_t block : {1UL, 2UL, 3UL, 4UL, 5UL, 7UL, 64UL, 1UL << 20}) {
    SCOPED_TRACE(block);
    EXPECT_EQ(rawLines(block), expected);
  }
}

// The splitting every reading must agree with, one byte at a time.
std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') {
      line += bytes[i];
      continue;
    }
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Short lines of every length and line end, in files of several hundred
// kilobytes: CR LF pairs fall on every edge of the chunks and spans in
// which line ends are found, and of the blocks read.
TEST_F(ReaderTest, ManyShortLinesAtEveryEdge) {
  const char* const ends[] = {"\r\n", "\n", "\r", "\n\r", "\r\r\n"};
  for (std::size_t period : {3UL, 5UL, 7UL, 64UL, 71UL}) {
    std::string bytes;
    for (std::size_t i = 0; bytes.size() < 300'000; ++i) {
      bytes.append(i % period, static_cast<char>('a' + i % 26));
      bytes += ends[(i / 3) % (period == 3 ? 1 : 5)];
    }
    write(bytes);
    const std::vector<std::string> expected = splitLines(bytes);
    for (std::size_t block : {7UL, 100UL, 16384UL, 65536UL, 1UL << 20}) {
      SCOPED_TRACE(std::to_string(period) + " " + std::to_string(block));
      EXPECT_EQ(rawLines(block), expected);
    }
  }
}

// A reader opened again reads the new file alone, however little of the
// last one it had read.
TEST_F(ReaderTest, ReopenedReaderForgetsTheLastFile) {
  write(std::string(40, '\n') + "tail");
  LineReader reader;
  reader.open(path_.string());
  std::string_view line;
  ASSERT_TRUE(reader.nextRaw(line));
  for (const std::string& next : {std::string(), "a"s, "\r\r"s}) {
    write(next);
    reader.open(path_.string());
    std::vector<std::string> lines;
    while (reader.nextRaw(line)) lines.emplace_back(line);
    EXPECT_EQ(lines, splitLines(next));
  }
  reader.close();
}

TEST_F(ReaderTest, CrLfSplitAcrossBlocksIsOneLineEnd) {
  // With blocks of 2 the CR of "a\r\n" ends the first block.
  write("a\r\nb\r\nc\r\n");
  EXPECT_EQ(rawLines(2), (std::vector<std::string>{"a", "b", "c"}));
  write("ab\r\n\r\ncd\r");
  EXPECT_EQ(rawLines(3), (std::vector<std::string>{"ab", "", "cd"}));
}

TEST_F(ReaderTest, FinalLineEndAddsNoLineAndEmptyFileHasNone) {
  write("x\n");
  EXPECT_EQ(rawLines(1), std::vector<std::string>{"x"});
  write("");
  EXPECT_TRUE(rawLines(4).empty());
  write("\r\n");
  EXPECT_EQ(rawLines(1), std::vector<std::string>{""});
}

TEST_F(ReaderTest, LinesLongerThanTheBlockGrowIt) {
  const std::string longLine(10'000, 'q');
  write(longLine + "\r" + longLine + "\n\0z"s);
  EXPECT_EQ(rawLines(16), (std::vector<std::string>{longLine, longLine, "\0z"s}));
}

TEST_F(ReaderTest, CrOnlyFileReadsInLinearTime) {
  std::string bytes;
  for (int i = 0; i < 200'000; ++i) bytes += "line\r";
  write(bytes);
  EXPECT_EQ(rawLines(1 << 20).size(), 200'000u);
}

TEST_F(ReaderTest, NextTrimsCountsAndCutsTheMarker) {
  write(" \xEF\xBB\xBF  x \r\n\t\r\n\xEF\xBB\xBF\r\n");
  LineReader reader(3);
  reader.open(path_.string());
  std::string_view line;
  ASSERT_TRUE(reader.next(line));
  EXPECT_EQ(line, "  x");
  EXPECT_EQ(current().lineNumber, 1);
  EXPECT_EQ(current().line, "  x");
  ASSERT_TRUE(reader.next(line));
  EXPECT_EQ(line, "");
  ASSERT_TRUE(reader.next(line));
  EXPECT_EQ(line, "");
  EXPECT_EQ(reader.lineNumber(), 3);
  EXPECT_FALSE(reader.next(line));
  // Opening again starts the count again.
  reader.open(path_.string());
  EXPECT_EQ(current().lineNumber, 0);
  ASSERT_TRUE(reader.next(line));
  EXPECT_EQ(reader.lineNumber(), 1);
}

// The reports show the line read last, also once the buffer it was read
// into has been moved, grown or read into again: at the next line, and at
// the end of the file.
TEST_F(ReaderTest, TheReportsLineOutlivesTheBlockItWasReadFrom) {
  write("first line\r\nsecond\nthe third and longest line\rfourth\r\nend of it");
  const std::vector<std::string> lines{"first line", "second", "the third and longest line",
                                       "fourth", "end of it"};
  for (std::size_t block : {1UL, 2UL, 3UL, 5UL, 8UL, 13UL, 1UL << 20}) {
    SCOPED_TRACE(block);
    LineReader reader(block);
    reader.open(path_.string());
    std::string_view line;
    for (const std::string& expected : lines) {
      ASSERT_TRUE(reader.next(line));
      EXPECT_EQ(line, expected);
      EXPECT_EQ(current().line, expected);
    }
    EXPECT_FALSE(reader.next(line));
    EXPECT_EQ(current().line, "end of it");
    EXPECT_EQ(current().lineNumber, 5);
    reader.close();
  }
}

TEST_F(ReaderTest, MissingFileOrDirectoryIsNotFound) {
  LineReader reader;
  try {
    reader.open((path_ / "none").string());
    FAIL() << "opened a missing file";
  } catch (const ToolFailure& failure) {
    EXPECT_EQ(failure.kind, Failure::FileNotFound);
  }
  try {
    reader.open(std::filesystem::temp_directory_path().string());
    FAIL() << "opened a directory";
  } catch (const ToolFailure& failure) {
    EXPECT_EQ(failure.kind, Failure::FileNotFound);
  }
}

TEST(FirstTokenWithin, AgreesWithTheBytewiseScan) {
  // Every line of a buffer of mixed bytes, cut at every length, with the
  // buffer's end as the readable limit.
  std::string buffer;
  std::uint32_t seed = 12345;
  const char alphabet[] = {' ',    '\t', '\f', '\v', '\0',   '\x01', '\x1F', '\x20',
                           '\x21', '[',  'E',  'e',  '\xA0', '\xFF', '.',    '1'};
  for (int i = 0; i < 4000; ++i) {
    seed = seed * 1103515245 + 12345;
    buffer.push_back(alphabet[(seed >> 16) % sizeof alphabet]);
  }
  const char* end = buffer.data() + buffer.size();
  for (std::size_t from = 0; from < 300; ++from)
    for (std::size_t size = 0; from + size <= buffer.size() && size < 70; ++size) {
      const std::string_view line(buffer.data() + from, size);
      ASSERT_EQ(firstTokenWithin(line, end), firstToken(line)) << from << " " << size;
    }
  const std::string_view tail(end - 5, 5);
  EXPECT_EQ(firstTokenWithin(tail, end), firstToken(tail));
}

}  // namespace
}  // namespace frame
