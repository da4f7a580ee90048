#include "linepieces.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "frame/text.h"

namespace streams {

namespace {

// The bytes of a piece: its whole lines, then the kTail bytes the line
// reader needs behind them.
struct Bytes {
  std::unique_ptr<char[]> data;
  std::size_t capacity = 0;  // without the tail
  std::size_t size = 0;

  void reserve(std::size_t n) {
    if (capacity >= n) return;
    // Growing by doubling keeps a long line without a line end linear.
    if (n < 2 * capacity) n = 2 * capacity;
    std::unique_ptr<char[]> bigger(new char[n + frame::LineReader::kTail]);
    if (size > 0) std::memcpy(bigger.get(), data.get(), size);
    data = std::move(bigger);
    capacity = n;
  }
};

// What a worker made of a piece: its output, in memory.
struct LinePiece {
  std::unique_ptr<frame::Output> out;
  Bytes bytes;
  std::int64_t before = 0;
};

// Where the piece may end: after its last LF, or after a CR that is not
// the last byte read (a CR at the end may be half of a CR LF); 0 when
// there is no such place after `from`.
std::size_t cutPlace(const char* bytes, std::size_t from, std::size_t size) {
  for (std::size_t at = size; at > from; --at) {
    if (bytes[at - 1] == '\n') return at;
    if (bytes[at - 1] == '\r' && at < size) return at;
  }
  return 0;
}

}  // namespace

std::int64_t countNonEmptyLines(const char* bytes, std::size_t size) {
  std::int64_t count = 0;
  std::size_t lineStart = 0;
  const auto countLine = [&](std::size_t end) {
    if (end == lineStart) return;
    const auto first = static_cast<unsigned char>(bytes[lineStart]);
    // A first character that the trim keeps and that begins no marker
    // settles it at once.
    if (first > 0x20 && first != 0xEF) {
      ++count;
      return;
    }
    const std::string_view line(bytes + lineStart, end - lineStart);
    if (!frame::cutMarker(frame::trim(line)).empty()) ++count;
  };
  for (std::size_t at = 0; at < size; at += 32) {
    std::uint32_t ends = frame::lineEndMask32(bytes + at);
    if (size - at < 32) ends &= (std::uint32_t{1} << (size - at)) - 1;
    while (ends != 0) {
      const std::size_t end = at + static_cast<std::size_t>(std::countr_zero(ends));
      ends &= ends - 1;
      countLine(end);
      lineStart = end + 1;
    }
  }
  countLine(size);
  return count;
}

std::int64_t readLinesInPieces(std::string_view path, frame::Output& out, const LinePieceJob& job,
                               LinePieceSizes sizes, std::size_t workerCount) {
  const std::string name(path);
  std::FILE* file = frame::openInput(name);
  const std::size_t block = sizes.block == 0 ? 1 : sizes.block;
  std::int64_t lines = 0;
  frame::InOrder<LinePiece> pieces(workerCount);
  const auto settle = [&out](LinePiece& piece) { out.writeFrom(*piece.out); };
  const auto work = [&job](LinePiece& piece) {
    piece.out = std::make_unique<frame::Output>(frame::Output::InMemory{});
    frame::LineReader reader(1);
    reader.openBytes(std::move(piece.bytes.data), piece.bytes.size, piece.bytes.size);
    job(reader, piece.before, *piece.out);
    piece.bytes.data = reader.takeBytes();
  };
  const auto submit = [&](Bytes bytes) {
    std::memset(bytes.data.get() + bytes.size, 0, frame::LineReader::kTail);
    LinePiece piece;
    piece.before = lines;
    lines += countNonEmptyLines(bytes.data.get(), bytes.size);
    piece.bytes = std::move(bytes);
    pieces.submit(std::move(piece), work, settle);
  };
  try {
    Bytes piece;
    std::size_t searched = 0;  // the piece holds no place to end at up to here
    bool eof = false;
    int readError = 0;
    while (!eof) {
      piece.reserve(piece.size + block);
      const frame::BlockRead read = frame::readBlock(file, piece.data.get() + piece.size, block);
      piece.size += read.got;
      readError = read.error;
      eof = readError != 0 || read.got < block;
      if (eof) break;
      const std::size_t cut = cutPlace(piece.data.get(), searched, piece.size);
      if (cut == 0) {
        // No whole line yet: read on. A CR at the end may end a line once
        // the next byte is known.
        searched = piece.size - 1;
        continue;
      }
      // The bytes after the cut begin the next piece.
      Bytes next;
      next.reserve(piece.size - cut + block);
      next.size = piece.size - cut;
      if (next.size > 0) std::memcpy(next.data.get(), piece.data.get() + cut, next.size);
      piece.size = cut;
      submit(std::move(piece));
      piece = std::move(next);
      searched = 0;
    }
    // After a failed read, nothing more is read: the whole lines before it
    // are written, as one pass writes them, a CR at the end ending its line.
    if (readError != 0)
      while (piece.size > 0 && piece.data[piece.size - 1] != '\n' &&
             piece.data[piece.size - 1] != '\r')
        --piece.size;
    if (piece.size > 0) submit(std::move(piece));
    pieces.settleAll(settle);
    if (readError != 0) frame::readFailed(name, readError);
  } catch (...) {
    std::fclose(file);
    throw;
  }
  frame::closeInput(file, name);
  return lines;
}

}  // namespace streams
