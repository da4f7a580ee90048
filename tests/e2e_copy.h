// Expected console lines of the tools that copy their input to one output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "e2e.h"

namespace e2e {

// "\nNumber of games in " + name + " is " + count.
inline std::string gamesIn(std::string_view name, std::int64_t count) {
  return say("\nNumber of games in " + std::string(name) + " is " + std::to_string(count));
}

// "\nfinished: be sure to rename/copy " + outputs.
inline std::string finished(std::string_view outputs) {
  return say("\nfinished: be sure to rename/copy " + std::string(outputs));
}

// The games in the input, the games in the output, the tool's own console
// lines and the finished line, which names the output or, for a tool with
// more outputs than its PGN file, `outputs`.
inline std::string copySummary(std::string_view input, std::int64_t games, std::string_view out,
                               std::int64_t written, std::string_view ownLines = {},
                               std::string_view outputs = {}) {
  return gamesIn(input, games) + gamesIn(out, written) + std::string(ownLines) +
         finished(outputs.empty() ? out : outputs);
}

}  // namespace e2e
