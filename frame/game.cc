/*
 * Keeps a game's lines as slots that point either into the reader's pinned input or into an arena.
 * New text goes to the arena's end, and replaced bytes stay there until a clear or restart.
 * Writing joins adjoining verbatim input lines into one block.
 */
#include "game.h"

#include <cstring>

#include "failure.h"
#include "output.h"

namespace frame {

// The text may be a line of this very buffer: copy it into the new arena
// before the old one goes.
GameBuffer::Slot GameBuffer::storeGrowing(std::string_view text) {
  // With 65536 bytes, 60000 of them used, a text of 100000 doubles this to 131072, then, as only
  // 71072 are free, to 262144.
  std::size_t grown = capacity_ * 2;
  while (grown - used_ < text.size()) grown *= 2;
  std::unique_ptr<char[]> bigger(new char[grown]);
  if (used_ > 0) std::memcpy(bigger.get(), arena_.get(), used_);
  std::memcpy(bigger.get() + used_, text.data(), text.size());
  arena_ = std::move(bigger);
  capacity_ = grown;
  const Slot slot{used_, text.size(), false, false};
  used_ += text.size();
  return slot;
}

void GameBuffer::set(std::size_t i, std::string_view text) { slots_[i] = store(text); }

void GameBuffer::replaceLast(std::string_view text) {
  set(count_ - 1, text);
  // Read back from the slot, so that the report views the stored copy and not the caller's text.
  current().line = back();
}

void GameBuffer::endOfInput() {
  // Cleared first, because fail() copies the current line.
  current().line = {};
  if (count_ == kSlots) fail(Failure::ArrayIndexOutOfBounds);
}

void GameBuffer::insert(std::size_t i, std::string_view text) {
  if (count_ == kSlots) fail(Failure::ArrayIndexOutOfBounds);
  const Slot slot = store(text);
  for (std::size_t k = count_; k > i; --k) slots_[k] = slots_[k - 1];
  slots_[i] = slot;
  ++count_;
}

void GameBuffer::clear() {
  count_ = 0;
  used_ = 0;
  pin_ = LineReader::kNoPin;
}

void GameBuffer::restartWithLast() {
  if (count_ == 0) {
    clear();
    return;
  }
  Slot last = slots_[count_ - 1];
  if (last.input) {
    used_ = 0;
    pin_ = last.offset;
  } else {
    // The kept text moves to the front; its old and new ranges may overlap, hence memmove.
    if (last.length > 0 && last.offset > 0)
      std::memmove(arena_.get(), arena_.get() + last.offset, last.length);
    used_ = last.length;
    last.offset = 0;
    pin_ = LineReader::kNoPin;
  }
  slots_[0] = last;
  count_ = 1;
}

void GameBuffer::unpin() {
  for (std::size_t i = 0; i < count_; ++i) {
    Slot& slot = slots_[i];
    // The copy loses its verbatim mark, so writeTo() ends it through writeLine().
    if (slot.input) slot = store((*this)[i]);
  }
  pin_ = LineReader::kNoPin;
}

// Input lines that follow each other in the input with their CR LF are
// written as one run of bytes.
void GameBuffer::writeTo(Output& out, std::size_t n) const {
  std::size_t i = 0;
  while (i < n) {
    const Slot& slot = slots_[i];
    if (!slot.verbatim) {
      out.writeLine((*this)[i]);
      ++i;
      continue;
    }
    const std::uint64_t begin = slot.offset;
    // The 2 is the CR LF: 10 bytes at 100 end at 112, where the next slot must start to join the
    // run.
    std::uint64_t end = slot.offset + slot.length + 2;
    for (++i; i < n && slots_[i].verbatim && slots_[i].offset == end; ++i)
      end = slots_[i].offset + slots_[i].length + 2;
    out.write(std::string_view(input_->at(begin), static_cast<std::size_t>(end - begin)));
  }
}

}  // namespace frame
