// Running parts of one job on several threads at once.
#pragma once

#include <atomic>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace frame {

// Runs work(part) for every part in [0, parts) on up to `threads` threads,
// the calling one among them, and returns once all have run. Where no
// further thread can be started, the calling thread runs them all.
template <class Work>
void inParallel(std::size_t parts, std::size_t threads, const Work& work) {
  std::atomic<std::size_t> next{0};
  const auto run = [&] {
    for (std::size_t part = next++; part < parts; part = next++) work(part);
  };
  std::vector<std::thread> started;
  try {
    for (std::size_t t = 1; t < threads && t < parts; ++t) started.emplace_back(run);
  } catch (const std::system_error&) {
    // The threads started, and this one, run the rest.
  }
  run();
  for (std::thread& thread : started) thread.join();
}

}  // namespace frame
