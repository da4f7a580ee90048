// Reads a file line by line in large blocks. A line ends at LF, at CR or at
// CR LF, also when the CR ends one block and the LF starts the next; the
// line end is not part of the line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace frame {

class LineReader {
 public:
  static constexpr std::size_t kBlockSize = std::size_t{1} << 20;

  explicit LineReader(std::size_t blockSize = kBlockSize);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Opens a file for reading and starts its line counter at 0. A file that
  // is missing, unreadable or a directory raises "File not found!".
  void open(std::string_view path);
  bool isOpen() const { return file_ != nullptr; }

  // The next line as it stands in the file; false at the end of the input.
  // The view stays valid until the next call.
  bool nextRaw(std::string_view& line);

  // The next line as every tool reads it: trimmed, counted, its utf-8
  // marker cut (and not trimmed again). It becomes the current line of the
  // error reports.
  bool next(std::string_view& line);

  // Closes the input; a failure here ends the run like a read failure.
  void close();

  std::int64_t lineNumber() const { return lineNumber_; }
  const std::string& path() const { return path_; }

 private:
  bool refill();
  std::size_t findLineEnd(std::size_t from);

  std::FILE* file_ = nullptr;
  std::string path_;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_;
  std::size_t begin_ = 0;  // first unread byte
  std::size_t end_ = 0;    // end of the bytes read
  bool eof_ = false;
  bool skipLf_ = false;    // the last line ended with a CR at the end of the data
  // Where the next CR and LF were found (end_ when there is none), valid
  // for searches from any position up to them, until the next refill.
  bool cacheValid_ = false;
  std::size_t nextCr_ = 0;
  std::size_t nextLf_ = 0;
  std::int64_t lineNumber_ = 0;
};

}  // namespace frame
