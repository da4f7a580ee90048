/*
 * Checks the key taken from a name and the comparison of two keys, mostly at their edges: empty
 * text, short keys, letter case and bytes outside ASCII.
 */
#include "reports/similar.h"

#include <gtest/gtest.h>

#include <string>

namespace reports {
namespace {

TEST(SimilarityKey, IsTheFirstTokenCutAtCommaOrHyphen) {
  EXPECT_EQ(similarityKey("Vantorp, A."), "Vantorp");
  EXPECT_EQ(similarityKey("Vantorp-Elm, C."), "Vantorp");
  EXPECT_EQ(similarityKey("Vanik D."), "Vanik");
  EXPECT_EQ(similarityKey("Ox,B."), "Ox");
  EXPECT_EQ(similarityKey(""), "");
  EXPECT_EQ(similarityKey("-Ox"), "");
  EXPECT_EQ(similarityKey(",A"), "");
  EXPECT_EQ(similarityKey("A\tB"), "A");
  // The explicit lengths keep the NUL inside both views; it belongs to the token and does not end
  // it.
  EXPECT_EQ(similarityKey(std::string_view("N\0x, y", 6)), std::string_view("N\0x", 3));
}

TEST(SimilarKeys, EqualOrSharingThreeCharactersWhenBothAreLonger) {
  EXPECT_TRUE(similarKeys("Vantorp", "Vantorp"));
  EXPECT_TRUE(similarKeys("Vanik", "Vantorp"));
  EXPECT_TRUE(similarKeys("Ox", "Ox"));
  EXPECT_FALSE(similarKeys("Ox", "Oxa"));
  EXPECT_TRUE(similarKeys("Oxa", "Oxab"));
  EXPECT_FALSE(similarKeys("vantorp", "Vantorp"));  // case counts
  EXPECT_TRUE(similarKeys("", ""));
  EXPECT_FALSE(similarKeys("", "Abc"));
  // The literals are split because a hex escape would otherwise take in the letters a and b as
  // further digits.
  EXPECT_FALSE(
      similarKeys("\xE9"
                  "ab",
                  "\xC9"
                  "ab"));
}

}  // namespace
}  // namespace reports
