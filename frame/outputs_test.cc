#include "frame/outputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/failure.h"
#include "frame/test_files.h"

namespace frame {
namespace {

std::string tempPath(const char* what) { return testing::tempPath("outputs_test_", what); }

// A buffer far smaller than the lines and pieces written still gives them
// whole and in order, through the background writer.
TEST(OutputSetTest, SmallBuffersKeepEveryByte) {
  const std::string path = tempPath("small");
  std::string expected;
  {
    Output out(path, 7);
    for (int i = 0; i < 2000; ++i) {
      const std::string line(static_cast<std::size_t>(i % 23), static_cast<char>('a' + i % 26));
      out.writeLine(line);
      out.write(std::string_view("\0\xFF", 2));
      expected += line + "\r\n" + std::string("\0\xFF", 2);
    }
    out.close();
  }
  EXPECT_EQ(testing::fileContents(path), expected);
  std::filesystem::remove(path);
}

// A game goes to every output routed, in index order, whatever the order
// of the routes; each counts the games it received.
TEST(OutputSetTest, RoutesWriteInIndexOrderAndCount) {
  OutputSet outputs(3);
  const std::string names[] = {tempPath("0"), tempPath("1"), tempPath("2")};
  for (const std::string& name : names) outputs.create(name);
  GameBuffer lines;
  lines.push("[Event \"a\"]");
  lines.push("1. e4 1-0");

  outputs.route(2);
  outputs.route(0);
  outputs.route(2);
  outputs.writeRouted(lines, 2);
  outputs.routeOnly(1);
  outputs.writeRouted(lines, 1);
  outputs.route(0);
  outputs.unroute(0);
  outputs.writeRouted(lines, 2);
  outputs.clearRoutes();
  outputs.writeRouted(lines, 2);
  outputs.close();

  EXPECT_EQ(outputs.written(0), 1);
  EXPECT_EQ(outputs.written(1), 2);
  EXPECT_EQ(outputs.written(2), 1);
  EXPECT_EQ(testing::fileContents(names[0]), "[Event \"a\"]\r\n1. e4 1-0\r\n");
  EXPECT_EQ(testing::fileContents(names[1]), "[Event \"a\"]\r\n[Event \"a\"]\r\n1. e4 1-0\r\n");
  EXPECT_EQ(testing::fileContents(names[2]), "[Event \"a\"]\r\n1. e4 1-0\r\n");
  for (const std::string& name : names) std::filesystem::remove(name);
}

// A thousand outputs and more stay open at once.
TEST(OutputSetTest, ManyOutputsOpenAtOnce) {
  const std::filesystem::path dir = tempPath("many");
  std::filesystem::create_directories(dir);
  {
    OutputSet outputs(1100);
    for (int i = 0; i < 1100; ++i) outputs.create((dir / std::to_string(i)).string());
    for (std::size_t i = 0; i < outputs.size(); ++i) outputs[i].writeLine(std::to_string(i));
    outputs.close();
  }
  EXPECT_EQ(testing::fileContents((dir / "1099").string()), "1099\r\n");
  std::filesystem::remove_all(dir);
}

// Closing a set hands every last buffer to the writers first; a write that
// failed is still reported by the close of its own file, after the files
// before it are complete.
TEST(OutputSetTest, ClosingTheSetReportsAFailedWriteInOrder) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const std::string first = tempPath("first");
  const std::string last = tempPath("last");
  std::string reported;
  {
    OutputSet set(3);
    set.create(first).writeLine("a");
    set.create("/dev/full").writeLine("b");
    set.create(last).writeLine("c");
    try {
      set.close();
    } catch (const SystemFailure& failure) {
      reported = failure.what();
    }
  }
  EXPECT_NE(reported.find("cannot write /dev/full"), std::string::npos) << reported;
  EXPECT_EQ(testing::fileContents(first), "a\r\n");
  EXPECT_EQ(testing::fileContents(last), "c\r\n");
  std::filesystem::remove(first);
  std::filesystem::remove(last);
}

}  // namespace
}  // namespace frame
