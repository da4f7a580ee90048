// The move stream: a text file of one game per line, the game's kept
// movetext tokens in order up to and including its last result token, each
// followed by exactly one blank. gamesToLines writes it in two forms, with
// move-number tokens ("outStream") and without them ("outStream2");
// linesToGames reads either back, and both give the same games.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
// the game's stream line with move numbers; the line without them is made
// from it when the game ends.
class StreamLine {
 public:
  static constexpr std::size_t kTokens = 4500;

  // A new game: no token kept.
  void clear() {
    numbered_.clear();
    count_ = 0;
  }

  std::size_t size() const { return count_; }

  // Keeps a token, which holds no separator; "Array Index Out of Bounds
  // error!" when all slots are in use.
  void add(std::string_view token) {
    take(1);
    numbered_.append(token);
  }
  // Keeps `count` tokens that stand in `run` with one blank between each
  // two and none at either end.
  void addRun(std::string_view run, std::int64_t count) {
    take(static_cast<std::size_t>(count));
    numbered_.append(run);
  }

  // The token "..." alone: the token kept last goes too when it is a move
  // number ("5. ... Nf6" keeps only Nf6). With no token kept there is
  // nothing to drop.
  void dropNumberBeforeEllipsis();

  // The end of the game: every token after the last result token is cut,
  // the first zero castlings are written with the letter O, and the line
  // without move numbers is made. False, and nothing changed, when no
  // result token is kept.
  bool finish();

  // The line with move numbers and the line without them, each token
  // followed by one blank (no line end); the second once finish() is done.
  std::string_view withNumbers() const { return numbered_.view(); }
  std::string_view withoutNumbers() const { return plain_.view(); }

 private:
  static constexpr std::size_t kCopy = 16;

  // n more tokens, the slots permitting.
  void take(std::size_t n) {
    if (n > kTokens - count_) frame::fail(frame::Failure::ArrayIndexOutOfBounds);
    count_ += n;
  }

  // A line of tokens, each followed by one blank, in a buffer that only
  // grows, with room for kCopy bytes behind its end.
  class Line {
   public:
    std::size_t size() const { return used_; }
    void clear() { used_ = 0; }
    void resize(std::size_t n) { used_ = n; }
    char& operator[](std::size_t i) { return bytes_[i]; }
    std::string_view view() const { return {bytes_.data(), used_}; }
    // The text and a blank.
    void append(std::string_view text) {
      if (bytes_.size() - used_ < kCopy + text.size() + 1) grow(text.size());
      char* at = bytes_.data() + used_;
      std::memcpy(at, text.data(), text.size());
      at[text.size()] = ' ';
      used_ += text.size() + 1;
    }
    // Room for n bytes in all, and kCopy more, at data().
    void reserve(std::size_t n) {
      if (bytes_.size() < n + kCopy) grow(n);
    }
    char* data() { return bytes_.data(); }

   private:
    void grow(std::size_t more) { bytes_.resize(2 * bytes_.size() + kCopy + more + 1); }
    std::string bytes_;
    std::size_t used_ = 0;
  };

  // Castling with zeros: "0-0" and "0-0-0" become "O-O" and "O-O-O" (a
  // check sign behind them kept), at most twice in a game; a letter-O
  // castling, a "0-1" token or a mate by castling ends the pass.
  void rewriteZeroCastlings();
  void makePlain();

  Line numbered_;
  Line plain_;
  std::size_t count_ = 0;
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
    frame::bytes::eachChunk(
        bytes, size, at, [&](const frame::bytes::Chunk& chunk, unsigned drop, unsigned shift) {
          const frame::bytes::Mask found = chunk.equal(' ') | chunk.equal('\t') |
                                           chunk.equal('\n') | chunk.equal('\f') |
                                           chunk.equal('\r');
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
