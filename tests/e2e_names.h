// Expected texts of the tools that pick games by their players' names: an
// out file, a manifest and an exclude file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "e2e.h"
#include "e2e_copy.h"

namespace e2e {

struct ManifestSelection {
  std::string out;
  std::string manifest;
  std::string exclude;

  // The games in the input, the tool's own console line, the out file's
  // count line and the finished line that names the three files.
  std::string summary(std::string_view input, std::int64_t games, std::int64_t outCount,
                      std::string_view ownLine = {}) const {
    return gamesIn(input, games) + std::string(ownLine) + gamesIn(out, outCount) +
           finished(out + ", " + manifest + " and " + exclude);
  }

  // The three outputs with the bytes each holds.
  std::vector<File> files(std::string outBytes, std::string manifestBytes,
                          std::string excludeBytes) const {
    return {{out, std::move(outBytes)},
            {manifest, std::move(manifestBytes)},
            {exclude, std::move(excludeBytes)}};
  }
};

// A game of the two players with a result and its movetext.
inline std::string playersGame(std::string_view white, std::string_view black) {
  return crlf({"[Event \"e\"]", "[White \"" + std::string(white) + "\"]",
               "[Black \"" + std::string(black) + "\"]", "[Result \"1-0\"]", "", "1. e4 1-0", ""});
}

}  // namespace e2e
