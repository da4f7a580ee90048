/*
 * Reads numbers from text in two ways. readInteger takes an optional minus and digits and gives
 * nothing when the value leaves 32 bits, while readDecimal takes a decimal with blanks around it
 * and a type letter, and cutToInteger brings that into range. integerOrFail and numericArgument
 * turn a missing result into a NumberFormat failure.
 */
#include "numbers.h"

#include <cstdlib>
#include <string>

#include "frame/failure.h"

namespace selection {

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
  // Counts the digits on both sides of the point together, so "1." and ".5" pass and "." does not.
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

}  // namespace

std::optional<std::int32_t> readInteger(std::string_view text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) i = 1;
  // Refuses "" and a lone "-". A leading "+" fails below, as it is no digit.
  if (i == text.size()) return std::nullopt;
  // Accumulate toward the sign so that -2147483648 fits.
  const std::int64_t limit = negative ? std::int64_t{2147483648} : std::int64_t{2147483647};
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (!isDigit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Tested after each digit, so the value never passes 21474836489 and the 64-bit sum cannot
    // overflow, however long the text is.
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t integerOrFail(std::string_view text) {
  const std::optional<std::int32_t> value = readInteger(text);
  if (!value) frame::fail(frame::Failure::NumberFormat);
  return *value;
}

std::optional<double> readDecimal(std::string_view text) {
  while (!text.empty() && isDecimalSpace(text.back())) text.remove_suffix(1);
  if (!text.empty()) {
    const char last = text.back();
    // One letter only, and no second trim at the end: "1.5f " is read, "1.5 f" is not.
    if (last == 'f' || last == 'F' || last == 'd' || last == 'D') text.remove_suffix(1);
  }
  while (!text.empty() && isDecimalSpace(text.front())) text.remove_prefix(1);
  // strtod alone would also take "inf", "nan" and hexadecimal, or stop at the first character it
  // cannot use.
  if (!isDecimalNumber(text)) return std::nullopt;
  // The text is a plain decimal number now, which strtod reads exactly,
  // giving an infinity on overflow and 0 on underflow.
  const std::string number(text);
  return std::strtod(number.c_str(), nullptr);
}

std::int32_t cutToInteger(double value) {
  // Written as a negation so that a NaN also ends here and never reaches the cast, which is
  // undefined for values out of range.
  if (!(value < 2147483647.0)) return 2147483647;
  if (value <= -2147483648.0) return -2147483647 - 1;
  return static_cast<std::int32_t>(value);
}

// The fraction is dropped toward zero and large values stop at the limit: "3.9" gives 3, "-3.9"
// gives -3 and "1e10" gives 2147483647.
std::int32_t numericArgument(std::string_view text) {
  const std::optional<double> value = readDecimal(text);
  if (!value) frame::fail(frame::Failure::NumberFormat);
  return cutToInteger(*value);
}

}  // namespace selection
