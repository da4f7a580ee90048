/*
 * Jobs pass through one queue guarded by mutex_: submit() appends and wakes one thread, and work()
 * takes from the front. finish() and wait() share that mutex but use a second condition variable,
 * so waiters for a result and idle threads are woken separately. The thread budget stands apart
 * from the queue and is computed on the first call.
 */
#include "workers.h"

#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "settings.h"

namespace frame {

namespace {

std::size_t atMost(std::size_t n, std::size_t most) { return n < most ? n : most; }

ThreadBudget makeBudget() {
  std::size_t processors = testThreads();
  if (processors == kMachineThreads) {
    const unsigned machine = std::thread::hardware_concurrency();
    // hardware_concurrency() may return 0 when the number is unknown, which counts as 1. A machine
    // with 16 processors gives 8 piece readers, 4 held readers, 4 writers and 8 parts.
    processors = atMost(machine == 0 ? 1 : machine, 8);
  }
  return ThreadBudget{processors, processors, atMost(processors, 4), atMost(processors, 4),
                      processors};
}

}  // namespace

const ThreadBudget& threadBudget() {
  static const ThreadBudget kBudget = makeBudget();
  return kBudget;
}

void boundAllocatorArenas() {
#if defined(__GLIBC__) && defined(M_ARENA_MAX)
  mallopt(M_ARENA_MAX, 1);
#endif
}

Workers::Workers(std::size_t count) {
  try {
    for (std::size_t i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
  } catch (const std::system_error&) {
    // Fewer workers, or none: the caller's thread then does the jobs.
  }
}

Workers::~Workers() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void Workers::submit(std::function<void()> job) {
  if (threads_.empty()) {
    job();
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void Workers::finish(bool& done) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    done = true;
  }
  done_.notify_all();
}

void Workers::wait(const bool& done) {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&done] { return done; });
}

void Workers::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // The job runs unlocked: it may call finish(), which takes the same mutex.
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace frame
