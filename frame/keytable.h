// The sorted key table: distinct keys (or repeats, where a table holds
// them) in ascending order, each with a row of values beside it, and a
// fixed capacity whose first new key beyond ends the run.
//
// Keys are texts, ordered by their bytes as unsigned values (a shorter text
// before a longer one that begins with it), or integers in numeric order.
// The table neither trims nor changes case. A row is any default-
// constructible type: a count (std::int32_t), a struct of several columns,
// a text kept by keep().
//
//   frame::KeyTable<std::string_view, std::int32_t> players(500000);
//   ++players.insert(name).row;              // a new name starts at 0
//   players.sort();
//   for (std::size_t i = 0; i < players.size(); ++i)
//     list(players.key(i), players.row(i));  // ascending order
//
// Inserting costs a hash lookup; the ascending order is made by one sort,
// when sort() is called, and is the order that placing each new key before
// the first held key not smaller than it gives, repeats included (a later
// repeat stands before the earlier ones). No slot is allocated before it is
// used.
//
// The reads in order (key(), row(), slotOf(), and find() and contains() in
// a table of repeats) need the table sorted: sort() after the last
// insertion, before them; read before it, they throw std::logic_error.
// find() and contains() in a table of distinct keys need no sort.
//
// Threads: no const member changes the table, nor do the non-const row()
// and find(), which only hand out a row to change. Any number of threads
// may call these at once (each changing rows of its own), while no thread
// inserts, sorts or clears: those run alone.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "failure.h"
#include "workers.h"

namespace frame {

// Copies of texts at addresses that stay valid until clear(), kept in large
// blocks that clear() keeps for reuse.
class TextStore {
 public:
  std::string_view keep(std::string_view text);
  void clear();

 private:
  static constexpr std::size_t kBlockSize = std::size_t{1} << 20;
  std::vector<std::unique_ptr<char[]>> blocks_;  // kBlockSize each
  std::vector<std::unique_ptr<char[]>> large_;   // one long text each
  std::size_t current_ = 0;                      // the block being filled
  std::size_t used_ = 0;                         // bytes used in it
};

// Throws std::logic_error: a key table was read in order before its sort.
// Out of line, so that the reads that test for it stay small.
[[noreturn, gnu::cold]] void readBeforeSort();

// The rows of a table without columns.
struct NoColumns {};

enum class KeyRepeats {
  Distinct,  // a key already held gives its row back (the user's action)
  Held,      // every insertion adds an entry, before the equal keys held
};

template <class Key, class Row = NoColumns>
class KeyTable {
  static constexpr bool kText = std::is_same_v<Key, std::string_view>;
  static_assert(kText || std::is_integral_v<Key>, "keys are texts or integers");

 public:
  struct Inserted {
    Row& row;    // valid until the next insertion
    bool added;  // a new entry; false for a key already held
  };

  // At most 2^32 - 2 entries.
  explicit KeyTable(std::size_t capacity, KeyRepeats repeats = KeyRepeats::Distinct)
      : capacity_(capacity), distinct_(repeats == KeyRepeats::Distinct) {}

  std::size_t capacity() const { return capacity_; }
  // The entries held.
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // Enters a key. A new key gets a row of starting values; in a table of
  // distinct keys a key already held gives its own row, which is still
  // handled on a full table. A new entry beyond the capacity raises "Array
  // Index Out of Bounds error!" at the current line, before any change.
  Inserted insert(Key key) { return insert(key, distinct_ ? hashOf(key) : 0); }
  // The same with the key's hash, hashOf(key), made before: a run of
  // insertions whose buckets are fetched ahead (prefetch()) waits less on
  // memory.
  Inserted insert(Key key, std::uint64_t hash) {
    if (distinct_) {
      const std::uint32_t found = lookup(key, hash);
      if (found != kNone) return {entries_[found].row, false};
    }
    if (entries_.size() >= capacity_) fail(Failure::ArrayIndexOutOfBounds);
    if constexpr (kText) key = texts_.keep(key);
    const auto id = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back(Entry{key, Row{}});
    if (distinct_) {
      hashes_.push_back(hash);
      if (entries_.size() * 2 > buckets_.size()) {
        rehash();
      } else {
        place(id, hash);
      }
    }
    sorted_ = false;
    return {entries_.back().row, true};
  }

  // The hash of a key, as a table of distinct keys finds it by.
  static std::uint64_t hashOf(Key key) {
    // Mixed, so that the low bits that pick a bucket depend on every bit.
    std::uint64_t h = std::hash<Key>{}(key);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    return h;
  }
  // Starts fetching the bucket where a key of this hash is looked for.
  void prefetch(std::uint64_t hash) const {
    if (!buckets_.empty()) __builtin_prefetch(&buckets_[hash & (buckets_.size() - 1)]);
  }

  // The row of an equal key, or nullptr when none is held; valid until the
  // next insertion. Distinct keys are found by their hash, which gives the
  // one slot that halving would; in a table of repeats it is the row of the
  // slot that slotOf() finds, in the sorted table.
  Row* find(Key key) { return const_cast<Row*>(static_cast<const KeyTable*>(this)->find(key)); }
  const Row* find(Key key) const {
    if (distinct_) {
      const std::uint32_t found = lookup(key, hashOf(key));
      return found == kNone ? nullptr : &entries_[found].row;
    }
    const std::optional<std::size_t> slot = slotOf(key);
    return slot ? &row(*slot) : nullptr;
  }
  bool contains(Key key) const { return find(key) != nullptr; }

  // The slot of an equal key in ascending order, by halving: low = 0,
  // high = size - 1, middle = (low + high) / 2, equality tested before
  // order at each step; among repeats, the first equal key it meets.
  std::optional<std::size_t> slotOf(Key key) const {
    requireSorted();
    std::size_t low = 0;
    std::size_t high = entries_.size();  // one above the search's high
    while (low < high) {
      const std::size_t middle = (low + high - 1) / 2;
      const Key held = entries_[order_[middle]].key;
      if (key == held) return middle;
      if (key < held) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return std::nullopt;
  }

  // Puts the entries in ascending order; nothing when they are in it. An
  // insertion takes the table out of order again.
  void sort() {
    if (!sorted_) makeOrder();
  }
  // Whether the table is in order: nothing inserted since sort() or clear().
  bool sorted() const { return sorted_; }

  // Entry i in ascending order, 0 <= i < size(), in the sorted table.
  Key key(std::size_t i) const {
    requireSorted();
    return entries_[order_[i]].key;
  }
  Row& row(std::size_t i) {
    requireSorted();
    return entries_[order_[i]].row;
  }
  const Row& row(std::size_t i) const {
    requireSorted();
    return entries_[order_[i]].row;
  }

  // Keeps a copy of a text for a text column; valid until clear().
  std::string_view keep(std::string_view text) { return texts_.keep(text); }

  // Empties the table; the capacity stays.
  void clear() {
    entries_.clear();
    hashes_.clear();
    std::fill(buckets_.begin(), buckets_.end(), kEmpty);
    order_.clear();
    sorted_ = true;
    texts_.clear();
  }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  struct Entry {
    Key key;
    Row row;
  };

  // A bucket holds an entry's id and, above it, the high half of its
  // hash, so that a probe tells most other keys apart in the bucket itself.
  static constexpr std::uint64_t kEmpty = UINT64_MAX;
  static std::uint64_t bucketOf(std::uint32_t id, std::uint64_t hash) {
    return (hash & 0xFFFFFFFF00000000ULL) | id;
  }

  std::uint32_t lookup(Key key, std::uint64_t hash) const {
    if (buckets_.empty()) return kNone;
    const std::size_t mask = buckets_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const std::uint64_t bucket = buckets_[i];
      if (bucket == kEmpty) return kNone;
      const auto id = static_cast<std::uint32_t>(bucket);
      if ((bucket ^ hash) >> 32 == 0 && hashes_[id] == hash && entries_[id].key == key) return id;
    }
  }

  void place(std::uint32_t id, std::uint64_t hash) {
    const std::size_t mask = buckets_.size() - 1;
    std::size_t i = hash & mask;
    while (buckets_[i] != kEmpty) i = (i + 1) & mask;
    buckets_[i] = bucketOf(id, hash);
  }

  void rehash() {
    std::size_t size = buckets_.empty() ? 16 : buckets_.size() * 2;
    while (size < entries_.size() * 2) size *= 2;
    buckets_.assign(size, kEmpty);
    for (std::size_t id = 0; id < entries_.size(); ++id)
      place(static_cast<std::uint32_t>(id), hashes_[id]);
  }

  struct Item {
    std::uint64_t lead;
    std::uint32_t id;
    std::uint32_t rest;  // the text's bytes from the lead's on, 9 for more than 8
  };

  void requireSorted() const {
    if (!sorted_) [[unlikely]]
      readBeforeSort();
  }

  // Ascending keys; equal keys with the later insertion first, where the
  // scan for the first key not smaller puts it. Out of line: the sort is
  // made once, and stays out of the reading loops of the function that
  // asks for it.
  [[gnu::noinline]] void makeOrder() {
    // Each item carries eight bytes of its key as a number (a text key) or
    // the key itself, so that the comparisons stay in the items.
    std::vector<Item> items(entries_.size());
    if (items.size() >= kSortInParts) {
      sortInParts(items);
    } else {
      for (std::size_t id = 0; id < items.size(); ++id)
        items[id] = itemOf(static_cast<std::uint32_t>(id), 0);
      sortItems(items, 0, items.size());
    }
    order_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) order_[i] = items[i].id;
    sorted_ = true;
  }

  // Sorts items [begin, end). Texts are sorted eight bytes at a time: the
  // items that agree on all the bytes so far are sorted again by the next
  // eight, so each text is read once a round rather than at each
  // comparison.
  void sortItems(std::vector<Item>& items, std::size_t begin, std::size_t end) const {
    const auto before = [](const Item& a, const Item& b) {
      if (a.lead != b.lead) return a.lead < b.lead;
      if (a.rest != b.rest) return a.rest < b.rest;
      return a.id > b.id;
    };
    struct Range {
      std::size_t begin, end, offset;
    };
    std::vector<Range> ranges{{begin, end, 0}};
    while (!ranges.empty()) {
      const Range range = ranges.back();
      ranges.pop_back();
      const auto first = items.begin() + static_cast<std::ptrdiff_t>(range.begin);
      const auto last = items.begin() + static_cast<std::ptrdiff_t>(range.end);
      if (range.offset > 0)
        for (auto it = first; it != last; ++it) *it = itemOf(it->id, range.offset);
      std::sort(first, last, before);
      if constexpr (kText) {
        // Texts that go on past these bytes, alike so far, are told apart
        // by the next ones.
        for (std::size_t from = range.begin; from < range.end;) {
          std::size_t to = from + 1;
          while (to < range.end && items[to].lead == items[from].lead &&
                 items[to].rest == items[from].rest)
            ++to;
          if (to - from > 1 && items[from].rest > 8) ranges.push_back({from, to, range.offset + 8});
          from = to;
        }
      }
    }
  }

  // A large table is sorted in parts on several threads: the items are
  // dealt into parts by their first eight bytes, at bounds drawn from a
  // sample, so that every part holds all the items of its bytes and the
  // parts in a row are the items in order.
  static constexpr std::size_t kSortInParts = std::size_t{1} << 16;
  void sortInParts(std::vector<Item>& items) const {
    const std::size_t threads = threadBudget().parts;
    // The items, made in stretches of the entries.
    constexpr std::size_t kStretch = std::size_t{1} << 14;
    const std::size_t stretches = (items.size() + kStretch - 1) / kStretch;
    inParallel(stretches, threads, [&](std::size_t k) {
      const std::size_t to = std::min(items.size(), (k + 1) * kStretch);
      for (std::size_t id = k * kStretch; id < to; ++id)
        items[id] = itemOf(static_cast<std::uint32_t>(id), 0);
    });
    std::vector<std::uint64_t> bounds;
    const std::size_t step = items.size() / 4096 + 1;
    for (std::size_t i = 0; i < items.size(); i += step) bounds.push_back(items[i].lead);
    std::sort(bounds.begin(), bounds.end());
    // Part p holds the leads from bounds[p - 1] up to below bounds[p].
    std::vector<std::uint64_t> picked;
    // Eight parts for each of up to eight threads, so that threads that
    // finish early take more.
    constexpr std::size_t kParts = 64;
    for (std::size_t p = 1; p < kParts; ++p) {
      const std::uint64_t bound = bounds[p * bounds.size() / kParts];
      if (picked.empty() || bound > picked.back()) picked.push_back(bound);
    }
    const std::size_t parts = picked.size() + 1;
    const auto partOf = [&picked](std::uint64_t lead) {
      return static_cast<std::size_t>(std::upper_bound(picked.begin(), picked.end(), lead) -
                                      picked.begin());
    };
    std::vector<std::size_t> starts(parts + 1, 0);
    for (const Item& item : items) ++starts[partOf(item.lead) + 1];
    for (std::size_t p = 0; p < parts; ++p) starts[p + 1] += starts[p];
    std::vector<Item> dealt(items.size());
    std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
    for (const Item& item : items) dealt[next[partOf(item.lead)]++] = item;

    inParallel(parts, threads, [&](std::size_t p) { sortItems(dealt, starts[p], starts[p + 1]); });
    items = std::move(dealt);
  }

  // The item of entry `id` for the bytes of its text from `offset` on.
  Item itemOf(std::uint32_t id, std::size_t offset) const {
    const Key key = entries_[id].key;
    if constexpr (kText) {
      const std::string_view bytes = key.substr(offset);
      const std::size_t left = bytes.size() < 9 ? bytes.size() : 9;
      return Item{leadOf(bytes), id, static_cast<std::uint32_t>(left)};
    } else {
      return Item{leadOf(key), id, 0};
    }
  }

  // A number that orders as the key does, ties aside: the first eight bytes
  // of a text (zeros after a shorter one), or an integer moved to unsigned.
  static std::uint64_t leadOf(Key key) {
    if constexpr (kText) {
      std::uint64_t lead = 0;
      const std::size_t n = key.size() < 8 ? key.size() : 8;
      for (std::size_t i = 0; i < 8; ++i)
        lead = (lead << 8) | (i < n ? static_cast<unsigned char>(key[i]) : 0U);
      return lead;
    } else if constexpr (std::is_signed_v<Key>) {
      return static_cast<std::uint64_t>(static_cast<std::int64_t>(key)) ^ (std::uint64_t{1} << 63);
    } else {
      return static_cast<std::uint64_t>(key);
    }
  }

  std::size_t capacity_;
  bool distinct_;
  std::vector<Entry> entries_;          // in insertion order
  std::vector<std::uint64_t> hashes_;   // per entry, distinct tables only
  std::vector<std::uint64_t> buckets_;  // entry ids and hash halves, open addressing
  std::vector<std::uint32_t> order_;    // entry ids in ascending order, once sorted
  bool sorted_ = true;
  TextStore texts_;
};

}  // namespace frame
