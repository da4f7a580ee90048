// Pair files: side files in which two consecutive lines make one record,
// the first line its key (a prior name, a player name), the second its
// value. Every line is read as the frame reads an input line: trimmed,
// counted, its utf-8 marker cut. Blank lines are lines of a record like any
// other, and a last line left without its second line is dropped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "reader.h"

namespace frame {

class PairReader {
 public:
  // Opens the file, starting its line counter at 0; "File not found!" when
  // it cannot be.
  void open(std::string_view path) { input_.open(path); }

  // The next record; false at the end of the file. The views stay valid
  // until the next call. The error reports of a pair-file stage give the
  // number of the line last read and show no line.
  bool next(std::string_view& first, std::string_view& second);

  void close() { input_.close(); }

 private:
  LineReader input_;
  std::string first_;
};

}  // namespace frame
