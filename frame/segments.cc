/*
 * Turns lines from a LineReader into blocks of bytes with marked segment ends, then hands them out
 * piece by piece. fill() builds a block, either in work() on the thread or in advance() on the
 * caller's side. The two sides share only ready_ and stopping_ under mutex_; current_ and the
 * positions in it belong to the caller.
 */
#include "segments.h"

#include <system_error>
#include <utility>

namespace frame {

SegmentReader::SegmentReader(LineReader& reader, EndsSegment endsSegment, Sizes sizes, bool ahead)
    : reader_(reader),
      endsSegment_(endsSegment),
      sizes_(sizes),
      ahead_(ahead && threadBudget().processors > 0 ? 1 : 0) {
  // With a block size of 0, fill() would read no line and never reach the input's end; with
  // blocksAhead 0, work() would wait until stopped.
  if (sizes_.block == 0) sizes_.block = 1;
  if (sizes_.blocksAhead == 0) sizes_.blocksAhead = 1;
  // Without a thread, read as the caller asks.
  if (ahead_.count() > 0) ahead_.submit([this] { work(); });
}

SegmentReader::~SegmentReader() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  taken_.notify_all();
}

void SegmentReader::fill(Block& block) {
  block.bytes.reserve(sizes_.block + 256);
  try {
    std::string_view line;
    while (block.bytes.size() < sizes_.block) {
      if (!reader_.next(line)) {
        block.inputEnds = true;
        return;
      }
      block.bytes.append(line);
      block.bytes.append("\r\n", 2);
      if (endsSegment_(line)) block.ends.push_back(block.bytes.size());
    }
  } catch (...) {
    // Lines appended before the failure stay in the block, so nextPart() can hand them out first.
    block.failure = std::current_exception();
    block.inputEnds = true;
  }
}

void SegmentReader::work() {
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      taken_.wait(lock, [this] { return stopping_ || ready_.size() < sizes_.blocksAhead; });
      if (stopping_) return;
    }
    // Filled without the lock, so the caller can take waiting blocks during a slow read.
    Block block;
    fill(block);
    const bool last = block.inputEnds;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      ready_.push_back(std::move(block));
    }
    filled_.notify_one();
    if (last) return;
  }
}

void SegmentReader::advance() {
  if (ahead_.count() > 0) {
    std::unique_lock<std::mutex> lock(mutex_);
    filled_.wait(lock, [this] { return !ready_.empty(); });
    current_ = std::move(ready_.front());
    ready_.pop_front();
    lock.unlock();
    taken_.notify_one();
  } else {
    current_ = Block{};
    fill(current_);
  }
  haveCurrent_ = true;
  at_ = 0;
  nextEnd_ = 0;
}

bool SegmentReader::nextPart(std::string_view& bytes, bool& atEnd) {
  bytes = {};
  atEnd = false;
  if (failNext_) std::rethrow_exception(current_.failure);
  if (spent_) {
    atEnd = true;
    return false;
  }
  if (!haveCurrent_) advance();
  const std::string_view held(current_.bytes);
  // For lines "a*" and "b" in one block, with "a*" ending a segment, ends is {4}: the first call
  // gives bytes 0 to 4, the second "b" and its CR LF with atEnd set.
  if (nextEnd_ < current_.ends.size()) {
    const std::size_t end = current_.ends[nextEnd_++];
    bytes = held.substr(at_, end - at_);
    at_ = end;
    return false;
  }
  // Empty when the block stops exactly at a segment's end.
  bytes = held.substr(at_);
  at_ = held.size();
  if (!current_.inputEnds) {
    // The segment goes on in the next block.
    haveCurrent_ = false;
    return true;
  }
  if (current_.failure != nullptr) {
    if (!bytes.empty()) {
      failNext_ = true;
      return true;
    }
    std::rethrow_exception(current_.failure);
  }
  spent_ = true;
  atEnd = true;
  return false;
}

}  // namespace frame
