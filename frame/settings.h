// What the tests may set in the environment of a run, and nothing else
// does: the sizes the frame reads its inputs by, and a failure of the
// system made on purpose. Neither changes what a tool writes, only which
// of the frame's paths a small file takes, and where a run meets a failure
// that a disk or a pipe would give it.
//
//   PGNTOOLS_TEST_SIZES=small   every line reader reads a few dozen bytes at
//                               a time, and a file read on several threads
//                               is cut into pieces of one KB or more, which
//                               may grow to a few KB for a cut (pieces.h)
//   PGNTOOLS_TEST_FAULT=read:N  the read of an input (a pipe too) that would
//                               reach its byte N (counted from 0) gets the
//                               bytes before it and fails (EIO); later reads
//                               are not touched
//   PGNTOOLS_TEST_FAULT=close:N the Nth close of an input in the run fails
//                               (EIO), after the file is closed
//   PGNTOOLS_TEST_THREADS=N     the thread budget (workers.h) counts N
//                               processors, whatever the machine has
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace frame {

struct ReadSizes {
  std::size_t block;         // the bytes a line reader asks for at a read
  std::size_t pieceBlock;    // the bytes read at a time for pieces, and a piece's least
  std::size_t pieceLimit;    // the most a piece may grow to for a cut
  std::size_t segmentBlock;  // the bytes read ahead at a time by a segment reader
  std::size_t countBlock;    // the first block of a count of game starts
};

// The sizes of this run: the ordinary ones unless the tests ask for small.
const ReadSizes& readSizes();

// The processors the tests ask the thread budget to count, or
// kMachineThreads for the machine's own.
inline constexpr std::size_t kMachineThreads = ~std::size_t{0};
std::size_t testThreads();

// What one read of an input gave: the bytes, and the error of a read that
// failed (0 when none did).
struct BlockRead {
  std::size_t got;
  int error;
};

// Reads up to `size` bytes of an input opened with openInput(); a failed
// read leaves no error flag on the stream.
BlockRead readBlock(std::FILE* file, char* into, std::size_t size);

// An input has been opened: its bytes are counted from 0 for a read fault.
void inputOpened(std::FILE* file);
// Whether this close of an input is to fail (see PGNTOOLS_TEST_FAULT).
bool closeFaultDue();

// Sets the fault as PGNTOOLS_TEST_FAULT would, for the unit tests; an
// empty text sets none.
void setTestFault(std::string_view text);

}  // namespace frame
