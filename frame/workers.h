// The threads of a run. Every count of threads a tool uses comes from one
// budget, derived once from the processors the machine has, and every
// thread runs its jobs from one kind of queue, Workers: the readers of
// pieces, the writers of the outputs, the reader ahead of fileWeave's
// inputs and the parts of one job done at once (inParallel).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace frame {

struct ThreadBudget {
  // The processors taken into account: the machine's, at most eight (the
  // tests may set another number, PGNTOOLS_TEST_THREADS; 0 gives no thread
  // beside the tool's own).
  std::size_t processors;
  // Readers of pieces whose games go to one or two outputs: one per
  // processor.
  std::size_t pieceReaders;
  // Readers of pieces whose games a tool holds in memory twice over, in
  // many outputs (the split tools and duelBoxes' count): at most
  // four, more would cost memory and gain little over the writing of the
  // outputs, which the tool's own thread does alone.
  std::size_t heldPieceReaders;
  // Writing lanes of the outputs: at most four.
  std::size_t writers;
  // Parts of one job done at once (a large key table's sort, duelBoxes'
  // manifest): one per processor.
  std::size_t parts;
};
const ThreadBudget& threadBudget();

// Caps the allocator's arenas for the run's threads: with one arena for all
// of them, a cap on the address space (ulimit -v) gives the same result in
// every run, whichever thread allocates first (with an arena a thread, some
// runs failed under a cap that others passed).
void boundAllocatorArenas();

// Threads that run jobs in the order they were handed over; with no thread
// (none asked for, or none could be started), each job runs at once on the
// caller's.
class Workers {
 public:
  explicit Workers(std::size_t count);
  // Jobs not yet started are dropped; the ones running are waited for.
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  std::size_t count() const { return threads_.size(); }
  void submit(std::function<void()> job);
  // A job tells that it has ended with finish(done); wait(done) returns
  // once it has.
  void finish(bool& done);
  void wait(const bool& done);

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// Runs work(part) for every part in [0, parts) on up to `threads` threads,
// the calling one among them, and returns once all have run.
template <class Work>
void inParallel(std::size_t parts, std::size_t threads, const Work& work) {
  std::atomic<std::size_t> next{0};
  const auto run = [&] {
    for (std::size_t part = next++; part < parts; part = next++) work(part);
  };
  const std::size_t helpers = threads < parts ? threads : parts;
  Workers workers(helpers > 0 ? helpers - 1 : 0);
  for (std::size_t t = 0; t < workers.count(); ++t) workers.submit(run);
  // The parts that no helper has taken are run here; the helpers still at
  // work are waited for when they go.
  run();
}

}  // namespace frame
