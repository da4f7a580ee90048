// The player table: one entry per distinct player value, trimmed, in
// ascending byte order, each with the count of the "[White" and "[Black"
// lines that name it and any further columns a tool keeps beside it; and
// the name count line that lists an entry.
//
//   frame::PlayerTable<> players(500000);
//   if (first == "[White" || first == "[Black") players.countLine(line);
//   players.sort();
//   players.writeList(out);  // one name count line per player, ascending
//
// A tool with columns of its own gives a row type that holds a count:
//
//   struct Rated { std::int32_t games = 0; std::int64_t totalElo = 0; };
//   frame::PlayerTable<Rated> players(150000);
//   players.countLine(line).totalElo += elo;
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "keytable.h"
#include "output.h"
#include "tags.h"
#include "text.h"

namespace frame {

// A row of the player table without further columns.
struct PlayerCount {
  std::int32_t games = 0;
};

// The trimmed player value of a "[White" or "[Black" line; "String Index
// Out of Bounds error!" for a line shorter than 10.
inline std::string_view playerName(std::string_view line) { return trim(playerValue(line)); }

// ljust(name, 28) + 3 blanks + rjust(count, 5), appended to `out`.
void appendNameCountLine(std::string& out, std::string_view name, std::int64_t count);

template <class Row = PlayerCount>
class PlayerTable {
 public:
  explicit PlayerTable(std::size_t capacity) : table_(capacity) {}

  // Counts a player value: its count grows by one, a new player starting
  // at 1. A new player beyond the capacity raises "Array Index Out of
  // Bounds error!"; one already held is still counted. The row stays valid
  // until the next new player.
  Row& count(std::string_view name) {
    Row& row = table_.insert(name).row;
    ++row.games;
    return row;
  }
  // Counts the trimmed player value of a "[White" or "[Black" line.
  Row& countLine(std::string_view line) { return count(playerName(line)); }
  // Enters a player without counting it (a new one starts at 0).
  Row& enter(std::string_view name) { return table_.insert(name).row; }

  // The row of a player, or nullptr when the table does not hold it.
  const Row* find(std::string_view name) const { return table_.find(name); }
  Row* find(std::string_view name) { return table_.find(name); }

  // Puts the players in ascending order, for the reads by position and the
  // list, once every player is in (see KeyTable::sort()).
  void sort() { table_.sort(); }

  // The players held and, in the sorted table, entry i in ascending order.
  std::size_t size() const { return table_.size(); }
  bool empty() const { return table_.empty(); }
  std::string_view name(std::size_t i) const { return table_.key(i); }
  const Row& row(std::size_t i) const { return table_.row(i); }
  Row& row(std::size_t i) { return table_.row(i); }

  // Empties the table; the capacity stays.
  void clear() { table_.clear(); }

  // One name count line per player, in ascending order, of the sorted
  // table; nothing for an empty table.
  void writeList(Output& out) const {
    std::string line;
    for (std::size_t i = 0; i < size(); ++i) {
      line.clear();
      appendNameCountLine(line, name(i), row(i).games);
      out.writeLine(line);
    }
  }

 private:
  KeyTable<std::string_view, Row> table_;
};

}  // namespace frame
