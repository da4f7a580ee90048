// Background writing: threads that perform the outputs' writes in the order
// they were handed over, so that a tool works on its lines while the last
// full buffer goes to its file. (The inputs are read on the tool's own
// thread: a block read by another processor reaches the tool's slower than
// one it reads itself.)
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <mutex>

#include "workers.h"

namespace frame {

class BackgroundIo {
 public:
  // What one file has handed over and not yet seen finished: its jobs
  // are done in the order they were handed over.
  struct Pending {
    int queued = 0;
    int error = 0;  // errno of the first failed write, 0 if none
  };

  // The process's writing lanes, as many as the thread budget's writers,
  // each a thread started on first use; a file always goes to the same
  // lane, so that its writes keep their order, and a tool with hundreds of
  // outputs spreads them over the lanes. nullptr when no thread can be
  // started or the budget has none (files then write for themselves).
  static constexpr std::size_t kMostLanes = 4;
  static BackgroundIo* forWriting(std::size_t lane = 0);

  // Waits for every write handed over.
  ~BackgroundIo();
  BackgroundIo(const BackgroundIo&) = delete;
  BackgroundIo& operator=(const BackgroundIo&) = delete;

  // Queues the write of [data, data + size) to `file`; the bytes must stay
  // untouched until wait(pending) returns.
  // Nothing more is written to a file after a failed write.
  void write(std::FILE* file, const char* data, std::size_t size, Pending& pending);
  // Returns once nothing handed over with `pending` is still to be done.
  void wait(Pending& pending);

 private:
  BackgroundIo() = default;
  static std::unique_ptr<BackgroundIo> start();

  std::mutex mutex_;
  std::condition_variable done_;
  int queued_ = 0;  // the writes handed over and not yet done
  // Declared last: its thread stops before the rest goes.
  Workers lane_{1};
};

}  // namespace frame
