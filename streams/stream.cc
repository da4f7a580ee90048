#include "stream.h"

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

  // The line without the tokens that end with ".", in one pass: a token is
  // copied, and taken back at its blank when it ends with ".".
  const std::string_view numbered = numbered_.view();
  plain_.clear();
  plain_.reserve(numbered.size());
  char* const out = plain_.data();
  std::size_t used = 0;
  std::size_t tokenAt = 0;  // where the token being copied starts
  char last = ' ';
  for (const char c : numbered) {
    out[used++] = c;
    if (c == ' ') {
      if (last == '.') used = tokenAt;
      tokenAt = used;
    }
    last = c;
  }
  plain_.resize(used);
  return true;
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
