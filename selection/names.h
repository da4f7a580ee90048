// Selecting games by the names of their players: the prefix match of an
// untrimmed player value against a name in any letter case, the name lists
// of "list" and "group", the pairs of "pairs", the manifest line, and the
// handler, files and run that the name-picking tools share. Such a tool is
// a row of the table NamePicker and its test:
//
//   const selection::NamePicker kPicker{
//       {"rosterPick", "1.20", false, {"\nsyntax: rosterPick list filename.pgn", ...}},
//       {"outL.pgn", "manifest-l", "excludeL.pgn"},
//       "list",
//       "\nNumber of players in list is "};
//   selection::runNamePicker<selection::NameList>(
//       run, kPicker, [](const selection::NameList& names) {
//         return [&names](std::string_view white, std::string_view black, bool kept) {
//           return kept || names.matchesAny(white) || names.matchesAny(black);
//         };
//       });
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "frame/game.h"
#include "frame/output.h"
#include "frame/pieces.h"
#include "frame/run.h"
#include "frame/summary.h"
#include "frame/tags.h"
#include "frame/text.h"
#include "select.h"

namespace selection {

// Whether a player value begins with a name, in any letter case: its first
// characters, as many as the name has (all of it when it is shorter),
// upper-cased, equal the upper-cased name. A shorter value never matches;
// the empty name matches every value.
inline bool prefixMatches(std::string_view value, std::string_view upperName) {
  if (value.size() < upperName.size()) return false;
  for (std::size_t i = 0; i < upperName.size(); ++i)
    if (frame::upperByte(static_cast<unsigned char>(value[i])) !=
        static_cast<unsigned char>(upperName[i]))
      return false;
  return true;
}

// "game " + the running number right-aligned in 3 + four blanks + White
// left-aligned in 22 + "   :   " + Black, appended to `out`.
void appendManifestLine(std::string& out, std::int64_t number, std::string_view white,
                        std::string_view black);

// Upper-cased names, each held once with an id of its own, found by the
// beginnings of a player value: a value is tested against every name at
// once, in one walk over its characters.
class NameIndex {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  // Holds an upper-cased name; its id, the one it already had when an
  // equal name is held.
  std::uint32_t add(std::string_view upperName);
  std::size_t size() const { return names_.size(); }

  // Calls found(id) for each name that the value begins with, in any
  // letter case (prefixMatches), shortest first, until found returns true.
  template <class Found>
  void forEachPrefix(std::string_view value, Found&& found) const {
    if (lengths_.empty()) return;
    const std::size_t most = std::min(value.size(), lengths_.size() - 1);
    std::uint64_t hash = kSeed;
    for (std::size_t n = 0;; ++n) {
      if (lengths_[n]) {
        const std::uint32_t id = find(hash, value.data(), n);
        if (id != kNone && found(id)) return;
      }
      if (n == most) return;
      hash = step(hash, frame::upperByte(static_cast<unsigned char>(value[n])));
      // Most values part from every name within their first characters.
      if (n < kFilterDepth && !beginsAName(hash)) return;
    }
  }

  // Whether the value begins with one of the names.
  bool matchesAny(std::string_view value) const {
    bool any = false;
    forEachPrefix(value, [&any](std::uint32_t) { return any = true; });
    return any;
  }

 private:
  static constexpr std::uint64_t kSeed = 14695981039346656037ULL;
  // The beginnings of a name that the filter of beginsAName() holds: up to
  // this many characters, so that a very long name (a side file without
  // line ends) costs its own length, not a hash for each of its characters.
  static constexpr std::size_t kFilterDepth = 64;
  static std::uint64_t step(std::uint64_t hash, unsigned char c) {
    return (hash ^ c) * 1099511628211ULL;
  }
  struct Name {
    std::uint64_t hash;
    std::size_t offset;  // in text_
    std::size_t length;
  };
  // The id of the name of `length` characters whose hash is `hash` and
  // that the value's first `length` characters, upper-cased, spell; kNone
  // when none is held.
  std::uint32_t find(std::uint64_t hash, const char* value, std::size_t length) const;
  // Whether some name may begin with the characters whose hash is `hash`:
  // never false when one does, seldom true when none does.
  bool beginsAName(std::uint64_t hash) const {
    const std::uint64_t want = hash | 1;  // 0 marks an empty place
    const std::size_t mask = prefixes_.size() - 1;
    for (std::size_t i = spread(want) & mask;; i = (i + 1) & mask) {
      if (prefixes_[i] == want) return true;
      if (prefixes_[i] == 0) return false;
    }
  }
  // The hash's high bits mixed down into the low ones that pick a place.
  static std::size_t spread(std::uint64_t hash) {
    hash ^= hash >> 32;
    hash *= 0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>(hash >> 20);
  }
  void rehash();
  void addPrefix(std::uint64_t hash);

  std::string text_;                    // the names, one after another
  std::vector<Name> names_;             // by id
  std::vector<std::uint32_t> buckets_;  // ids, kNone for an empty bucket
  std::vector<bool> lengths_;           // whether a name of n characters is held
  // The hashes of the names' beginnings, 1 to kFilterDepth characters.
  std::vector<std::uint64_t> prefixes_ = std::vector<std::uint64_t>(16, 0);
  std::size_t prefixCount_ = 0;
};

// A name list: the names of a side file, one per non-blank line as the
// line reading leaves it, repeats included, up to 10000.
class NameList {
 public:
  static constexpr std::size_t kCapacity = 10000;

  // Reads the side file to its end: "File not found!" when it cannot be
  // opened, "Array Index Out of Bounds error!" at its 10001st name.
  void read(std::string_view path);
  // Holds one name as written; a full list raises "Array Index Out of
  // Bounds error!".
  void add(std::string_view name);

  // The names read, repeats included.
  std::int64_t count() const { return count_; }
  // Whether a player value begins with one of the names, in any letter case.
  bool matchesAny(std::string_view value) const { return index_.matchesAny(value); }

 private:
  NameIndex index_;
  std::int64_t count_ = 0;
};

// The pairs of "pairs": two non-blank lines in a row make a pair; a blank
// line drops a first name waiting for its second, and so does the end of
// the file.
class PairList {
 public:
  static constexpr std::size_t kCapacity = 20000;

  // Reads the pair file to its end: "File not found!" when it cannot be
  // opened, "Array Index Out of Bounds error!" at the first name of its
  // 20001st pair.
  void read(std::string_view path);
  // Holds one pair of names as written.
  void add(std::string_view first, std::string_view second);

  // The pairs held, and the non-blank lines read (a dropped first name
  // among them).
  std::int64_t count() const { return count_; }
  std::int64_t names() const { return names_; }

  // Whether White and Black begin, in any letter case, with the two names
  // of one pair, in either colour order. It changes nothing: several
  // threads may ask at once.
  bool matches(std::string_view white, std::string_view black) const;

 private:
  static std::uint64_t key(std::uint32_t a, std::uint32_t b) { return std::uint64_t{a} << 32 | b; }
  // Puts the pairs in order for a binary search, once all are read.
  void sortPairs();
  bool holds(std::uint64_t pair) const;
  NameIndex index_;
  std::vector<std::uint64_t> pairs_;  // both orders of each pair
  bool sorted_ = true;                // pairs_ in ascending order, no repeats
  std::int64_t count_ = 0;
  std::int64_t names_ = 0;
};

// The files of a name-picking tool: the out file, the manifest and the
// exclude file, created in that order, and the PGN input. The input is read
// in pieces on several threads (see frame/pieces.h): a game's selection
// depends on its own lines alone.
class ManifestFiles {
 public:
  ManifestFiles(std::string_view outName, std::string_view manifestName,
                std::string_view excludeName)
      : out(outName), manifest(manifestName), exclude(excludeName) {}
  // The same from the tool's list of its outputs, in that order.
  explicit ManifestFiles(std::span<const std::string_view, 3> outputs)
      : ManifestFiles(outputs[0], outputs[1], outputs[2]) {}

  // Opens the PGN input; "File not found!" when it cannot be. The pieces
  // are of `sizes`, read by `workers` threads (none: in turn).
  void open(std::string_view path, frame::PieceSizes sizes = {},
            std::size_t workers = frame::threadBudget().pieceReaders) {
    cutter_ = std::make_unique<frame::PieceCutter>(sizes);
    workers_ = workers;
    cutter_->open(path);
  }

  // Reads the whole input in pieces, each with a NamePick of `test` (see
  // below), merged in the order of the file; then closes the three outputs
  // and the input.
  template <class Test>
  void readAll(const Test& test);

  // The "[Event" lines read.
  std::int64_t games() const { return games_; }

  // The games in the input (named as typed), the tool's own lines, the out
  // file's count line with `outCount`, and the finished line that names the
  // three outputs.
  void saySummary(std::string_view inputName, std::int64_t outCount,
                  std::initializer_list<frame::SummaryLine> ownLines = {}) const;

  // The games written to the out file, and the manifest lines.
  std::int64_t keepCount() const { return keepCount_; }
  std::int64_t matches() const { return matches_; }

  frame::Output out;
  frame::Output manifest;
  frame::Output exclude;

 private:
  // Writes the next manifest line.
  void writeMatch(std::string_view white, std::string_view black);

  std::unique_ptr<frame::PieceCutter> cutter_;
  std::size_t workers_ = 0;
  std::int64_t games_ = 0;
  std::int64_t keepCount_ = 0;
  std::int64_t matches_ = 0;
  std::string text_;
};

// The name-picking tools' handler, on one piece of the input. It holds the
// untrimmed player values of the game's last "[White" and "[Black" lines
// (empty until one is read, and again at every game start) and, at every
// "[Result" line, the preamble's too, asks the tool's test whether the line
// passes:
//
//   bool test(std::string_view white, std::string_view black, bool kept);
//
// where `kept` tells that a line of this game passed before. A pass selects
// the game and holds the two values for the next manifest line, which the
// merge of the piece numbers. The test is called from several threads at
// once and must only read what it refers to.
template <class Test>
class NamePick final : public SelectHandler {
 public:
  NamePick(frame::Output& out, frame::Output& exclude, const Test& test)
      : SelectHandler(out, exclude, Guard::SeenEvent), test_(test) {}

  void onLine(frame::GameBuffer&, std::string_view line, std::string_view first) override {
    if (first == "[White") {
      white_.assign(frame::playerValue(line));
    } else if (first == "[Black") {
      black_.assign(frame::playerValue(line));
    } else if (first == "[Result" &&
               test_(std::string_view(white_), std::string_view(black_), keep)) {
      keep = true;
      held_.append(white_);
      held_.append(black_);
      heldSizes_.emplace_back(white_.size(), black_.size());
    }
  }

  // Hands each pass, in order, to passed(white, black).
  template <class Passed>
  void forEachPass(const Passed& passed) const {
    const std::string_view held(held_);
    std::size_t at = 0;
    for (const auto& [whiteSize, blackSize] : heldSizes_) {
      passed(held.substr(at, whiteSize), held.substr(at + whiteSize, blackSize));
      at += whiteSize + blackSize;
    }
  }

 private:
  void resetGame() override {
    white_.clear();
    black_.clear();
  }

  Test test_;
  std::string white_;
  std::string black_;
  // The passes: their White and Black values one after another.
  std::string held_;
  std::vector<std::pair<std::size_t, std::size_t>> heldSizes_;
};

template <class Test>
void ManifestFiles::readAll(const Test& test) {
  using Piece = SelectPiece<NamePick<Test>>;
  games_ = frame::readGamesInPieces<Piece>(
      *cutter_, test,
      [this](Piece& piece) {
        out.writeFrom(piece.out);
        exclude.writeFrom(piece.exclude);
        keepCount_ += piece.tool.keepCount();
        piece.tool.forEachPass(
            [this](std::string_view white, std::string_view black) { writeMatch(white, black); });
      },
      workers_);
  out.close();
  manifest.close();
  exclude.close();
  cutter_->close();
}

// A name-picking tool: `tool side filename.pgn`, whose side file is read
// before the games, or `tool filename.pgn name`.
struct NamePicker {
  frame::Banner banner;
  // The out file, the manifest and the exclude file, created in this order.
  std::array<std::string_view, 3> outputs;
  // The side file's fixed word, the first argument, and the summary line of
  // what it holds, before the out file's; both empty for a tool without one.
  std::string_view sideFile;
  std::string_view countText;
};

// The checks of the arguments, before the outputs are created: their
// number, the side file's word and the clash tests.
void checkNamePicker(const frame::Run& run, const NamePicker& picker);

// The whole run of a name-picking tool, the games tested by a NamePick of
// the test that makeTest gives.
//
// With a side file, `Side` is what it holds (NameList, PairList): it is
// read from the side file once the outputs are created, then
// makeTest(side) gives the test (and may refuse what was read), then the
// input is opened. The summary shows side.count() with the countText, and
// the out file's count line gives the manifest lines.
//
// Without one (`Side` void), the input is opened once the outputs are
// created, then makeTest(name) gives the test from the name argument. The
// out file's count line gives the games kept.
template <class Side = void, class MakeTest>
void runNamePicker(frame::Run& run, const NamePicker& picker, const MakeTest& makeTest) {
  checkNamePicker(run, picker);
  ManifestFiles files(picker.outputs);
  if constexpr (std::is_void_v<Side>) {
    files.open(run.arg(0));
    files.readAll(makeTest(run.arg(1)));
    files.saySummary(run.arg(0), files.keepCount());
  } else {
    Side side;
    side.read(run.arg(0));
    const auto test = makeTest(std::as_const(side));
    files.open(run.arg(1));
    files.readAll(test);
    files.saySummary(run.arg(1), files.matches(), {{picker.countText, side.count()}});
  }
}

}  // namespace selection
