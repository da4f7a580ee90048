#include "background.h"

#include <array>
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

BackgroundIo* BackgroundIo::forWriting(std::size_t lane) {
  static std::mutex mutex;
  static std::array<std::unique_ptr<BackgroundIo>, kWriteLanes> lanes;
  static std::array<bool, kWriteLanes> started{};
  const std::size_t i = lane % kWriteLanes;
  const std::lock_guard<std::mutex> lock(mutex);
  if (!started[i]) {
    lanes[i] = start();
    started[i] = true;
  }
  // A lane whose thread could not be started gives its files to lane 0.
  if (lanes[i] == nullptr && i != 0) {
    if (!started[0]) {
      lanes[0] = start();
      started[0] = true;
    }
    return lanes[0].get();
  }
  return lanes[i].get();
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
  submit(Job{file, data, size, &pending});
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
    if (!failed && std::fwrite(job.data, 1, job.size, job.file) != job.size)
      error = errno != 0 ? errno : EIO;
    lock.lock();
    jobs_.pop_front();
    if (error != 0 && job.pending->error == 0) job.pending->error = error;
    --job.pending->queued;
    done_.notify_all();
  }
}

}  // namespace frame
