#include "frame/segments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "frame/test_files.h"

namespace frame {
namespace {

bool endsWithStar(std::string_view line) { return !line.empty() && line.back() == '*'; }

// A segment as read line by line: the lines as next() gives them, each
// with CR LF, up to one that ends it; and whether the input ended it.
struct Segment {
  std::string bytes;
  bool atEnd = false;
  bool operator==(const Segment&) const = default;
};

std::vector<Segment> byLines(const std::string& path, std::size_t wanted) {
  LineReader reader(7);
  reader.open(path);
  std::vector<Segment> segments;
  std::string_view line;
  while (segments.size() < wanted) {
    Segment segment;
    while (!segment.atEnd) {
      if (!reader.next(line)) {
        segment.atEnd = true;
        break;
      }
      segment.bytes.append(line).append("\r\n");
      if (endsWithStar(line)) break;
    }
    segments.push_back(segment);
  }
  reader.close();
  return segments;
}

std::vector<Segment> bySegments(const std::string& path, std::size_t wanted,
                                SegmentReader::Sizes sizes, bool ahead) {
  LineReader reader(5);
  reader.open(path);
  std::vector<Segment> segments;
  {
    SegmentReader segmentReader(reader, &endsWithStar, sizes, ahead);
    std::string_view bytes;
    while (segments.size() < wanted) {
      Segment segment;
      while (segmentReader.nextPart(bytes, segment.atEnd)) segment.bytes.append(bytes);
      segment.bytes.append(bytes);
      segments.push_back(segment);
    }
  }  // stopped, possibly with blocks still read ahead
  reader.close();
  return segments;
}

// Segments of every size and line end, read ahead in blocks of every size,
// on a thread or not, and asked for up to the end or only in part: the
// same as reading line by line.
TEST(SegmentReader, SameAsReadingLineByLine) {
  const std::string path = testing::tempPath("segments_test_", "in");
  std::mt19937 random(3);
  const char* const pieces[] = {
      "1. e4 *", "  x  ", "", "[Event \"a\"]", "\xEF\xBB\xBF*", "long line of moves 1-0", "*"};
  const char* const ends[] = {"\r\n", "\n", "\r", "\n\r"};
  for (int round = 0; round < 60; ++round) {
    std::string text;
    const int lines = std::uniform_int_distribution<int>(0, 50)(random);
    for (int i = 0; i < lines; ++i) {
      text += pieces[random() % std::size(pieces)];
      if (i + 1 < lines || random() % 2 != 0) text += ends[random() % std::size(ends)];
    }
    testing::writeFile(path, text);
    const std::size_t wanted = std::uniform_int_distribution<std::size_t>(1, 40)(random);
    const std::vector<Segment> expected = byLines(path, wanted);
    for (std::size_t block : {1UL, 2UL, 9UL, 100UL, std::size_t{1} << 19}) {
      for (bool ahead : {false, true}) {
        SCOPED_TRACE("round " + std::to_string(round) + ", block " + std::to_string(block) +
                     (ahead ? ", ahead" : ""));
        ASSERT_EQ(bySegments(path, wanted, SegmentReader::Sizes{block, 2}, ahead), expected);
      }
    }
  }
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace frame
