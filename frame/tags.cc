/*
 * Cuts values out of tag lines and builds such lines from a key and a value. The cuts are views
 * into the caller's line, so they must not outlive it, and a line too short for its cut ends in
 * fail().
 */
#include "tags.h"

#include <cstring>

#include "failure.h"
#include "text.h"

namespace frame {

bool isTagLine(std::string_view line) { return isTagKey(firstToken(line)); }

namespace {

// The token after `first`, a token of `line`, or an empty view when there
// is none.
std::string_view tokenAfter(std::string_view line, std::string_view first) {
  // The offset comes from pointers, so `first` must be a view into `line`; an equal text stored
  // elsewhere would give a meaningless position.
  return firstToken(
      line.substr(static_cast<std::size_t>(first.data() + first.size() - line.data())));
}

}  // namespace

std::string_view valueToken(std::string_view line) { return valueToken(line, firstToken(line)); }

std::string_view valueToken(std::string_view line, std::string_view first) {
  const std::string_view token = tokenAfter(line, first);
  if (token.empty()) fail(Failure::NoSuchElement);
  return token;
}

std::string_view innerValue(std::string_view token) {
  if (token.size() < 3) fail(Failure::StringIndexOutOfBounds);
  // For "2500"] the size is 7, so four characters from position 1 are kept: 2500.
  return token.substr(1, token.size() - 3);
}

std::string_view playerValue(std::string_view line) {
  if (line.size() < 10) fail(Failure::StringIndexOutOfBounds);
  return line.substr(8, line.size() - 10);
}

std::string_view fenValue(std::string_view line) {
  if (line.size() < 8) fail(Failure::StringIndexOutOfBounds);
  return line.substr(6, line.size() - 8);
}

void appendCanonicalTag(std::string& out, std::string_view key, std::string_view value) {
  const std::size_t at = out.size();
  // The four extra characters are the blank, the two quotes and the bracket. The write pointer is
  // taken after the resize because that may move the buffer.
  out.resize(at + key.size() + value.size() + 4);
  char* to = out.data() + at;
  // An empty view may hold a null pointer, which memcpy does not allow even for a size of 0.
  if (!key.empty()) std::memcpy(to, key.data(), key.size());
  to += key.size();
  *to++ = ' ';
  *to++ = '"';
  if (!value.empty()) std::memcpy(to, value.data(), value.size());
  to += value.size();
  *to++ = '"';
  *to = ']';
}

std::string canonicalTag(std::string_view key, std::string_view value) {
  std::string line;
  line.reserve(key.size() + value.size() + 4);
  appendCanonicalTag(line, key, value);
  return line;
}

}  // namespace frame
