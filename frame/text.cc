/*
 * Splits text into tokens, folds case and writes decimal numbers, all byte by byte and without a
 * locale.
 */
#include "text.h"

namespace frame {

// Each token is a view into the text, and pos_ stops just behind it. Once the end is reached,
// further calls keep returning false.
bool Tokens::next(std::string_view& token) {
  const std::size_t size = text_.size();
  while (pos_ < size && isSeparator(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  if (pos_ == size) {
    token = {};
    return false;
  }
  const std::size_t begin = pos_;
  while (pos_ < size && !isSeparator(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  token = text_.substr(begin, pos_ - begin);
  return true;
}

std::string upperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(upperByte(static_cast<unsigned char>(c)));
  return result;
}

bool equalsAnyCase(std::string_view a, std::string_view b) {
  // Upper-casing maps one byte to one byte, so texts of different length cannot be equal.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upperByte(static_cast<unsigned char>(a[i])) != upperByte(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

void appendDecimal(std::string& out, std::int64_t value) {
  // Room enough: a 64-bit magnitude has at most 20 digits, and the sign goes straight to `out`.
  char digits[24];
  std::size_t n = 0;
  // Work with the magnitude as unsigned so the smallest value is safe.
  std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  // The body runs at least once, so 0 gives "0". Digits come out lowest first, 42 as 2 then 4, and
  // are appended backwards.
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) out.push_back('-');
  while (n > 0) out.push_back(digits[--n]);
}

std::string decimal(std::int64_t value) {
  std::string out;
  appendDecimal(out, value);
  return out;
}

}  // namespace frame
