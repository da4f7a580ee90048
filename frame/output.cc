/*
 * Bytes gather in one buffer; when it fills, the background writer gets it and writing goes on in
 * a second. One pending_ record covers what was handed over, so settle(), or a bare wait, must
 * come before the next handOver() reuses the spare buffer. Where forWriting() gives no writer,
 * put() writes at once. Outputs in memory have no file and grow their buffer, which writeFrom()
 * can move whole to a file output.
 */
#include "output.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "failure.h"

namespace frame {

namespace {

[[noreturn]] void writeFailed(const std::string& name, int error) {
  throw SystemFailure("cannot write " + name + ": " + std::strerror(error));
}

// The device and inode of every file the outputs hold open, once for each.
using FileId = std::pair<dev_t, ino_t>;
std::mutex outputFilesMutex;
std::vector<FileId> outputFiles;

bool fileIdOf(int fd, FileId& id) {
  struct stat status {};
  if (fstat(fd, &status) != 0) return false;
  id = {status.st_dev, status.st_ino};
  return true;
}

// Notes or forgets the file of an output.
bool noteOutputFile(std::FILE* file) {
  FileId id;
  if (!fileIdOf(fileno(file), id)) return false;
  const std::lock_guard<std::mutex> lock(outputFilesMutex);
  outputFiles.push_back(id);
  return true;
}

void forgetOutputFile(std::FILE* file) {
  FileId id;
  if (!fileIdOf(fileno(file), id)) return;
  const std::lock_guard<std::mutex> lock(outputFilesMutex);
  // Erases one entry only: two outputs open on the same file note its id twice, and it must stay
  // listed until both are closed.
  const auto at = std::find(outputFiles.begin(), outputFiles.end(), id);
  if (at != outputFiles.end()) outputFiles.erase(at);
}

}  // namespace

bool isOutputFile(int fd) {
  FileId id;
  if (!fileIdOf(fd, id)) return false;
  const std::lock_guard<std::mutex> lock(outputFilesMutex);
  return std::find(outputFiles.begin(), outputFiles.end(), id) != outputFiles.end();
}

Output::Output(std::string_view name) : Output(name, kBufferSize) {}

Output::Output(std::string_view name, std::size_t bufferSize, BufferBudget* budget)
    : name_(name),
      buffer_(new char[bufferSize == 0 ? 1 : bufferSize]),
      capacity_(bufferSize == 0 ? 1 : bufferSize),
      budget_(budget) {
  // fopen would stop at a NUL inside the name and create another file, "a" for "a\0b", so such a
  // name is never opened.
  if (name_.find('\0') == std::string::npos) file_ = std::fopen(name_.c_str(), "wb");
  if (file_ == nullptr) fail(Failure::FileNotFound);
  std::setvbuf(file_, nullptr, _IONBF, 0);
  noted_ = noteOutputFile(file_);
}

// The buffers of outputs in memory, kept for the next ones: a piece of a
// file mostly takes more than one buffer of a file's.
namespace {

constexpr std::size_t kMemorySize = 2 * Output::kBufferSize;
constexpr std::size_t kKeptBuffers = 32;

std::mutex keptMutex;
std::vector<std::unique_ptr<char[]>> keptBuffers;

std::unique_ptr<char[]> memoryBuffer() {
  {
    const std::lock_guard<std::mutex> lock(keptMutex);
    if (!keptBuffers.empty()) {
      std::unique_ptr<char[]> buffer = std::move(keptBuffers.back());
      keptBuffers.pop_back();
      return buffer;
    }
  }
  return std::unique_ptr<char[]>(new char[kMemorySize]);
}

void keepBuffer(std::unique_ptr<char[]> buffer, std::size_t capacity) {
  // memoryBuffer() hands out buffers without their size and its caller assumes kMemorySize, so one
  // that reserve() has grown is freed, not kept.
  if (buffer == nullptr || capacity != kMemorySize) return;
  const std::lock_guard<std::mutex> lock(keptMutex);
  if (keptBuffers.size() < kKeptBuffers) keptBuffers.push_back(std::move(buffer));
}

}  // namespace

Output::Output(InMemory) : buffer_(memoryBuffer()), capacity_(kMemorySize), inMemory_(true) {}

void Output::reserve(std::size_t more) {
  if (more <= capacity_ - used_) return;
  // The capacity is 0 once writeFrom() has taken the buffer, and doubling 0 would never end. With
  // 1.5 of 2 MiB used and 3 more needed, 4 leaves only 2.5, so the buffer grows to 8.
  std::size_t grown = capacity_ < kBufferSize ? kBufferSize : capacity_ * 2;
  while (grown - used_ < more) grown *= 2;
  std::unique_ptr<char[]> bigger(new char[grown]);
  if (used_ > 0) std::memcpy(bigger.get(), buffer_.get(), used_);
  buffer_ = std::move(bigger);
  capacity_ = grown;
}

Output::~Output() {
  if (inMemory_) keepBuffer(std::move(buffer_), capacity_);
  if (file_ == nullptr) return;
  // The writer may still be reading spare_ or taken_, which are freed after this body. If a write
  // failed, the remaining bytes are dropped, as they would follow a gap.
  if (io_ != nullptr) io_->wait(pending_);
  if (used_ > 0 && pending_.error == 0) std::fwrite(buffer_.get(), 1, used_, file_);
  if (noted_) forgetOutputFile(file_);
  std::fclose(file_);
}

void Output::settle() {
  if (io_ == nullptr) return;
  io_->wait(pending_);
  if (pending_.error != 0) writeFailed(name_, pending_.error);
}

void Output::put(const char* data, std::size_t size) {
  settle();
  if (size > 0 && std::fwrite(data, 1, size, file_) != size) writeFailed(name_, errno);
}

void Output::flush() {
  if (used_ == 0) return;
  if (io_ == nullptr) io_ = BackgroundIo::forWriting(lane_);
  if (io_ == nullptr) {
    put(buffer_.get(), used_);
    used_ = 0;
    return;
  }
  settle();
  handOver();
}

void Output::handOver() {
  // Nothing handed over still uses the spare buffer. A buffer more than
  // half full makes both buffers twice as large while the budget lasts.
  const std::size_t grown = capacity_ < kBufferSize / 2 ? 2 * capacity_ : kBufferSize;
  // With 4096 bytes of capacity and 3000 used, growing both buffers to 8192 takes 2 * 4096 = 8192
  // from the budget. Only one is allocated now: the full one becomes the spare at its old size,
  // and a later call replaces it.
  if (budget_ != nullptr && used_ > capacity_ / 2 && grown > capacity_ &&
      budget_->left >= 2 * (grown - capacity_)) {
    budget_->left -= 2 * (grown - capacity_);
    spare_ = std::move(buffer_);
    spareCapacity_ = capacity_;
    capacity_ = grown;
    buffer_.reset(new char[capacity_]);
  } else {
    if (spare_ == nullptr || spareCapacity_ < capacity_) {
      spare_.reset(new char[capacity_]);
      spareCapacity_ = capacity_;
    }
    buffer_.swap(spare_);
  }
  io_->write(file_, spare_.get(), used_, pending_);
  used_ = 0;
}

void Output::writeLong(std::string_view text) {
  if (inMemory_) {
    reserve(text.size() + 2);
    writeLine(text);
    return;
  }
  flush();
  // flush() has emptied the buffer and may have enlarged it, so the text is measured again; if it
  // fits, writeLine() copies it and cannot come back here.
  if (text.size() + 2 <= capacity_) {
    writeLine(text);
    return;
  }
  put(text.data(), text.size());
  put("\r\n", 2);
}

void Output::write(std::string_view bytes) {
  if (inMemory_) reserve(bytes.size());
  if (bytes.size() > capacity_ - used_) {
    flush();
    if (bytes.size() > capacity_) {
      put(bytes.data(), bytes.size());
      return;
    }
  }
  if (!bytes.empty()) std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
}

void Output::writeFrom(Output& memory) {
  if (io_ == nullptr) io_ = BackgroundIo::forWriting(lane_);
  if (memory.used_ <= capacity_ - used_ || io_ == nullptr || inMemory_) {
    write(memory.bytes());
  } else {
    // Everything handed over before has been written: the spare buffer
    // and the one taken last are free.
    settle();
    keepBuffer(std::move(taken_), takenCapacity_);
    // This output's own bytes were written first, so they must be handed over before the taken
    // buffer.
    if (used_ > 0) handOver();
    taken_ = std::move(memory.buffer_);
    takenCapacity_ = memory.capacity_;
    io_->write(file_, taken_.get(), memory.used_, pending_);
    // With no capacity left, the next write to `memory` goes through reserve(), which allocates a
    // new buffer.
    memory.capacity_ = 0;
  }
  memory.used_ = 0;
}

void Output::close() {
  if (file_ == nullptr) return;
  flush();
  settle();
  std::FILE* file = file_;
  // Cleared before fclose, which ends the stream even when it fails: the destructor would
  // otherwise close it again after writeFailed() throws.
  file_ = nullptr;
  if (noted_) forgetOutputFile(file);
  noted_ = false;
  if (std::fclose(file) != 0) writeFailed(name_, errno);
}

void Output::flushAhead() {
  if (file_ == nullptr || used_ == 0 || inMemory_) return;
  if (io_ == nullptr) io_ = BackgroundIo::forWriting(lane_);
  if (io_ == nullptr) return;
  io_->wait(pending_);
  // used_ stays as it is, so close() still reaches settle() through flush().
  if (pending_.error != 0) return;
  handOver();
}

// A string_view need not end in a NUL, so the text is written by its length.
void say(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fwrite("\r\n", 1, 2, stdout);
}

void flushConsole() { std::fflush(stdout); }

}  // namespace frame
