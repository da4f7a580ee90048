// duelBoxes: splits a PGN file by pair of players into box files, one per
// pair in key order (box000.pgn to box999.pgn), the games of the pairs
// beyond the thousandth and of no pair going to excludeBox.pgn; manifest-box
// lists each pair with its file and its number of games. The input is read
// twice: once for the pairs, once for the games.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "frame/gamereader.h"
#include "frame/keytable.h"
#include "frame/outputs.h"
#include "frame/pieces.h"
#include "frame/reader.h"
#include "frame/run.h"
#include "frame/summary.h"
#include "frame/tags.h"
#include "frame/text.h"
#include "frame/workers.h"

namespace {

const frame::Banner kBanner{"duelBoxes",
                            "1.15",
                            true,
                            {"\nsyntax: duelBoxes filename.pgn",
                             "\noutput: box000.pgn --> box999.pgn, excludeBox.pgn, manifest-box"}};

constexpr std::size_t kBoxes = 1000;
constexpr std::size_t kPairs = 1000000;

// The outputs by index: the two created first, then box k at kFirstBox + k.
enum : std::size_t { kExclude, kManifest, kFirstBox };

std::string boxName(std::size_t box) {
  std::string name("box");
  name.push_back(static_cast<char>('0' + box / 100));
  name.push_back(static_cast<char>('0' + box / 10 % 10));
  name.push_back(static_cast<char>('0' + box % 10));
  name.append(".pgn");
  return name;
}

std::vector<std::string> outputNames() {
  std::vector<std::string> names{"excludeBox.pgn", "manifest-box"};
  for (std::size_t box = 0; box < kBoxes; ++box) names.push_back(boxName(box));
  return names;
}

// Any ten-character name beginning "BOX" is taken for a box file.
bool hasOutputShape(std::string_view upper) {
  return upper == "EXCLUDEBOX.PGN" || upper == "MANIFEST-BOX" ||
         (upper.size() == 10 && upper.starts_with("BOX"));
}

// A pair's games, and its place in key order once the first pass is over.
struct Pair {
  std::int32_t games = 0;
  std::uint32_t box = 0;
};
using PairTable = frame::KeyTable<std::string_view, Pair>;

// The players of the game being read. A "[White" and a "[Black" line since
// the game began, or since its last pair, complete a pair: the two trimmed
// names, the smaller first, joined by "  :  ".
class PairReader {
 public:
  // Takes a line with its first token; true when it completes a pair,
  // whose key key() then gives.
  bool take(std::string_view line, std::string_view first) {
    if (first == "[Event") {
      white_.clear();
      black_.clear();
      haveWhite_ = haveBlack_ = false;
    } else if (first == "[White") {
      white_.assign(frame::trim(frame::playerValue(line)));
      haveWhite_ = true;
    } else if (first == "[Black") {
      black_.assign(frame::trim(frame::playerValue(line)));
      haveBlack_ = true;
    }
    if (!haveWhite_ || !haveBlack_) return false;
    haveWhite_ = haveBlack_ = false;
    if (black_ < white_) white_.swap(black_);
    key_.assign(white_);
    key_.append("  :  ");
    key_.append(black_);
    return true;
  }
  std::string_view key() const { return key_; }

 private:
  std::string white_;
  std::string black_;
  bool haveWhite_ = false;
  bool haveBlack_ = false;
  std::string key_;
};

// The first pass: every completed pair counts one game for its key. It
// holds no game: a game of any length passes. Read in pieces, a piece
// counts its pairs in a table of its own, which is added to the pairs of
// the file in the order of the file, the new pairs in the order they first
// came: the 1,000,001st new pair of the file is found where one pass finds
// it.
class PairCounter final : public frame::GameHandler {
 public:
  void endGame(frame::GameBuffer&, std::size_t, bool) override {}
  void onLine(frame::GameBuffer& lines, std::string_view line, std::string_view first) override {
    lines.popBack();
    ++lines_;
    if (!frame::isTagKey(first) || !players_.take(line, first)) return;
    const auto found = local_.insert(players_.key());
    if (found.added) {
      found.row = static_cast<std::uint32_t>(firstSeen_.size());
      const std::string_view key = local_.keep(players_.key());
      firstSeen_.push_back(
          LocalPair{key, local_.keep(line), lineNumber(), 0, PairTable::hashOf(key)});
    }
    ++firstSeen_[found.row].games;
  }

 private:
  friend class PairAdder;
  struct LocalPair {
    std::string_view key;
    std::string_view line;        // that first completed it
    std::int64_t lineNumber = 0;  // its number in the piece
    std::int32_t games = 0;
    std::uint64_t hash = 0;  // its key's in the pairs of the file
  };

  // A piece's pairs, as they first came, and where each stands there.
  std::vector<LocalPair> firstSeen_;
  frame::KeyTable<std::string_view, std::uint32_t> local_{std::size_t{0xFFFFFFF0}};
  std::int64_t lines_ = 0;  // the piece's lines, but for the next piece's first
  PairReader players_;
};

// The first pass on one piece of the input, read on a thread of its own.
struct CountPiece {
  PairCounter tool;
  PairCounter& handler() { return tool; }
};

// Adds the pairs of each piece to the pairs of the file.
class PairAdder {
 public:
  explicit PairAdder(PairTable& pairs) : pairs_(pairs) {}

  // A new pair beyond the capacity ends the run with the report of the
  // line that first brought it.
  void add(const PairCounter& piece) {
    // The buckets of the pairs a little ahead are fetched while each pair
    // is entered: most pairs are new, and their buckets far apart. Fetching
    // them 8 pairs ahead, the pairs of a 500 MB file of 622,905 games
    // (576,269 pairs) are added in 0.114 s against 0.122 s without; the
    // whole run's wall time, about 0.95 s, shows no measurable change.
    constexpr std::size_t kAhead = 8;
    const std::vector<PairCounter::LocalPair>& pairs = piece.firstSeen_;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      if (i + kAhead < pairs.size()) pairs_.prefetch(pairs[i + kAhead].hash);
      const PairCounter::LocalPair& pair = pairs[i];
      if (pairs_.size() >= pairs_.capacity() && !pairs_.contains(pair.key))
        throw frame::ToolFailure{frame::Failure::ArrayIndexOutOfBounds,
                                 lineOffset_ + pair.lineNumber, std::string(pair.line)};
      pairs_.insert(pair.key, pair.hash).row.games += pair.games;
    }
    lineOffset_ += piece.lines_;
  }

 private:
  PairTable& pairs_;
  std::int64_t lineOffset_ = 0;  // the lines of the pieces added
};

std::int64_t countPairs(std::string_view path, PairTable& pairs) {
  // The input must be a file that can be read twice.
  frame::PieceCutter input;
  input.open(path, frame::Passes::Several);
  PairAdder adder(pairs);
  const std::int64_t games = frame::readGamesInPieces<CountPiece>(
      input, [&adder](CountPiece& piece) { adder.add(piece.tool); },
      frame::threadBudget().heldPieceReaders);
  input.close();
  return games;
}

// Numbers the pairs in key order and lists them in the manifest; the
// lines of a large table are made in rounds of four parts, done at once on
// the budget's threads for parts of a job. The 576,269 lines of a 500 MB
// file of 622,905 games are made in 0.066 s against 0.106 s on one thread,
// and the whole run takes 1.06 s against 1.15 s.
void writeManifest(PairTable& pairs, frame::Output& manifest) {
  const std::size_t count = pairs.size();
  pairs.sort();  // once, before the threads read it
  constexpr std::size_t kPartLines = 32768;
  std::vector<std::string> texts(4);
  const auto make = [&pairs, &texts, count](std::size_t part, std::size_t from) {
    std::string& text = texts[part];
    text.clear();
    const std::size_t to = std::min(count, from + kPartLines);
    for (std::size_t k = from; k < to; ++k) {
      Pair& pair = pairs.row(k);
      pair.box = static_cast<std::uint32_t>(k);
      if (k < kBoxes) {
        text.append(boxName(k));
        text.append("   ");
      } else {
        text.append("excludeBox.pgn    ");
      }
      text.append(pairs.key(k));
      text.append("   :   ");
      frame::appendDecimal(text, pair.games);
      text.append("\r\n");
    }
  };
  for (std::size_t from = 0; from < count; from += texts.size() * kPartLines) {
    frame::inParallel(texts.size(), frame::threadBudget().parts,
                      [&](std::size_t part) { make(part, from + part * kPartLines); });
    for (const std::string& text : texts) manifest.write(text);
  }
}

// The second pass: a game goes to the box of its last completed pair, to
// excludeBox.pgn when that pair has no box or it has no pair at all; the
// preamble only where a pair sends it.
class DuelBoxes final : public frame::SplitHandler {
 public:
  DuelBoxes(frame::OutputSet& set, const PairTable& pairs)
      : SplitHandler(set, kExclude), pairs_(pairs) {}

  void onTag(frame::GameBuffer&, std::string_view line, std::string_view first) override {
    if (!players_.take(line, first)) return;
    // A pair the first pass did not see (the file changed in between) has
    // no box.
    const Pair* pair = pairs_.find(players_.key());
    outputs.routeOnly(pair != nullptr && pair->box < kBoxes ? kFirstBox + pair->box : kExclude);
  }

 private:
  const PairTable& pairs_;
  PairReader players_;
};

// The second pass on one piece of the input, read on a thread of its own,
// made from the pairs of the first pass, numbered, which nothing changes
// then.
using Piece = frame::SplitPiece<DuelBoxes>;

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {1});
    const std::vector<std::string> names = outputNames();
    frame::clashTestByShape(run, 0, hasOutputShape, names);

    frame::OutputSet outputs(names.size());
    outputs.create(names[kExclude]);
    frame::Output& manifest = outputs.create(names[kManifest]);

    PairTable pairs(kPairs);
    const std::int64_t games = countPairs(run.arg(0), pairs);
    const std::size_t boxes = pairs.size() < kBoxes ? pairs.size() : kBoxes;
    for (std::size_t box = 0; box < boxes; ++box) outputs.create(names[kFirstBox + box]);
    writeManifest(pairs, manifest);

    DuelBoxes tool(outputs, pairs);
    frame::PieceCutter input;
    std::exception_ptr failure;
    frame::splitGames<Piece>(
        run.arg(0), input, outputs, tool, pairs, [] {}, [](Piece&) {}, failure,
        frame::Passes::Several);
    frame::endAfter(failure);
    outputs.close(kExclude, kFirstBox);
    input.close();
    outputs.close(kFirstBox, outputs.size());

    frame::sayGamesIn(run.arg(0), games);
    frame::SummaryLine("\nNumber of pairs in ", run.arg(0), " is ",
                       static_cast<std::int64_t>(pairs.size()))
        .say();
    frame::sayCount("\nNumber of output \"box\" pgn files is ", static_cast<std::int64_t>(boxes));
    frame::sayFinished("box*.pgn, excludeBox.pgn, manifest-box");
  });
}
