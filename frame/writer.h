// The background writer: one thread that performs the outputs' file writes
// in the order they were handed over, so that the tool reads and works on
// the next lines while the last full buffer goes to the file.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

namespace frame {

class BackgroundWriter {
 public:
  // What one output has handed over and not yet seen finished.
  struct Pending {
    bool busy = false;
    int error = 0;  // errno of the first failed write, 0 if none
  };

  // The process's writer, started on first use; nullptr when no thread can
  // be started (the outputs then write for themselves).
  static BackgroundWriter* instance();

  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Queues the write of [data, data + size) to `file`; the bytes must stay
  // untouched until wait(pending) returns. The pending record must be idle.
  void submit(std::FILE* file, const char* data, std::size_t size, Pending& pending);
  // Returns once nothing handed over with `pending` is still to be written.
  void wait(Pending& pending);

 private:
  BackgroundWriter();
  void work();

  struct Job {
    std::FILE* file;
    const char* data;
    std::size_t size;
    Pending* pending;
  };
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace frame
