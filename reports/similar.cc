/*
 * Reduces a name to a key and compares keys byte by byte, so letter case counts.
 */
#include "similar.h"

#include "frame/text.h"

namespace reports {

std::string_view similarityKey(std::string_view name) {
  const std::string_view token = frame::firstToken(name);
  const std::size_t cut = token.find_first_of(",-");
  return cut == std::string_view::npos ? token : token.substr(0, cut);
}

bool similarKeys(std::string_view a, std::string_view b) {
  // Keys of up to two characters can match only here.
  if (a == b) return true;
  return a.size() > 2 && b.size() > 2 && a.substr(0, 3) == b.substr(0, 3);
}

}  // namespace reports
