/*
 * Packs texts into blocks that are never moved, so that views stay valid as more are added, and
 * gives long texts an allocation of their own.
 */
#include "keytable.h"

#include <cstring>
#include <stdexcept>

namespace frame {

void readBeforeSort() { throw std::logic_error("a key table read in order before sort()"); }

std::string_view TextStore::keep(std::string_view text) {
  if (text.empty()) return {};
  char* at = nullptr;
  // A text over 262144 bytes stands alone, so moving on to the next block wastes less than a
  // quarter of one.
  if (text.size() > kBlockSize / 4) {
    large_.emplace_back(new char[text.size()]);
    at = large_.back().get();
  } else {
    if (current_ == blocks_.size() || text.size() > kBlockSize - used_) {
      if (current_ < blocks_.size()) ++current_;
      if (current_ == blocks_.size()) blocks_.emplace_back(new char[kBlockSize]);
      used_ = 0;
    }
    at = blocks_[current_].get() + used_;
    used_ += text.size();
  }
  std::memcpy(at, text.data(), text.size());
  return {at, text.size()};
}

void TextStore::clear() {
  current_ = 0;
  used_ = 0;
  large_.clear();
}

}  // namespace frame
