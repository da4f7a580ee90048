// gamesToLines: writes the moves and the result of each game of a PGN file
// as one line of two move streams, "outStream" with move numbers and
// "outStream2" without them.
#include <array>
#include <cstdint>
#include <string_view>

#include "frame/failure.h"
#include "frame/gamereader.h"
#include "frame/numbers.h"
#include "frame/output.h"
#include "frame/pieces.h"
#include "frame/run.h"
#include "frame/scanner.h"
#include "frame/summary.h"
#include "streams/stream.h"

namespace {

const frame::Banner kBanner{
    "gamesToLines",
    "1.03",
    true,
    {"\nsyntax: gamesToLines filename.pgn", "\nexample: gamesToLines alpha.pgn",
     "\noutput: outStream, outStream2"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 2> kOutputs = {"outStream", "outStream2"};

// The optional width, from 40 to 100. No output depends on it: every line
// is written whole.
std::int32_t lineWidth(std::string_view argument) {
  const std::int32_t width = frame::numericArgument(argument);
  return width < 40 ? 40 : width > 100 ? 100 : width;
}

// A line of one character is skipped unless it is one of these.
bool isKeptSingle(char c) { return c == '*' || c == '{' || c == '}' || c == '(' || c == ')'; }

class GamesToLines final : public frame::GameHandler {
 public:
  GamesToLines(frame::Output& numbered, frame::Output& plain)
      : numbered_(numbered), plain_(plain) {}

  void onLine(frame::GameBuffer& lines, std::string_view line, std::string_view first) override {
    // The game's lines are not kept: the slots the game would take in the
    // game buffer (its tag lines and skipped lines) are counted instead.
    lines.clear();
    if (line.size() <= 1 && (line.empty() || !isKeptSingle(line[0]))) return takeSlot();
    scanner_.enter(first);
    if (first == "[Event") return startGame();
    // The set-up tag counts inside a comment or a variation too.
    if (first == "[FEN") {
      fenGame_ = true;
      return;
    }
    if (first.front() == '[' && !scanner_.inside()) return takeSlot();

    // A movetext line: its first token has been entered, and goes on
    // through the other steps of the scanner; the others go through every
    // step. A first token without a bracket at an edge has changed nothing
    // by being entered, and is scanned again with the others.
    hasMovetext_ = true;
    const char head = first.front();
    const char tail = first.back();
    if (head != '{' && head != '(' && tail != '}' && tail != ')') return scanRest(line);
    take(scanner_.classify(first, false));
    const auto firstEnd = static_cast<std::size_t>(first.data() + first.size() - line.data());
    if (firstEnd < line.size()) scanRest(line.substr(firstEnd));
  }

  void endGame(frame::GameBuffer& lines, std::size_t n, bool preamble) override {
    const bool atEnd = n == lines.size();
    // The next game's "[Event" line is stored before this one ends.
    if (!atEnd) takeSlot();
    if (preamble || !hasMovetext_) return;
    if (!tokens_.finish()) {
      // Once the input has ended the report shows "null" for its line.
      if (atEnd) showInReports("null");
      frame::fail(frame::Failure::ArrayIndexOutOfBounds);
    }
    if (fenGame_) {
      numbered_.writeLine({});
      plain_.writeLine({});
      return;
    }
    numbered_.writeLine(tokens_.withNumbers());
    plain_.writeLine(tokens_.withoutNumbers());
    ++written;
  }

  // The lines written to "outStream" for games without a set-up.
  std::int64_t written = 0;

 private:
  void startGame() {
    slots_ = 1;
    tokens_.clear();
    scanner_.startGame();
    hasMovetext_ = false;
    fenGame_ = false;
  }

  // A line stored in the game buffer: "Array Index Out of Bounds error!"
  // when all its slots are in use.
  void takeSlot() {
    if (slots_ == frame::GameBuffer::kSlots) frame::fail(frame::Failure::ArrayIndexOutOfBounds);
    ++slots_;
  }

  // Runs of tokens kept as they are are copied whole where the line has
  // one blank between each two tokens.
  void scanRest(std::string_view rest) {
    scanner_.scanRuns(
        rest,
        [this](std::string_view run, std::int64_t count) {
          if (scanner_.lineRead().singleBlanks())
            tokens_.addRun(run, count);
          else
            streams::eachToken(run, [this](std::string_view token) { tokens_.add(token); });
        },
        [this](const frame::Scanned& s) { take(s); });
  }

  void take(const frame::Scanned& s) {
    if (s.kind == frame::Scanned::Move) {
      if (!s.number.empty()) tokens_.add(s.number);
      tokens_.add(s.move);
    } else if (s.kind == frame::Scanned::LoneEllipsis) {
      tokens_.dropNumberBeforeEllipsis();
    }
  }

  frame::Output& numbered_;
  frame::Output& plain_;
  frame::Scanner scanner_;
  streams::StreamLine tokens_;
  std::size_t slots_ = 0;
  bool hasMovetext_ = false;
  bool fenGame_ = false;
};

// The games of one piece of the input, written in memory.
struct Piece {
  frame::Output numbered{frame::Output::InMemory{}};
  frame::Output plain{frame::Output::InMemory{}};
  GamesToLines tool{numbered, plain};
  GamesToLines& handler() { return tool; }
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {1, 2});
    run.clashTest(0, kOutputs);

    frame::Output numbered(kOutputs[0]);
    frame::Output plain(kOutputs[1]);
    if (run.argCount() == 2) static_cast<void>(lineWidth(run.arg(1)));
    // The games do not depend on each other: the pieces of the input are
    // read on several threads.
    frame::PieceCutter input;
    input.open(run.arg(0));
    std::int64_t written = 0;
    const std::int64_t games = frame::readGamesInPieces<Piece>(input, [&](Piece& piece) {
      numbered.writeFrom(piece.numbered);
      plain.writeFrom(piece.plain);
      written += piece.tool.written;
    });
    numbered.close();
    plain.close();
    input.close();

    frame::sayGamesIn(run.arg(0), games);
    frame::sayCount("\nNumber of lines in outStream is ", written);
    frame::sayFinished("outStream, outStream2");
  });
}
