/*
 * Checks text against hand-written grammars before trusting any conversion, so forms that
 * std::from_chars would take, such as inf or nan, are refused. Integers are built digit by digit;
 * decimals are trimmed, checked, converted without their sign and then given it back. An empty
 * optional means refusal, which integerOrFail and numericArgument turn into a NumberFormat
 * failure.
 */
#include "numbers.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "failure.h"

namespace frame {

namespace {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// White space of the decimal reading: TAB, LF, VT, FF, CR, 0x1C-0x1F, blank.
constexpr bool isDecimalSpace(char ch) {
  const unsigned char c = static_cast<unsigned char>(ch);
  return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20);
}

// [+-]?(D+(.D*)?|.D+)([eE][+-]?D+)? and nothing after it.
bool isDecimalNumber(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  // Digits on both sides of the point share one count, so "5." and ".5" pass while "." fails.
  std::size_t digits = 0;
  while (i < n && isDigit(text[i])) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponent = 0;
    while (i < n && isDigit(text[i])) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == n;
}

// For an unsigned number of the form above that is not zero: whether its
// magnitude is at least 1, judged by the power of ten of its first non-zero
// digit plus its exponent. Both are held far inside 64 bits.
bool atLeastOne(std::string_view text) {
  constexpr std::int64_t kFar = std::int64_t{1} << 40;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == '0') ++i;
  std::int64_t place = 0;
  const bool wholePart = i < n && isDigit(text[i]);
  if (wholePart) {
    for (; i < n && isDigit(text[i]); ++i)
      if (place < kFar) ++place;
    place -= 1;
  }
  if (i < n && text[i] == '.') {
    ++i;
    if (!wholePart) {
      std::int64_t zeros = 0;
      for (; i < n && text[i] == '0'; ++i)
        if (zeros < kFar) ++zeros;
      // In 0.05 one zero follows the point, so the first non-zero digit stands at power -2.
      place = -1 - zeros;
    }
    while (i < n && isDigit(text[i])) ++i;
  }
  std::int64_t exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negative = i < n && text[i] == '-';
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    for (; i < n; ++i)
      if (exponent < kFar) exponent = exponent * 10 + (text[i] - '0');
    if (negative) exponent = -exponent;
  }
  // For 0.001e400 this is -3 + 400 = 397, at least 1; for 1000e-999 it is 3 - 999, below 1.
  return place + exponent >= 0;
}

}  // namespace

std::optional<std::int32_t> readInteger(std::string_view text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) i = 1;
  if (i == text.size()) return std::nullopt;
  // Accumulate toward the sign so that -2147483648 fits.
  const std::int64_t limit = negative ? std::int64_t{2147483648} : std::int64_t{2147483647};
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (!isDigit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Testing after each digit keeps the next multiplication within 64 bits, however long the
    // text; leading zeros leave value at 0.
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t integerOrFail(std::string_view text) {
  const std::optional<std::int32_t> value = readInteger(text);
  if (!value) fail(Failure::NumberFormat);
  return *value;
}

std::optional<double> readDecimal(std::string_view text) {
  while (!text.empty() && isDecimalSpace(text.back())) text.remove_suffix(1);
  // The letter goes after the trailing blanks: "41d " becomes "41", but "41 d" leaves "41 ", which
  // the grammar refuses.
  if (!text.empty()) {
    const char last = text.back();
    if (last == 'f' || last == 'F' || last == 'd' || last == 'D') text.remove_suffix(1);
  }
  while (!text.empty() && isDecimalSpace(text.front())) text.remove_prefix(1);
  if (!isDecimalNumber(text)) return std::nullopt;

  bool negative = false;
  // An accepted text holds at least one digit, so text[0] exists. The sign must go because
  // from_chars takes no plus and atLeastOne expects none.
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  double value = 0;
  const std::from_chars_result read =
      std::from_chars(text.data(), text.data() + text.size(), value);
  // Overflow and underflow share this code and leave value unchanged, so the text itself has to
  // tell them apart.
  if (read.ec == std::errc::result_out_of_range) {
    // Beyond the double range: an infinity; below its least value: 0.
    value = atLeastOne(text) ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (read.ec != std::errc() || read.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  // Applied last, the sign also reaches the replaced values: -1e-999 gives -0.0.
  return negative ? -value : value;
}

std::int32_t cutToInteger(double value) {
  // Both ends are settled before the cast, which is undefined outside the range. The negated test
  // also sends a NaN to the upper end.
  if (!(value < 2147483647.0)) return 2147483647;
  if (value <= -2147483648.0) return -2147483647 - 1;
  return static_cast<std::int32_t>(value);
}

// Numbers out of range are clamped, not refused: 1e10 gives 2147483647, where integerOrFail would
// fail.
std::int32_t numericArgument(std::string_view text) {
  const std::optional<double> value = readDecimal(text);
  if (!value) fail(Failure::NumberFormat);
  return cutToInteger(*value);
}

}  // namespace frame
