/*
 * Reads an open file block by block and cuts it into runs of whole games. next() grows a piece
 * through readMore() until the bytes hold a game start whose line has ended, the file ends, a read
 * fails or the limit is reached. Bytes from the cut on wait in carry_ and begin the following
 * piece, so the line at the cut stands in both.
 */
#include "pieces.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "reader.h"
#include "text.h"

namespace frame {

namespace {

constexpr std::string_view kGameStart = "[Event";

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// Where the last line that starts in (begin, end] starts, or `otherwise`.
std::size_t lastLineStart(const char* bytes, std::size_t begin, std::size_t end,
                          std::size_t otherwise) {
  for (std::size_t at = end; at > begin; --at)
    if (isLineEnd(bytes[at - 1])) return at;
  return otherwise;
}

}  // namespace

Cut cutAt(const char* bytes, std::size_t size, std::size_t at, std::size_t scanFrom) {
  const std::string_view text(bytes, size);
  // A line that begins with "[Event" and a separator: trimmed, its first
  // token is "[Event".
  if (at == 0 || !isLineEnd(text[at - 1]) || size - at <= kGameStart.size() ||
      text.compare(at, kGameStart.size(), kGameStart) != 0 ||
      !isSeparator(static_cast<unsigned char>(text[at + kGameStart.size()])))
    return Cut{};
  // The line is known to hold no end before scanFrom, so one spanning many blocks is not searched
  // again from its start.
  std::size_t end = std::max(at + kGameStart.size(), scanFrom);
  while (end < size && !isLineEnd(text[end])) ++end;
  return end < size ? Cut{at, end} : Cut{};
}

Cut findLastCut(const char* bytes, std::size_t size, std::size_t from) {
  const std::string_view text(bytes, size);
  std::size_t at = size;
  while (at > from) {
    at = text.rfind('[', at - 1);
    if (at == std::string_view::npos || at < from) break;
    const Cut cut = cutAt(bytes, size, at, 0);
    if (cut.start != 0) return cut;
  }
  return Cut{};
}

PieceCutter::~PieceCutter() {
  if (file_ != nullptr) std::fclose(file_);
}

void PieceCutter::open(std::string_view path, Passes passes) {
  path_.assign(path);
  file_ = openInput(path_, passes);
  carry_.clear();
  eof_ = false;
  readError_ = 0;
  handedOut_ = false;
}

bool PieceCutter::readMore(PieceBytes& piece) {
  if (eof_) return false;
  if (piece.capacity - piece.size < blockSize_) {
    // blockSize_ is at least 1, so the doubling ends: with blocks of 4 and 6 of 8 bytes used, the
    // capacity becomes 16.
    std::size_t grown = piece.capacity == 0 ? blockSize_ : piece.capacity * 2;
    while (grown - piece.size < blockSize_) grown *= 2;
    std::unique_ptr<char[]> bigger(new char[grown + LineReader::kTail]);
    if (piece.size > 0) std::memcpy(bigger.get(), piece.bytes.get(), piece.size);
    piece.bytes = std::move(bigger);
    piece.capacity = grown;
  }
  const BlockRead read = readBlock(file_, piece.bytes.get() + piece.size, blockSize_);
  piece.size += read.got;
  if (read.error != 0) {
    readError_ = read.error;
    eof_ = true;
    return false;
  }
  // A short read marks the end of the file, but its bytes still count; the next call returns false
  // without reading.
  if (read.got < blockSize_) eof_ = true;
  return read.got > 0;
}

void PieceCutter::endAtFailure(PieceBytes& piece) {
  // A CR at the end ends its line, as it does for a line reader that can
  // read no further.
  piece.size = lastLineStart(piece.bytes.get(), 0, piece.size, 0);
  piece.boundary = piece.size;
  piece.readError = readError_;
}

bool PieceCutter::next(PieceBytes& piece) {
  // An empty file still gives one empty piece, as handedOut_ is false at first.
  if (eof_ && carry_.empty() && handedOut_) return false;
  piece.continued = handedOut_;
  piece.unended = false;
  piece.readError = 0;
  if (piece.capacity < carry_.size()) {
    piece.bytes.reset(new char[carry_.size() + LineReader::kTail]);
    piece.capacity = carry_.size();
  }
  if (!carry_.empty()) std::memcpy(piece.bytes.get(), carry_.data(), carry_.size());
  piece.size = carry_.size();
  carry_.clear();
  // The cut is the last game start whose line has ended: before the
  // start of the last line looked at (`from`), no game start is one.
  std::size_t from = lastLineStart(piece.bytes.get(), 1, piece.size, 1);
  for (;;) {
    const std::size_t before = piece.size;
    const bool read = readMore(piece);
    if (readError_ != 0) {
      endAtFailure(piece);
      break;
    }
    const char* const bytes = piece.bytes.get();
    Cut cut = findLastCut(bytes, piece.size, std::max(from, before));
    // The search above starts at `before`, so it misses a line that began in earlier bytes and
    // ended only in this block.
    if (cut.start == 0 && from < before) cut = cutAt(bytes, piece.size, from, before);
    if (cut.start != 0) {
      // With a cut at 18 whose line ends at 29, the piece keeps bytes 0 to 28 and carry_ takes all
      // from 18. The copy must come before the zeros below, which overwrite bytes from 29 on.
      carry_.assign(bytes + cut.start, piece.size - cut.start);
      piece.size = cut.lineEnd;
      piece.boundary = cut.start;
      break;
    }
    if (!read || piece.size >= limit_) {
      piece.boundary = piece.size;
      piece.unended = read;
      break;
    }
    from = lastLineStart(bytes, before, piece.size, from);
  }
  std::memset(piece.bytes.get() + piece.size, 0, LineReader::kTail);
  handedOut_ = true;
  return true;
}

void PieceCutter::close() {
  if (file_ == nullptr) return;
  std::FILE* file = file_;
  // Cleared before the call, so that if closeInput() throws, the destructor does not close the
  // file a second time.
  file_ = nullptr;
  closeInput(file, path_);
}

}  // namespace frame
