// The texts of ratingDrop, the tool the frame's cases run through
// (tests/frame_cases_test.cc), which its own table shares.
#pragma once

#include <string>

#include "e2e.h"
#include "e2e_copy.h"

namespace e2e::frameCases {

// ratingDrop's summary: the games read and written, and the Elo tags removed.
inline std::string summary(const std::string& input, int games, int written, int removed) {
  return copySummary(input, games, "out5.pgn", written,
                     say("\nNumber of Elo tags removed is " + std::to_string(removed)));
}

// A game with both Elo tags, and the game without them.
inline const std::string kGame =
    crlf({"[Event \"a\"]", "[White \"W\"]", "[WhiteElo \"2400\"]", "[BlackElo \"2300\"]",
          "[Result \"1-0\"]", "", "1. e4 1-0", ""});
inline const std::string kGameOut =
    crlf({"[Event \"a\"]", "[White \"W\"]", "[Result \"1-0\"]", "", "1. e4 1-0", ""});

}  // namespace e2e::frameCases
