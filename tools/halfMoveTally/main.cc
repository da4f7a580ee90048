// halfMoveTally: copies a PGN file to outX.pgn with every line rebuilt (one
// blank between tokens, en passant marks removed), adds a PlyCount tag to
// each game that has none, and tallies the games by ply count in outPlies.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/copy.h"
#include "frame/failure.h"
#include "frame/fields.h"
#include "frame/gamereader.h"
#include "frame/numbers.h"
#include "frame/output.h"
#include "frame/run.h"
#include "frame/scanner.h"
#include "frame/tags.h"
#include "frame/text.h"

namespace {

const frame::Banner kBanner{
    "halfMoveTally",
    "1.18",
    true,
    {"\nsyntax: halfMoveTally filename.pgn", "\noutput: outX.pgn, outPlies"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 2> kOutputs = {"outX.pgn", "outPlies"};

constexpr std::int64_t kPlyCounts = 3000;  // the tally's rows: 0 to 2999 plies
constexpr std::int64_t kSidePlies = 1500;  // the most plies of one side
constexpr std::size_t kNoSlot = SIZE_MAX;

// The words the rebuild drops, and the ending it cuts.
bool isEnPassantWord(std::string_view token) { return token == "ep" || token == "e.p."; }
bool hasEnPassantEnding(std::string_view token) {
  return token.size() > 3 && token.ends_with("/ep");
}

// Whether a "p" at `at` ends an en passant mark: "ep", "e.p." or an
// ending "/ep". The line is trimmed, one blank between each two tokens.
bool endsEnPassantMark(std::string_view line, std::size_t at) {
  const std::size_t size = line.size();
  if (at + 1 < size && line[at + 1] == '.')
    return at >= 2 && (at + 2 == size || line[at + 2] == ' ') && (at == 2 || line[at - 3] == ' ') &&
           line.substr(at - 2, 4) == "e.p.";
  if (at + 1 < size && line[at + 1] != ' ') return false;
  const std::size_t begin = line.rfind(' ', at) + 1;  // 0 when there is none
  const std::string_view token = line.substr(begin, at + 1 - begin);
  return token == "ep" || hasEnPassantEnding(token);
}

// Whether a trimmed line with one blank between each two tokens holds an
// en passant mark.
bool hasEnPassantMark(std::string_view line) {
  for (std::size_t at = line.find('p'); at != std::string_view::npos; at = line.find('p', at + 1))
    if (endsEnPassantMark(line, at)) return true;
  return false;
}

// Whether the rebuild leaves a trimmed line as it is: one blank between
// each two tokens, no other character up to 0x20 and no en passant mark.
// The scanner, whose only further glyph mark here is "p", tells whether
// a "p" may stand at a token's end or before a ".".
bool isRebuilt(const frame::LineChars& chars) {
  return chars.singleBlanks() && (!chars.markBeforeGap() || !hasEnPassantMark(chars.line()));
}

// The first tokens of a line that the tool looks at.
enum class Key { Other, Event, Fen, PlyCount };

// Which of them a token is.
Key keyOf(std::string_view token) {
  if (token == "[Event") return Key::Event;
  if (token == "[FEN") return Key::Fen;
  if (token == frame::kPlyCountKey) return Key::PlyCount;
  return Key::Other;
}

// The plies of a game by side. A ply is White's when Black moved last;
// the sides take turns, and a FEN with Black to move gives the next ply
// to Black. The plies are counted as one run since the game start or the
// last such FEN, whose first ply's side is known: so adding plies is one
// sum, and the most either side may have (1500) is a bound on that sum.
class SidePlies {
 public:
  void start() {
    whiteBefore_ = blackBefore_ = 0;
    run_ = 0;
    whiteFirst_ = true;
    setBound();
  }
  // n more plies, the first by the side to move.
  void add(std::int64_t n) {
    run_ += n;
    if (run_ > bound_) frame::fail(frame::Failure::ArrayIndexOutOfBounds);
  }
  // The next ply is Black's.
  void blackToMove() {
    const std::int64_t white = whiteBefore_ + (whiteFirst_ ? run_ + 1 : run_) / 2;
    blackBefore_ = total() - white;
    whiteBefore_ = white;
    run_ = 0;
    whiteFirst_ = false;
    setBound();
  }
  std::int64_t total() const { return whiteBefore_ + blackBefore_ + run_; }

 private:
  // The longest run in which neither side passes the most: the side that
  // moves first in the run has (run + 1) / 2 of its plies, the other
  // run / 2.
  void setBound() {
    const std::int64_t firstLeft = kSidePlies - (whiteFirst_ ? whiteBefore_ : blackBefore_);
    const std::int64_t secondLeft = kSidePlies - (whiteFirst_ ? blackBefore_ : whiteBefore_);
    bound_ = std::min(2 * firstLeft, 2 * secondLeft + 1);
  }
  std::int64_t whiteBefore_ = 0;  // the plies before the run
  std::int64_t blackBefore_ = 0;
  std::int64_t run_ = 0;
  bool whiteFirst_ = true;
  std::int64_t bound_ = 2 * kSidePlies;
};

class HalfMoveTally final : public frame::GameHandler {
 public:
  explicit HalfMoveTally(frame::Output& out)
      : out_(out), scanner_(frame::ScannerSwitches{{"e.p.", "/ep", "ep"}, "p", "/ep", true}) {}

  // Every line, tag lines and comments included, is rebuilt before it is
  // counted and loses its utf-8 marker.
  std::string_view rewrite(std::string_view trimmed) override {
    // The further tokens of a tag line, or of any line once the game has a
    // PlyCount line, are not scanned: the line's spacing will do.
    const bool scanned = !hasPlyTag_ && !(!trimmed.empty() && trimmed.front() == '[');
    if (isRebuilt(scanned ? scanner_.read(trimmed) : scanner_.readSpacing(trimmed))) return trimmed;
    return rebuild(trimmed);
  }

  // The line's tokens joined by one blank, without en passant marks.
  std::string_view rebuild(std::string_view trimmed) {
    rebuilt_.clear();
    frame::Tokens tokens(trimmed);
    std::string_view token;
    while (tokens.next(token)) {
      if (isEnPassantWord(token)) continue;
      if (hasEnPassantEnding(token)) token.remove_suffix(3);
      if (!rebuilt_.empty()) rebuilt_.push_back(' ');
      rebuilt_.append(token);
    }
    return frame::trim(rebuilt_);
  }

  // A first token that begins with "[": which key of the tool's it is,
  // kept for onLine().
  bool startsGame(std::string_view /*line*/, std::string_view first) override {
    key_ = keyOf(first);
    return key_ == Key::Event;
  }

  void onLine(frame::GameBuffer& lines, std::string_view line, std::string_view first) override {
    if (first.empty()) {
      // The game's first empty line: its PlyCount tag goes before it.
      if (tagSection_ && !hasPlyTag_) {
        plyTagSlot_ = lines.size() - 1;
        lines.push({});
      }
      tagSection_ = false;
      return;
    }
    // A first token that is no tag key is scanned like the others.
    if (first.front() != '[' && !hasPlyTag_) return countMoves(line, 0);
    const std::string_view rest =
        line.substr(static_cast<std::size_t>(first.data() + first.size() - line.data()));
    scanner_.enter(first);
    // startsGame() has looked at every first token that begins with "[".
    switch (first.front() == '[' ? key_ : Key::Other) {
      case Key::Event: return startGame();
      case Key::Fen: return setUp(rest);
      case Key::PlyCount: return plyCountLine(line);
      case Key::Other: break;
    }

    const frame::Scanned scanned = scanner_.classify(first, true);
    if (scanned.kind == frame::Scanned::TagLine) return;
    if (scanned.kind == frame::Scanned::Move) countPly(scanned.move);
    // Once the game has a PlyCount line only first tokens are looked at.
    if (hasPlyTag_) return;
    countMoves(line, line.size() - rest.size());
  }

  void endGame(frame::GameBuffer& lines, std::size_t n, bool preamble) override {
    if (n == lines.size()) {
      // The end of the input takes one more slot, which is not written.
      // Once the input has ended there is no current line: a report from
      // here on shows the number of lines read and an empty line.
      lines.endOfInput();
    }
    if (preamble) return;
    ++written;
    if (hasPlyTag_) return lines.writeTo(out_, n);

    const std::int64_t plies = plies_.total();
    if (plies >= kPlyCounts) frame::fail(frame::Failure::ArrayIndexOutOfBounds);
    number_.clear();
    frame::appendDecimal(number_, plies);
    tag_.clear();
    frame::appendCanonicalTag(tag_, frame::kPlyCountKey, number_);
    ++plyTagsAdded;
    tally(plies);
    if (plyTagSlot_ != kNoSlot) {
      lines.set(plyTagSlot_, tag_);
      return lines.writeTo(out_, n);
    }
    // No empty line after the tags: the tag follows the game's first run
    // of tag lines.
    std::size_t at = 1;
    while (at < n && frame::isTagLine(lines[at])) ++at;
    for (std::size_t i = 0; i < n; ++i) {
      if (i == at) out_.writeLine(tag_);
      out_.writeLine(lines[i]);
    }
    if (at == n) out_.writeLine(tag_);
  }

  // Takes in the counts of a part of the input read after this one's.
  void add(const HalfMoveTally& later) {
    started_ = started_ || later.started_;
    written += later.written;
    plyTagsAdded += later.plyTagsAdded;
    for (std::int64_t p = 0; p <= later.maxPlies_; ++p)
      tally_[static_cast<std::size_t>(p)] += later.tally_[static_cast<std::size_t>(p)];
    maxPlies_ = std::max(maxPlies_, later.maxPlies_);
  }

  // The header, then a row for every ply count from 0 to the largest met;
  // nothing when no game was read.
  void writeTable(frame::Output& table) const {
    if (!started_) return;
    table.writeLine("  Plies       Games\n");
    std::string row;
    for (std::int64_t p = 0; p <= maxPlies_; ++p) {
      row.assign("  ");
      frame::appendRight(row, p, 4);
      row.append("    :  ");
      frame::appendRight(row, tally_[static_cast<std::size_t>(p)], 4);
      table.writeLine(row);
    }
  }

  std::int64_t written = 0;
  std::int64_t plyTagsAdded = 0;

 private:
  void startGame() {
    started_ = true;
    tagSection_ = true;
    hasPlyTag_ = false;
    plies_.start();
    plyTagSlot_ = kNoSlot;
    scanner_.startGame();
  }

  // The plies of the tokens of a stored line from `from` on. The line was
  // read by rewrite() unless it changed since (a rebuilt line, a utf-8
  // marker cut).
  void countMoves(std::string_view line, std::size_t from) {
    const std::string_view read = scanner_.lineRead().line();
    if (read.data() != line.data() || read.size() != line.size()) scanner_.read(line);
    scanner_.countLine(
        from, [this](const frame::Scanner::MoveCount& c) { countPlies(c.moves); },
        [this](const frame::Scanned& s) {
          if (s.kind == frame::Scanned::Move) countPly(s.move);
        });
  }

  // A FEN with Black to move (its third token): the next ply is Black's.
  void setUp(std::string_view rest) {
    frame::Tokens tokens(rest);
    std::string_view side;
    if (!tokens.next(side) || !tokens.next(side)) frame::fail(frame::Failure::NoSuchElement);
    if (side == "b") plies_.blackToMove();
  }

  // A PlyCount line counts in the tally when it is read, the preamble's too.
  void plyCountLine(std::string_view line) {
    hasPlyTag_ = true;
    const std::int32_t value =
        frame::integerOrFail(frame::trim(frame::innerValue(frame::valueToken(line))));
    if (value < 0 || value >= kPlyCounts) frame::fail(frame::Failure::ArrayIndexOutOfBounds);
    tally(value);
  }

  // Move numbers, a lone "..." and results are no plies.
  void countPly(std::string_view move) {
    if (move.back() == '.' || frame::isResultToken(move)) return;
    countPlies(1);
  }

  void countPlies(std::int64_t n) { plies_.add(n); }

  void tally(std::int64_t plies) {
    ++tally_[static_cast<std::size_t>(plies)];
    if (plies > maxPlies_) maxPlies_ = plies;
  }

  frame::Output& out_;
  frame::Scanner scanner_;
  std::string rebuilt_;
  std::string number_;
  std::string tag_;

  bool started_ = false;  // an "[Event" line has been read
  bool tagSection_ = false;
  bool hasPlyTag_ = false;
  SidePlies plies_;
  Key key_ = Key::Other;  // of the line's first token, when it begins with "["
  std::size_t plyTagSlot_ = kNoSlot;

  std::array<std::int64_t, kPlyCounts> tally_{};
  std::int64_t maxPlies_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {1});
    run.clashTest(0, kOutputs);

    frame::CopyFiles files(kOutputs[0]);
    frame::Output table(kOutputs[1]);
    // The games do not depend on each other: the pieces of the input are
    // read on several threads.
    files.openInPieces(run.arg(0));
    HalfMoveTally tool(files.out);
    files.readAll(tool);
    tool.writeTable(table);
    table.close();
    files.saySummary(run.arg(0), tool.written,
                     {{"\nNumber of PlyCount tags added is ", tool.plyTagsAdded}},
                     "outX.pgn, outPlies");
  });
}
