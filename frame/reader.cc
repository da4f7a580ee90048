#include "reader.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "failure.h"
#include "text.h"

namespace frame {

LineReader::LineReader(std::size_t blockSize)
    : buffer_(new char[blockSize == 0 ? 1 : blockSize]),
      capacity_(blockSize == 0 ? 1 : blockSize) {}

LineReader::~LineReader() {
  if (file_ != nullptr) std::fclose(file_);
}

void LineReader::open(std::string_view path) {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  path_.assign(path);
  begin_ = end_ = 0;
  eof_ = false;
  skipLf_ = false;
  cacheValid_ = false;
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

// Moves the unread bytes to the front, grows the buffer when a single line
// fills it, and reads the next block. False when nothing more could be read.
bool LineReader::refill() {
  if (eof_ || file_ == nullptr) return false;
  const std::size_t pending = end_ - begin_;
  if (begin_ > 0) {
    if (pending > 0) std::memmove(buffer_.get(), buffer_.get() + begin_, pending);
    begin_ = 0;
    end_ = pending;
  }
  if (end_ == capacity_) {
    std::size_t grown = capacity_ * 2;
    std::unique_ptr<char[]> bigger(new char[grown]);
    std::memcpy(bigger.get(), buffer_.get(), end_);
    buffer_ = std::move(bigger);
    capacity_ = grown;
  }
  cacheValid_ = false;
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

std::size_t LineReader::findLineEnd(std::size_t from) {
  const char* base = buffer_.get();
  const std::size_t size = end_ - from;
  if (!cacheValid_ || nextLf_ < from) {
    const void* hit = std::memchr(base + from, '\n', size);
    nextLf_ = hit != nullptr ? static_cast<std::size_t>(static_cast<const char*>(hit) - base) : end_;
  }
  if (!cacheValid_ || nextCr_ < from) {
    const void* hit = std::memchr(base + from, '\r', size);
    nextCr_ = hit != nullptr ? static_cast<std::size_t>(static_cast<const char*>(hit) - base) : end_;
  }
  cacheValid_ = true;
  return nextLf_ < nextCr_ ? nextLf_ : nextCr_;
}

bool LineReader::nextRaw(std::string_view& line) {
  if (skipLf_) {
    if (begin_ == end_) refill();
    if (begin_ < end_ && buffer_[begin_] == '\n') ++begin_;
    skipLf_ = false;
  }
  std::size_t scanned = 0;  // bytes of the pending line known to hold no line end
  for (;;) {
    const std::size_t at = findLineEnd(begin_ + scanned);
    if (at < end_) {
      const char* base = buffer_.get();
      line = std::string_view(base + begin_, at - begin_);
      begin_ = at + 1;
      if (base[at] == '\r') {
        if (begin_ < end_) {
          if (base[begin_] == '\n') ++begin_;
        } else {
          skipLf_ = true;
        }
      }
      return true;
    }
    scanned = end_ - begin_;
    if (!refill()) {
      if (begin_ == end_) return false;
      line = std::string_view(buffer_.get() + begin_, end_ - begin_);
      begin_ = end_;
      return true;
    }
  }
}

bool LineReader::next(std::string_view& line) {
  std::string_view raw;
  if (!nextRaw(raw)) return false;
  line = cutMarker(trim(raw));
  ++lineNumber_;
  current().lineNumber = lineNumber_;
  current().line = line;
  return true;
}

}  // namespace frame
