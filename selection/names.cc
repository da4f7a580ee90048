/*
 * Matches player values against sets of upper-cased names and writes what the name-picking tools
 * report. NameIndex gives each distinct name an id and finds it through a hash table, with a
 * second table of hashed beginnings that lets a lookup stop early. NameList and PairList fill such
 * an index from a side file, and PairList joins two ids into one sortable number. PairList::read
 * sorts the pairs before matches() is asked, so lookups can search by halves.
 */
#include "names.h"

#include <algorithm>

#include "frame/failure.h"
#include "frame/fields.h"
#include "frame/reader.h"
#include "select.h"

namespace selection {

void appendManifestLine(std::string& out, std::int64_t number, std::string_view white,
                        std::string_view black) {
  out.append("game ");
  frame::appendRight(out, number, 3);
  out.append("    ");
  frame::appendLeft(out, white, 22);
  out.append("   :   ");
  out.append(black);
}

// Probes place after place from the hash's own. The loop ends because add() keeps at least half of
// the buckets empty. The value may be in any letter case, as its bytes are upper-cased while they
// are compared.
std::uint32_t NameIndex::find(std::uint64_t hash, const char* value, std::size_t length) const {
  if (buckets_.empty()) return kNone;
  const std::size_t mask = buckets_.size() - 1;
  for (std::size_t i = spread(hash) & mask;; i = (i + 1) & mask) {
    const std::uint32_t id = buckets_[i];
    if (id == kNone) return kNone;
    const Name& name = names_[id];
    if (name.hash != hash || name.length != length) continue;
    const char* held = text_.data() + name.offset;
    std::size_t k = 0;
    while (k < length && frame::upperByte(static_cast<unsigned char>(value[k])) ==
                             static_cast<unsigned char>(held[k]))
      ++k;
    if (k == length) return id;
  }
}

// Refills the table from names_, so a name pushed just before the call is placed too. The first
// call makes 16 buckets; the ninth name doubles them to 32.
void NameIndex::rehash() {
  buckets_.assign(std::max<std::size_t>(16, buckets_.size() * 2), kNone);
  const std::size_t mask = buckets_.size() - 1;
  for (std::uint32_t id = 0; id < names_.size(); ++id) {
    std::size_t i = spread(names_[id].hash) & mask;
    while (buckets_[i] != kNone) i = (i + 1) & mask;
    buckets_[i] = id;
  }
}

void NameIndex::addPrefix(std::uint64_t hash) {
  // Zero marks an empty place, so the low bit is forced on. Two hashes that differ only there
  // share an entry, which can let a value past the filter but never hide a name.
  const std::uint64_t stored = hash | 1;
  std::size_t mask = prefixes_.size() - 1;
  std::size_t i = spread(stored) & mask;
  for (; prefixes_[i] != 0; i = (i + 1) & mask)
    if (prefixes_[i] == stored) return;
  prefixes_[i] = stored;
  if (++prefixCount_ * 2 <= prefixes_.size()) return;
  std::vector<std::uint64_t> held(prefixes_.size() * 2, 0);
  // After the swap, held has the old entries and prefixes_ the larger empty table. The entries are
  // distinct, so refilling needs no test for equals.
  held.swap(prefixes_);
  mask = prefixes_.size() - 1;
  for (std::uint64_t value : held) {
    if (value == 0) continue;
    std::size_t j = spread(value) & mask;
    while (prefixes_[j] != 0) j = (j + 1) & mask;
    prefixes_[j] = value;
  }
}

std::uint32_t NameIndex::add(std::string_view upperName) {
  std::uint64_t hash = kSeed;
  for (std::size_t n = 0; n < upperName.size(); ++n) {
    // This must stay the same hash walk as in forEachPrefix, which starts from the same seed and
    // steps once per upper-cased character; otherwise held names would not be found.
    hash = step(hash, static_cast<unsigned char>(upperName[n]));
    if (n < kFilterDepth) addPrefix(hash);
  }
  // An upper-cased name is its own upper-cased form.
  const std::uint32_t held = find(hash, upperName.data(), upperName.size());
  if (held != kNone) return held;

  const auto id = static_cast<std::uint32_t>(names_.size());
  // The offset is the text's size before the append, so the name must be recorded first. An offset
  // stays valid when text_ grows and moves.
  names_.push_back(Name{hash, text_.size(), upperName.size()});
  text_.append(upperName);
  // One more than the length, as the length itself is the index: a name of 5 characters needs 6
  // entries. The size also bounds how far forEachPrefix walks.
  if (lengths_.size() <= upperName.size()) lengths_.resize(upperName.size() + 1, false);
  lengths_[upperName.size()] = true;
  if (names_.size() * 2 > buckets_.size()) {
    rehash();
  } else {
    const std::size_t mask = buckets_.size() - 1;
    std::size_t i = spread(hash) & mask;
    while (buckets_[i] != kNone) i = (i + 1) & mask;
    buckets_[i] = id;
  }
  return id;
}

void NameList::read(std::string_view path) {
  frame::LineReader input;
  input.open(path);
  std::string_view line;
  while (input.next(line)) {
    if (!line.empty()) add(line);
  }
  input.close();
}

void NameList::add(std::string_view name) {
  // Repeats use up capacity as well, although the index holds an equal name once.
  if (static_cast<std::size_t>(count_) == kCapacity)
    frame::fail(frame::Failure::ArrayIndexOutOfBounds);
  index_.add(frame::upperCase(name));
  ++count_;
}

void PairList::read(std::string_view path) {
  frame::LineReader input;
  input.open(path);
  std::string first;  // a first name waiting for its second
  bool waiting = false;
  std::string_view line;
  while (input.next(line)) {
    if (line.empty()) {
      // The lines A, blank, B, C therefore pair B with C, and names_ still counts three.
      waiting = false;
    } else if (!waiting) {
      if (static_cast<std::size_t>(count_) == kCapacity)
        frame::fail(frame::Failure::ArrayIndexOutOfBounds);
      ++names_;
      // Copied, because line is set anew before the second name is read.
      first.assign(line);
      waiting = true;
    } else {
      ++names_;
      add(first, line);
      waiting = false;
    }
  }
  input.close();
  sortPairs();
}

void PairList::add(std::string_view first, std::string_view second) {
  const std::uint32_t a = index_.add(frame::upperCase(first));
  const std::uint32_t b = index_.add(frame::upperCase(second));
  // Either colour order matches: the pair is held both ways round.
  pairs_.push_back(key(a, b));
  pairs_.push_back(key(b, a));
  // Until the next sort, holds() falls back to a linear search, so a pair added singly is found
  // too.
  sorted_ = false;
  ++count_;
}

void PairList::sortPairs() {
  std::sort(pairs_.begin(), pairs_.end());
  // std::unique drops only neighbouring equals, so the sort must come first. Repeats come from a
  // pair listed twice or from a pair of two equal names.
  pairs_.erase(std::unique(pairs_.begin(), pairs_.end()), pairs_.end());
  sorted_ = true;
}

bool PairList::holds(std::uint64_t pair) const {
  return sorted_ ? std::binary_search(pairs_.begin(), pairs_.end(), pair)
                 : std::find(pairs_.begin(), pairs_.end(), pair) != pairs_.end();
}

bool PairList::matches(std::string_view white, std::string_view black) const {
  // The names White begins with; most values begin with none.
  std::vector<std::uint32_t> whiteNames;
  // Returning false keeps the walk going, so every fitting name is collected: "Vantorp" begins
  // with both VAN and VANTORP, and a pair may hold either.
  index_.forEachPrefix(white, [&whiteNames](std::uint32_t id) {
    whiteNames.push_back(id);
    return false;
  });
  if (whiteNames.empty()) return false;
  bool found = false;
  index_.forEachPrefix(black, [this, &whiteNames, &found](std::uint32_t b) {
    for (std::uint32_t a : whiteNames)
      if (holds(key(a, b))) return found = true;
    return false;
  });
  return found;
}

void checkNamePicker(const frame::Run& run, const NamePicker& picker) {
  run.expectArgs(picker.banner, {2});
  if (picker.sideFile.empty()) {
    run.clashTest(0, picker.outputs);
    return;
  }
  // The side file takes the first argument, which moves the PGN input, and its clash test, to the
  // second.
  run.sideFileWord(0, picker.sideFile, frame::Run::WordCase::Exact);
  run.clashTest(1, picker.outputs);
  run.sideFileClashTest(picker.sideFile, picker.outputs);
}

void ManifestFiles::saySummary(std::string_view inputName, std::int64_t outCount,
                               std::initializer_list<frame::SummaryLine> ownLines) const {
  frame::sayGamesIn(inputName, games());
  for (const frame::SummaryLine& line : ownLines) line.say();
  frame::sayGamesIn(out.name(), outCount);
  sayFinished(out.name(), manifest.name(), exclude.name());
}

void ManifestFiles::writeMatch(std::string_view white, std::string_view black) {
  // Counted before the line is built, so numbering starts at 1. The merge calls this in file
  // order, which keeps the numbers in the order of the games.
  ++matches_;
  text_.clear();
  appendManifestLine(text_, matches_, white, black);
  manifest.writeLine(text_);
}

}  // namespace selection
