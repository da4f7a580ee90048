// Byte-level text rules shared by every tool: one byte is one character,
// lines are trimmed of 0x00-0x20, tokens are split on five separators,
// upper-casing follows ISO-8859-1 without changing the length.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace frame {

// Blank, TAB, LF, CR and FF separate tokens; VT and the other control
// characters belong to tokens.
constexpr bool isSeparator(unsigned char c) {
  // Bits 0x09, 0x0A, 0x0C, 0x0D and 0x20 of a 64-bit mask.
  return c <= 0x20 && ((std::uint64_t{0x100003600} >> c) & 1) != 0;
}

// Trimming removes every character from 0x00 to 0x20 at both ends.
constexpr bool isTrimmed(unsigned char c) { return c <= 0x20; }

inline std::string_view trim(std::string_view text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && isTrimmed(static_cast<unsigned char>(*begin))) ++begin;
  while (end > begin && isTrimmed(static_cast<unsigned char>(end[-1]))) --end;
  return std::string_view(begin, static_cast<std::size_t>(end - begin));
}

// Cuts a leading utf-8 marker (EF BB BF) from a line at least three long.
// The rest is not trimmed again.
inline std::string_view cutMarker(std::string_view line) {
  if (line.size() >= 3 && line[0] == '\xEF' && line[1] == '\xBB' && line[2] == '\xBF')
    return line.substr(3);
  return line;
}

// The first run of non-separator characters, or empty when there is none.
inline std::string_view firstToken(std::string_view line) {
  const char* at = line.data();
  const char* end = at + line.size();
  while (at < end && isSeparator(static_cast<unsigned char>(*at))) ++at;
  const char* begin = at;
  while (at < end && !isSeparator(static_cast<unsigned char>(*at))) ++at;
  return std::string_view(begin, static_cast<std::size_t>(at - begin));
}

// Walks the tokens of a text in order.
class Tokens {
 public:
  explicit Tokens(std::string_view text) : text_(text) {}
  // Sets `token` to the next token; false when there is none left.
  bool next(std::string_view& token);

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// ISO-8859-1 upper-casing of one character. 0xB5 and 0xFF have capitals
// outside the byte range that equal nothing but each other's upper-cased
// forms; they are left as they are, which gives the same equalities.
constexpr unsigned char upperByte(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  return c;
}

std::string upperCase(std::string_view text);
bool equalsAnyCase(std::string_view a, std::string_view b);

// Decimal text of a number, "-" first when negative.
std::string decimal(std::int64_t value);
void appendDecimal(std::string& out, std::int64_t value);

}  // namespace frame
