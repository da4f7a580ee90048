#include "background.h"

#include <cerrno>
#include <memory>
#include <system_error>

namespace frame {

std::unique_ptr<BackgroundIo> BackgroundIo::start() {
  // A system that cannot start the thread leaves it empty.
  try {
    return std::unique_ptr<BackgroundIo>(new BackgroundIo());
  } catch (const std::system_error&) {
    return nullptr;
  }
}

BackgroundIo* BackgroundIo::forWriting() {
  static const std::unique_ptr<BackgroundIo> io = start();
  return io.get();
}

BackgroundIo* BackgroundIo::forReading() {
  static const std::unique_ptr<BackgroundIo> io = start();
  return io.get();
}

BackgroundIo::BackgroundIo() : thread_([this] { work(); }) {}

BackgroundIo::~BackgroundIo() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void BackgroundIo::submit(const Job& job) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    ++job.pending->queued;
    jobs_.push_back(job);
  }
  wake_.notify_one();
}

void BackgroundIo::write(std::FILE* file, const char* data, std::size_t size, Pending& pending) {
  submit(Job{file, nullptr, data, size, &pending});
}

void BackgroundIo::read(std::FILE* file, char* data, std::size_t size, Pending& pending) {
  submit(Job{file, data, nullptr, size, &pending});
}

void BackgroundIo::wait(Pending& pending) {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&pending] { return pending.queued == 0; });
}

void BackgroundIo::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and every job done
    const Job job = jobs_.front();
    const bool failed = job.pending->error != 0;
    lock.unlock();
    int error = 0;
    std::size_t got = 0;
    if (job.readInto != nullptr) {
      got = std::fread(job.readInto, 1, job.size, job.file);
      if (got < job.size && std::ferror(job.file)) error = errno != 0 ? errno : EIO;
    } else if (!failed && std::fwrite(job.data, 1, job.size, job.file) != job.size) {
      error = errno != 0 ? errno : EIO;
    }
    lock.lock();
    jobs_.pop_front();
    if (error != 0 && job.pending->error == 0) job.pending->error = error;
    job.pending->got = got;
    --job.pending->queued;
    done_.notify_all();
  }
}

}  // namespace frame
