#include "writer.h"

#include <cerrno>
#include <memory>
#include <system_error>

namespace frame {

BackgroundWriter* BackgroundWriter::instance() {
  // Built once; a system that cannot start the thread leaves it empty.
  static const std::unique_ptr<BackgroundWriter> writer = []() -> std::unique_ptr<BackgroundWriter> {
    try {
      return std::unique_ptr<BackgroundWriter>(new BackgroundWriter());
    } catch (const std::system_error&) {
      return nullptr;
    }
  }();
  return writer.get();
}

BackgroundWriter::BackgroundWriter() : thread_([this] { work(); }) {}

BackgroundWriter::~BackgroundWriter() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void BackgroundWriter::submit(std::FILE* file, const char* data, std::size_t size,
                              Pending& pending) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    pending.busy = true;
    jobs_.push_back(Job{file, data, size, &pending});
  }
  wake_.notify_one();
}

void BackgroundWriter::wait(Pending& pending) {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&pending] { return !pending.busy; });
}

void BackgroundWriter::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and every job done
    const Job job = jobs_.front();
    // After a failed write nothing more goes to that file.
    const bool skip = job.pending->error != 0;
    lock.unlock();
    int error = 0;
    if (!skip && std::fwrite(job.data, 1, job.size, job.file) != job.size)
      error = errno != 0 ? errno : EIO;
    lock.lock();
    jobs_.pop_front();
    if (error != 0 && job.pending->error == 0) job.pending->error = error;
    // The last job of an output clears its record; jobs are done in order.
    bool more = false;
    for (const Job& queued : jobs_) more = more || queued.pending == job.pending;
    if (!more) job.pending->busy = false;
    done_.notify_all();
  }
}

}  // namespace frame
