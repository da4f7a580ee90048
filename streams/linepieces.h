// Reading a file of independent lines in pieces on several threads, for a
// tool that makes each non-empty line into output of its own, numbered by
// its place among the non-empty lines of the file.
//
// The file is cut after line ends into pieces of whole lines. For each
// piece the calling thread counts its non-empty lines (trimmed and cut of
// a utf-8 marker, as the line reader reads them), so that a worker knows
// how many came before its first; the worker reads the piece's lines with
// a line reader of its own and writes what they make to an output in
// memory; the outputs are written to the tool's output in the order of
// the file:
//
//   const std::int64_t lines = streams::readLinesInPieces(
//       path, out, [](frame::LineReader& lines, std::int64_t before, frame::Output& out) {
//         ...
//       });
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "frame/output.h"
#include "frame/pieces.h"
#include "frame/reader.h"

namespace streams {

// What a worker does with a piece: reads its lines from `lines`, the
// non-empty lines before the piece being `before`, and writes to `out`.
using LinePieceJob =
    std::function<void(frame::LineReader& lines, std::int64_t before, frame::Output& out)>;

// The run's sizes unless told otherwise (frame/settings.h).
struct LinePieceSizes {
  // the bytes read at a time, and a piece's least
  std::size_t block = frame::readSizes().pieceBlock;
};

// Reads the file in pieces with `job` on the workers and writes their
// outputs to `out` in order; the number of non-empty lines. "File not
// found!" when the file cannot be opened; a failure in a job is raised
// once the pieces before it have been written.
std::int64_t readLinesInPieces(std::string_view path, frame::Output& out, const LinePieceJob& job,
                               LinePieceSizes sizes = {},
                               std::size_t workerCount = frame::threadBudget().pieceReaders);

// The non-empty lines of bytes whose last line has ended: each line
// trimmed and cut of a utf-8 marker, as the line reader reads it. The
// bytes must be readable for frame::LineReader::kTail bytes past `size`.
std::int64_t countNonEmptyLines(const char* bytes, std::size_t size);

}  // namespace streams
