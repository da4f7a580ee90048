// Reading an input ahead, on a thread of its own, for a tool that copies
// its lines as they are read, in turns with other inputs (fileWeave): the
// lines come as they are to be written (as next() reads them, each followed
// by CR LF), in segments that end after a line that the tool's test takes,
// and the last one at the end of the input.
//
//   frame::SegmentReader segments(reader, &isResultLine);
//   std::string_view bytes;
//   bool atEnd = false;  // the segment ends at the end of the input
//   while (segments.nextPart(bytes, atEnd)) out.write(bytes);
//
// A segment comes in one part or more (nextPart() returns false once the
// segment is complete). A failure to read the input is raised once the
// lines read before it have been handed out, as it would be when reading
// line by line; a failure in a part of the input that is never asked for
// is never raised.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "reader.h"
#include "workers.h"

namespace frame {

class SegmentReader {
 public:
  using EndsSegment = bool (*)(std::string_view line);

  // The bytes read ahead at a time, and the most blocks held.
  struct Sizes {
    std::size_t block = std::size_t{1} << 19;
    std::size_t blocksAhead = 3;
  };

  // Reads `reader`, opened, on a thread of its own, or, with `ahead` false
  // or where no thread can be started, as the caller asks. The reader must
  // stay open and untouched until the SegmentReader is gone.
  SegmentReader(LineReader& reader, EndsSegment endsSegment, Sizes sizes, bool ahead = true);
  SegmentReader(LineReader& reader, EndsSegment endsSegment)
      : SegmentReader(reader, endsSegment, Sizes{}) {}
  // Stops reading ahead.
  ~SegmentReader();
  SegmentReader(const SegmentReader&) = delete;
  SegmentReader& operator=(const SegmentReader&) = delete;

  // The next part of the segment being handed out, valid until the next
  // call: true while the segment goes on in a further part, false once
  // `bytes` ends it. `atEnd` then tells that it ends at the end of the
  // input (after it, every segment is empty and at the end).
  bool nextPart(std::string_view& bytes, bool& atEnd);

 private:
  // Lines as they are written, and where segments end among them.
  struct Block {
    std::string bytes;
    std::vector<std::size_t> ends;  // the ends of the segments that end in it
    // The last block: its bytes after the last end end at the input's end,
    // or at a failure to read it, raised once they are handed out.
    bool inputEnds = false;
    std::exception_ptr failure;
  };

  // Reads the next block from the reader.
  void fill(Block& block);
  // The thread's loop: blocks read while fewer than blocksAhead wait.
  void work();
  // Takes the next block to hand out, read by the thread or here.
  void advance();

  LineReader& reader_;
  EndsSegment endsSegment_;
  Sizes sizes_;

  std::mutex mutex_;
  std::condition_variable filled_;  // a block is ready, or the thread ended
  std::condition_variable taken_;   // a block was taken, or stop
  std::deque<Block> ready_;
  bool stopping_ = false;
  // Reads ahead, unless no thread can be had; declared after what its
  // thread uses, so that it stops first.
  Workers ahead_;

  Block current_;  // the block being handed out
  bool haveCurrent_ = false;
  std::size_t at_ = 0;       // the next byte of it to hand out
  std::size_t nextEnd_ = 0;  // its next segment end
  bool failNext_ = false;    // the lines before the failure are handed out
  bool spent_ = false;       // the input's end has been handed out
};

}  // namespace frame
