/*
 * Tests tag values by fixed character positions. ecoValue() checks the length of the value token
 * before it cuts, trims and tests the inner value with isEcoCode(), while resultValue() takes the
 * length alone to choose which text to compare.
 */
#include "codes.h"

#include "failure.h"
#include "tags.h"
#include "text.h"

namespace frame {

namespace {

char at(std::string_view text, std::size_t i) {
  if (i >= text.size()) fail(Failure::StringIndexOutOfBounds);
  return text[i];
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool isEcoCode(std::string_view value) {
  const char letter = at(value, 0);
  if (letter < 'A' || letter > 'E') return false;
  if (!isDigit(at(value, 1))) return false;
  return isDigit(at(value, 2));
}

std::optional<std::string_view> ecoValue(std::string_view line, const EcoRule& rule) {
  const std::string_view token = valueToken(line);
  if (token.size() < rule.minToken || token.size() > rule.maxToken) return std::nullopt;
  std::string_view value = innerValue(token);
  if (rule.trimmed) value = trim(value);
  if (!isEcoCode(value)) return std::nullopt;
  // substr() stops at the end of the value, so a take of 5 gives "A00" whole.
  return value.substr(0, rule.take);
}

Result resultValue(std::string_view token, bool withUnfinished) {
  switch (token.size()) {
    case 6:
      // Quote, three characters, quote and bracket make 6; only the middle three are compared, so
      // x1-0yz passes as well.
      if (token.substr(1, 3) == "1-0") return Result::WhiteWins;
      if (token.substr(1, 3) == "0-1") return Result::BlackWins;
      return Result::None;
    case 10: return token.substr(1, 7) == "1/2-1/2" ? Result::Draw : Result::None;
    case 4: return withUnfinished && token[1] == '*' ? Result::Unfinished : Result::None;
    default: return Result::None;
  }
}

}  // namespace frame
