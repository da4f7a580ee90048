/*
 * Tests the rating list at two levels: takeRow() on single lines, through take() and failureOf(),
 * and RatingList on whole files, through the ListFileTest fixture. The helpers padded() and row()
 * build lines in the fixed columns that takeRow() cuts. The fixture's load() writes the bytes to a
 * file and reads them into a new list, so ratingOf() and size() speak of the latest load only.
 */
#include "list.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/failure.h"
#include "frame/test_files.h"

namespace ratings {
namespace {

using frame::Failure;

// Owns its text, because the rating view of a .txt row points into the scratch string of take(),
// which is gone when take() returns.
struct Taken {
  std::string name;
  std::string rating;
};

// Gives nullopt when the action raises nothing; an exception of another type passes through to the
// test framework.
std::optional<Failure> failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const frame::ToolFailure& failure) {
    return failure.kind;
  }
  return std::nullopt;
}

Taken take(std::string_view line, ListFile kind, bool rowsTaken = false) {
  std::string scratch;
  const ListRow row = takeRow(line, kind, rowsTaken, scratch);
  return {std::string(row.name), std::string(row.rating)};
}

// The rank and name padded to 35 columns, the colon, then the rest.
std::string padded(std::string_view rankAndName, std::string_view rest) {
  std::string line(rankAndName);
  // Puts the colon at column 35 and the rating field at column 37, so the first character of the
  // rest is a gap that takeRow() does not read. A longer rank and name would be cut here.
  line.resize(35, ' ');
  line.append(":");
  line.append(rest);
  return line;
}

// A row with the name from column 4 on.
std::string row(std::string_view rank, std::string_view name, std::string_view rest) {
  std::string line(rank);
  // Fills the rank up to column 4, where names start for ranks up to 999; rows with a larger rank
  // are built with padded() directly.
  line.resize(4, ' ');
  line.append(name);
  return padded(line, rest);
}

// The name's start depends on the rank's value, not on where its digits end. With "  1000" the
// name is cut from column 5, which still holds the last 0, and with "99 Brandel, A" column 4 is
// already the "r".
TEST(ListRow, CutsTheNameBetweenColumnFourAndTheColon) {
  const struct {
    std::string line;
    ListFile kind;
    std::string name;
    std::string rating;
  } rows[] = {
      {row("  1", "Brandel, A", " 2500.4   12"), ListFile::Txt, "Brandel, A", "2500"},
      {row("  1", "Brandel, A", " 2500.5 "), ListFile::Txt, "Brandel, A", "2501"},
      {row("999", "Brandel, A", " 987.5  3"), ListFile::Txt, "Brandel, A", "988"},
      // The name is cut at fixed columns: from 4, or from 5 for a rank above 999.
      {padded("1000 Brandel, A", " 987.4  3"), ListFile::Txt, "Brandel, A", "987"},
      {padded("  1000 Brandel, A", " 987.4  3"), ListFile::Txt, "0 Brandel, A", "987"},
      {padded("99 Brandel, A", " 987.4  3"), ListFile::Txt, "randel, A", "987"},
      {row(" -5", "Brandel, A", " -2.6   "), ListFile::Txt, "Brandel, A", "-2"},
      {row("  7", "Brandel, A", "  1.5e3 "), ListFile::Txt, "Brandel, A", "1500"},
      {row("  7", "Brandel, A", " 2400d  "), ListFile::Txt, "Brandel, A", "2400"},
      {row("  7", "Brandel, A", " 9e99   "), ListFile::Txt, "Brandel, A", "2147483647"},
      {row("  7", "Brandel, A", " -9e99  "), ListFile::Txt, "Brandel, A", "-2147483648"},
      // The column just before the colon never belongs to the name.
      {"  1 Brandel, Alfred: 2400   ", ListFile::Txt, "Brandel, Alfre", "2400"},
      // A colon in columns 0 to 9 is not looked at.
      {"  1 A:b     x: 2400   ", ListFile::Txt, "A:b", "2400"},
      {"  1 Brandel, A: 2410d  ", ListFile::Txt, "Brandel,", "2410"},
      // "rating.dat" takes its four characters as they stand.
      {row("  1", "Brandel, A", " 2500   12"), ListFile::Dat, "Brandel, A", "2500"},
      {row("  1", "Brandel, A", " 987 "), ListFile::Dat, "Brandel, A", "987 "},
      {row("  1", "Brandel, A", " 987x"), ListFile::Dat, "Brandel, A", "987x"},
      {row("  1", "Brandel, A", " abc?"), ListFile::Dat, "Brandel, A", "abc?"},
      {row("  1", "", " 2500"), ListFile::Dat, "", "2500"},
  };
  for (const auto& r : rows) {
    const Taken taken = take(r.line, r.kind);
    EXPECT_EQ(taken.name, r.name) << r.line;
    EXPECT_EQ(taken.rating, r.rating) << r.line;
  }
}

// The checks run in the order rank, colon, field width, number, and the first to fail decides the
// report. A .dat field needs 41 characters with the colon at column 35, so " 250" ends one short
// at 40.
TEST(ListRow, RefusesWhatCannotBeARow) {
  const struct {
    std::string line;
    ListFile kind;
    // Matters only for a line without tokens; the other rows fail the same way with either value.
    bool rowsTaken;
    Failure failure;
  } rows[] = {
      {"", ListFile::Txt, false, Failure::NumberFormat},
      {"   \t ", ListFile::Dat, false, Failure::NumberFormat},
      {"", ListFile::Txt, true, Failure::StringIndexOutOfBounds},
      {"   ", ListFile::Dat, true, Failure::StringIndexOutOfBounds},
      {row("Rank", "Name", " Rating"), ListFile::Txt, false, Failure::NumberFormat},
      {row("+1", "Brandel, A", " 2500"), ListFile::Txt, true, Failure::NumberFormat},
      {row("1.", "Brandel, A", " 2500"), ListFile::Dat, true, Failure::NumberFormat},
      {padded("2147483648 Brandel, A", " 2500"), ListFile::Dat, true, Failure::NumberFormat},
      {"  1 Brandel, A  2500", ListFile::Txt, true, Failure::StringIndexOutOfBounds},
      {"  1 A: 2500", ListFile::Dat, true, Failure::StringIndexOutOfBounds},
      {"  1 Brandel, : ", ListFile::Dat, true, Failure::StringIndexOutOfBounds},
      {row("  1", "Brandel, A", " 250"), ListFile::Dat, true, Failure::StringIndexOutOfBounds},
      {row("  1", "Brandel, A", " 2500."), ListFile::Txt, true, Failure::StringIndexOutOfBounds},
      {row("  1", "Brandel, A", " 25 00  "), ListFile::Txt, true, Failure::NumberFormat},
      {row("  1", "Brandel, A", " ?      "), ListFile::Txt, true, Failure::NumberFormat},
      {row("  1", "Brandel, A", " NaN    "), ListFile::Txt, true, Failure::NumberFormat},
  };
  for (const auto& r : rows)
    EXPECT_EQ(failureOf([&] { take(r.line, r.kind, r.rowsTaken); }), r.failure) << r.line;
}

class ListFileTest : public ::testing::Test {
 protected:
  // Reads a list of the given bytes; the report's kind, line number and
  // line if it fails.
  std::optional<frame::ToolFailure> load(std::string_view bytes, ListFile kind) {
    const std::string path = frame::testing::tempPath("list", "rating");
    frame::testing::writeFile(path, bytes);
    // Replaces the list of an earlier load, so one test can load several times without rows adding
    // up.
    list_.emplace(kind);
    try {
      list_->load(path);
    } catch (const frame::ToolFailure& failure) {
      return failure;
    }
    return std::nullopt;
  }
  // Needs a load() before it, as list_ is empty until then.
  std::string ratingOf(std::string_view name) const {
    const std::string_view* rating = list_->find(name);
    return rating == nullptr ? "(none)" : std::string(*rating);
  }

  std::optional<RatingList> list_;
};

const std::string kTxtHeading = "Rank Name                           Rating  Games";
const std::string kA = row("  1", "Brandel, A", " 2500.5   12");
const std::string kB = row("  2", "Brandel, B", " 2314.4   10");
// The rating field is too short as well, but the rank "x" is read first, so taking this line as a
// row gives NumberFormat. Tests also place it where the reader must not look.
const std::string kBad = row("  x", "Broken", " 1");

TEST_F(ListFileTest, TextListEndsAtItsSecondEmptyLine) {
  // The first empty line makes the reader skip the heading and take the next line as a row. The
  // second one ends the list, so kBad, which would fail the load, is not reached.
  EXPECT_FALSE(load("\r\n" + kTxtHeading + "\r\n" + kA + "\r\n" + kB + "\r\n\r\n" + kBad + "\r\n",
                    ListFile::Txt));
  EXPECT_EQ(list_->size(), 2u);
  EXPECT_EQ(ratingOf("Brandel, A"), "2501");
  EXPECT_EQ(ratingOf("Brandel, B"), "2314");
  // Names must match exactly: neither a change of case nor a second blank is forgiven.
  EXPECT_EQ(ratingOf("brandel, b"), "(none)");
  EXPECT_EQ(ratingOf("Brandel,  B"), "(none)");
}

TEST_F(ListFileTest, TextListTakesTheLineAfterTheHeadingWhateverItHolds) {
  // A line of blanks is not empty, and the line after the heading is a row.
  const auto failure = load("\n" + kTxtHeading + "\n\n" + kA + "\n", ListFile::Txt);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->kind, Failure::NumberFormat);
  EXPECT_EQ(failure->lineNumber, 3);
  EXPECT_EQ(failure->line, "");

  const auto blanks = load("  \n" + kA + "\n", ListFile::Txt);
  ASSERT_TRUE(blanks);
  EXPECT_EQ(blanks->kind, Failure::NumberFormat);
  EXPECT_EQ(blanks->lineNumber, 1);
  EXPECT_EQ(blanks->line, "  ");
}

TEST_F(ListFileTest, ReportsShowTheLineUntrimmedWithItsNumber) {
  const auto failure = load(
      "\xEF\xBB\xBF\r\n" + kTxtHeading + "\r\n" + kA + "\r\n " + kBad + "\t\r\n", ListFile::Txt);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->kind, Failure::NumberFormat);
  EXPECT_EQ(failure->lineNumber, 4);
  EXPECT_EQ(failure->line, " " + kBad + "\t");

  // Without an empty line before it the heading is itself taken as a row, and "Rank" is no
  // integer.
  const auto heading = load("\xEF\xBB\xBF" + kTxtHeading + "\r\n", ListFile::Txt);
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->kind, Failure::NumberFormat);
  EXPECT_EQ(heading->lineNumber, 1);
  EXPECT_EQ(heading->line, kTxtHeading);
}

TEST_F(ListFileTest, EndingInASkipIsQuiet) {
  EXPECT_FALSE(load("\r\n", ListFile::Txt));
  EXPECT_FALSE(load("\r\n" + kTxtHeading, ListFile::Txt));
  // The skip after the empty line wants three lines and finds one, so reading stops with the
  // single row already taken.
  EXPECT_FALSE(load(kA + "\r\n\r\nheading\r\n", ListFile::Dat));
  EXPECT_EQ(list_->size(), 1u);
  EXPECT_FALSE(load("", ListFile::Dat));
  EXPECT_EQ(list_->size(), 0u);
}

TEST_F(ListFileTest, DatListSkipsThreeLinesAtEveryEmptyLine) {
  const std::string a = row("  1", "Brandel, A", " 2500   12");
  const std::string b = row("  2", "Brandel, B", " 987    10");
  const std::string c = row("  3", "Brandel, C", " 1900    1");
  // Unlike a .txt list, this one goes on after its second empty line. Each kBad would fail if
  // taken as a row, so a quiet load shows that exactly those three lines were skipped. The last
  // row has no line end and still counts.
  EXPECT_FALSE(load("\r\nRating list\r\n=====\r\n" + kTxtHeading + "\r\n" + a + "\r\n\r\n" + kBad +
                        "\r\n" + kBad + "\r\n" + kBad + "\r\n" + b + "\r\n" + c,
                    ListFile::Dat));
  EXPECT_EQ(list_->size(), 3u);
  EXPECT_EQ(ratingOf("Brandel, A"), "2500");
  // The field is four columns wide and is not trimmed, so the blank after 987 stays.
  EXPECT_EQ(ratingOf("Brandel, B"), "987 ");
  EXPECT_EQ(ratingOf("Brandel, C"), "1900");
}

TEST_F(ListFileTest, TheFirstOfTwoRowsWithOneNameWins) {
  EXPECT_FALSE(
      load(row("1", "Twice", " 2500") + "\n" + row("2", "Twice", " 2400") + "\n", ListFile::Dat));
  // Both rows count, though the table holds one entry for the name.
  EXPECT_EQ(list_->size(), 2u);
  EXPECT_EQ(ratingOf("Twice"), "2500");
}

TEST_F(ListFileTest, TheRow2001EndsTheRun) {
  std::string rows;
  // One repeated name fills the limit, which shows that rows are counted and not distinct names.
  for (int i = 0; i < 2000; ++i) rows += row("1", "Same", " 2500") + "\n";
  EXPECT_FALSE(load(rows, ListFile::Dat));
  EXPECT_EQ(list_->size(), 2000u);
  const auto failure = load(rows + row("1", "Other", " 2500") + "\n", ListFile::Dat);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->kind, Failure::ArrayIndexOutOfBounds);
  EXPECT_EQ(failure->lineNumber, 2001);
  // A malformed row there reports its own fault.
  const auto malformed = load(rows + kBad + "\n", ListFile::Dat);
  ASSERT_TRUE(malformed);
  EXPECT_EQ(malformed->kind, Failure::NumberFormat);
}

}  // namespace
}  // namespace ratings
