// The move stream: a text file of one game per line, the game's kept
// movetext tokens in order up to and including its last result token, each
// followed by exactly one blank. gamesToLines writes it in two forms, with
// move-number tokens ("outStream") and without them ("outStream2");
// linesToGames reads either back, and both give the same games.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/failure.h"
#include "frame/scanner.h"
#include "frame/tags.h"
#include "frame/text.h"

namespace streams {

// A token whose last character is "." (a move number, as "12."): the form
// without numbers leaves it out, and the reader skips it.
constexpr bool isMoveNumber(std::string_view token) {
  return !token.empty() && token.back() == '.';
}

// The writer's side: the kept tokens of one game (4500 at most), held as
// the game's two stream lines.
class StreamLine {
 public:
  static constexpr std::size_t kTokens = 4500;

  // A new game: no token kept.
  void clear() {
    numbered_.clear();
    plain_.clear();
    count_ = 0;
    resultEnd_ = kNone;
    plainResultEnd_ = 0;
  }

  std::size_t size() const { return count_; }

  // Keeps a token, which holds no separator; "Array Index Out of Bounds
  // error!" when all slots are in use.
  void add(std::string_view token) {
    if (count_ == kTokens) frame::fail(frame::Failure::ArrayIndexOutOfBounds);
    ++count_;
    numbered_.append(token);
    numbered_.push_back(' ');
    if (isMoveNumber(token)) return;
    plain_.append(token);
    plain_.push_back(' ');
    if (frame::isResultToken(token)) {
      resultEnd_ = numbered_.size();
      plainResultEnd_ = plain_.size();
    }
  }

  // The token "..." alone: the token kept last goes too when it is a move
  // number ("5. ... Nf6" keeps only Nf6). With no token kept there is
  // nothing to drop.
  void dropNumberBeforeEllipsis();

  // The end of the game: every token after the last result token is cut,
  // then the first zero castlings are written with the letter O. False,
  // and nothing changed, when no result token is kept.
  bool finish();

  // The line with move numbers and the line without them, each token
  // followed by one blank (no line end).
  std::string_view withNumbers() const { return numbered_; }
  std::string_view withoutNumbers() const { return plain_; }

 private:
  static constexpr std::size_t kNone = SIZE_MAX;
  // Castling with zeros: "0-0" and "0-0-0" become "O-O" and "O-O-O" (a
  // check sign behind them kept), at most twice in a game; a letter-O
  // castling, a "0-1" token or a mate by castling ends the pass.
  void rewriteZeroCastlings();

  std::string numbered_;
  std::string plain_;
  std::size_t count_ = 0;
  // Where the last result token ends in each line, kNone when none is kept.
  std::size_t resultEnd_ = kNone;
  std::size_t plainResultEnd_ = 0;
};

// The reader's side.

// The game's result: the line's last token when it is a result token,
// else "*".
std::string_view gameResult(std::string_view line);

// Calls onToken(token) for each token of a text, in order. The separators
// are found sixteen characters at a time, the tokens by the places where
// separators and other characters meet.
template <class OnToken>
void eachToken(std::string_view text, OnToken&& onToken) {
  const char* const bytes = text.data();
  const std::size_t size = text.size();
  std::size_t openStart = 0;  // of a token that runs on into the next block
  bool open = false;
  std::uint64_t separatorBefore = 1;  // the start of the text counts as one
  for (std::size_t at = 0; at < size; at += 64) {
    std::uint64_t separators = 0;
    frame::bytes::eachChunk(bytes, size, at,
                            [&](const frame::bytes::Chunk& chunk, unsigned drop, unsigned shift) {
                              const frame::bytes::Mask found =
                                  chunk.equal(' ') | chunk.equal('\t') | chunk.equal('\n') |
                                  chunk.equal('\f') | chunk.equal('\r');
                              separators |= std::uint64_t{found >> drop} << shift;
                            });
    // Past the end of the text, every place is a separator.
    if (size - at < 64) separators |= ~std::uint64_t{0} << (size - at);
    const std::uint64_t edges = separators ^ ((separators << 1) | separatorBefore);
    std::uint64_t starts = edges & ~separators;  // the tokens' first characters
    std::uint64_t ends = edges & separators;     // the places just after them
    if (open && ends != 0) {
      const std::size_t end = at + static_cast<std::size_t>(std::countr_zero(ends));
      ends &= ends - 1;
      open = false;
      onToken(std::string_view(bytes + openStart, end - openStart));
    }
    while (starts != 0) {
      const std::size_t start = at + static_cast<std::size_t>(std::countr_zero(starts));
      starts &= starts - 1;
      if (ends == 0) {
        openStart = start;
        open = true;
        break;
      }
      const std::size_t end = at + static_cast<std::size_t>(std::countr_zero(ends));
      ends &= ends - 1;
      onToken(std::string_view(bytes + start, end - start));
    }
    separatorBefore = separators >> 63;
  }
  if (open) onToken(std::string_view(bytes + openStart, size - openStart));
}

// Whether a token is a half-move: neither a result token nor one that ends
// with ".".
inline bool isHalfMove(std::string_view token) {
  if (token.back() == '.') return false;
  const char head = token.front();
  return !((head == '0' || head == '1' || head == '*') && frame::isResultToken(token));
}

// Calls onMove(token) for each half-move of a line, in order.
template <class OnMove>
void eachHalfMove(std::string_view line, OnMove&& onMove) {
  eachToken(line, [&onMove](std::string_view token) {
    if (isHalfMove(token)) onMove(token);
  });
}

}  // namespace streams
