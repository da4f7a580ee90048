#include "reader.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>

namespace frame {

LineReader::LineReader(std::size_t blockSize)
    : buffer_(new char[blockSize == 0 ? 1 : blockSize]),
      capacity_(blockSize == 0 ? 1 : blockSize) {}

LineReader::~LineReader() {
  if (file_ != nullptr) std::fclose(file_);
  // A report raised later must not show a line from a buffer that is gone.
  const char* line = current().line.data();
  if (line != nullptr && std::less_equal<const char*>()(buffer_.get(), line) &&
      std::less<const char*>()(line, buffer_.get() + capacity_))
    current().line = {};
}

void LineReader::open(std::string_view path) {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  path_.assign(path);
  begin_ = end_ = 0;
  streamBase_ = 0;
  pin_ = kNoPin;
  eof_ = false;
  skipLf_ = false;
  lastCrLf_ = false;
  lastRawData_ = nullptr;
  lastRawSize_ = 0;
  lineNumber_ = 0;
  current().lineNumber = 0;
  current().line = {};
  // A name with a NUL byte cannot name a file; a directory opens on some
  // systems but cannot be read as a file.
  if (path_.find('\0') != std::string::npos) fail(Failure::FileNotFound);
  std::error_code ec;
  if (std::filesystem::is_directory(std::filesystem::path(path_), ec))
    fail(Failure::FileNotFound);
  file_ = std::fopen(path_.c_str(), "rb");
  if (file_ == nullptr) fail(Failure::FileNotFound);
  std::setvbuf(file_, nullptr, _IONBF, 0);
}

void LineReader::close() {
  if (file_ == nullptr) return;
  std::FILE* file = file_;
  file_ = nullptr;
  if (std::fclose(file) != 0)
    throw SystemFailure("cannot close " + path_ + ": " + std::strerror(errno));
}

// Moves the bytes still needed (the unread ones and the pinned ones) to the
// front, grows the buffer when they fill it, and reads the next block.
// False when nothing more could be read.
bool LineReader::refill() {
  if (eof_ || file_ == nullptr) return false;
  std::size_t keep = begin_;
  if (pin_ != kNoPin && pin_ >= streamBase_ && pin_ - streamBase_ < keep)
    keep = static_cast<std::size_t>(pin_ - streamBase_);
  const std::size_t kept = end_ - keep;
  if (kept == capacity_) {
    std::size_t grown = capacity_ * 2;
    std::unique_ptr<char[]> bigger(new char[grown]);
    std::memcpy(bigger.get(), buffer_.get() + keep, kept);
    buffer_ = std::move(bigger);
    capacity_ = grown;
  } else if (keep > 0 && kept > 0) {
    std::memmove(buffer_.get(), buffer_.get() + keep, kept);
  }
  streamBase_ += keep;
  begin_ -= keep;
  end_ = kept;
  const std::size_t got = std::fread(buffer_.get() + end_, 1, capacity_ - end_, file_);
  if (got == 0) {
    if (std::ferror(file_))
      throw SystemFailure("cannot read " + path_ + ": " + std::strerror(errno));
    eof_ = true;
    return false;
  }
  end_ += got;
  return true;
}

bool LineReader::nextRawSlow(std::string_view& line) {
  if (skipLf_) {
    if (begin_ == end_) refill();
    if (begin_ < end_ && buffer_[begin_] == '\n') ++begin_;
    skipLf_ = false;
  }
  std::size_t scanned = 0;  // bytes of the pending line known to hold no line end
  for (;;) {
    const char* base = buffer_.get();
    const char* at = findLineEnd(base + begin_ + scanned, base + end_);
    if (at < base + end_) {
      const std::size_t end = static_cast<std::size_t>(at - base);
      line = std::string_view(base + begin_, end - begin_);
      begin_ = end + 1;
      lastCrLf_ = false;
      if (*at == '\r') {
        if (begin_ < end_) {
          lastCrLf_ = base[begin_] == '\n';
          if (lastCrLf_) ++begin_;
        } else {
          skipLf_ = true;
        }
      }
      lastRawData_ = line.data();
      lastRawSize_ = line.size();
      return true;
    }
    scanned = end_ - begin_;
    if (!refill()) {
      if (begin_ == end_) return false;
      line = std::string_view(buffer_.get() + begin_, end_ - begin_);
      begin_ = end_;
      lastCrLf_ = false;
      lastRawData_ = line.data();
      lastRawSize_ = line.size();
      return true;
    }
  }
}

}  // namespace frame
