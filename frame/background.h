// Background file I/O: one thread that performs the outputs' writes and the
// inputs' read-ahead in the order they were handed over, so that a tool
// works on its lines while the last full buffer goes to its file and the
// next block comes from the input.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace frame {

class BackgroundIo {
 public:
  // What one file has handed over and not yet seen finished: its jobs
  // are done in the order they were handed over.
  struct Pending {
    int queued = 0;
    int error = 0;        // errno of the first failed read or write, 0 if none
    std::size_t got = 0;  // bytes of the last read
  };

  // The process's I/O threads, each started on first use: one writes the
  // outputs, one reads the inputs ahead, so that a block to be read never
  // waits behind a buffer being written. nullptr when no thread can be
  // started (files then read and write for themselves).
  static BackgroundIo* forWriting();
  static BackgroundIo* forReading();

  ~BackgroundIo();
  BackgroundIo(const BackgroundIo&) = delete;
  BackgroundIo& operator=(const BackgroundIo&) = delete;

  // Queues the write of [data, data + size) to `file`; the bytes must stay
  // untouched until wait(pending) returns.
  // Nothing more is written to a file after a failed write.
  void write(std::FILE* file, const char* data, std::size_t size, Pending& pending);
  // Queues a read of up to `size` bytes from `file` into `data`, the
  // pending record being idle; the bytes are the caller's again once
  // wait(pending) returns, with pending.got (0 at the end of the file) and
  // pending.error.
  void read(std::FILE* file, char* data, std::size_t size, Pending& pending);
  // Returns once nothing handed over with `pending` is still to be done.
  void wait(Pending& pending);

 private:
  BackgroundIo();
  static std::unique_ptr<BackgroundIo> start();
  void work();

  struct Job {
    std::FILE* file;
    char* readInto;    // a read, or
    const char* data;  // a write
    std::size_t size;
    Pending* pending;
  };
  void submit(const Job& job);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace frame
