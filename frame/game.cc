#include "game.h"

#include <cstring>
#include <functional>

#include "failure.h"
#include "output.h"

namespace frame {

GameBuffer::Slot GameBuffer::store(std::string_view text) {
  const std::size_t offset = arena_.size();
  if (text.empty()) return Slot{offset, 0};
  // The text may be a line of this very buffer; growing the arena would
  // move it, so find it by its position first.
  const char* data = text.data();
  const bool inside = !arena_.empty() &&
                      !std::less<const char*>()(data, arena_.data()) &&
                      std::less<const char*>()(data, arena_.data() + arena_.size());
  if (inside) {
    const std::size_t from = static_cast<std::size_t>(data - arena_.data());
    arena_.resize(offset + text.size());
    std::memmove(arena_.data() + offset, arena_.data() + from, text.size());
  } else {
    arena_.insert(arena_.end(), data, data + text.size());
  }
  return Slot{offset, text.size()};
}

void GameBuffer::push(std::string_view line) {
  if (count_ == kSlots) fail(Failure::ArrayIndexOutOfBounds);
  slots_[count_] = store(line);
  ++count_;
}

void GameBuffer::set(std::size_t i, std::string_view text) { slots_[i] = store(text); }

void GameBuffer::insert(std::size_t i, std::string_view text) {
  if (count_ == kSlots) fail(Failure::ArrayIndexOutOfBounds);
  const Slot slot = store(text);
  for (std::size_t k = count_; k > i; --k) slots_[k] = slots_[k - 1];
  slots_[i] = slot;
  ++count_;
}

void GameBuffer::erase(std::size_t i) {
  for (std::size_t k = i + 1; k < count_; ++k) slots_[k - 1] = slots_[k];
  --count_;
}

void GameBuffer::clear() {
  count_ = 0;
  arena_.clear();
}

void GameBuffer::restartWithLast() {
  if (count_ == 0) {
    arena_.clear();
    return;
  }
  const Slot last = slots_[count_ - 1];
  if (last.length > 0 && last.offset > 0)
    std::memmove(arena_.data(), arena_.data() + last.offset, last.length);
  arena_.resize(last.length);
  slots_[0] = Slot{0, last.length};
  count_ = 1;
}

void GameBuffer::writeTo(Output& out, std::size_t n) const {
  for (std::size_t i = 0; i < n; ++i) out.writeLine((*this)[i]);
}

}  // namespace frame
