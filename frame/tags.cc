#include "tags.h"

#include "failure.h"
#include "text.h"

namespace frame {

bool isTagLine(std::string_view line) { return isTagKey(firstToken(line)); }

bool hasValueToken(std::string_view line) {
  Tokens tokens(line);
  std::string_view token;
  return tokens.next(token) && tokens.next(token);
}

std::string_view valueToken(std::string_view line) {
  Tokens tokens(line);
  std::string_view token;
  if (!tokens.next(token) || !tokens.next(token)) fail(Failure::NoSuchElement);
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
  out.append(key);
  out.append(" \"");
  out.append(value);
  out.append("\"]");
}

std::string canonicalTag(std::string_view key, std::string_view value) {
  std::string line;
  line.reserve(key.size() + value.size() + 4);
  appendCanonicalTag(line, key, value);
  return line;
}

int standardPlace(std::string_view key) {
  for (int i = 0; i < 12; ++i)
    if (kStandardTags[i] == key) return i;
  return -1;
}

}  // namespace frame
