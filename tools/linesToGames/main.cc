// linesToGames: writes each non-empty line of a move stream as one PGN game
// with a minimal tag section to outLG.pgn.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "frame/output.h"
#include "frame/reader.h"
#include "frame/run.h"
#include "frame/summary.h"
#include "frame/tags.h"
#include "frame/text.h"
#include "streams/linepieces.h"
#include "streams/stream.h"

namespace {

const frame::Banner kBanner{"linesToGames",
                            "1.04",
                            true,
                            {"\nsyntax: linesToGames move_stream_filename",
                             "\nexample: linesToGames gamelines", "\noutput: outLG.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 1> kOutputs = {"outLG.pgn"};

constexpr std::int64_t kMovesPerLine = 12;  // half-moves on a movetext line

// The games of a move stream as PGN text, one line of the stream at a time.
class GameText {
 public:
  // The game of one stream line: the seven tags with null values but the
  // Round and the Result, an empty line, the half-moves numbered from 1,
  // twelve to a line, then the result and an empty line.
  std::string_view game(std::string_view line, std::int64_t round) {
    const std::string_view result = streams::gameResult(line);
    used_ = 0;
    put("[Event \"?\"]\r\n[Site \"?\"]\r\n[Date \"????.??.??\"]\r\n[Round \"");
    round_.clear();
    frame::appendDecimal(round_, round);
    put(round_);
    put("\"]\r\n[White \"?\"]\r\n[Black \"?\"]\r\n[Result \"");
    put(result);
    put("\"]\r\n\r\n");
    startNumbers();
    std::int64_t halfMoves = 0;
    const char* const lineEnd = line.data() + line.size();
    streams::eachHalfMove(line, [&](std::string_view move) {
      // Its number, the move, a blank and a line end, each copied in
      // sixteen bytes where the move is short and the line long enough.
      char* at = room(kDigits + 2 + kCopy + move.size() + 3);
      if (halfMoves % 2 == 0) at = nextNumber(at);
      if (move.size() <= kCopy && lineEnd - move.data() >= static_cast<std::ptrdiff_t>(kCopy))
        std::memcpy(at, move.data(), kCopy);
      else
        std::memcpy(at, move.data(), move.size());
      at += move.size();
      *at++ = ' ';
      if (++halfMoves % kMovesPerLine == 0) {
        *at++ = '\r';
        *at++ = '\n';
      }
      used_ = static_cast<std::size_t>(at - text_.data());
    });
    // On the line of the last half-move, or on a line of its own.
    put(result);
    put("\r\n\r\n");
    return std::string_view(text_.data(), used_);
  }

 private:
  static constexpr std::size_t kCopy = 16;
  // The digits of a move number, right-aligned before ". ", with room for
  // a copy of sixteen bytes from their first.
  static constexpr std::size_t kDigits = 24;
  // Room for n more bytes after the used ones.
  char* room(std::size_t n) {
    if (text_.size() - used_ < n) text_.resize(2 * text_.size() + n);
    return text_.data() + used_;
  }
  void put(std::string_view bytes) {
    std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
    used_ += bytes.size();
  }
  // The move numbers are counted in decimal digits, without a division.
  void startNumbers() {
    number_.fill('0');
    number_[kDigits] = '.';
    number_[kDigits + 1] = ' ';
    numberBegin_ = kDigits;
  }
  // Writes the next move number and ". " at `at`, where there is room for
  // sixteen bytes.
  char* nextNumber(char* at) {
    std::size_t i = kDigits;
    while (i > numberBegin_ && number_[i - 1] == '9') number_[--i] = '0';
    if (i == numberBegin_) --numberBegin_;
    ++number_[i - 1];
    const std::size_t n = kDigits + 2 - numberBegin_;
    if (n <= kCopy)
      std::memcpy(at, number_.data() + numberBegin_, kCopy);
    else
      std::memcpy(at, number_.data() + numberBegin_, n);
    return at + n;
  }

  std::string text_;  // its first used_ bytes are the game's
  std::size_t used_ = 0;
  std::string round_;
  std::array<char, kDigits + kCopy> number_{};
  std::size_t numberBegin_ = kDigits;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {1});
    run.clashTest(0, kOutputs, "\nInput file name conflicts with Output file name.");

    frame::Output out(kOutputs[0]);
    // Each line is a game of its own, numbered by its place among the
    // non-empty lines: the pieces of the input are made into games on
    // several threads.
    const std::int64_t rounds = streams::readLinesInPieces(
        run.arg(0), out, [](frame::LineReader& lines, std::int64_t before, frame::Output& games) {
          GameText text;
          std::int64_t round = before;
          std::string_view line;
          while (lines.next(line)) {
            if (!line.empty()) games.write(text.game(line, ++round));
          }
        });
    out.close();

    frame::SummaryLine("\nNumber of lines in ", run.arg(0), " = ", rounds).say();
    frame::sayCount("\nNumber of games in outLG.pgn = ", rounds);
    frame::sayFinished("outLG.pgn");
  });
}
