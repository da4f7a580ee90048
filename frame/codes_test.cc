/*
 * Checks the ECO and result tests against tables of values, mostly at the edges of their length
 * and character ranges. The cases where a text or a token runs out go through failureOf(), which
 * turns a raised ToolFailure into a value that can be compared.
 */
#include "frame/codes.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/failure.h"

namespace frame {
namespace {

// Gives the kind of the ToolFailure that the action raises, or nullopt when it returns normally;
// an exception of another type passes through.
template <typename Action>
std::optional<Failure> failureOf(Action action) {
  try {
    action();
  } catch (const ToolFailure& failure) {
    return failure.kind;
  }
  return std::nullopt;
}

TEST(EcoCode, CapitalAToEThenTwoDigits) {
  for (const char* code : {"A00", "B45", "E99", "C50x", "D12345"})
    EXPECT_TRUE(isEcoCode(code)) << code;
  // "@", "/" and ":" are the neighbours of "A", "0" and "9" in ASCII, so they catch a range that
  // is one too wide. "?" and "-" fail on the letter, so their missing digits are not reached.
  for (const char* code : {"F10", "b45", "BB5", "B4x", "@00", "A/0", "A0:", "?", "-"})
    EXPECT_FALSE(isEcoCode(code)) << code;
}

TEST(EcoCode, ATextTooShortForTheCharacterTestedIsAStringIndexReport) {
  const auto tooShort = std::optional(Failure::StringIndexOutOfBounds);
  EXPECT_EQ(failureOf([] { isEcoCode(""); }), tooShort);
  EXPECT_EQ(failureOf([] { isEcoCode("B"); }), tooShort);
  EXPECT_EQ(failureOf([] { isEcoCode("B4"); }), tooShort);
  // The first character that fails ends the test before the text runs out.
  EXPECT_FALSE(isEcoCode("F"));
  // Two characters are enough here: "x" fails as the first digit, so index 2 is not read.
  EXPECT_FALSE(isEcoCode("Bx"));
}

struct EcoRow {
  std::string line;
  std::optional<std::string> code;  // none: no ECO code
};

// As openingPick reads its lines: tokens of 6 to 8, untrimmed, first 3.
const EcoRow kOpeningPickRows[] = {
    {"[ECO \"B45\"]", "B45"},
    {"[ECO \"B45a\"]", "B45"},
    {"[ECO \"B45ab\"]", "B45"},
    {"[ECO \"B45abc\"]", std::nullopt},  // a token of 9
    {"[ECO \"?\"]", std::nullopt},
    {"[ECO \"\"]", std::nullopt},
    {"[ECO \"b45\"]", std::nullopt},
    {"[ECO \"F45\"]", std::nullopt},
    {"[ECO \"B4\"]", std::nullopt},    // a token of 5
    {"[ECO \"B45\" ]", std::nullopt},  // a token of 5
    {"[ECO xB45yz", "B45"},            // no quote is looked for
    {"[ECO \"\x01"
     "B45\"]",
     std::nullopt},
    {"[ECO \"B45\x01\"]", "B45"},
};

// The default rule: the token's length counts its quotes and bracket, so "B45ab" makes 8 and
// passes, while "B45abc" makes 9 and does not.
TEST(EcoValue, OpeningPickRule) {
  const EcoRule rule{};
  for (const EcoRow& row : kOpeningPickRows) {
    const std::optional<std::string_view> code = ecoValue(row.line, rule);
    // ASSERT rather than EXPECT: a mismatch ends the test here, before *row.code could be read
    // from an empty optional.
    ASSERT_EQ(code.has_value(), row.code.has_value()) << row.line;
    if (code) {
      EXPECT_EQ(*code, *row.code) << row.line;
    }
  }
}

TEST(EcoValue, TrimmedRuleTakesTheChosenLength) {
  // Tokens of 6 to 8, trimmed, with up to five characters kept. "A00ab" fills the 8 with its
  // quotes and bracket.
  const EcoRule whole{6, 8, true, 5};
  EXPECT_EQ(ecoValue("[ECO \"A00ab\"]", whole), "A00ab");
  EXPECT_EQ(ecoValue("[ECO \"A00\"]", whole), "A00");
  // The control character counts towards the token's length, 7 here, but trimming takes it off
  // before the test. The untrimmed rule refuses the same line.
  EXPECT_EQ(ecoValue("[ECO \"\x01"
                     "B45\"]",
                     whole),
            "B45");
  const EcoRule letter{6, 8, true, 1};
  EXPECT_EQ(ecoValue("[ECO \"C50x\"]", letter), "C");
  // Trimmed below three characters, the test runs out of text.
  EXPECT_EQ(failureOf([&] {
              // The token is 6 long and passes the length check, but trimming leaves "B4", and
              // reading the second digit at index 2 raises the failure.
              ecoValue(
                  "[ECO \"\x01"
                  "B4\"]",
                  whole);
            }),
            Failure::StringIndexOutOfBounds);
  // Trimmed to two characters as well, but "F" fails first, so the result is no code instead of a
  // failure.
  EXPECT_EQ(ecoValue("[ECO \"\x01"
                     "F4\"]",
                     whole),
            std::nullopt);
}

TEST(EcoValue, ALineWithoutAValueTokenIsANoSuchElementReport) {
  // Neither a line that ends after the tag name nor one with only blanks behind it has a value
  // token, so the failure comes before any length check.
  EXPECT_EQ(failureOf([] { ecoValue("[ECO", EcoRule{}); }), Failure::NoSuchElement);
  EXPECT_EQ(failureOf([] { ecoValue("[ECO \t ", EcoRule{}); }), Failure::NoSuchElement);
}

struct ResultRow {
  std::string token;
  Result plain;       // without "*"
  Result unfinished;  // with "*", as personPick asks
};

// Lengths other than 4, 6 and 10 give None whatever the text holds: a missing bracket makes 5, an
// extra character 7.
const ResultRow kResultRows[] = {
    {"\"1-0\"]", Result::WhiteWins, Result::WhiteWins},
    {"\"0-1\"]", Result::BlackWins, Result::BlackWins},
    {"\"1/2-1/2\"]", Result::Draw, Result::Draw},
    {"\"*\"]", Result::None, Result::Unfinished},
    {"x1-0yz", Result::WhiteWins, Result::WhiteWins},  // only the middle counts
    {"x*yz", Result::None, Result::Unfinished},
    {"\"1/2\"]", Result::None, Result::None},
    {"\"1-0\"", Result::None, Result::None},  // "1-0" then a blank
    {"\"1-0\"]x", Result::None, Result::None},
    {"\"1-1\"]", Result::None, Result::None},
    {"\"0-1\"] ", Result::None, Result::None},
    {"\"1/2-1/3\"]", Result::None, Result::None},
    {"\"?\"]", Result::None, Result::None},
    {"\"\"]", Result::None, Result::None},
    {"", Result::None, Result::None},
    {"\"", Result::None, Result::None},
};

TEST(ResultValue, JudgedByTheTokenLength) {
  for (const ResultRow& row : kResultRows) {
    EXPECT_EQ(resultValue(row.token), row.plain) << row.token;
    EXPECT_EQ(resultValue(row.token, true), row.unfinished) << row.token;
  }
}

}  // namespace
}  // namespace frame
