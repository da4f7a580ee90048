// Tests on tag values: the ECO code and the result.
#pragma once

#include <optional>
#include <string_view>

namespace frame {

// A capital A to E, then two digits, tested in that order; nothing after
// them is looked at. A text that runs out before the first character that
// fails raises "String Index Out of Bounds error!".
bool isEcoCode(std::string_view value);

// The ECO code of an "[ECO" line: its value token must be `minToken` to
// `maxToken` characters long, its inner value (trimmed when asked) must
// pass the test, and the first `take` characters are the code. No value
// token raises "No such element error!".
struct EcoRule {
  std::size_t minToken = 6;
  std::size_t maxToken = 8;
  bool trimmed = false;
  std::size_t take = 3;
};
std::optional<std::string_view> ecoValue(std::string_view line, const EcoRule& rule);

enum class Result { None, WhiteWins, BlackWins, Draw, Unfinished };

// The result of a "[Result" value token, judged by its length: 6 holding
// "1-0" or "0-1", 10 holding "1/2-1/2", and, when asked, 4 holding "*".
Result resultValue(std::string_view token, bool withUnfinished = false);

}  // namespace frame
