/*
 * Tests the cutting and building of tag lines, the tag-section flag and the line buffer of a game.
 * Failures are compared by kind through failureOf(), which runs an action and returns what it
 * raised.
 */
#include "frame/tags.h"

#include <gtest/gtest.h>

#include "frame/failure.h"
#include "frame/game.h"

namespace frame {
namespace {

// Takes a plain function pointer, so the lambdas passed in capture nothing and build their data
// themselves. When nothing is raised, ADD_FAILURE() fails the test and the kind returned only
// satisfies the signature.
Failure failureOf(void (*action)()) {
  try {
    action();
  } catch (const ToolFailure& failure) {
    return failure.kind;
  }
  ADD_FAILURE() << "no failure raised";
  return Failure::FileNotFound;
}

TEST(Tags, ValueTokenEndsAtABlank) {
  EXPECT_EQ(valueToken("[White \"Smith, John\"]"), "\"Smith,");
  EXPECT_EQ(playerValue("[White \"Smith, John\"]"), "Smith, John");
  EXPECT_EQ(innerValue(valueToken("[WhiteElo \"2500\"]")), "2500");
  // The blank makes "]" a token of its own. The value token is then six characters long, and
  // cutting three leaves 240, without the last digit.
  EXPECT_EQ(innerValue(valueToken("[WhiteElo \"2400\" ]")), "240");
  EXPECT_EQ(innerValue("\"\"]"), "");
  // The leading blank puts the first token at position 1. A search that started at the token's
  // length, not at its end, would find the "o" of the key instead.
  const std::string_view line = " [WhiteElo \t\"2500\" ]";
  EXPECT_EQ(valueToken(line, line.substr(1, 9)), "\"2500\"");
  EXPECT_EQ(valueToken(line), "\"2500\"");
}

TEST(Tags, ShortCutsRaiseTheirReports) {
  EXPECT_EQ(failureOf([] { valueToken("[WhiteElo   "); }), Failure::NoSuchElement);
  EXPECT_EQ(failureOf([] {
              const std::string_view line = "[WhiteElo \t";
              valueToken(line, line.substr(0, 9));
            }),
            Failure::NoSuchElement);
  // Two characters are one short of the least innerValue() takes; three, as in the test above,
  // give an empty value.
  EXPECT_EQ(failureOf([] { innerValue("\"]"); }), Failure::StringIndexOutOfBounds);
  EXPECT_EQ(failureOf([] { innerValue("\""); }), Failure::StringIndexOutOfBounds);
  EXPECT_EQ(failureOf([] { playerValue("[White \""); }), Failure::StringIndexOutOfBounds);
  EXPECT_EQ(failureOf([] { fenValue("[FEN \""); }), Failure::StringIndexOutOfBounds);
}

TEST(Tags, PlayerAndFenValuesCutByPosition) {
  EXPECT_EQ(playerValue("[White \"\"]"), "");
  // The second blank moves the quote to position 8, where the cut begins, so it stays in the
  // value.
  EXPECT_EQ(playerValue("[White  \"Doe\"]"), "\"Doe");
  // The two characters dropped at the end are the blank and the x, so the closing quote and
  // bracket stay.
  EXPECT_EQ(playerValue("[White \"Doe\"] x"), "Doe\"]");
  EXPECT_EQ(fenValue("[FEN \"\"]"), "");
  EXPECT_EQ(fenValue(kStandardFenLine), kStandardFen);
  EXPECT_NE(fenValue("[FEN  \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\"]"),
            kStandardFen);
}

TEST(Tags, CanonicalLineAndOrder) {
  EXPECT_EQ(canonicalTag("[Date", kNullDate), "[Date \"????.??.??\"]");
  EXPECT_EQ(canonicalTag("[Event", "a\"b"), "[Event \"a\"b\"]");
  // Starting from a line that is not empty shows that appending keeps what is there.
  std::string line = "x";
  appendCanonicalTag(line, "", "");
  appendCanonicalTag(line, "[Long", std::string(40, 'v'));
  EXPECT_EQ(line, "x \"\"][Long \"" + std::string(40, 'v') + "\"]");
  EXPECT_EQ(standardPlace("[Event"), 0);
  EXPECT_EQ(standardPlace("[FEN"), 11);
  EXPECT_EQ(standardPlace("[PlyCount"), -1);
  EXPECT_EQ(standardPlace("[white"), -1);
  // standardPlace() chooses its candidate in a switch of its own, so this loop catches a table and
  // a switch that no longer agree.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(standardPlace(kStandardTags[i]), i);
  // Keys of a named key's length and first letter, and near misses.
  for (std::string_view key :
       {"[Elo",    "[Fun",        "[Sitf",    "[Dote",     "[Eventx",    "[Rounds",
        "[Whites", "[Blacks",     "[Results", "[WhiteEla", "[BlackElO",  "[ECO ",
        "[SetUP",  "[FEN\"",      "Event",    "[Even",     "[EventDate", "[",
        "",        "[WhiteElo\"", "xEvent",   "[Site ",    "[SetUpX",    "[Blac"})
    EXPECT_EQ(standardPlace(key), -1) << key;
  // The explicit length makes the zero byte part of the key. Without it the text would end there
  // and be "[ECO", which has place 9.
  EXPECT_EQ(standardPlace(std::string_view("[ECO\0", 5)), -1);
  EXPECT_TRUE(isResultToken("1/2-1/2"));
  EXPECT_FALSE(isResultToken("1-0]"));
  EXPECT_TRUE(isTagLine(" [x"));
  EXPECT_FALSE(isTagLine("x["));
}

TEST(Tags, SectionRunsFromEventToTheFirstEmptyLine) {
  TagSection section;
  EXPECT_FALSE(section.update("[Site \"x\"]", "[Site"));
  EXPECT_TRUE(section.update("[Event \"x\"]", "[Event"));
  // Movetext does not end the section; only the empty line below does, and a tag other than
  // "[Event" does not open it again.
  EXPECT_TRUE(section.update("1. e4", "1."));
  EXPECT_FALSE(section.update("", ""));
  EXPECT_FALSE(section.update("[Site \"x\"]", "[Site"));
}

TEST(GameBuffer, HoldsTwoThousandLinesAndRestartsWithTheLast) {
  GameBuffer lines;
  for (std::size_t i = 0; i < GameBuffer::kSlots; ++i) lines.push(std::to_string(i));
  EXPECT_TRUE(lines.full());
  EXPECT_EQ(failureOf([] {
              GameBuffer full;
              // The bound is inclusive, so this pushes one line more than there are slots.
              for (std::size_t i = 0; i <= GameBuffer::kSlots; ++i) full.push("x");
            }),
            Failure::ArrayIndexOutOfBounds);
  lines.restartWithLast();
  ASSERT_EQ(lines.size(), 1u);
  // The lines were numbered from 0, so the last of 2000 is "1999".
  EXPECT_EQ(lines[0], "1999");
}

TEST(GameBuffer, SetFromItsOwnLineSurvivesGrowth) {
  GameBuffer lines;
  lines.push(std::string(100'000, 'a'));
  // Each call hands the line back as its own replacement, so its text must come through even if
  // the buffer's storage moves.
  for (int i = 0; i < 20; ++i) lines.set(0, lines[0]);
  EXPECT_EQ(lines[0], std::string(100'000, 'a'));
  lines.push("b");
  // Inserting in front shifts the later lines by one, so "b" goes from place 1 to 2.
  lines.insert(0, "first");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "first");
  EXPECT_EQ(lines[2], "b");
}

}  // namespace
}  // namespace frame
