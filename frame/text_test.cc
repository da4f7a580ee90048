/*
 * Pins the byte rules of trimming, marker cutting, token splitting, upper-casing and decimal
 * output. Literals with a zero byte inside carry the sv or s suffix, since a plain one would end
 * at that byte.
 */
#include "frame/text.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;
using namespace std::string_view_literals;

namespace frame {
namespace {

TEST(Trim, RemovesEveryByteUpToBlankAtBothEnds) {
  // The literal is split because "a", "b" and "c" are hex digits and would be read as part of the
  // \x1F escape.
  EXPECT_EQ(trim("\0\x01\t \x1F"
                 "abc \x20\r\n"sv),
            "abc");
  EXPECT_EQ(trim(" a b "), "a b");
  // 0xA0 is negative as a signed char, so this fails if the comparison with 0x20 is not made
  // unsigned.
  EXPECT_EQ(trim("\x7F"
                 "a\xA0"),
            "\x7F"
            "a\xA0");
  EXPECT_EQ(trim(" \t\r "), "");
  EXPECT_EQ(trim(""), "");
}

TEST(Marker, CutOnlyWhenAllThreeBytesLead) {
  EXPECT_EQ(cutMarker("\xEF\xBB\xBF[Event"), "[Event");
  EXPECT_EQ(cutMarker("\xEF\xBB\xBF"), "");
  EXPECT_EQ(cutMarker("\xEF\xBB"), "\xEF\xBB");
  EXPECT_EQ(cutMarker("\xEF\xBB\xBF \t1. e4"), " \t1. e4");
  EXPECT_EQ(cutMarker("x\xEF\xBB\xBF"), "x\xEF\xBB\xBF");
}

TEST(Tokens, SplitOnBlankTabLfCrFfOnly) {
  Tokens tokens("  [Event\f\"x\" \t a\vb\x01 \r\n");
  std::string_view token;
  ASSERT_TRUE(tokens.next(token));
  EXPECT_EQ(token, "[Event");
  ASSERT_TRUE(tokens.next(token));
  EXPECT_EQ(token, "\"x\"");
  ASSERT_TRUE(tokens.next(token));
  // VT and 0x01 do not separate tokens, though trim() would remove them at an end.
  EXPECT_EQ(token, "a\vb\x01");
  EXPECT_FALSE(tokens.next(token));
  EXPECT_EQ(firstToken(" \t "), "");
  EXPECT_EQ(firstToken("\0x y"sv), "\0x"sv);
}

TEST(UpperCase, FollowsLatin1WithoutChangingLength) {
  EXPECT_EQ(upperCase("out5.pgn"), "OUT5.PGN");
  EXPECT_EQ(upperCase("\xE9\xE0\xFE"), "\xC9\xC0\xDE");
  // Sharp s, division sign, micro sign and y with diaeresis stay.
  EXPECT_EQ(upperCase("\xDF\xF7\xB5\xFF"), "\xDF\xF7\xB5\xFF");
  EXPECT_EQ(upperCase("a\0b"s), "A\0B"s);
  EXPECT_TRUE(equalsAnyCase("Caf\xE9", "CAF\xC9"));
  EXPECT_FALSE(equalsAnyCase("\xB5", "\xCC"));
  // Subtracting 0x20 from 0xFF would give 0xDF, so upperByte() has to stop at 0xFE.
  EXPECT_FALSE(equalsAnyCase("\xFF", "\xDF"));
  EXPECT_FALSE(equalsAnyCase("\xDF", "SS"));
  EXPECT_FALSE(equalsAnyCase("ab", "abc"));
}

TEST(Decimal, WritesSignedNumbers) {
  EXPECT_EQ(decimal(0), "0");
  EXPECT_EQ(decimal(-42), "-42");
  // The magnitude of this value does not fit a signed 64-bit number.
  EXPECT_EQ(decimal(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(decimal(5'000'000'000), "5000000000");
}

}  // namespace
}  // namespace frame
