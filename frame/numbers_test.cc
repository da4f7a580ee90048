/*
 * Checks the integer and decimal readings against tables of texts and expected results, then the
 * failures they raise and the clamping of doubles on its own. The decimal table serves two tests:
 * one compares the values of its rows and the other takes the refused rows through
 * numericArgument. The failure tests depend on current(), a position shared across tests, so they
 * set it before provoking a failure.
 */
#include "frame/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "frame/failure.h"

using namespace std::string_literals;

namespace frame {
namespace {

// The two ends of the 32-bit range, at which the integer reading begins to refuse and the decimal
// one to clamp.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The text is a std::string, not a C string, so that a row can hold a NUL byte and keep its full
// length.
struct IntegerRow {
  std::string text;
  std::optional<std::int32_t> value;  // none: refused
};

// Rows come close to each limit from both sides: 2147483647 is read and 2147483648 refused, while
// -2147483648 still fits. Leading zeros do not count toward the range, however many there are.
// Signs, blanks, points and exponents that the decimal reading takes are refused here.
const IntegerRow kIntegerRows[] = {
    {"2400", 2400},
    {"02400", 2400},
    {"0", 0},
    {"-0", 0},
    {"-5", -5},
    {"000000000000000000002147483647", kMax},
    {"-2147483648", kMin},
    {"2147483647", kMax},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999999", std::nullopt},
    {"", std::nullopt},
    {"-", std::nullopt},
    {"--5", std::nullopt},
    {"+2400", std::nullopt},
    {"2400.0", std::nullopt},
    {"2400 ", std::nullopt},
    {" 2400", std::nullopt},
    {"2400\t", std::nullopt},
    {"2400\v", std::nullopt},
    {"24 00", std::nullopt},
    {"?", std::nullopt},
    {"\"2400", std::nullopt},
    {"2400a", std::nullopt},
    {"2400\0"s, std::nullopt},
    {"1e3", std::nullopt},
    {"\xD9\xA3", std::nullopt},  // no digits but 0 to 9
};

TEST(IntegerReading, AcceptsOnlyAMinusAndDigitsWithin32Bits) {
  // Comparing the optionals checks acceptance and value at once, since an empty one equals nothing
  // but another empty one.
  for (const IntegerRow& row : kIntegerRows)
    EXPECT_EQ(readInteger(row.text), row.value) << '"' << row.text << '"';
}

// Both optionals are filled or both are empty in a row; the tests read whole without checking it
// once value is present.
struct DecimalRow {
  std::string text;
  std::optional<double> value;        // none: refused
  std::optional<std::int32_t> whole;  // the numeric argument
};

// Some literals are split in two because a hex escape takes in all hex digits after it: "\x1C"
// joined to "41d" would be read as one long escape. The long rows build numbers whose digits and
// exponent offset each other: 400 zeros after the point, then 1e402, is 1e-401 times 1e402, hence
// 10. 0.99999999999999999999 has 1.0 as its nearest double, so its whole part is 1, not 0.
const DecimalRow kDecimalRows[] = {
    {"80", 80.0, 80},
    {"80.9", 80.9, 80},
    {"-80.9", -80.9, -80},
    {"-0.5", -0.5, 0},
    {"2.9", 2.9, 2},
    {"-2.9", -2.9, -2},
    {"+7", 7.0, 7},
    {".5", 0.5, 0},
    {"5.", 5.0, 5},
    {"-.5e1", -5.0, -5},
    {"1e3", 1000.0, 1000},
    {"2.5E+2", 250.0, 250},
    {"25e-1", 2.5, 2},
    {"41d", 41.0, 41},
    {"41D", 41.0, 41},
    {"41f", 41.0, 41},
    {"41F", 41.0, 41},
    {"  41  ", 41.0, 41},
    {"41d ", 41.0, 41},
    {" \t\v\f\r\n\x1C\x1D\x1E\x1F"
     "41\x1F\n",
     41.0, 41},
    {" 41d\r\n", 41.0, 41},
    {"0.99999999999999999999", 1.0, 1},
    {"2147483646.5", 2147483646.5, 2147483646},
    {"2147483647", 2147483647.0, kMax},
    {"1e10", 1e10, kMax},
    {"-1e10", -1e10, kMin},
    {"-2147483648", -2147483648.0, kMin},
    {"-2147483648.9", -2147483648.9, kMin},
    {"1e9", 1e9, 1000000000},
    {"1e999", std::numeric_limits<double>::infinity(), kMax},
    {"-1e999", -std::numeric_limits<double>::infinity(), kMin},
    {"123456789e999999999999999999999", std::numeric_limits<double>::infinity(), kMax},
    {"0.000000000000001e99999", std::numeric_limits<double>::infinity(), kMax},
    {"1e-999", 0.0, 0},
    {"-1e-999", -0.0, 0},
    {"1000e-99999999999999999999999", 0.0, 0},
    {"0e99999", 0.0, 0},
    {"000", 0.0, 0},
    // Many digits: the value is still the nearest double.
    {"0." + std::string(400, '0') + "1", 0.0, 0},
    {std::string(400, '0') + "1", 1.0, 1},
    {"1" + std::string(400, '0'), std::numeric_limits<double>::infinity(), kMax},
    {"1" + std::string(400, '0') + "e-400", 1.0, 1},
    {"0." + std::string(400, '0') + "1e402", 10.0, 10},
    {"-0." + std::string(400, '9'), -1.0, -1},
    {"1e" + std::string(400, '0') + "3", 1000.0, 1000},
    {"1e-" + std::string(400, '9'), 0.0, 0},
    {"1.7976931348623157e308", 1.7976931348623157e308, kMax},
    {"1.7976931348623159e308", std::numeric_limits<double>::infinity(), kMax},
    {"4.9e-324", std::numeric_limits<double>::denorm_min(), 0},
    {"2.4703282292062327e-324", 0.0, 0},
    {"5.e5", 500000.0, 500000},
    {"+.5", 0.5, 0},
    {"1.5e1F", 15.0, 15},
    {"\x1C"
     "41d",
     41.0, 41},
    {"\v41\v", 41.0, 41},
    {"", std::nullopt, std::nullopt},
    {"   ", std::nullopt, std::nullopt},
    {"d", std::nullopt, std::nullopt},
    {" d ", std::nullopt, std::nullopt},
    {"41 d", std::nullopt, std::nullopt},
    {"41dd", std::nullopt, std::nullopt},
    {"41fd", std::nullopt, std::nullopt},
    {"41e", std::nullopt, std::nullopt},
    {"1e", std::nullopt, std::nullopt},
    {"1e+", std::nullopt, std::nullopt},
    {"e5", std::nullopt, std::nullopt},
    {".", std::nullopt, std::nullopt},
    {"+", std::nullopt, std::nullopt},
    {"-", std::nullopt, std::nullopt},
    {"+-1", std::nullopt, std::nullopt},
    {"1.2.3", std::nullopt, std::nullopt},
    {"0x10", std::nullopt, std::nullopt},
    {"1,000", std::nullopt, std::nullopt},
    {"1 000", std::nullopt, std::nullopt},
    {"Infinity", std::nullopt, std::nullopt},
    {"-Infinity", std::nullopt, std::nullopt},
    {"inf", std::nullopt, std::nullopt},
    {"NaN", std::nullopt, std::nullopt},
    {"nan", std::nullopt, std::nullopt},
    {"\xA0"
     "41",
     std::nullopt, std::nullopt},
    {"41\xA0", std::nullopt, std::nullopt},
    {"\x01"
     "41",
     std::nullopt, std::nullopt},  // not white space here
    {"41\0"s, std::nullopt, std::nullopt},
    {"41x", std::nullopt, std::nullopt},
    {"41\x1C"
     "d",
     std::nullopt, std::nullopt},  // white space before the letter
    {"41d\0"s, std::nullopt, std::nullopt},
    {"\0"
     "41"s,
     std::nullopt, std::nullopt},
    {".e5", std::nullopt, std::nullopt},
    {"5e5.5", std::nullopt, std::nullopt},
    {"0x1p3", std::nullopt, std::nullopt},
    {"- 5", std::nullopt, std::nullopt},
};

TEST(DecimalReading, AcceptedAndRefusedTexts) {
  for (const DecimalRow& row : kDecimalRows) {
    const std::optional<double> value = readDecimal(row.text);
    // A mismatch has to end the test here, because the lines below dereference both optionals.
    ASSERT_EQ(value.has_value(), row.value.has_value()) << '"' << row.text << '"';
    if (!value) continue;
    EXPECT_EQ(*value, *row.value) << '"' << row.text << '"';
    // -0.0 and 0.0 compare equal, so the sign needs its own check; "-1e-999" would otherwise pass
    // with its minus lost.
    EXPECT_EQ(std::signbit(*value), std::signbit(*row.value)) << '"' << row.text << '"';
    // Going back to the text checks reading and cutting together: "-80.9" gives -80, and "1e999"
    // passes through infinity to kMax.
    EXPECT_EQ(numericArgument(row.text), *row.whole) << '"' << row.text << '"';
  }
}

TEST(DecimalReading, RefusedTextIsANumberFormatReport) {
  // Clears the position an earlier test may have left, since the failures below are expected to
  // carry line number 0 and an empty line.
  current() = {};
  for (const DecimalRow& row : kDecimalRows) {
    // Accepted rows would raise nothing, so the loop takes just those without a value.
    if (row.value) continue;
    try {
      numericArgument(row.text);
      // Reached when nothing was thrown. It records the failure without leaving the loop, so the
      // remaining rows are still tried.
      ADD_FAILURE() << '"' << row.text << "\" was accepted";
    } catch (const ToolFailure& failure) {
      EXPECT_EQ(failure.kind, Failure::NumberFormat);
      EXPECT_EQ(failure.lineNumber, 0);
      EXPECT_EQ(failure.line, "");
    }
  }
}

TEST(IntegerReading, RefusedTextIsANumberFormatReportAtTheCurrentLine) {
  // The reading receives just "?", so the line number and the full line in the failure can come
  // from nowhere but this position.
  current() = {7, "[WhiteElo \"?\"]"};
  try {
    integerOrFail("?");
    ADD_FAILURE() << "accepted";
  } catch (const ToolFailure& failure) {
    EXPECT_EQ(failure.kind, Failure::NumberFormat);
    EXPECT_EQ(failure.lineNumber, 7);
    EXPECT_EQ(failure.line, "[WhiteElo \"?\"]");
  }
  current() = {};
  // The lowest value passes through the same function without a failure.
  EXPECT_EQ(integerOrFail("-2147483648"), kMin);
}

// Values just inside each end are tested beside the end itself, to separate cutting from clamping.
TEST(CutToInteger, TowardZeroAndClampedAtBothEnds) {
  EXPECT_EQ(cutToInteger(0.0), 0);
  EXPECT_EQ(cutToInteger(-0.0), 0);
  // Still below the upper end, so it is cut by the cast; rounding to nearest would give kMax
  // instead.
  EXPECT_EQ(cutToInteger(2147483646.999), 2147483646);
  EXPECT_EQ(cutToInteger(2147483647.0), kMax);
  EXPECT_EQ(cutToInteger(1e300), kMax);
  EXPECT_EQ(cutToInteger(std::numeric_limits<double>::infinity()), kMax);
  // Lies above the lower end by a fraction, so the clamp lets it through and cutting toward zero
  // raises it to -2147483647, not kMin.
  EXPECT_EQ(cutToInteger(-2147483647.999), -2147483647);
  EXPECT_EQ(cutToInteger(-2147483648.0), kMin);
  EXPECT_EQ(cutToInteger(-1e300), kMin);
  EXPECT_EQ(cutToInteger(-std::numeric_limits<double>::infinity()), kMin);
  // The smallest positive double still loses its fraction and gives 0.
  EXPECT_EQ(cutToInteger(std::numeric_limits<double>::denorm_min()), 0);
}

}  // namespace
}  // namespace frame
