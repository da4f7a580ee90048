/*
 * Checks both sides of the move stream on small hand-written games and on randomly built lines.
 * The writer's tests fill a StreamLine, call finish() and compare its two views; the call has to
 * come first, because the line without numbers is made only there. The reader's tests pass plain
 * strings to gameResult and eachHalfMove and need no StreamLine.
 */
#include "streams/stream.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "frame/failure.h"

namespace streams {
namespace {

// A lone "..." is not kept but sent to dropNumberBeforeEllipsis(). finish() is left to the caller,
// so a test can also look at the line before it is cut.
StreamLine kept(std::initializer_list<std::string_view> tokens) {
  StreamLine line;
  for (std::string_view token : tokens) {
    if (token == "...")
      line.dropNumberBeforeEllipsis();
    else
      line.add(token);
  }
  return line;
}

TEST(StreamLine, BothFormsFollowEveryTokenWithOneBlank) {
  StreamLine line = kept({"1.", "e4", "e5", "2.", "Nf3", "1-0"});
  ASSERT_TRUE(line.finish());
  EXPECT_EQ(line.withNumbers(), "1. e4 e5 2. Nf3 1-0 ");
  EXPECT_EQ(line.withoutNumbers(), "e4 e5 Nf3 1-0 ");
  EXPECT_EQ(line.size(), 6u);
}

TEST(StreamLine, TokensAfterTheLastResultAreCut) {
  StreamLine line = kept({"1.", "e4", "e5", "1-0", "2.", "Nf3"});
  ASSERT_TRUE(line.finish());
  EXPECT_EQ(line.withNumbers(), "1. e4 e5 1-0 ");
  EXPECT_EQ(line.withoutNumbers(), "e4 e5 1-0 ");

  // The search runs back from the end, so the earlier 1-0 stays as an ordinary token and only x is
  // cut.
  StreamLine both = kept({"1.", "e4", "1-0", "e5", "0-1", "x"});
  ASSERT_TRUE(both.finish());
  EXPECT_EQ(both.withNumbers(), "1. e4 1-0 e5 0-1 ");
}

TEST(StreamLine, NoResultTokenFinishesNothing) {
  StreamLine line = kept({"1.", "e4", "1-0x"});
  EXPECT_FALSE(line.finish());
  StreamLine none;
  EXPECT_FALSE(none.finish());
}

TEST(StreamLine, LoneEllipsisDropsAMoveNumberBeforeIt) {
  EXPECT_EQ(kept({"5.", "...", "Nf6"}).withNumbers(), "Nf6 ");
  EXPECT_EQ(kept({"e4", "...", "Nf6"}).withNumbers(), "e4 Nf6 ");
  // Nothing kept, or everything dropped again: nothing happens.
  EXPECT_EQ(kept({"...", "e4"}).withNumbers(), "e4 ");
  EXPECT_EQ(kept({"5.", "...", "...", "e4"}).withNumbers(), "e4 ");
  // Each ellipsis drops one number: the first takes 5., the second 4., and size() goes down with
  // them to 0.
  EXPECT_EQ(kept({"4.", "5.", "...", "..."}).size(), 0u);
  // A result before a dropped number still ends the line.
  StreamLine line = kept({"e4", "1-0", "5.", "..."});
  ASSERT_TRUE(line.finish());
  EXPECT_EQ(line.withNumbers(), "e4 1-0 ");
}

// Exactly kTokens tokens fit. The next one fails even when it is the game's result, which has no
// slot set aside.
TEST(StreamLine, AFullTableFails) {
  StreamLine line;
  for (std::size_t i = 0; i < StreamLine::kTokens; ++i) line.add("a");
  try {
    line.add("1-0");
    FAIL() << "no failure";
  } catch (const frame::ToolFailure& failure) {
    EXPECT_EQ(failure.kind, frame::Failure::ArrayIndexOutOfBounds);
  }
}

// Both views end with a blank, so the bar stands between two blanks in the expected strings.
std::string castled(std::initializer_list<std::string_view> tokens) {
  StreamLine line = kept(tokens);
  EXPECT_TRUE(line.finish());
  return std::string(line.withNumbers()) + "| " + std::string(line.withoutNumbers());
}

TEST(StreamLine, AtMostTwoZeroCastlingsAreRewritten) {
  EXPECT_EQ(castled({"1.", "0-0", "0-0-0", "2.", "0-0+", "*"}),
            "1. O-O O-O-O 2. 0-0+ * | O-O O-O-O 0-0+ * ");
  EXPECT_EQ(castled({"0-0+", "0-0-0+", "1-0"}), "O-O+ O-O-O+ 1-0 | O-O+ O-O-O+ 1-0 ");
}

TEST(StreamLine, TheCastlingPassStops) {
  // At a letter-O castling, at 0-1 and after a mate by castling.
  EXPECT_EQ(castled({"O-O", "0-0-0", "1-0"}), "O-O 0-0-0 1-0 | O-O 0-0-0 1-0 ");
  EXPECT_EQ(castled({"O-O-O", "0-0", "1-0"}), "O-O-O 0-0 1-0 | O-O-O 0-0 1-0 ");
  // The first 0-1 ends the castling pass, but the line still runs on to the last one.
  EXPECT_EQ(castled({"e4", "0-1", "0-0", "0-1"}), "e4 0-1 0-0 0-1 | e4 0-1 0-0 0-1 ");
  // The mate itself is rewritten before the pass ends; only the castling after it keeps its zeros.
  EXPECT_EQ(castled({"0-0#", "0-0", "1-0"}), "O-O# 0-0 1-0 | O-O# 0-0 1-0 ");
  EXPECT_EQ(castled({"0-0-0#", "0-0", "1-0"}), "O-O-O# 0-0 1-0 | O-O-O# 0-0 1-0 ");
  // A checking letter-O castling lets the pass go on.
  EXPECT_EQ(castled({"O-O+", "0-0", "1-0"}), "O-O+ O-O 1-0 | O-O+ O-O 1-0 ");
  // Other tokens with zeros are left alone.
  EXPECT_EQ(castled({"0-0-0-0", "0-00", "00", "0-0", "1-0"}),
            "0-0-0-0 0-00 00 O-O 1-0 | 0-0-0-0 0-00 00 O-O 1-0 ");
}

// Lines of up to 120 tokens cross the 64-character blocks of makePlain() at changing places. The
// fixed seed repeats the same lines on each run.
TEST(StreamLine, TheLineWithoutNumbersOverLongLines) {
  std::mt19937 random(77);
  const std::string_view kinds[] = {"1.", "e4", "Nf3", "e.", "123456789012345678.", "x"};
  for (int round = 0; round < 500; ++round) {
    StreamLine line;
    std::string expected;
    const std::size_t n = random() % 120;
    for (std::size_t i = 0; i < n; ++i) {
      const std::string_view token = kinds[random() % std::size(kinds)];
      line.add(token);
      if (token.back() != '.') expected += std::string(token) + " ";
    }
    // With a result token last, finish() cuts nothing, so expected can be built token by token.
    line.add("*");
    expected += "* ";
    ASSERT_TRUE(line.finish());
    EXPECT_EQ(line.withoutNumbers(), expected);
  }
}

TEST(StreamReader, TheResultIsTheLastTokenWhenItIsOne) {
  EXPECT_EQ(gameResult("e4 1-0 e5 0-1"), "0-1");
  EXPECT_EQ(gameResult("e4 e5 1/2-1/2 "), "1/2-1/2");
  EXPECT_EQ(gameResult("e4\t*"), "*");
  EXPECT_EQ(gameResult("e4 e5"), "*");
  // Unlike finish(), gameResult does not search back past the last token.
  EXPECT_EQ(gameResult("1-0 e5"), "*");
  EXPECT_EQ(gameResult("1-0"), "1-0");
  EXPECT_EQ(gameResult(""), "*");
}

TEST(StreamReader, HalfMovesSkipResultsAndNumbers) {
  std::vector<std::string> moves;
  eachHalfMove("1. e4 1-0 e5\t\f2.Nf3 x. * Nc6 0-1",
               [&](std::string_view m) { moves.emplace_back(m); });
  // "2.Nf3" is one token that does not end with ".", so it counts as a half-move, while "x." is
  // skipped like a number.
  EXPECT_EQ(moves, (std::vector<std::string>{"e4", "e5", "2.Nf3", "Nc6"}));
}

}  // namespace
}  // namespace streams
