#include "stream.h"

#include <bit>
#include <cstring>

namespace streams {

namespace {

// The start of the token that ends at `end` (before its blank) in a stream
// line.
std::size_t tokenStart(std::string_view line, std::size_t end) {
  const std::size_t blank = end == 0 ? std::string_view::npos : line.rfind(' ', end - 1);
  return blank == std::string_view::npos ? 0 : blank + 1;
}

}  // namespace

void StreamLine::dropNumberBeforeEllipsis() {
  if (count_ == 0) return;
  const std::string_view line = numbered_.view();
  const std::size_t end = line.size() - 1;  // the last token's blank
  if (line[end - 1] != '.') return;
  numbered_.resize(tokenStart(line, end));
  --count_;
}

bool StreamLine::finish() {
  // The last result token, searched from the end.
  const std::string_view line = numbered_.view();
  std::size_t end = line.size();  // after the token's blank
  while (end != 0) {
    const std::size_t start = tokenStart(line, end - 1);
    if (frame::isResultToken(line.substr(start, end - 1 - start))) break;
    end = start;
  }
  if (end == 0) return false;
  numbered_.resize(end);
  rewriteZeroCastlings();

  makePlain();
  return true;
}

// The line without the tokens that end with ".": the blanks after a "."
// are found sixteen characters at a time, and the stretches between the
// tokens they end are copied.
void StreamLine::makePlain() {
  const std::string_view numbered = numbered_.view();
  const char* const from = numbered.data();
  const std::size_t size = numbered.size();
  // Both lines have kCopy bytes of room behind their ends.
  plain_.reserve(size);
  char* const out = plain_.data();
  std::size_t used = 0;
  // A short stretch is copied as sixteen bytes: gamesToLines 1.90 s of
  // processor time against 2.05 s with each stretch copied at its length
  // (0.47 s against 0.49 s on the clock), on a 500 MB file of 620,000 games.
  const auto copy = [&](std::size_t begin, std::size_t end) {
    const std::size_t n = end - begin;
    if (n <= kCopy)
      std::memcpy(out + used, from + begin, kCopy);
    else
      std::memcpy(out + used, from + begin, n);
    used += n;
  };
  std::size_t kept = 0;         // where the stretch not yet copied begins
  std::size_t tokenStart = 0;   // of the token after the last blank before the block
  std::uint64_t dotBefore = 0;  // whether the block follows a "."
  for (std::size_t at = 0; at < size; at += 64) {
    std::uint64_t blanks = 0;
    std::uint64_t dots = 0;
    frame::bytes::eachChunk(from, size, at,
                            [&](const frame::bytes::Chunk& chunk, unsigned drop, unsigned shift) {
                              blanks |= std::uint64_t{chunk.equal(' ') >> drop} << shift;
                              dots |= std::uint64_t{chunk.equal('.') >> drop} << shift;
                            });
    std::uint64_t numberEnds = blanks & ((dots << 1) | dotBefore);
    while (numberEnds != 0) {
      const auto place = static_cast<unsigned>(std::countr_zero(numberEnds));
      numberEnds &= numberEnds - 1;
      const std::uint64_t before = blanks & ((std::uint64_t{1} << place) - 1);
      const std::size_t start =
          before != 0 ? at + static_cast<std::size_t>(64 - std::countl_zero(before)) : tokenStart;
      copy(kept, start);
      kept = at + place + 1;
    }
    if (blanks != 0) tokenStart = at + static_cast<std::size_t>(64 - std::countl_zero(blanks));
    dotBefore = dots >> 63;
  }
  copy(kept, size);
  plain_.resize(used);
}

void StreamLine::rewriteZeroCastlings() {
  // Only tokens with a "-" in their second place matter: the others let
  // the pass go on.
  int rewritten = 0;
  const std::string_view line = numbered_.view();
  for (std::size_t dash = line.find('-'); dash != std::string_view::npos && rewritten < 2;) {
    const std::size_t blank = line.find(' ', dash);  // the token's end
    if (dash == 1 || (dash > 1 && line[dash - 2] == ' ')) {
      const std::size_t at = dash - 1;
      const std::string_view token = line.substr(at, blank - at);
      if (token == "O-O" || token == "O-O-O" || token == "0-1") return;
      std::size_t zeros = 0;  // the castling's length when it is one
      bool stops = false;
      if (token == "0-0" || token == "0-0+") {
        zeros = 3;
      } else if (token == "0-0-0" || token == "0-0-0+") {
        zeros = 5;
      } else if (token == "0-0#") {
        zeros = 3;
        stops = true;
      } else if (token == "0-0-0#") {
        zeros = 5;
        stops = true;
      }
      if (zeros != 0) {
        for (std::size_t i = 0; i < zeros; i += 2) numbered_[at + i] = 'O';
        if (stops) return;
        ++rewritten;
      }
    }
    dash = line.find('-', blank);
  }
}

std::string_view gameResult(std::string_view line) {
  std::size_t begin = line.size();
  while (begin > 0 && frame::isSeparator(static_cast<unsigned char>(line[begin - 1]))) --begin;
  std::size_t end = begin;
  while (begin > 0 && !frame::isSeparator(static_cast<unsigned char>(line[begin - 1]))) --begin;
  const std::string_view last = line.substr(begin, end - begin);
  return frame::isResultToken(last) ? last : frame::kNullResult;
}

}  // namespace streams
