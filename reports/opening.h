// The opening statistics table: the games of a PGN file grouped by the ECO
// key of their "[ECO" lines, each key with its games and White's (or one
// player's) wins, draws and losses, written as a report with the score in
// per cent.
//
// A table is filled in two passes over the same file: the key pass enters
// every key (addKey), the counting pass credits each game's result to the
// key it finds (countingKey, then credit), and write() lists the keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frame/codes.h"
#include "frame/keytable.h"
#include "frame/output.h"

namespace reports {

// The ECO length: keys are cut to it when it is 1 to 4; kNoCut
// keeps them whole.
inline constexpr std::int32_t kNoCut = 5;

// The optional ECO length argument: a decimal number from 1 to 4, cut
// toward zero. "\nNumberFormat error!" when it is no number; "\nECO length
// value must be 1 to 4" and status 1 when it lies outside.
std::int32_t ecoLength(std::string_view argument);

// One key's counts. Every credit adds to `games` and to one of the others.
struct Tally {
  std::int32_t games = 0;
  std::int32_t wins = 0;
  std::int32_t draws = 0;
  std::int32_t losses = 0;
};

// The score: the nearest tenth of 100 * (wins + draws / 2) / games, an
// exact half going up, in tenths (0 when there is no game).
std::int64_t scoreTenths(std::int64_t wins, std::int64_t draws, std::int64_t losses);
// The score as text, "whole.tenth": 58.3, 100.0, 0.0.
std::string scoreText(std::int64_t wins, std::int64_t draws, std::int64_t losses);

// The part of a row from the score on: the score right-aligned in 6, "%",
// then the wins, draws and losses right-aligned in 4 with their signs.
void appendScoreAndCounts(std::string& out, std::int64_t wins, std::int64_t draws,
                          std::int64_t losses);

// The result flags of a game, set by its "[Result" lines.
struct ResultFlags {
  bool whiteWins = false;
  bool blackWins = false;
  bool draw = false;

  bool any() const { return whiteWins || blackWins || draw; }
  void clear() { *this = ResultFlags{}; }
  // Sets the flag of a recognised result value token; false for any other.
  bool set(std::string_view token);
};

class OpeningTable {
 public:
  OpeningTable(std::size_t capacity, std::int32_t ecoLength)
      : table_(capacity), ecoLength_(ecoLength) {}

  // Key pass, an "[ECO" line: a value token of 6 to 8 characters whose
  // trimmed inner value is an ECO code gives its key, cut to the ECO
  // length, which the table holds afterwards. No value token: "No such
  // element error!"; a value the trim leaves too short for the code test:
  // "String Index Out of Bounds error!"; a new key beyond the capacity:
  // "Array Index Out of Bounds error!".
  void addKey(std::string_view line);

  // Counting pass, an "[ECO" line: the key of a 6 to 8 character value
  // token (its trimmed inner value cut to the ECO length, not tested), or
  // none. No value token: "No such element error!".
  std::optional<std::string_view> countingKey(std::string_view line) const;

  // The counts of a key held, or nullptr.
  Tally* find(std::string_view key) { return table_.find(key); }

  // Puts the keys in order, once the key pass has entered them all: the
  // rows and the totals read the sorted table.
  void sort() { table_.sort(); }

  // Credits a game to a key's counts by the result flags: `wins` for the
  // player's win (White's, or Black's when `asBlack`), `losses` for the
  // other side's, `draws` for a draw. Nothing when no flag is set.
  static void credit(Tally& tally, const ResultFlags& flags, bool asBlack = false);

  // One row per key with games, in key order: the key left-aligned in 6,
  // two blanks, the games right-aligned in 5, `gap` blanks, then the score
  // and the counts.
  void writeRows(frame::Output& out, std::size_t gap) const;

  // The sums of the columns over every key.
  struct Totals {
    std::int64_t games = 0;
    std::int64_t wins = 0;
    std::int64_t draws = 0;
    std::int64_t losses = 0;
  };
  Totals totals() const;

  std::size_t size() const { return table_.size(); }
  void clear() { table_.clear(); }

 private:
  frame::KeyTable<std::string_view, Tally> table_;
  std::int32_t ecoLength_;
};

// openingTally's counting pass over the whole file: the credit state and
// its steps for each tag line.
class CreditState {
 public:
  explicit CreditState(OpeningTable& table) : table_(table) {}

  // A tag line of the counting pass, with its first token.
  void onTag(std::string_view line, std::string_view first);

 private:
  OpeningTable& table_;
  ResultFlags flags_;
  bool ready_ = false;  // a result waits for the game's ECO key
};

}  // namespace reports
