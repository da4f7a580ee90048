// The rating lists "rating.txt" and "rating.dat": ranked players in fixed
// columns, read once before the games into a table of up to 2000 rows in
// file order, where a player's rating text is then looked up.
//
//   ratings::RatingList list(ratings::ListFile::Txt);
//   list.load(run.arg(0));
//   if (const std::string_view* rating = list.find(name)) ...
//
// The list's lines are not trimmed: each is counted and cut of its utf-8
// marker only, and a report shows it so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/keytable.h"
#include "frame/reader.h"

namespace ratings {

enum class ListFile {
  Txt,  // "rating.txt": a 7-column rating read as a number
  Dat,  // "rating.dat": 4 columns taken as they stand
};

inline constexpr std::size_t kListRows = 2000;

// A line taken as a row: the trimmed name and the rating text.
struct ListRow {
  std::string_view name;    // a view into the line
  std::string_view rating;  // a view into the line (.dat) or into the scratch text (.txt)
};

// Takes one line as a row, or raises its report: "\nNumberFormat error!"
// for a line without tokens before any row was taken (after one,
// "String Index Out of Bounds error!", as it holds no colon) and for a rank
// that is no integer; "String Index Out of Bounds error!" without a colon
// at column 10 or later, or when the line ends inside the rating field;
// "\nNumberFormat error!" for a "rating.txt" field that is no number.
ListRow takeRow(std::string_view line, ListFile kind, bool rowsTaken, std::string& scratch);

class RatingList {
 public:
  explicit RatingList(ListFile kind) : kind_(kind) {}

  // Opens the list under `path` ("File not found!" when it cannot be),
  // reads it to its end and closes it.
  void load(std::string_view path);
  // Reads the rows of an open list to its end: for "rating.txt" up to its
  // second empty line or the end of the file, for "rating.dat" to the end.
  void read(frame::LineReader& input);

  // The rating text of the first row whose name equals `name` exactly, or
  // nullptr when there is none.
  const std::string_view* find(std::string_view name) const { return firstByName_.find(name); }

  // The rows taken.
  std::size_t size() const { return rows_; }

 private:
  // Takes the line as the next row; a row beyond the 2000th raises "Array
  // Index Out of Bounds error!".
  void take(std::string_view line);

  ListFile kind_;
  std::size_t rows_ = 0;
  // Each name with the rating of its first row; repeated names give no
  // entry of their own, but count as rows. Never larger than kListRows.
  frame::KeyTable<std::string_view, std::string_view> firstByName_{kListRows};
  std::string scratch_;
};

}  // namespace ratings
