// The game buffer: the lines of the game being read, in 2000 slots. The
// text of the lines lives in one arena that is reused from game to game,
// so storing a line allocates nothing once the arena has grown.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace frame {

class Output;

class GameBuffer {
 public:
  static constexpr std::size_t kSlots = 2000;

  GameBuffer() { arena_.reserve(std::size_t{1} << 16); }

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  bool full() const { return count_ == kSlots; }

  std::string_view operator[](std::size_t i) const {
    return {arena_.data() + slots_[i].offset, slots_[i].length};
  }
  std::string_view back() const { return (*this)[count_ - 1]; }

  // Stores a line in the next slot; "Array Index Out of Bounds error!"
  // when all slots are in use.
  void push(std::string_view line);
  // Takes the last line back out.
  void popBack() { --count_; }
  // Gives slot i a new text.
  void set(std::size_t i, std::string_view text);
  // Puts a line into slot i, moving the later lines up; the slot limit
  // holds as for push.
  void insert(std::size_t i, std::string_view text);
  // Takes slot i out, moving the later lines down.
  void erase(std::size_t i);
  void swap(std::size_t i, std::size_t j) { std::swap(slots_[i], slots_[j]); }
  // Keeps only the first n lines.
  void truncate(std::size_t n) { count_ = n; }
  void clear();
  // Empties the buffer but for its last line, which becomes the first: the
  // "[Event" line that starts the next game.
  void restartWithLast();

  // Writes lines [0, n) to the output, each ended by CR LF.
  void writeTo(Output& out, std::size_t n) const;
  void writeTo(Output& out) const { writeTo(out, count_); }

 private:
  struct Slot {
    std::size_t offset = 0;
    std::size_t length = 0;
  };
  Slot store(std::string_view text);

  std::array<Slot, kSlots> slots_{};
  std::size_t count_ = 0;
  std::vector<char> arena_;
};

}  // namespace frame
