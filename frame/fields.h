// Aligned fields of the report and manifest lines. Neither field ever cuts
// its value: a longer one pushes the rest of the line to the right.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace frame {

// The text followed by blanks up to `width`.
void appendLeft(std::string& out, std::string_view text, std::size_t width);

// The number preceded by one blank for each threshold 9, 99, ... (up to
// width - 1 nines) that it does not exceed: right-aligned when it has fewer
// than `width` digits, no blank from `width` digits up, and width - 1
// blanks before a negative number.
void appendRight(std::string& out, std::int64_t number, std::size_t width);

// The line counter as a right-aligned number of width 8, the first column
// of the manifest lines.
inline void appendLineNumber(std::string& out, std::int64_t lineNumber) {
  appendRight(out, lineNumber, 8);
}

}  // namespace frame
