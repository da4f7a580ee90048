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
  return c == 0x20 || c == 0x09 || c == 0x0A || c == 0x0D || c == 0x0C;
}

// Trimming removes every character from 0x00 to 0x20 at both ends.
constexpr bool isTrimmed(unsigned char c) { return c <= 0x20; }

std::string_view trim(std::string_view text);

// Cuts a leading utf-8 marker (EF BB BF) from a line at least three long.
// The rest is not trimmed again.
std::string_view cutMarker(std::string_view line);

// The first run of non-separator characters, or empty when there is none.
std::string_view firstToken(std::string_view line);

// Walks the tokens of a text in order.
class Tokens {
 public:
  explicit Tokens(std::string_view text) : text_(text) {}
  // Sets `token` to the next token; false when there is none left.
  bool next(std::string_view& token);
  // The text after the last token handed out (separators included).
  std::string_view rest() const { return text_.substr(pos_); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// ISO-8859-1 upper-casing of one character. 0xB5 and 0xFF have capitals
// outside the byte range that equal nothing but each other's upper-cased
// forms; they are left as they are, which gives the same equalities.
constexpr unsigned char upperByte(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
    return static_cast<unsigned char>(c - 0x20);
  return c;
}

std::string upperCase(std::string_view text);
bool equalsAnyCase(std::string_view a, std::string_view b);

// Decimal text of a number, "-" first when negative.
std::string decimal(std::int64_t value);
void appendDecimal(std::string& out, std::int64_t value);

}  // namespace frame
