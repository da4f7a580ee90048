#include "tags.h"

#include <cstring>

#include "failure.h"
#include "text.h"

namespace frame {

bool isTagLine(std::string_view line) { return isTagKey(firstToken(line)); }

namespace {

const char* skipSeparators(const char* at, const char* end) {
  while (at < end && isSeparator(static_cast<unsigned char>(*at))) ++at;
  return at;
}

const char* skipToken(const char* at, const char* end) {
  while (at < end && !isSeparator(static_cast<unsigned char>(*at))) ++at;
  return at;
}

// The token after `at`'s separators, or an empty view when there is none.
std::string_view tokenAfter(const char* at, const char* end) {
  at = skipSeparators(at, end);
  return std::string_view(at, static_cast<std::size_t>(skipToken(at, end) - at));
}

// The second token of a line, or an empty view when there is none.
std::string_view secondToken(std::string_view line) {
  const char* const end = line.data() + line.size();
  return tokenAfter(skipToken(skipSeparators(line.data(), end), end), end);
}

}  // namespace

bool hasValueToken(std::string_view line) { return !secondToken(line).empty(); }

std::string_view valueToken(std::string_view line) {
  const std::string_view token = secondToken(line);
  if (token.empty()) fail(Failure::NoSuchElement);
  return token;
}

std::string_view valueToken(std::string_view line, std::string_view first) {
  const std::string_view token = tokenAfter(first.data() + first.size(), line.data() + line.size());
  if (token.empty()) fail(Failure::NoSuchElement);
  return token;
}

std::string_view innerValue(std::string_view token) {
  if (token.size() < 3) fail(Failure::StringIndexOutOfBounds);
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
  out.resize(at + key.size() + value.size() + 4);
  char* to = out.data() + at;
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
