// The game buffer: the lines of the game being read, in 2000 slots. A line
// read from the input stays where the reader holds it (the reader keeps the
// game's bytes pinned); a line a tool gives a new text lives in an arena that
// is reused from game to game. Storing a line allocates nothing once the
// buffers have grown. A view of a line stays valid until the next line is
// read or stored.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "failure.h"
#include "reader.h"

namespace frame {

class Output;

class GameBuffer {
 public:
  static constexpr std::size_t kSlots = 2000;

  GameBuffer() : arena_(new char[kInitialArena]), capacity_(kInitialArena) {}

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  bool full() const { return count_ == kSlots; }

  std::string_view operator[](std::size_t i) const {
    const Slot& slot = slots_[i];
    return {slot.input ? input_->at(slot.offset) : arena_.get() + slot.offset, slot.length};
  }
  std::string_view back() const { return (*this)[count_ - 1]; }

  // Stores a line in the next slot; "Array Index Out of Bounds error!"
  // when all slots are in use.
  void push(std::string_view line) {
    if (count_ == kSlots) fail(Failure::ArrayIndexOutOfBounds);
    slots_[count_] = store(line);
    ++count_;
  }
  // Stores a line that the attached reader has just handed out, in place.
  void pushInput(std::string_view line) {
    if (count_ == kSlots) fail(Failure::ArrayIndexOutOfBounds);
    const std::uint64_t position = input_->positionOf(line.data());
    if (pin_ == LineReader::kNoPin) {
      pin_ = position;
    } else if (input_->bytesSince(pin_) > kPinLimit) {
      // The lines held (and those dropped since) span too much of the input:
      // copy the held ones so that the reader may let the rest go.
      unpin();
      pin_ = position;
    }
    slots_[count_] = Slot{position, line.size(), true, input_->isVerbatim(line)};
    ++count_;
  }
  // The reader whose lines pushInput() stores.
  void attach(const LineReader* input) { input_ = input; }
  // The first input position the buffer may still show.
  std::uint64_t pin() const { return pin_; }
  // Takes the last line back out.
  void popBack() { --count_; }
  // Gives slot i a new text; the line an error report shows stays as it was.
  void set(std::size_t i, std::string_view text);
  // Gives the last stored line a new text, which becomes the line an error
  // report shows.
  void replaceLast(std::string_view text);
  // Puts a line into slot i, moving the later lines up; the slot limit
  // holds as for push.
  void insert(std::size_t i, std::string_view text);
  // For a tool that counts the end of the input as one more line: from here
  // on there is no current line (a report shows an empty one), and a full
  // buffer fails as push() does. Nothing is stored.
  void endOfInput();
  void swap(std::size_t i, std::size_t j) { std::swap(slots_[i], slots_[j]); }
  void clear();
  // Empties the buffer but for its last line, which becomes the first: the
  // "[Event" line that starts the next game.
  void restartWithLast();

  // Writes lines [0, n) to the output, each ended by CR LF.
  void writeTo(Output& out, std::size_t n) const;
  void writeTo(Output& out) const { writeTo(out, count_); }

 private:
  static constexpr std::size_t kInitialArena = std::size_t{1} << 16;
  struct Slot {
    std::uint64_t offset = 0;  // in the arena, or the input position
    std::size_t length = 0;
    bool input = false;
    bool verbatim = false;  // an input line followed by CR LF in the input
  };
  // How much input a game may keep pinned before its lines are copied.
  static constexpr std::uint64_t kPinLimit = std::uint64_t{8} << 20;
  void unpin();
  // Copies a text to the end of the arena. The text never overlaps the
  // free space, so a plain copy is safe while the arena does not grow.
  Slot store(std::string_view text) {
    const Slot slot{used_, text.size(), false, false};
    if (text.size() > capacity_ - used_) return storeGrowing(text);
    if (!text.empty()) std::memcpy(arena_.get() + used_, text.data(), text.size());
    used_ += text.size();
    return slot;
  }
  Slot storeGrowing(std::string_view text);

  std::array<Slot, kSlots> slots_{};
  std::size_t count_ = 0;
  std::unique_ptr<char[]> arena_;
  std::size_t used_ = 0;
  std::size_t capacity_;
  const LineReader* input_ = nullptr;
  std::uint64_t pin_ = LineReader::kNoPin;
};

}  // namespace frame
