#include "reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>
#include <utility>

#include "output.h"
#include "run.h"

namespace frame {

namespace {

// Whether `at` points into [begin, begin + size].
bool lies(const char* at, const char* begin, std::size_t size) {
  return at != nullptr && begin != nullptr && std::less_equal<const char*>()(begin, at) &&
         std::less_equal<const char*>()(at, begin + size);
}

}  // namespace

// A buffer holds, after its capacity, one chunk more, zeroed behind the
// data, so that line ends can be looked for past the end of the data.
LineReader::LineReader(std::size_t blockSize)
    : blockSize_(blockSize == 0 ? 1 : blockSize),
      buffer_(new char[blockSize_ + kChunk]()),
      capacity_(blockSize_) {}

LineReader::~LineReader() {
  if (file_ != nullptr) std::fclose(file_);
  // A report raised later must not show a line from a buffer that is gone.
  const char* line = current().line.data();
  if (lies(line, buffer_.get(), capacity_) || lies(line, shownLine_.data(), shownLine_.size()))
    current().line = {};
}

// Closes the file read last and starts the line counter of the next input
// at 0, its data at `begin` and ending at `end`.
void LineReader::restart(std::size_t begin, std::size_t end) {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  streamBase_ = 0;
  begin_ = begin;
  end_ = end;
  pin_ = kNoPin;
  skipLf_ = false;
  lastCrLf_ = false;
  lastRawData_ = nullptr;
  lastRawSize_ = 0;
  boundaryLine_ = nullptr;
  readError_ = 0;
  lineNumber_ = 0;
  current().lineNumber = 0;
  current().line = {};
}

void LineReader::open(std::string_view path, Passes passes) {
  // A reader that has read bytes in memory gets a buffer of its own again.
  if (buffer_ == nullptr || capacity_ < blockSize_) {
    buffer_.reset(new char[blockSize_ + kChunk]());
    capacity_ = blockSize_;
  }
  restart(0, 0);
  std::memset(buffer_.get() + end_, 0, kChunk);
  readOn(openInput(std::string(path), passes), path);
}

void LineReader::openBytes(std::unique_ptr<char[]> bytes, std::size_t size, std::size_t boundary,
                           int readError) {
  restart(0, size);
  path_.clear();
  buffer_ = std::move(bytes);
  capacity_ = size;
  eof_ = true;
  readError_ = readError;
  if (boundary < size) boundaryLine_ = buffer_.get() + boundary;
}

void LineReader::readOn(std::FILE* file, std::string_view path) {
  file_ = file;
  path_.assign(path);
  eof_ = false;
}

std::unique_ptr<char[]> LineReader::takeBytes() {
  // The reports' line must not stay in bytes handed back.
  if (lies(current().line.data(), buffer_.get(), capacity_)) current().line = {};
  capacity_ = 0;
  begin_ = end_ = 0;
  boundaryLine_ = nullptr;
  lastRawData_ = nullptr;
  return std::move(buffer_);
}

void LineReader::close() {
  if (file_ == nullptr) return;
  std::FILE* file = file_;
  file_ = nullptr;
  closeInput(file, path_);
}

std::FILE* openInput(const std::string& path, Passes passes) {
  // A name with a NUL byte cannot name a file; a directory opens on some
  // systems but cannot be read as a file.
  if (path.find('\0') != std::string::npos) fail(Failure::FileNotFound);
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (std::filesystem::is_directory(status)) fail(Failure::FileNotFound);
  // A pipe would give its bytes to the first pass alone, and a FIFO would
  // wait at the second open.
  if (passes == Passes::Several && std::filesystem::exists(status) &&
      !std::filesystem::is_regular_file(status)) {
    notice(path + ": must be a regular file: it is read more than once");
    fail(Failure::FileNotFound);
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) fail(Failure::FileNotFound);
  // A path that no name test sees through (/dev/fd/3, /proc/self/fd/3) may
  // have turned out to be an output the run has just created.
  if (isOutputFile(fileno(file))) {
    std::fclose(file);
    refuse(clashReport());
  }
  std::setvbuf(file, nullptr, _IONBF, 0);
  inputOpened(file);
  return file;
}

void closeInput(std::FILE* file, const std::string& path) {
  int error = std::fclose(file) != 0 ? errno : 0;
  if (closeFaultDue()) error = EIO;
  if (error != 0) throw SystemFailure("cannot close " + path + ": " + std::strerror(error));
}

void readFailed(const std::string& path, int error) {
  throw ReadFailure("cannot read " + path + ": " + std::strerror(error));
}

// Where the bytes still needed (the unread ones and the pinned ones) begin.
std::size_t LineReader::keptFrom() const {
  std::size_t keep = begin_;
  if (pin_ != kNoPin && pin_ >= streamBase_ && pin_ - streamBase_ < keep)
    keep = static_cast<std::size_t>(pin_ - streamBase_);
  return keep;
}

// Moves the bytes still needed to the front, with room behind them for
// `more` bytes: the buffer grows when they do not fit.
void LineReader::compact(std::size_t keep, std::size_t more) {
  const std::size_t kept = end_ - keep;
  if (more > capacity_ - kept) {
    std::size_t grown = capacity_ * 2;
    while (grown - kept < more) grown *= 2;
    std::unique_ptr<char[]> bigger(new char[grown + kChunk]);
    std::memcpy(bigger.get(), buffer_.get() + keep, kept);
    keepShownLine(buffer_.get() + keep, kept, bigger.get());
    buffer_ = std::move(bigger);
    capacity_ = grown;
  } else if (keep > 0) {
    keepShownLine(buffer_.get() + keep, kept, buffer_.get());
    if (kept > 0) std::memmove(buffer_.get(), buffer_.get() + keep, kept);
  }
  streamBase_ += keep;
  begin_ -= keep;
  end_ = kept;
}

// Brings in the next block; false when nothing more could be read. A read
// that fails ends the reading: the lines it completed are handed out, and
// the failure is raised when the bytes after them are needed, with no
// further read.
bool LineReader::refill() {
  if (readError_ != 0) readFailed(path_, readError_);
  if (eof_ || file_ == nullptr) return false;
  const std::size_t keep = keptFrom();
  const std::size_t kept = end_ - keep;
  // The next block goes straight behind the kept bytes, into a buffer that
  // grows when they fill it.
  compact(keep, kept == capacity_ ? capacity_ : 1);
  const BlockRead read =
      readBlock(file_, buffer_.get() + end_, std::min(blockSize_, capacity_ - end_));
  std::memset(buffer_.get() + end_ + read.got, 0, kChunk);
  if (read.error != 0) {
    readError_ = read.error;
    eof_ = true;
    if (read.got == 0) readFailed(path_, readError_);
  } else if (read.got == 0) {
    eof_ = true;
    return false;
  }
  end_ += read.got;
  return true;
}

// The current line of the reports may lie in the buffer about to be read
// into: a line among the kept bytes is shown where they go, another one
// from a copy.
void LineReader::keepShownLine(const char* kept, std::size_t size, const char* movedTo) {
  std::string_view& shown = current().line;
  const char* const at = shown.data();
  if (!lies(at, buffer_.get(), capacity_)) return;
  if (lies(at, kept, size) && lies(at + shown.size(), kept, size)) {
    shown = std::string_view(movedTo + (at - kept), shown.size());
  } else {
    shownLine_.assign(shown);
    shown = shownLine_;
  }
}

bool LineReader::nextRawSlow(std::string_view& line) {
  if (skipLf_) {
    if (begin_ == end_) refill();
    if (begin_ < end_ && buffer_[begin_] == '\n') ++begin_;
    skipLf_ = false;
  }
  std::size_t scanned = 0;  // bytes of the pending line known to hold no line end
  for (;;) {
    const char* const base = buffer_.get();
    const char* const at = findLineEnd(base + begin_ + scanned);
    if (at < base + end_) {
      const auto lineEnd = static_cast<std::size_t>(at - base);
      // A CR that ends the data leaves its LF, if any, for the next line.
      const bool crLf = *at == '\r' && lineEnd + 1 < end_ && base[lineEnd + 1] == '\n';
      skipLf_ = *at == '\r' && lineEnd + 1 == end_;
      handOut(line, lineEnd, crLf);
      return true;
    }
    scanned = end_ - begin_;
    if (!refill()) {
      if (begin_ == end_) return false;
      handOut(line, end_, false);
      return true;
    }
  }
}

}  // namespace frame
