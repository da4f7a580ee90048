#include "output.h"

#include <cerrno>
#include <cstring>

#include "failure.h"

namespace frame {

namespace {

[[noreturn]] void writeFailed(const std::string& name, int error) {
  throw SystemFailure("cannot write " + name + ": " + std::strerror(error));
}

}  // namespace

Output::Output(std::string_view name) : name_(name), buffer_(new char[kBufferSize]) {
  if (name_.find('\0') == std::string::npos) file_ = std::fopen(name_.c_str(), "wb");
  if (file_ == nullptr) fail(Failure::FileNotFound);
  std::setvbuf(file_, nullptr, _IONBF, 0);
}

Output::~Output() {
  if (file_ == nullptr) return;
  if (io_ != nullptr) io_->wait(pending_);
  if (used_ > 0 && pending_.error == 0) std::fwrite(buffer_.get(), 1, used_, file_);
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
  if (io_ == nullptr) io_ = BackgroundIo::instance();
  if (io_ == nullptr) {
    put(buffer_.get(), used_);
    used_ = 0;
    return;
  }
  settle();
  if (spare_ == nullptr) spare_.reset(new char[kBufferSize]);
  buffer_.swap(spare_);
  io_->write(file_, spare_.get(), used_, pending_);
  used_ = 0;
}

void Output::writeLong(std::string_view text) {
  flush();
  if (text.size() + 2 <= kBufferSize) {
    writeLine(text);
    return;
  }
  put(text.data(), text.size());
  put("\r\n", 2);
}

void Output::write(std::string_view bytes) {
  if (bytes.size() > kBufferSize - used_) {
    flush();
    if (bytes.size() > kBufferSize) {
      put(bytes.data(), bytes.size());
      return;
    }
  }
  if (!bytes.empty()) std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
}

void Output::close() {
  if (file_ == nullptr) return;
  flush();
  settle();
  std::FILE* file = file_;
  file_ = nullptr;
  if (std::fclose(file) != 0) writeFailed(name_, errno);
}

void say(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fwrite("\r\n", 1, 2, stdout);
}

void flushConsole() { std::fflush(stdout); }

}  // namespace frame
