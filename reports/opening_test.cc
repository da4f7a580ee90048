/*
 * Checks the opening report's score text, padded columns, length argument and key table against
 * literal values. The score tests go from three counts to a rounded percentage, then to a whole
 * row. The table tests feed complete tag lines to addKey, so trimming, testing and cutting are
 * covered as one path. The last test credits results to a tally without any table.
 */
#include "reports/opening.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/failure.h"
#include "frame/run.h"

namespace reports {
namespace {

// A draw counts as half a win: 11 wins and 1 draw in 40 games are 11.5 / 40 = 28.75 percent, an
// exact half that goes up to 28.8.
TEST(Score, IsTheNearestTenthWithAnExactHalfGoingUp) {
  const struct {
    std::int64_t wins, draws, losses;
    std::string expected;
  } rows[] = {
      {1, 0, 15, "6.3"},    // 6.25
      {11, 1, 28, "28.8"},  // 28.75
      {5, 4, 3, "58.3"},    // 58.333...
      {2, 0, 0, "100.0"},
      {0, 0, 1, "0.0"},
      {0, 1, 0, "50.0"},
      {0, 1, 1999, "0.0"},  // 0.025 rounds down to 0.0
      {0, 1, 399, "0.1"},   // 0.125
      {1, 0, 2, "33.3"},
      {2, 0, 1, "66.7"},
      {0, 1, 15, "3.1"},  // 3.125
      {0, 0, 0, "0.0"},   // no game
      // Far beyond 32 bits, no precision lost.
      {3000000000, 1, 3000000000, "50.0"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(scoreText(row.wins, row.draws, row.losses), row.expected)
        << row.wins << "+ " << row.draws << "= " << row.losses << "-";
}

TEST(Score, RowPartRightAlignsTheScoreAndTheCounts) {
  std::string row;
  appendScoreAndCounts(row, 5, 4, 3);
  EXPECT_EQ(row, "  58.3%   :      5+   :      4=   :      3-");
  row.clear();
  appendScoreAndCounts(row, 2, 0, 0);
  EXPECT_EQ(row, " 100.0%   :      2+   :      0=   :      0-");
  row.clear();
  appendScoreAndCounts(row, 1, 0, 15);
  EXPECT_EQ(row, "   6.3%   :      1+   :      0=   :     15-");
  row.clear();
  appendScoreAndCounts(row, 12345, 0, 0);  // wider counts are not cut
  EXPECT_EQ(row, " 100.0%   :   12345+   :      0=   :      0-");
}

TEST(EcoLength, TakesOneToFourCutTowardZero) {
  EXPECT_EQ(ecoLength("1"), 1);
  EXPECT_EQ(ecoLength("1.9"), 1);
  EXPECT_EQ(ecoLength("2.7"), 2);
  EXPECT_EQ(ecoLength("4"), 4);
  EXPECT_EQ(ecoLength(" 3d"), 3);
  // 4.5 is refused although cutting it would give 4, so the range applies to the uncut number. A
  // number out of range ends the run, while text that is no number raises ToolFailure.
  for (const char* refused : {"0", "5", "4.5", "0.9", "-1", "1e9"})
    EXPECT_THROW(ecoLength(refused), frame::RunEnd) << refused;
  for (const char* noNumber : {"abc", "", "3x", "NaN"})
    EXPECT_THROW(ecoLength(noNumber), frame::ToolFailure) << noNumber;
}

TEST(OpeningTable, KeysAreTrimmedTestedAndCut) {
  OpeningTable whole(10, kNoCut);
  whole.addKey("[ECO \"B90\"]");
  whole.addKey("[ECO \"B90a\"]");
  whole.addKey(
      "[ECO \"\x01"
      "C20\"]");  // trimmed
  for (const char* none : {"[ECO \"b90\"]", "[ECO \"F10\"]", "[ECO \"B9x\"]", "[ECO \"?\"]",
                           "[ECO \"\"]", "[ECO \"B90abc\"]", "[ECO \"B90\" ]"})
    whole.addKey(none);
  EXPECT_EQ(whole.size(), 3u);
  EXPECT_NE(whole.find("B90"), nullptr);
  EXPECT_NE(whole.find("B90a"), nullptr);
  EXPECT_NE(whole.find("C20"), nullptr);

  OpeningTable two(10, 2);
  two.addKey("[ECO \"B90\"]");
  two.addKey("[ECO \"B91a\"]");
  // Both values cut to two characters give B9, so one key is held.
  EXPECT_EQ(two.size(), 1u);
  // With a cut of 2 the x in third place does no harm, while the uncut table above refuses B9x.
  EXPECT_EQ(two.countingKey("[ECO \"C2x\"]"), std::optional<std::string_view>("C2"));
  EXPECT_EQ(two.countingKey("[ECO \"?\"]"), std::nullopt);
}

TEST(OpeningTable, ATrimmedValueTooShortForTheTestIsAnError) {
  OpeningTable table(10, kNoCut);
  // Only control characters around one capital: the test runs out of text.
  const auto kind = [&](std::string_view line) {
    try {
      table.addKey(line);
    } catch (const frame::ToolFailure& failure) {
      return static_cast<int>(failure.kind);
    }
    return -1;
  };
  EXPECT_EQ(kind("[ECO \"\x01\x02\x03\"]"),
            static_cast<int>(frame::Failure::StringIndexOutOfBounds));
  // Trimming leaves B alone: it passes as the first character, and the missing second one raises
  // the failure.
  EXPECT_EQ(kind("[ECO \"B\x01\x02\"]"), static_cast<int>(frame::Failure::StringIndexOutOfBounds));
  EXPECT_EQ(kind("[ECO \"X\x01\x02\"]"), -1);  // the first character fails first
  EXPECT_EQ(kind("[ECO"), static_cast<int>(frame::Failure::NoSuchElement));
  EXPECT_EQ(table.size(), 0u);
}

TEST(OpeningTable, CreditsOneColumnFromThePlayersSide) {
  Tally tally;
  ResultFlags flags;
  flags.set("\"1-0\"]");
  OpeningTable::credit(tally, flags);
  // The same 1-0 with the last argument true falls to the other side: the two calls give one win
  // and one loss.
  OpeningTable::credit(tally, flags, true);
  // With no result set, the next call adds not even a game, so four calls make three games.
  flags.clear();
  OpeningTable::credit(tally, flags);  // no result: nothing
  flags.set("\"1/2-1/2\"]");
  OpeningTable::credit(tally, flags);
  EXPECT_EQ(tally.games, 3);
  EXPECT_EQ(tally.wins, 1);
  EXPECT_EQ(tally.losses, 1);
  EXPECT_EQ(tally.draws, 1);
}

}  // namespace
}  // namespace reports
