/*
 * Compares the threaded reading of numbered lines with one pass of the line reader over the same
 * file. Both sides number lines through addNumberedLines, so equal texts mean the same lines, the
 * same numbers and the same order. Block sizes down to one byte move the cuts through line ends,
 * markers and blanks, and further tests cover failed reads, a very long line and a missing file.
 */
#include "streams/linepieces.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "frame/failure.h"
#include "frame/settings.h"
#include "frame/test_files.h"
#include "frame/text.h"

namespace streams {
namespace {

using frame::testing::fileContents;
using frame::testing::tempPath;
using frame::testing::writeFile;

// Each non-empty line as "<number>:<line>|", the way a tool numbers them,
// added to `text` as it is read.
void addNumberedLines(frame::LineReader& lines, std::int64_t before, std::string& text) {
  std::string_view line;
  while (lines.next(line)) {
    // An empty line takes no number, so `before` has to count non-empty lines only. With `before`
    // at 2, the next non-empty line gets 3.
    if (line.empty()) continue;
    text += std::to_string(++before) + ":" + std::string(line) + "|";
  }
}

std::string numberedLines(frame::LineReader& lines, std::int64_t before) {
  std::string text;
  addNumberedLines(lines, before, text);
  return text;
}

// The same read in one pass.
std::string oneByOne(const std::string& path) {
  frame::LineReader reader;
  reader.open(path);
  return numberedLines(reader, 0);
}

std::int64_t count(std::string_view bytes) {
  // The parentheses fill the array with zeros, which gives countNonEmptyLines the readable bytes
  // it needs past the end.
  std::unique_ptr<char[]> padded(new char[bytes.size() + frame::LineReader::kTail]());
  std::memcpy(padded.get(), bytes.data(), bytes.size());
  return countNonEmptyLines(padded.get(), bytes.size());
}

TEST(LinePieces, NonEmptyLinesAsTheReaderReadsThem) {
  EXPECT_EQ(count(""), 0);
  EXPECT_EQ(count("a"), 1);
  EXPECT_EQ(count("a\r\n\r\nb\rc\n"), 3);
  // The first three lines are empty once trimmed and cut of the marker. The two that count are the
  // marker followed by " x", and "\xEF\xBBz", which is only the beginning of a marker.
  EXPECT_EQ(count(" \t\x01\r\n\xEF\xBB\xBF\n \xEF\xBB\xBF \r\xEF\xBB\xBF x\n\xEF\xBBz\n"), 2);
  // One line of 201 bytes, longer than the 32 bytes searched at a time, whose only character that
  // the trim keeps is far from both ends.
  EXPECT_EQ(count(std::string(100, ' ') + "x" + std::string(100, '\0')), 1);
}

TEST(LinePieces, PiecesGiveWhatOnePassGives) {
  std::mt19937 random(2024);
  // CR and LF also come singly, so random joins build line ends that a block can split. The 70
  // letters are longer than the blocks of 1 to 64 bytes, so a piece must grow before it can be
  // cut.
  const std::string pieces[] = {"e4",
                                " ",
                                "  ",
                                "\t",
                                "\r\n",
                                "\n",
                                "\r",
                                "\r\r\n",
                                "\xEF\xBB\xBF",
                                "1-0",
                                std::string(70, 'a'),
                                std::string(1, '\0')};
  const std::string path = tempPath("linepieces", "in");
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const std::size_t n = random() % 200;
    for (std::size_t i = 0; i < n; ++i) text += pieces[random() % std::size(pieces)];
    writeFile(path, text);
    const std::string expected = oneByOne(path);
    for (const std::size_t block :
         {std::size_t{1}, std::size_t{3}, std::size_t{7}, std::size_t{64}, std::size_t{1000}}) {
      frame::Output out(frame::Output::InMemory{});
      const std::int64_t lines = readLinesInPieces(
          path, out,
          [](frame::LineReader& reader, std::int64_t before, frame::Output& part) {
            part.write(numberedLines(reader, before));
          },
          LinePieceSizes{block}, random() % 3);
      EXPECT_EQ(std::string(out.bytes()), expected) << block << " " << frame::trim(text);
      EXPECT_EQ(lines, count(text));
    }
    // The checks above do not stop the test, so this ends it after the first round that fails.
    if (::testing::Test::HasFailure()) break;
  }
}

// After a failed read, what one pass read before it is written, and no
// read is made after it (the fault fails one read alone).
TEST(LinePieces, AReadFailureWritesWhatOnePassReadBeforeIt) {
  const std::string text = "1. e4 1-0\r\n\r\n1. d4 0-1\r1. c4 *\n \n1. f4 1-0";
  const std::string path = tempPath("linepieces", "in");
  writeFile(path, text);
  const auto job = [](frame::LineReader& reader, std::int64_t before, frame::Output& part) {
    part.write(numberedLines(reader, before));
  };
  // Goes up to the size itself, so a failure of the read that would have found the end of the file
  // is covered too.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    SCOPED_TRACE("read fails at byte " + std::to_string(at));
    frame::setTestFault("read:" + std::to_string(at));
    std::string expected;
    frame::LineReader reader;
    reader.open(path);
    // The text is passed in by reference, so the lines gathered before the exception are kept;
    // numberedLines would lose them with its return value.
    EXPECT_THROW(addNumberedLines(reader, 0, expected), frame::ReadFailure);
    for (const std::size_t block : {std::size_t{1}, std::size_t{5}, std::size_t{64}}) {
      // Set again for each block size, because the fault is used up by the read that it fails.
      frame::setTestFault("read:" + std::to_string(at));
      frame::Output out(frame::Output::InMemory{});
      EXPECT_THROW(readLinesInPieces(path, out, job, LinePieceSizes{block}, block % 3),
                   frame::ReadFailure);
      EXPECT_EQ(std::string(out.bytes()), expected) << block;
    }
  }
  frame::setTestFault("");
}

// A line without a line end grows its piece block by block: the piece
// doubles and only the bytes just read are searched for a line end, so the
// time stays linear in the line's length (block by block it was quadratic:
// minutes for these 16 MB).
TEST(LinePieces, ALongLineWithoutALineEndIsReadInLinearTime) {
  const std::string path = tempPath("linepieces", "long");
  const std::string line(std::size_t{16} << 20, 'e');
  // The second line ends with a CR that is the last byte of the file, so it is settled only at the
  // end of the input and must still count as a line.
  writeFile(path, line + "\r\nx\r");
  frame::Output out(frame::Output::InMemory{});
  const std::int64_t lines = readLinesInPieces(
      path, out,
      [](frame::LineReader& reader, std::int64_t before, frame::Output& part) {
        part.write(numberedLines(reader, before));
      },
      LinePieceSizes{1024}, 2);
  EXPECT_EQ(lines, 2);
  // A plain comparison, since EXPECT_EQ would print both 16 MB texts on a mismatch.
  EXPECT_TRUE(std::string(out.bytes()) == "1:" + line + "|2:x|");
}

TEST(LinePieces, AMissingFileIsNotFound) {
  frame::Output out(frame::Output::InMemory{});
  try {
    // The job does nothing, as the failure must come from opening the file, before there is a
    // piece to work on.
    readLinesInPieces(tempPath("linepieces", "none"), out,
                      [](frame::LineReader&, std::int64_t, frame::Output&) {});
    FAIL() << "no failure";
  } catch (const frame::ToolFailure& failure) {
    EXPECT_EQ(failure.kind, frame::Failure::FileNotFound);
  }
}

}  // namespace
}  // namespace streams
