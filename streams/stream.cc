#include "stream.h"

namespace streams {

namespace {

// The token that ends at `end` (its blank excluded) in a stream line.
std::size_t tokenStart(std::string_view line, std::size_t end) {
  const std::size_t blank = end == 0 ? std::string_view::npos : line.rfind(' ', end - 1);
  return blank == std::string_view::npos ? 0 : blank + 1;
}

}  // namespace

void StreamLine::dropNumberBeforeEllipsis() {
  if (count_ == 0) return;
  const std::size_t end = numbered_.size() - 1;  // the last token's blank
  if (numbered_[end - 1] != '.') return;
  numbered_.resize(tokenStart(numbered_, end));
  --count_;
}

bool StreamLine::finish() {
  if (resultEnd_ == kNone) return false;
  if (numbered_.size() != resultEnd_) {
    numbered_.resize(resultEnd_);
    plain_.resize(plainResultEnd_);
  }
  rewriteZeroCastlings();
  return true;
}

void StreamLine::rewriteZeroCastlings() {
  int rewritten = 0;
  std::size_t plainAt = 0;  // where the token stands in the line without numbers
  for (std::size_t at = 0; at < numbered_.size() && rewritten < 2;) {
    const std::size_t blank = numbered_.find(' ', at);
    const std::string_view token(numbered_.data() + at, blank - at);
    const std::size_t next = blank + 1;
    if (isMoveNumber(token)) {
      at = next;
      continue;
    }
    const std::size_t plainNext = plainAt + token.size() + 1;
    if (token.size() >= 3 && (token[0] == '0' || token[0] == 'O')) {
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
        for (std::size_t i = 0; i < zeros; i += 2) {
          numbered_[at + i] = 'O';
          plain_[plainAt + i] = 'O';
        }
        if (stops) return;
        ++rewritten;
      }
    }
    at = next;
    plainAt = plainNext;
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
