#include "frame/output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/failure.h"
#include "frame/test_files.h"

namespace frame {
namespace {

std::string tempPath(const char* what) { return testing::tempPath("output_test_", what); }

// Lines, pieces and texts longer than the buffer, over many buffers handed
// to the background writer, arrive in order and whole.
TEST(OutputTest, ManyBuffersArriveInOrder) {
  const std::string path = tempPath("order");
  std::string expected;
  {
    Output out(path);
    for (int i = 0; i < 300000; ++i) {
      const std::string line = "line " + std::to_string(i);
      out.writeLine(line);
      expected += line + "\r\n";
      if (i % 50000 == 7) {
        const std::string big(Output::kBufferSize + 17, static_cast<char>('a' + i % 26));
        out.writeLine(big);
        out.write(big);
        out.write(std::string_view("\0\xFF", 2));
        expected += big + "\r\n" + big + std::string("\0\xFF", 2);
      }
    }
    out.close();
  }
  EXPECT_EQ(testing::fileContents(path), expected);
  std::filesystem::remove(path);
}

// A write that fails in the background is reported by a later write or
// by the close, never lost.
TEST(OutputTest, FailedBackgroundWriteIsReported) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  bool reported = false;
  try {
    Output out("/dev/full");
    const std::string line(1000, 'x');
    for (int i = 0; i < 10000; ++i) out.writeLine(line);
    out.close();
  } catch (const SystemFailure& failure) {
    reported = std::string(failure.what()).find("cannot write /dev/full") != std::string::npos;
  }
  EXPECT_TRUE(reported);
}

// Two outputs written in turn keep each its own bytes.
TEST(OutputTest, OutputsInTurnStayApart) {
  const std::string a = tempPath("a");
  const std::string b = tempPath("b");
  std::string expectA;
  std::string expectB;
  {
    Output outA(a);
    Output outB(b);
    for (int i = 0; i < 200000; ++i) {
      const std::string line(static_cast<std::size_t>(i % 97), static_cast<char>('0' + i % 10));
      (i % 3 == 0 ? outA : outB).writeLine(line);
      (i % 3 == 0 ? expectA : expectB) += line + "\r\n";
    }
    outB.close();
    outA.close();
  }
  EXPECT_EQ(testing::fileContents(a), expectA);
  EXPECT_EQ(testing::fileContents(b), expectB);
  std::filesystem::remove(a);
  std::filesystem::remove(b);
}

// Outputs in memory of every size, written to a file between its own
// lines, arrive in order; each is left empty and can be written again.
TEST(OutputTest, OutputsInMemoryArriveInOrder) {
  const std::string path = tempPath("memory");
  std::string expected;
  {
    Output out(path);
    Output memory{Output::InMemory{}};
    for (std::size_t size : {0UL, 10UL, 3 * Output::kBufferSize, Output::kBufferSize - 1, 5UL,
                             Output::kBufferSize + 1, 2 * Output::kBufferSize}) {
      const std::string line(size, static_cast<char>('a' + size % 26));
      memory.writeLine(line);
      memory.write(std::string_view("\0\xFF", 2));
      out.writeLine("own");
      out.writeFrom(memory);
      EXPECT_TRUE(memory.bytes().empty());
      expected += "own\r\n" + line + "\r\n" + std::string("\0\xFF", 2);
    }
    out.close();
  }
  EXPECT_EQ(testing::fileContents(path), expected);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace frame
