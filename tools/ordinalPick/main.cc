// ordinalPick: sends the games whose ordinal numbers stand in the side file
// "numbers" to outZ.pgn, and everything else to excludeZ.pgn.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "frame/game.h"
#include "frame/gamereader.h"
#include "frame/keytable.h"
#include "frame/numbers.h"
#include "frame/output.h"
#include "frame/pieces.h"
#include "frame/reader.h"
#include "frame/run.h"
#include "selection/files.h"
#include "selection/select.h"

namespace {

const frame::Banner kBanner{
    "ordinalPick",
    "1.14",
    false,
    {"\nsyntax: ordinalPick numbers filename.pgn", "\nexample: ordinalPick numbers alpha.pgn",
     "\noutput: outZ.pgn, excludeZ.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 2> kOutputs = {"outZ.pgn", "excludeZ.pgn"};

// The game numbers asked for, in ascending order, repeats held.
using NumberTable = frame::KeyTable<std::int32_t>;
constexpr std::size_t kNumbers = 2000000;

// Every line of "numbers" that is not blank is one number, read as a
// numeric argument (a decimal cut toward zero); blank lines are skipped.
// The table is sorted for the lookups.
void readNumbers(std::string_view path, NumberTable& numbers) {
  frame::LineReader side;
  side.open(path);
  std::string_view line;
  while (side.next(line)) {
    if (line.empty()) continue;
    numbers.insert(frame::numericArgument(line));
  }
  side.close();
  numbers.sort();
}

// One piece of the input, read on a thread of its own: its games written in
// memory one after another, each with its number within the piece (0 for
// the preamble), to be routed when the piece is merged, once the games
// before it are known.
class OrdinalPiece final : public frame::GameHandler {
 public:
  void onLine(frame::GameBuffer&, std::string_view, std::string_view first) override {
    if (first == "[Event") ++games;
  }
  void endGame(frame::GameBuffer& lines, std::size_t n, bool preamble) override {
    // An empty preamble (the input begins with its first game) is no game.
    if (n == 0 && preamble) return;
    lines.writeTo(bytes, n);
    ends.push_back({bytes.bytes().size(), preamble ? 0 : games});
  }
  OrdinalPiece& handler() { return *this; }

  struct End {
    std::size_t at;     // where the game's bytes end
    std::int64_t game;  // its number within the piece
  };
  frame::Output bytes{frame::Output::InMemory{}};
  std::vector<End> ends;
  std::int64_t games = 0;  // the "[Event" lines read
};

// A game is kept when its number is asked for, however often; no other
// line matters. The preamble goes to the exclude file.
class OrdinalPick {
 public:
  OrdinalPick(frame::Output& out, frame::Output& exclude, const NumberTable& numbers)
      : out_(out), exclude_(exclude), numbers_(numbers) {}

  // Routes the games of a piece, numbered on from the games before it.
  void add(const OrdinalPiece& piece) {
    const std::string_view bytes = piece.bytes.bytes();
    std::size_t from = 0;
    for (const OrdinalPiece::End& end : piece.ends) {
      const std::string_view game = bytes.substr(from, end.at - from);
      from = end.at;
      if (end.game > 0 && asked(numGames_ + end.game)) {
        out_.write(game);
        ++keepCount_;
      } else {
        exclude_.write(game);
      }
    }
    numGames_ += piece.games;
  }

  // The games written to the out file.
  std::int64_t keepCount() const { return keepCount_; }

 private:
  bool asked(std::int64_t game) const {
    return game <= INT32_MAX && numbers_.contains(static_cast<std::int32_t>(game));
  }

  frame::Output& out_;
  frame::Output& exclude_;
  const NumberTable& numbers_;
  std::int64_t numGames_ = 0;
  std::int64_t keepCount_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2});
    run.sideFileWord(0, "numbers", frame::Run::WordCase::Exact);
    run.clashTest(1, kOutputs);
    run.sideFileClashTest("numbers", kOutputs);

    selection::SelectionFiles files(kOutputs);
    NumberTable numbers(kNumbers, frame::KeyRepeats::Held);
    readNumbers(run.arg(0), numbers);
    // A game's number is known once the games before it are counted: the
    // pieces of the input are read on several threads and their games
    // routed as they are merged, in the order of the file.
    files.openInPieces(run.arg(1));
    OrdinalPick tool(files.out, files.exclude, numbers);
    files.readAllInPieces<OrdinalPiece>([&tool](OrdinalPiece& piece) { tool.add(piece); });
    files.saySummary(run.arg(1), tool.keepCount());
  });
}
