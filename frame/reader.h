// Reads a file line by line in large blocks. A line ends at LF, at CR or at
// CR LF, also when the CR ends one block and the LF starts the next; the
// line end is not part of the line.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "failure.h"
#include "kernels.h"
#include "settings.h"
#include "text.h"

namespace frame {

// Bit i set where byte i of the 32 at `at` is a CR or an LF.
using kernels::active::lineEndMask32;

// The first token of a line that lies in memory readable up to
// `readableEnd` (the line may end before it): sixteen bytes at a time, which
// may look past the line's end but never past `readableEnd`.
using kernels::active::firstTokenWithin;

// How often a tool reads a file. A file read more than once must be a
// regular file: a pipe, a FIFO or a device gives its bytes only once.
enum class Passes { One, Several };

// Opens a file for reading, unbuffered: a missing or unreadable file, a
// directory or a name with a NUL byte raise "File not found!"; so does a
// file read in several passes that is not a regular file, with a notice on
// standard error that says why.
std::FILE* openInput(const std::string& path, Passes passes = Passes::One);
// Closes such a file; a failure ends the run like a read failure.
void closeInput(std::FILE* file, const std::string& path);
// Ends the run after a failed read of the input `path`.
[[noreturn]] void readFailed(const std::string& path, int error);

class LineReader {
 public:
  static constexpr std::uint64_t kNoPin = UINT64_MAX;

  // Reads blocks of the run's size (settings.h) unless told otherwise.
  LineReader() : LineReader(readSizes().block) {}
  explicit LineReader(std::size_t blockSize);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Opens a file for reading and starts its line counter at 0. A file that
  // is missing, unreadable or a directory raises "File not found!", and so
  // does one read in several passes that is not a regular file.
  void open(std::string_view path, Passes passes = Passes::One);

  // Reads the lines of bytes already in memory instead: [0, size) of a
  // buffer with kTail zeroed bytes behind them, which the reader owns until
  // takeBytes() gives it back. The line that starts at `boundary` (if it is
  // below size) is the last one read, and atBoundary() tells when it is.
  // Bytes that a failed read ended (`readError`, not 0) end as the file
  // did: the failure is raised where the next bytes would be needed.
  static constexpr std::size_t kTail = 64;
  void openBytes(std::unique_ptr<char[]> bytes, std::size_t size, std::size_t boundary,
                 int readError = 0);
  std::unique_ptr<char[]> takeBytes();
  // Reads on from a file opened with openInput() once the bytes in memory
  // have been read, as if they had been its first bytes.
  void readOn(std::FILE* file, std::string_view path);
  // Gives up the file read on, unclosed, for its owner to close.
  std::FILE* releaseFile() {
    std::FILE* file = file_;
    file_ = nullptr;
    return file;
  }
  // Whether the last line handed out is the one at the boundary.
  bool atBoundary() const { return lastRawData_ == boundaryLine_; }

  // The next line as it stands in the file; false at the end of the input.
  // The view stays valid until the next call, or longer while pinned.
  bool nextRaw(std::string_view& line) {
    if (!skipLf_) {
      const char* const base = buffer_.get();
      const char* const end = base + end_;
      const char* const at = findLineEnd(base + begin_);
      // A CR that ends the data may be half of a CR LF: the slow path reads on.
      if (at < end && (*at == '\n' || at + 1 < end)) {
        handOut(line, static_cast<std::size_t>(at - base), *at == '\r' && at[1] == '\n');
        return true;
      }
    }
    return nextRawSlow(line);
  }

  // The next line as every tool reads it: trimmed, counted, its utf-8
  // marker cut (and not trimmed again). It becomes the current line of the
  // error reports.
  bool next(std::string_view& line) {
    if (!nextTrimmed(line)) return false;
    line = count(line);
    return true;
  }

  // next() in two halves, for a tool that edits each line between the trim
  // and the count: the next line trimmed...
  bool nextTrimmed(std::string_view& line) {
    std::string_view raw;
    if (!nextRaw(raw)) return false;
    line = trim(raw);
    return true;
  }
  // ...and that line, or the text it was edited into, counted, cut of its
  // utf-8 marker and made the current line.
  std::string_view count(std::string_view line) {
    line = cutMarker(line);
    ++lineNumber_;
    current().lineNumber = lineNumber_;
    current().line = line;
    return line;
  }

  // Closes the input; a failure here ends the run like a read failure.
  void close();

  std::int64_t lineNumber() const { return lineNumber_; }
  // Counts the lines from 0 again: the lines counted before.
  std::int64_t countAfresh() {
    const std::int64_t before = lineNumber_;
    lineNumber_ = 0;
    current().lineNumber = 0;
    return before;
  }
  // Gives the last raw line handed out back, uncounted, to be read again
  // by the next call; it must be the last line counted, and nothing may
  // have been read since.
  void unreadLast() {
    begin_ = static_cast<std::size_t>(lastRawData_ - buffer_.get());
    skipLf_ = false;
    --lineNumber_;
    current().lineNumber = lineNumber_;
  }
  const std::string& path() const { return path_; }

  // Positions in the stream of bytes read: lines handed out can be found
  // again by position while they are pinned, so that a game's lines need
  // not be copied.
  std::uint64_t positionOf(const char* at) const {
    return streamBase_ + static_cast<std::uint64_t>(at - buffer_.get());
  }
  const char* at(std::uint64_t position) const { return buffer_.get() + (position - streamBase_); }
  // Whether a text lies in the bytes read, and where they end.
  bool holds(const char* text) const {
    return std::less_equal<const char*>()(buffer_.get(), text) &&
           std::less_equal<const char*>()(text, buffer_.get() + end_);
  }
  const char* dataEnd() const { return buffer_.get() + end_; }
  // The position of the first byte not yet handed out in a line.
  std::uint64_t position() const { return streamBase_ + begin_; }
  // Keeps every byte from `position` on in the buffer (kNoPin: none).
  void pin(std::uint64_t position) { pin_ = position; }
  // The bytes read from `position` on.
  std::uint64_t bytesSince(std::uint64_t position) const { return streamBase_ + end_ - position; }
  // Whether a line is the last raw line handed out, unchanged, and was
  // ended by CR LF: then the line and its line end stand in the buffer
  // exactly as they are to be written.
  bool isVerbatim(std::string_view line) const {
    return lastCrLf_ && line.data() == lastRawData_ && line.size() == lastRawSize_;
  }

 private:
  // The line ends at the edge of the bytes read, and CR LF split by a block.
  bool nextRawSlow(std::string_view& line);
  // The first CR or LF from `at` on, or the end of the data: 32 bytes at a
  // time, which may look past the end of the data, where the zeroed chunk
  // behind it holds no CR or LF.
  const char* findLineEnd(const char* at) const {
    const char* const end = buffer_.get() + end_;
    for (; at < end; at += 32) {
      const std::uint32_t hits = lineEndMask32(at);
      if (hits != 0) return at + std::countr_zero(hits);
    }
    return end;
  }
  // Hands out the line from begin_ to `lineEnd`, whose line end is CR LF or
  // a single byte (or, at the end of the data, none), and moves on past it.
  void handOut(std::string_view& line, std::size_t lineEnd, bool crLf) {
    const char* const from = buffer_.get() + begin_;
    line = std::string_view(from, lineEnd - begin_);
    begin_ = lineEnd + (lineEnd < end_ ? 1 : 0) + (crLf ? 1 : 0);
    lastCrLf_ = crLf;
    lastRawData_ = from;
    lastRawSize_ = line.size();
  }
  void restart(std::size_t begin, std::size_t end);
  bool refill();
  std::size_t keptFrom() const;
  void compact(std::size_t keep, std::size_t more);
  void keepShownLine(const char* kept, std::size_t size, const char* movedTo);

  std::FILE* file_ = nullptr;
  std::string path_;
  std::size_t blockSize_;  // the bytes asked for at each read
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_;
  std::string shownLine_;         // a copy of the report's line, when its buffer is reused
  std::size_t begin_ = 0;         // first unread byte
  std::size_t end_ = 0;           // end of the bytes read
  std::uint64_t streamBase_ = 0;  // stream position of buffer_[0]
  std::uint64_t pin_ = kNoPin;
  bool eof_ = false;
  int readError_ = 0;      // of the read that ended the data: raised when more is needed
  bool skipLf_ = false;    // the last line ended with a CR at the end of the data
  bool lastCrLf_ = false;  // the last raw line ended with CR LF
  const char* lastRawData_ = nullptr;  // the last raw line handed out
  std::size_t lastRawSize_ = 0;
  const char* boundaryLine_ = nullptr;  // of bytes in memory
  std::int64_t lineNumber_ = 0;

  static constexpr std::size_t kChunk = kTail;  // zeroed bytes behind the data
};

}  // namespace frame
