/*
 * Checks name matching, name pairs and the manifest pick against slow but plain models of the same
 * rules. Fixed tables cover the exact cases: letter case by byte, column widths, capacity and
 * pairs where one name begins the other. Random texts from a small alphabet are then put both to
 * the lists and to the loops in anyNameMatches and anyPairMatches, and the two answers must agree.
 * The last fixture runs one input through ManifestFiles as a single piece and again with small
 * pieces and other thread counts, and compares files, counts and failure line.
 */
#include "names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "frame/failure.h"
#include "frame/test_files.h"
#include "frame/text.h"

namespace selection {
namespace {

using frame::upperCase;
using namespace std::string_view_literals;

// The name goes through upperCase before the call, while the value is passed as written, so
// prefixMatches itself has to fold the value's case. A caller that passes a name in lower case is
// outside what these rows check.
TEST(PrefixMatch, ComparesTheValuesFirstCharactersInAnyCase) {
  const struct {
    std::string_view value;
    std::string_view name;
    bool matches;
  } rows[] = {
      {"doe", "Doe", true},
      {"Do", "Doe", false},  // shorter than the name
      {"Doerr, K", "Doe", true},
      {"DOE, John", "doe", true},
      {" Doe", "Doe", false},  // the value is not trimmed
      {" Doe", " doe", true},
      {"Doe", "Doe ", false},
      {"", "", true},  // the empty name matches every value
      {"Smith", "", true},
      {"", "a", false},
      {"\xE9lie", "\xC9LIE", true},  // e acute and its capital
      {"\xC9lie", "\xE9LIE", true},
      {"\xDF", "S", false},  // the sharp s stays itself
      {"\xDF", "\xDF", true},
      {"\xF7x", "\xD7X", false},  // the division sign is no letter
      {"\xFFy", "\xFFY", true},
      {"\xB5m", "\xB5M", true},
      {"\xB5m", "M", false},
      {"a\0b"sv, "A\0B"sv, true},
  };
  for (const auto& row : rows)
    EXPECT_EQ(prefixMatches(row.value, upperCase(row.name)), row.matches)
        << row.value << " / " << row.name;
}

// appendManifestLine adds to the string it is given, so each call here starts from an empty one
// and returns exactly what was appended.
std::string manifestLine(std::int64_t number, std::string_view white, std::string_view black) {
  std::string line;
  appendManifestLine(line, number, white, black);
  return line;
}

TEST(ManifestLine, PadsTheNumberTo3AndWhiteTo22) {
  EXPECT_EQ(manifestLine(7, "Doe, John", "Roe, Jane"),
            "game   7    Doe, John" + std::string(13, ' ') + "   :   Roe, Jane");
  // 5 for "game ", 3 for the number, 4 blanks, 22 for White, 7 for the colon with its blanks and 9
  // for "Roe, Jane" make 50. No line end is part of the line.
  EXPECT_EQ(manifestLine(7, "Doe, John", "Roe, Jane").size(), 50U);
  EXPECT_EQ(manifestLine(1, "", ""), "game   1    " + std::string(22, ' ') + "   :   ");
  EXPECT_EQ(manifestLine(42, "W", "B"), "game  42    W" + std::string(21, ' ') + "   :   B");
  EXPECT_EQ(manifestLine(999, "W", "B"), "game 999    W" + std::string(21, ' ') + "   :   B");
  // Nothing is cut: a longer number or White value pushes the rest right.
  EXPECT_EQ(manifestLine(1000, "W", "B"), "game 1000    W" + std::string(21, ' ') + "   :   B");
  const std::string thirty(30, 'x');
  EXPECT_EQ(manifestLine(3, thirty, " B "), "game   3    " + thirty + "   :    B ");
}

// The suite's upper-casing as character codes: 0xB5 and 0xFF become
// U+039C and U+0178, which the byte-wise form leaves out.
std::vector<int> codes(std::string_view text) {
  // Integers rather than bytes, because 0x39C and 0x178 do not fit in one. Vectors compare element
  // by element, and a text that begins another is the lesser, which anyPairMatches relies on.
  std::vector<int> result;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    result.push_back(byte == 0xB5 ? 0x39C : byte == 0xFF ? 0x178 : frame::upperByte(byte));
  }
  return result;
}

// The tests as the tools define them, one name or one pair after another.
bool anyNameMatches(const std::vector<std::string>& names, std::string_view value) {
  // The model for NameList: no order and no index, so its answer depends on prefixMatches alone.
  for (const std::string& name : names)
    if (prefixMatches(value, upperCase(name))) return true;
  return false;
}
bool anyPairMatches(const std::vector<std::pair<std::string, std::string>>& pairs,
                    std::string_view white, std::string_view black) {
  for (const auto& [a, b] : pairs) {
    // The greater name by the suite's character codes first.
    const bool swap = codes(a) < codes(b);
    // p1 is the greater name. For "Smith" and "Smithson" the shorter is the lesser, so p1 is
    // "SMITHSON" and p2 "SMITH", in whichever order the pair was given.
    const std::string p1 = upperCase(swap ? b : a);
    const std::string p2 = upperCase(swap ? a : b);
    // Once White matches p1 the reverse is not tried, and nothing is lost by that. If White begins
    // with both names, one begins the other, and the lesser, p2, is the shorter. A Black value
    // that matched p1 would then match p2 as well. With the names in the other order, "Smithson"
    // against "Smith" could be missed.
    if (prefixMatches(white, p1)) {
      if (prefixMatches(black, p2)) return true;
    } else if (prefixMatches(black, p1) && prefixMatches(white, p2)) {
      return true;
    }
  }
  return false;
}

std::string randomText(std::mt19937& random, std::size_t most) {
  // Few characters make chance matches frequent. Beside plain letters there are bytes where case
  // is easy to get wrong: a pair that folds (0xE9, 0xC9), letters that stay themselves (0xDF,
  // 0xB5, 0xFF) and two signs that are no letters (0xF7, 0xD7).
  static const char kAlphabet[] = {'a',    'A',    'b',    'B',    ' ',    ',',   '\xE9',
                                   '\xC9', '\xDF', '\xB5', '\xFF', '\xF7', '\xD7'};
  // Both bounds are included, so the text can be empty. Callers that need a name replace an empty
  // one.
  std::string text(std::uniform_int_distribution<std::size_t>(0, most)(random), ' ');
  for (char& c : text)
    c = kAlphabet[std::uniform_int_distribution<std::size_t>(0, sizeof kAlphabet - 1)(random)];
  return text;
}

TEST(NameList, FindsWhatTryingEveryNameFinds) {
  // The fixed seed repeats the same cases on each run with the same library, so a failing value
  // can be found again.
  std::mt19937 random(10);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> names;
    NameList list;
    const int count = std::uniform_int_distribution<int>(0, 12)(random);
    for (int i = 0; i < count; ++i) {
      std::string name = randomText(random, 3);
      if (name.empty()) name = "b";  // a list holds no empty name
      names.push_back(name);
      list.add(name);
    }
    // Names drawn twice are added twice, and count() has to include the repeats.
    EXPECT_EQ(list.count(), count);
    for (int i = 0; i < 40; ++i) {
      const std::string value = randomText(random, 5);
      ASSERT_EQ(list.matchesAny(value), anyNameMatches(names, value)) << value;
    }
  }
}

TEST(NameList, LongNamesMatchByAllTheirCharacters) {
  // Names and values that agree in a long beginning part only further on.
  const std::string start(70, 'a');
  std::mt19937 random(30);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::string> names;
    NameList list;
    const int count = std::uniform_int_distribution<int>(1, 6)(random);
    for (int i = 0; i < count; ++i) {
      // A name is 60 to 70 times "a" and up to 3 random characters, so the names of a list differ
      // only from the 61st character on. An index that compared just a beginning part would report
      // false matches here.
      names.push_back(start.substr(0, std::uniform_int_distribution<std::size_t>(60, 70)(random)) +
                      randomText(random, 3));
      list.add(names.back());
    }
    for (int i = 0; i < 40; ++i) {
      // The long beginning is in upper case here and in lower case in the names, so the folding is
      // tested over the whole length too.
      const std::string value = frame::upperCase(start) + randomText(random, 5);
      ASSERT_EQ(list.matchesAny(value), anyNameMatches(names, value)) << value;
      // The value has at least 70 characters, so the subtraction cannot wrap. A value of exactly
      // 70 becomes 67 long, and a name of 68 or more must no longer match it.
      const std::string shorter = value.substr(0, value.size() - 3);
      ASSERT_EQ(list.matchesAny(shorter), anyNameMatches(names, shorter)) << shorter;
    }
  }
}

TEST(NameIndex, HoldsEqualNamesOnceAndTheEmptyName) {
  NameIndex index;
  EXPECT_FALSE(index.matchesAny(""));
  // The index is given names that are already in upper case, while the values it is asked about
  // below are in mixed case.
  const std::uint32_t doe = index.add("DOE");
  EXPECT_EQ(index.add("DOE"), doe);
  EXPECT_EQ(index.size(), 1U);
  EXPECT_TRUE(index.matchesAny("doe, j"));
  EXPECT_FALSE(index.matchesAny(""));
  // Only the empty name is a beginning of the empty value, so this one call turns the answer for
  // "" from false to true.
  index.add("");
  EXPECT_TRUE(index.matchesAny(""));
  std::vector<std::uint32_t> found;
  // Returning false lets the walk go on to the next name; the callback is called for both names
  // that begin "Doerr".
  index.forEachPrefix("Doerr", [&found](std::uint32_t id) {
    found.push_back(id);
    return false;
  });
  // The empty name was added second and has the id 1, yet it comes first: the order is by length,
  // not by id.
  EXPECT_EQ(found, (std::vector<std::uint32_t>{1, doe}));  // shortest first
}

TEST(NameList, FullListFailsAtTheNextName) {
  NameList list;
  // The same name fills the list, because NameList counts repeats, where NameIndex above holds
  // equal names once.
  for (std::size_t i = 0; i < NameList::kCapacity; ++i) list.add("Doe");
  try {
    list.add("Roe");
    FAIL() << "no failure";
  } catch (const frame::ToolFailure& failure) {
    EXPECT_EQ(failure.kind, frame::Failure::ArrayIndexOutOfBounds);
  }
  // The add that failed must leave the count as it was.
  EXPECT_EQ(list.count(), 10000);
}

TEST(PairList, FindsWhatTheOrderedPairTestFinds) {
  std::mt19937 random(20);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::pair<std::string, std::string>> pairs;
    PairList list;
    const int count = std::uniform_int_distribution<int>(0, 6)(random);
    for (int i = 0; i < count; ++i) {
      std::string a = randomText(random, 3);
      std::string b = randomText(random, 3);
      // As in the NameList test, an empty name is replaced before it is added, and the model gets
      // the same replacement.
      if (a.empty()) a = "a";
      if (b.empty()) b = "b";
      pairs.emplace_back(a, b);
      list.add(a, b);
    }
    EXPECT_EQ(list.count(), count);
    for (int i = 0; i < 60; ++i) {
      const std::string white = randomText(random, 5);
      const std::string black = randomText(random, 5);
      // The texts are short, so values that begin with both names of a pair come up, which is
      // where the order of the two tests matters.
      ASSERT_EQ(list.matches(white, black), anyPairMatches(pairs, white, black))
          << white << " / " << black;
    }
  }
}

TEST(PairList, APrefixOfTheOtherNameMatchesEitherWay) {
  PairList list;
  list.add("Smith", "Smithson");
  // White matches the greater name "SMITHSON" and Black then needs only "SMITH". In the next check
  // White fails "SMITHSON", so the sides are tried the other way round.
  EXPECT_TRUE(list.matches("Smithson, J", "Smith, A"));
  EXPECT_TRUE(list.matches("smith, a", "SMITHSON, J"));
  // "Smithson, K" also begins with "SMITH", so two players named Smithson satisfy the pair. Two
  // named Smith do not, since neither reaches "SMITHSON".
  EXPECT_TRUE(list.matches("Smithson, J", "Smithson, K"));
  EXPECT_FALSE(list.matches("Smith, A", "Smith, B"));
  list.add("Jones", "Jones");
  // A pair of equal names needs both sides to match; one Jones alone is not enough.
  EXPECT_TRUE(list.matches("Jones, A", "JONESY"));
  EXPECT_FALSE(list.matches("Jones, A", "Smith"));
}

// What a name pick leaves: its three files, its counts and its failure.
struct PickOutcome {
  std::string out, manifest, exclude;
  // `games` keeps its -1 when the pick fails, since it is read only after readAll returns. The
  // other two are read after a failure as well.
  std::int64_t games = -1, kept = -1, matches = -1;
  std::optional<std::int64_t> failedAt;  // the failure's line number
  bool operator==(const PickOutcome&) const = default;
};

class NamePickPieces : public ::testing::Test {
 protected:
  std::string path(const char* what) { return frame::testing::tempPath("names_test_", what); }
  void TearDown() override {
    // These are the names that inPieces and the test pass to path(). Removing a file that does not
    // exist is no error, so a run that made only some of them is cleaned up too.
    for (const char* what : {"in", "out", "manifest", "exclude"})
      std::filesystem::remove(path(what));
  }

  // prefixPick's test, on the name "ab".
  static bool startsWithAb(std::string_view white, std::string_view black, bool kept) {
    // The names are in upper case, as prefixMatches needs them. A `kept` that is already true
    // stays true whatever the players are.
    return kept || prefixMatches(white, "AB") || prefixMatches(black, "AB");
  }

  // The pick in pieces of `sizes`, read by `workers` threads.
  PickOutcome inPieces(frame::PieceSizes sizes, std::size_t workers) {
    PickOutcome outcome;
    {
      // The inner block ends the life of `files` before the three files are read back below, so
      // whatever its destructor still writes or closes is done by then.
      ManifestFiles files(path("out"), path("manifest"), path("exclude"));
      try {
        files.open(path("in"), sizes, workers);
        files.readAll(&startsWithAb);
        outcome.games = files.games();
      } catch (const frame::ToolFailure& failure) {
        // A failure is part of the result and not an error of the test: its line number must be
        // the same however the input was cut.
        outcome.failedAt = failure.lineNumber;
      }
      outcome.kept = files.keepCount();
      outcome.matches = files.matches();
    }
    outcome.out = frame::testing::fileContents(path("out"));
    outcome.manifest = frame::testing::fileContents(path("manifest"));
    outcome.exclude = frame::testing::fileContents(path("exclude"));
    return outcome;
  }
};

// The games, manifest lines and failures of a pick read in pieces are those
// of the whole input read as one piece, whatever the pieces' sizes, limits
// and threads.
TEST_F(NamePickPieces, SameAsOnePass) {
  std::mt19937 random(7);
  const std::string_view lines[] = {
      "[Event \"e\"]",
      "[White \"Abel, K\"]",
      "[White \"Zed\"]",
      "[Black \"aBC\"]",
      "[Black \"Roe, J\"]",
      "[Result \"1-0\"]",
      "1. e4 e5 1-0",
      "",
      "note",
      " [Event \"i\"]",
      "[White x]",  // too short for a player value: the run fails here
  };
  for (int round = 0; round < 150; ++round) {
    std::string input;
    const int count = std::uniform_int_distribution<int>(0, 40)(random);
    for (int i = 0; i < count; ++i) {
      std::size_t pick =
          std::uniform_int_distribution<std::size_t>(0, std::size(lines) - 1)(random);
      // Three of four draws of the failing line become an "[Event" line, so it comes up about once
      // in 48 lines. Many inputs then run to their end and others fail somewhere inside.
      if (pick == std::size(lines) - 1 && random() % 4 != 0) pick = 0;
      input.append(lines[pick]);
      // Mixed line ends let a small block cut between CR and LF.
      input.append(random() % 2 ? "\r\n" : "\n");
    }
    frame::testing::writeFile(path("in"), input);
    // The longest line has 17 characters and 2 for its end, so 40 lines stay under 800 bytes and
    // fit in one block of 1 MiB.
    const PickOutcome expected = inPieces(frame::PieceSizes{1UL << 20, 1UL << 20}, 0);
    for (const frame::PieceSizes sizes :
         {frame::PieceSizes{1, 1UL << 20}, frame::PieceSizes{7, 1UL << 20},
          frame::PieceSizes{40, 1UL << 20}, frame::PieceSizes{3, 20}, frame::PieceSizes{1, 1}}) {
      for (std::size_t workers : {0UL, 3UL}) {
        SCOPED_TRACE("round " + std::to_string(round) + ", block " + std::to_string(sizes.block) +
                     ", limit " + std::to_string(sizes.limit) + ", workers " +
                     std::to_string(workers));
        // Stops at the first difference, while the trace above still names the round and the sizes
        // that gave it.
        ASSERT_EQ(inPieces(sizes, workers), expected);
      }
    }
  }
}

}  // namespace
}  // namespace selection
