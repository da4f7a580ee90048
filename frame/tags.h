// Tag lines: keys, value tokens and the values cut from them at fixed
// positions (no quote is ever looked for), and the lines the tools build.
#pragma once

#include <string>
#include <string_view>

namespace frame {

// A line whose first token begins with "[".
constexpr bool isTagKey(std::string_view first) { return !first.empty() && first[0] == '['; }
bool isTagLine(std::string_view line);

// The second token of a line; "No such element error!" when there is none.
std::string_view valueToken(std::string_view line);
// The same for a line whose first token, a view into it, is known.
std::string_view valueToken(std::string_view line, std::string_view first);

// The value token less its first and last two characters; a token of one
// or two characters gives "String Index Out of Bounds error!".
std::string_view innerValue(std::string_view token);

// The line from position 8 to two characters before its end, untrimmed;
// "String Index Out of Bounds error!" for a line shorter than 10.
std::string_view playerValue(std::string_view line);
// The line from position 6 to two characters before its end; "String Index
// Out of Bounds error!" for a line shorter than 8.
std::string_view fenValue(std::string_view line);

// key + " \"" + value + "\"]", the value put in as it is.
std::string canonicalTag(std::string_view key, std::string_view value);
// The same appended to `out`; neither text may lie in `out`.
void appendCanonicalTag(std::string& out, std::string_view key, std::string_view value);

inline constexpr std::string_view kNullDate = "????.??.??";
inline constexpr std::string_view kNullResult = "*";
inline constexpr std::string_view kNullValue = "?";

inline constexpr std::string_view kStandardFen =
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
inline constexpr std::string_view kStandardFenLine =
    "[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\"]";

// The standard tag order: twelve named places, then the other tags in input
// order, then "[PlyCount".
inline constexpr std::string_view kStandardTags[] = {"[Event",    "[Site",  "[Date",   "[Round",
                                                     "[White",    "[Black", "[Result", "[WhiteElo",
                                                     "[BlackElo", "[ECO",   "[SetUp",  "[FEN"};
inline constexpr std::string_view kPlyCountKey = "[PlyCount";
// The place of a key in the standard order (0 to 11), or -1 for any other.
constexpr int standardPlace(std::string_view key) {
  // The length and the first letter leave one candidate at most.
  const auto is = [key](int place) { return key == kStandardTags[place] ? place : -1; };
  if (key.size() < 4 || key.size() > 9) return -1;
  switch (key.size() << 8 | static_cast<unsigned char>(key[1])) {
    case 6 << 8 | 'E': return is(0);
    case 5 << 8 | 'S': return is(1);
    case 5 << 8 | 'D': return is(2);
    case 6 << 8 | 'R': return is(3);
    case 6 << 8 | 'W': return is(4);
    case 6 << 8 | 'B': return is(5);
    case 7 << 8 | 'R': return is(6);
    case 9 << 8 | 'W': return is(7);
    case 9 << 8 | 'B': return is(8);
    case 4 << 8 | 'E': return is(9);
    case 6 << 8 | 'S': return is(10);
    case 4 << 8 | 'F': return is(11);
    default: return -1;
  }
}

// "1-0", "0-1", "1/2-1/2" or "*".
constexpr bool isResultToken(std::string_view token) {
  return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

// The tag-section flag: set by an "[Event" line, cleared by an empty line.
class TagSection {
 public:
  // Updates the flag for a stored line with its first token; true when the
  // line lies in a tag section.
  bool update(std::string_view line, std::string_view first) {
    if (line.empty()) inside_ = false;
    if (first == "[Event") inside_ = true;
    return inside_;
  }
  bool inside() const { return inside_; }

 private:
  bool inside_ = false;
};

}  // namespace frame
