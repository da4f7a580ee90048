#include "frame/keytable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace frame {
namespace {

using Names = KeyTable<std::string_view, int>;

// Reading by position makes the table sort itself first if keys came in since the last sort. The
// result owns its texts.
std::vector<std::string> keysOf(const Names& table) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < table.size(); ++i) keys.emplace_back(table.key(i));
  return keys;
}

TEST(KeyTable, EmptyTableHoldsNothing) {
  Names table(10);
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(table.find(""), nullptr);
  EXPECT_FALSE(table.slotOf("a").has_value());
  table.insert("x").row = 1;
  table.sort();
  EXPECT_EQ(table.key(0), "x");
}

TEST(KeyTable, KeysAscendByUnsignedBytesWithRowsBesideThem) {
  Names table(100);
  const std::vector<std::string> given{"b",     "a", "c", "smith", "Smith", "Abc",  "Ab",  "Z",
                                       "\xE9t", "z", "",  "a\0b"s, "a\0"s,  "\x7F", "\xFF"};
  for (std::size_t i = 0; i < given.size(); ++i) table.insert(given[i]).row = static_cast<int>(i);
  table.sort();
  const std::vector<std::string> expected{"",      "Ab",   "Abc",   "Smith", "Z",
                                          "a",     "a\0"s, "a\0b"s, "b",     "c",
                                          "smith", "z",    "\x7F",  "\xE9t", "\xFF"};
  EXPECT_EQ(keysOf(table), expected);
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(given[static_cast<std::size_t>(table.row(i))], table.key(i));
    EXPECT_EQ(table.slotOf(table.key(i)), i);
  }
}

TEST(KeyTable, KeyAlreadyHeldGivesItsRowBack) {
  KeyTable<std::string_view, std::string_view> table(10);
  auto first = table.insert("Adams");
  EXPECT_TRUE(first.added);
  // A row that is a view owns no text; keep() gives it a copy that lasts until clear().
  first.row = table.keep("one");
  auto again = table.insert("Adams");
  EXPECT_FALSE(again.added);
  EXPECT_EQ(again.row, "one");
  again.row = table.keep("two");
  EXPECT_EQ(table.size(), 1u);
  EXPECT_EQ(*table.find("Adams"), "two");
  EXPECT_EQ(table.find("adams"), nullptr);
  EXPECT_EQ(table.find("Adams "), nullptr);
}

TEST(KeyTable, CountsGrowPerInsertion) {
  KeyTable<std::string_view, std::int32_t> players(10);
  for (std::string_view name : {"b", "a", "b", "b", ""}) ++players.insert(name).row;
  players.sort();
  ASSERT_EQ(players.size(), 3u);
  EXPECT_EQ(players.key(0), "");
  EXPECT_EQ(players.row(0), 1);
  EXPECT_EQ(players.row(1), 1);
  EXPECT_EQ(players.row(2), 3);
}

TEST(KeyTable, FirstNewKeyBeyondTheCapacityFailsAtTheCurrentLine) {
  Names table(3);
  for (std::string_view key : {"c", "a", "b"}) table.insert(key);
  // A key already held is still handled on a full table.
  EXPECT_FALSE(table.insert("a").added);
  ++table.insert("b").row;
  current().lineNumber = 42;
  current().line = "the line";
  try {
    table.insert("d");
    FAIL() << "a fourth key was taken";
  } catch (const ToolFailure& failure) {
    EXPECT_EQ(failure.kind, Failure::ArrayIndexOutOfBounds);
    EXPECT_EQ(failure.lineNumber, 42);
    EXPECT_EQ(failure.line, "the line");
  }
  current() = {};
  table.sort();
  EXPECT_EQ(keysOf(table), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(*table.find("b"), 1);
  EXPECT_EQ(table.find("d"), nullptr);
}

TEST(KeyTable, RepeatsTableOfIntegers) {
  KeyTable<std::int32_t> numbers(4, KeyRepeats::Held);
  for (std::int32_t n : {3, 1, 3, -2}) EXPECT_TRUE(numbers.insert(n).added);
  numbers.sort();
  ASSERT_EQ(numbers.size(), 4u);
  EXPECT_EQ(numbers.key(0), -2);
  EXPECT_EQ(numbers.key(1), 1);
  EXPECT_EQ(numbers.key(2), 3);
  EXPECT_EQ(numbers.key(3), 3);
  EXPECT_TRUE(numbers.contains(1));
  EXPECT_TRUE(numbers.contains(3));
  EXPECT_FALSE(numbers.contains(0));
  EXPECT_FALSE(numbers.contains(2));
  // A repeat is a new entry, so a full table refuses it too.
  EXPECT_THROW(numbers.insert(3), ToolFailure);
}

TEST(KeyTable, NewRepeatGoesBeforeEqualKeysAndHalvingMeetsItsMiddle) {
  KeyTable<std::int32_t, int> table(10, KeyRepeats::Held);
  for (int tag = 1; tag <= 5; ++tag) table.insert(7).row = tag;
  table.sort();
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(table.row(i), static_cast<int>(5 - i));
  // low 0, high 4: the middle slot 2 is equal at once.
  EXPECT_EQ(table.slotOf(7), 2u);
  EXPECT_EQ(*table.find(7), 3);
  table.insert(1).row = 0;
  table.sort();
  // low 0, high 5, middle 2: the third slot, the second of the run.
  EXPECT_EQ(table.slotOf(7), 2u);
  EXPECT_EQ(*table.find(7), 4);
}

// The table as its users see it, built the slow way: find by halving, then
// a scan for the first key not smaller and a shift of the later entries.
struct SlowTable {
  std::vector<std::string> keys;
  // Kept in step with keys: the same index in both is one entry.
  std::vector<int> rows;
  bool repeats;

  std::optional<std::size_t> find(const std::string& key) const {
    // Signed, because high becomes -1 in an empty table or for a key below the first.
    long low = 0;
    long high = static_cast<long>(keys.size()) - 1;
    while (low <= high) {
      const long middle = (low + high) / 2;
      const auto& held = keys[static_cast<std::size_t>(middle)];
      if (key == held) return static_cast<std::size_t>(middle);
      // std::string also compares its bytes as unsigned, so both tables share one order.
      if (key < held)
        high = middle - 1;
      else
        low = middle + 1;
    }
    return std::nullopt;
  }
  void insert(const std::string& key, int row) {
    if (!repeats) {
      if (auto at = find(key)) {
        rows[*at] = row;
        return;
      }
    }
    // Stops at the first key not smaller, so a repeat lands before its equals: "b" into "a", "b",
    // "c" gets n = 1.
    std::size_t n = 0;
    while (n < keys.size() && key > keys[n]) ++n;
    keys.insert(keys.begin() + static_cast<long>(n), key);
    rows.insert(rows.begin() + static_cast<long>(n), row);
  }
};

void compareWithSlowTable(KeyRepeats repeats) {
  std::mt19937 random(7);
  KeyTable<std::string_view, int> table(100000, repeats);
  SlowTable slow{{}, {}, repeats == KeyRepeats::Held};
  // Short keys over a few bytes, high ones included, so that repeats and
  // prefixes are common.
  const std::string alphabet = "aAb\xE9\xFF";
  for (int i = 0; i < 3000; ++i) {
    std::string key;
    const std::size_t length = random() % 4;
    for (std::size_t k = 0; k < length; ++k) key.push_back(alphabet[random() % alphabet.size()]);
    table.insert(key).row = i;
    slow.insert(key, i);
    if (i % 500 == 0) {
      ASSERT_EQ(table.size(), slow.keys.size());
    }
  }
  ASSERT_EQ(table.size(), slow.keys.size());
  table.sort();
  for (std::size_t i = 0; i < slow.keys.size(); ++i) {
    ASSERT_EQ(table.key(i), slow.keys[i]) << i;
    ASSERT_EQ(table.row(i), slow.rows[i]) << i;
  }
  for (const std::string& key : slow.keys) ASSERT_EQ(table.slotOf(key), slow.find(key)) << key;
  EXPECT_EQ(table.slotOf("zz"), std::nullopt);
}

TEST(KeyTable, SameResultsAsScanAndShiftForDistinctKeys) {
  compareWithSlowTable(KeyRepeats::Distinct);
}

TEST(KeyTable, SameResultsAsScanAndShiftForRepeats) { compareWithSlowTable(KeyRepeats::Held); }

// Long keys alike over many bytes, NUL bytes and prefixes of each other
// included, come in the order of their bytes, repeats the later first.
TEST(KeyTable, LongKeysAlikeOverManyBytesAscend) {
  for (KeyRepeats repeats : {KeyRepeats::Distinct, KeyRepeats::Held}) {
    std::mt19937 random(11);
    KeyTable<std::string_view, int> table(100000, repeats);
    std::vector<std::pair<std::string, int>> expected;
    const std::string alphabet("a\0\xFF", 3);
    for (int i = 0; i < 20000; ++i) {
      std::string key(random() % 3 == 0 ? "Bernard, Emil  :  " : "Bernard, E");
      const std::size_t length = random() % 20;
      for (std::size_t k = 0; k < length; ++k) key.push_back(alphabet[random() % alphabet.size()]);
      const auto inserted = table.insert(key);
      inserted.row = i;
      if (inserted.added) expected.emplace_back(key, i);
    }
    // Ascending bytes; among equal keys the later insertion first.
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
      if (a.first != b.first) return a.first < b.first;
      return a.second > b.second;
    });
    ASSERT_EQ(table.size(), expected.size());
    table.sort();
    for (std::size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(table.key(i), expected[i].first) << i;
      if (repeats == KeyRepeats::Held) {
        ASSERT_EQ(table.row(i), expected[i].second) << i;
      }
    }
  }
}

TEST(KeyTable, InsertionsAfterReadingInOrderAreSortedAgain) {
  Names table(10);
  table.insert("m");
  table.insert("c");
  table.sort();
  EXPECT_EQ(keysOf(table), (std::vector<std::string>{"c", "m"}));
  table.insert("a");
  table.insert("x");
  EXPECT_FALSE(table.sorted());
  table.sort();
  EXPECT_EQ(keysOf(table), (std::vector<std::string>{"a", "c", "m", "x"}));
  EXPECT_EQ(table.slotOf("m"), 2u);
}

// The order is made by sort() alone: a read in order before it is refused,
// and no const read sorts the table. Distinct keys are found unsorted.
TEST(KeyTable, ReadsInOrderWaitForTheSort) {
  Names table(10);
  EXPECT_TRUE(table.sorted());
  table.insert("m").row = 1;
  table.insert("c").row = 2;
  const Names& reader = table;
  EXPECT_FALSE(reader.sorted());
  EXPECT_THROW(reader.key(0), std::logic_error);
  EXPECT_THROW(reader.row(0), std::logic_error);
  EXPECT_THROW(table.row(0), std::logic_error);
  EXPECT_THROW(reader.slotOf("m"), std::logic_error);
  EXPECT_EQ(*reader.find("c"), 2);
  EXPECT_TRUE(reader.contains("m"));
  EXPECT_FALSE(reader.sorted());
  table.sort();
  EXPECT_TRUE(reader.sorted());
  table.sort();  // sorted already: nothing to do
  EXPECT_EQ(keysOf(reader), (std::vector<std::string>{"c", "m"}));
  EXPECT_EQ(reader.row(1), 1);

  // A table of repeats is looked in by halving: its lookups wait too.
  KeyTable<std::int32_t> numbers(10, KeyRepeats::Held);
  numbers.insert(4);
  EXPECT_THROW(numbers.contains(4), std::logic_error);
  EXPECT_THROW(numbers.find(4), std::logic_error);
  numbers.sort();
  EXPECT_TRUE(numbers.contains(4));
  table.clear();
  EXPECT_TRUE(table.sorted());
}

TEST(KeyTable, ClearEmptiesAndTheTableFillsAgain) {
  KeyTable<std::string_view, std::string_view> table(2);
  const std::string longText(600000, 'q');
  table.insert(longText).row = table.keep("v");
  table.insert("b");
  table.clear();
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(table.find("b"), nullptr);
  table.insert("y").row = table.keep(longText);
  table.insert("x");
  table.sort();
  EXPECT_EQ(table.key(0), "x");
  EXPECT_EQ(table.row(1), longText);
  EXPECT_THROW(table.insert("z"), ToolFailure);
}

TEST(KeyTable, KeysOutliveTheTextsTheyWereCopiedFrom) {
  Names table(100000);
  std::string buffer;
  for (int i = 0; i < 50000; ++i) {
    buffer = "name " + std::to_string(i);
    table.insert(buffer).row = i;
  }
  buffer.assign(buffer.size(), '#');
  EXPECT_EQ(table.size(), 50000u);
  table.sort();
  EXPECT_EQ(table.key(0), "name 0");
  EXPECT_EQ(*table.find("name 49999"), 49999);
  EXPECT_EQ(*table.find("name 12345"), 12345);
}

// A table large enough to be sorted in parts on several threads gives the
// order of one sort: texts alike over many bytes, a few leads held by many
// keys, repeats after their later insertion.
TEST(KeyTable, LargeTablesSortedInPartsAscendAsOneSortWould) {
  std::mt19937 random(11);
  std::vector<std::string> texts;
  const char* const leads[] = {"", "a", "Bernard, Emil  :  ", "Bernard, Emil  :  Z", "\xE9", "zz"};
  for (int i = 0; i < 150000; ++i)
    texts.push_back(leads[random() % std::size(leads)] + std::to_string(random() % 90000));
  Names table(texts.size());
  for (const std::string& text : texts) table.insert(text);
  table.sort();
  std::vector<std::string> expected(texts);
  std::sort(expected.begin(), expected.end());
  expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
  EXPECT_EQ(keysOf(table), expected);

  // Repeats of integers: the later insertion of equal keys first.
  KeyTable<std::int32_t, int> numbers(200000, KeyRepeats::Held);
  std::vector<std::pair<std::int32_t, int>> inserted;
  for (int i = 0; i < 200000; ++i) {
    const auto key = static_cast<std::int32_t>(random() % 50000) - 25000;
    numbers.insert(key).row = i;
    inserted.emplace_back(key, i);
  }
  numbers.sort();
  std::sort(inserted.begin(), inserted.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second > b.second;
  });
  for (std::size_t i = 0; i < inserted.size(); ++i) {
    ASSERT_EQ(numbers.key(i), inserted[i].first) << i;
    ASSERT_EQ(numbers.row(i), inserted[i].second) << i;
  }
}

}  // namespace
}  // namespace frame
