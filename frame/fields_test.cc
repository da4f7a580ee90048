/*
 * Checks both field helpers through small wrappers that append to a fresh string, so each
 * expectation sees the field alone.
 */
#include "frame/fields.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

std::string left(std::string_view text, std::size_t width) {
  std::string out;
  appendLeft(out, text, width);
  return out;
}

std::string right(std::int64_t number, std::size_t width) {
  std::string out;
  appendRight(out, number, width);
  return out;
}

TEST(Fields, LeftAlignedTextIsNeverCut) {
  EXPECT_EQ(left("Brandel", 22), "Brandel" + std::string(15, ' '));
  EXPECT_EQ(left(std::string(25, 'x'), 22), std::string(25, 'x'));
  EXPECT_EQ(left("", 3), "   ");
}

std::string lineNumber(std::int64_t number) {
  std::string out;
  appendLineNumber(out, number);
  return out;
}

TEST(Fields, RightAlignedNumberByThresholds) {
  EXPECT_EQ(right(0, 4), "   0");
  EXPECT_EQ(right(999, 4), " 999");
  EXPECT_EQ(right(1000, 4), "1000");
  EXPECT_EQ(right(25000, 4), "25000");
  // -5 exceeds none of 9, 99 and 999, so three blanks precede it and the field is five characters
  // wide, not four.
  EXPECT_EQ(right(-5, 4), "   -5");
  // Width 1 has no thresholds, hence no blank.
  EXPECT_EQ(right(7, 1), "7");
  // The reports' line numbers: eight wide.
  EXPECT_EQ(lineNumber(7), "       7");
  EXPECT_EQ(lineNumber(123456789), "123456789");
}

}  // namespace
}  // namespace frame
