/*
 * Pads fields with blanks at the end of the caller's string, so that a line is built up field by
 * field.
 */
#include "fields.h"

#include "text.h"

namespace frame {

void appendLeft(std::string& out, std::string_view text, std::size_t width) {
  out.append(text);
  if (text.size() < width) out.append(width - text.size(), ' ');
}

void appendRight(std::string& out, std::int64_t number, std::size_t width) {
  std::int64_t threshold = 9;
  for (std::size_t nines = 1; nines < width; ++nines) {
    if (number <= threshold) out.push_back(' ');
    // Eighteen nines are the last threshold; one more step would overflow, whatever the width.
    if (threshold > INT64_MAX / 10) break;
    threshold = threshold * 10 + 9;
  }
  appendDecimal(out, number);
}

}  // namespace frame
