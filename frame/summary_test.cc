/*
 * Checks how SummaryLine joins its parts: the count lands last or between the texts, a negative
 * one keeps its sign, and blanks and line breaks come only from the texts given.
 */
#include "frame/summary.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

TEST(Summary, LinesOfTextsAndCounts) {
  EXPECT_EQ(SummaryLine("\nNo count").text(), "\nNo count");
  EXPECT_EQ(SummaryLine("\nNumber of tags removed is ", -3).text(),
            "\nNumber of tags removed is -3");
  EXPECT_EQ(SummaryLine("\nNumber of PlyCount Tags in ", "a.pgn", " is ", 7).text(),
            "\nNumber of PlyCount Tags in a.pgn is 7");
  EXPECT_EQ(SummaryLine("\n    ", 12, " games were missing\n").text(),
            "\n    12 games were missing\n");
  EXPECT_EQ(SummaryLine("\n    ", 1, " ", "Brandel", " game was missing").text(),
            "\n    1 Brandel game was missing");
}

}  // namespace
}  // namespace frame
