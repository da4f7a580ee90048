/*
 * Runs file writes on a few shared threads and lets callers wait for them. forWriting() picks a
 * lane; write() counts a job in both the file's Pending and the lane's total, then queues it; the
 * job counts both down when done, which releases wait() and the destructor. Each lane's mutex
 * guards its counts and errors, while fwrite runs outside it.
 */
#include "background.h"

#include <array>
#include <cerrno>
#include <memory>

namespace frame {

std::unique_ptr<BackgroundIo> BackgroundIo::start() {
  std::unique_ptr<BackgroundIo> io(new BackgroundIo());
  // A system that cannot start the thread leaves the lane empty.
  if (io->lane_.count() == 0) return nullptr;
  return io;
}

BackgroundIo* BackgroundIo::forWriting(std::size_t lane) {
  const std::size_t lanes =
      threadBudget().writers < kMostLanes ? threadBudget().writers : kMostLanes;
  if (lanes == 0) return nullptr;
  static std::mutex mutex;
  static std::array<std::unique_ptr<BackgroundIo>, kMostLanes> started;
  static std::array<bool, kMostLanes> tried{};
  const auto at = [&](std::size_t i) {
    // A failed start is remembered too, so each lane is tried only once.
    if (!tried[i]) {
      started[i] = start();
      tried[i] = true;
    }
    return started[i].get();
  };
  const std::lock_guard<std::mutex> lock(mutex);
  // A lane whose thread could not be started gives its files to lane 0.
  BackgroundIo* io = at(lane % lanes);
  return io != nullptr ? io : at(0);
}

BackgroundIo::~BackgroundIo() {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [this] { return queued_ == 0; });
}

void BackgroundIo::write(std::FILE* file, const char* data, std::size_t size, Pending& pending) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Counted before the job is submitted, so that a wait() straight after write() cannot miss it.
    ++pending.queued;
    ++queued_;
  }
  lane_.submit([this, file, data, size, &pending] {
    bool failed = false;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      failed = pending.error != 0;
    }
    int error = 0;
    if (!failed && std::fwrite(data, 1, size, file) != size) error = errno != 0 ? errno : EIO;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (error != 0 && pending.error == 0) pending.error = error;
      // The job's last touch of pending, made under the lock: once wait() sees 0, the caller may
      // let pending go.
      --pending.queued;
      --queued_;
    }
    done_.notify_all();
  });
}

void BackgroundIo::wait(Pending& pending) {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&pending] { return pending.queued == 0; });
}

}  // namespace frame
