// Player names that look alike: names are compared by their first word.
#pragma once

#include <string_view>

namespace reports {

// The similarity key of a name: its first token, cut just before the first
// "," or "-" it holds. Empty for a name without tokens.
std::string_view similarityKey(std::string_view name);

// Whether two names are similar by their keys: the keys are equal, or both
// are longer than 2 characters and begin with the same three.
bool similarKeys(std::string_view a, std::string_view b);

}  // namespace reports
