/*
 * Checks the layout of the name count line against literal strings, then the player table through
 * counting, sorting, lookup, failure and refilling. The list test builds its expected file with
 * the same helper that the layout test checks, so a layout error shows in the layout test and not
 * in the list test. Tests that read by position sort first, while find() is also used on unsorted
 * tables.
 */
#include "frame/players.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/failure.h"
#include "frame/output.h"
#include "frame/test_files.h"

namespace frame {
namespace {

std::string nameCountLine(std::string_view name, std::int64_t count) {
  std::string line;
  appendNameCountLine(line, name, count);
  return line;
}

// A name of 28 letters gets no padding and one of 30 is kept whole, so that line has 38 bytes
// instead of 36.
TEST(NameCountLine, PadsTheNameTo28AndTheCountTo5) {
  const struct {
    std::string_view name;
    std::int64_t count;
    std::string expected;
  } rows[] = {
      {"Adams", 7, "Adams" + std::string(23, ' ') + "   " + "    7"},
      {"", 42, std::string(28, ' ') + "   " + "   42"},
      {"A", 512, "A" + std::string(27, ' ') + "   " + "  512"},
      {"A", 2048, "A" + std::string(27, ' ') + "   " + " 2048"},
      {"A", 10240, "A" + std::string(27, ' ') + "   " + "10240"},
      {std::string_view("abcdefghijklmnopqrstuvwxyz12"), 1,
       "abcdefghijklmnopqrstuvwxyz12   " + std::string("    1")},
      {std::string_view("abcdefghijklmnopqrstuvwxyz1234"), 1,
       "abcdefghijklmnopqrstuvwxyz1234   " + std::string("    1")},
  };
  for (const auto& row : rows) EXPECT_EQ(nameCountLine(row.name, row.count), row.expected);
}

TEST(PlayerTable, CountsTrimmedValuesInByteOrder) {
  PlayerTable<> players(10);
  players.countLine("[White \"Adams\"]");
  // The blank before the closing quote is trimmed, so this line raises the count of "Adams" to 2
  // and six lines give five players.
  players.countLine("[Black \"Adams \"]");
  players.countLine("[White \"\"]");
  players.countLine("[Black \"smith\"]");
  players.countLine("[White \"Smith\"]");
  // 0xC9 sorts behind 's' (0x73) only when bytes compare as unsigned; as a signed char it would be
  // negative.
  players.countLine("[Black \"\xC9lie\"]");
  ASSERT_EQ(players.size(), 5U);
  players.sort();
  const char* names[] = {"", "Adams", "Smith", "smith", "\xC9lie"};
  const std::int32_t counts[] = {1, 2, 1, 1, 1};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(players.name(i), names[i]);
    EXPECT_EQ(players.row(i).games, counts[i]);
  }
  ASSERT_NE(players.find("Adams"), nullptr);
  EXPECT_EQ(players.find("Adams")->games, 2);
  EXPECT_EQ(players.find("Nobody"), nullptr);
}

TEST(PlayerTable, ShortLineAndFullTableFail) {
  PlayerTable<> players(1);
  try {
    // These 8 characters fail before anything is inserted, so the table's single place stays free
    // for "a".
    players.countLine("[White \"");
    FAIL();
  } catch (const ToolFailure& failure) {
    EXPECT_EQ(failure.kind, Failure::StringIndexOutOfBounds);
  }
  players.count("a");
  players.count("a");  // held: still counted on a full table
  EXPECT_EQ(players.find("a")->games, 2);
  try {
    players.count("b");
    FAIL();
  } catch (const ToolFailure& failure) {
    EXPECT_EQ(failure.kind, Failure::ArrayIndexOutOfBounds);
  }
}

TEST(PlayerTable, EmptiedTableFillsAgainAndListsInOrder) {
  PlayerTable<> players(3);
  players.count("b");
  players.count("a");
  players.count("c");
  players.clear();
  EXPECT_TRUE(players.empty());
  EXPECT_EQ(players.find("a"), nullptr);
  players.count("z");
  players.count("y");
  // A repeated player takes no new place, so "x" still fits as the third of three.
  players.count("z");
  players.count("x");  // the capacity counts from the emptying on
  ASSERT_EQ(players.size(), 3U);
  EXPECT_EQ(players.find("z")->games, 2);
  players.sort();

  const std::string path = testing::tempPath("players", "list");
  {
    Output out(path);
    players.writeList(out);
    out.close();
  }
  EXPECT_EQ(testing::fileContents(path), nameCountLine("x", 1) + "\r\n" + nameCountLine("y", 1) +
                                             "\r\n" + nameCountLine("z", 2) + "\r\n");
  {
    // The path still holds the three lines written above, so an empty file afterwards also shows
    // that they were replaced.
    Output out(path);
    PlayerTable<>(1).writeList(out);  // an empty table writes nothing
    out.close();
  }
  EXPECT_EQ(testing::fileContents(path), "");
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace frame
