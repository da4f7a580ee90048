#include "outputs.h"

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "text.h"

namespace frame {

namespace {

// The first buffers of a set share this much: one of a few outputs is as
// large as a single output's, one of a thousand a page. An output that
// writes through the background writer holds a second buffer of the same
// size. The outputs that receive the most grow their buffers from a budget
// of the set's.
constexpr std::size_t kBufferBudget = std::size_t{4} << 20;
constexpr std::size_t kSmallestBuffer = std::size_t{4} << 10;
constexpr std::size_t kGrowthBudget = std::size_t{12} << 20;

// Files a tool keeps open besides its outputs: the console, inputs, side
// files.
constexpr std::size_t kOtherFiles = 32;

}  // namespace

void raiseOpenFileLimit(std::size_t needed) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= needed) return;
  rlim_t wanted = static_cast<rlim_t>(needed);
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < wanted) wanted = limit.rlim_max;
  if (wanted <= limit.rlim_cur) return;
  limit.rlim_cur = wanted;
  setrlimit(RLIMIT_NOFILE, &limit);
}

OutputSet::OutputSet(std::size_t expected)
    : bufferSize_(std::clamp(kBufferBudget / std::max<std::size_t>(expected, 1), kSmallestBuffer,
                             Output::kBufferSize)),
      budget_{kGrowthBudget} {
  raiseOpenFileLimit(expected + kOtherFiles);
  outputs_.reserve(expected);
}

OutputSet::OutputSet(InMemory)
    : bufferSize_(0), memory_(std::make_unique<Output>(Output::InMemory{})) {}

void OutputSet::replay(OutputSet& memory) {
  const std::string_view bytes = memory.memory_->bytes();
  const std::vector<Segment>& segments = memory.segments_;
  if (segments.size() == 1 && segments[0].size == bytes.size()) {
    // A piece whose games all went to one output (personPick's exclude
    // file, for a name that is rare) hands its buffer over whole: personPick
    // with a name that matches nothing 0.43 s against 0.49 s copying it, on
    // a 500 MB file of 620,000 games.
    outputs_[segments[0].output]->writeFrom(*memory.memory_);
  } else {
    for (const Segment& segment : segments)
      outputs_[segment.output]->write(bytes.substr(segment.begin, segment.size));
  }
  if (written_.size() < memory.written_.size()) written_.resize(memory.written_.size(), 0);
  for (std::size_t i = 0; i < memory.written_.size(); ++i) written_[i] += memory.written_[i];
  memory.segments_.clear();
  memory.written_.assign(memory.written_.size(), 0);
  memory.memory_ = std::make_unique<Output>(Output::InMemory{});
}

Output& OutputSet::create(std::string_view name) {
  outputs_.push_back(std::make_unique<Output>(name, bufferSize_, &budget_));
  // The outputs' writes are spread over the writing threads.
  outputs_.back()->setWriterLane(outputs_.size() - 1);
  return *outputs_.back();
}

void OutputSet::close(std::size_t from, std::size_t to) {
  // The last buffers go to the writing threads at once; the files are then
  // closed in order, each once its writes are done.
  for (std::size_t i = from; i < to; ++i) outputs_[i]->flushAhead();
  for (std::size_t i = from; i < to; ++i) outputs_[i]->close();
}

void OutputSet::route(std::size_t i) {
  if (i >= flags_.size()) flags_.resize(std::max(i + 1, outputs_.size()), 0);
  if (flags_[i] != 0) return;
  flags_[i] = 1;
  routes_.push_back(i);
}

void OutputSet::unroute(std::size_t i) {
  if (!routed(i)) return;
  flags_[i] = 0;
  routes_.erase(std::find(routes_.begin(), routes_.end(), i));
}

void OutputSet::clearRoutes() {
  for (std::size_t i : routes_) flags_[i] = 0;
  routes_.clear();
}

void OutputSet::writeRouted(const GameBuffer& lines, std::size_t n) {
  if (routes_.empty()) return;
  if (routes_.size() > 1) std::sort(routes_.begin(), routes_.end());
  const std::size_t last = routes_.back();
  if (written_.size() <= last) written_.resize(std::max(last + 1, outputs_.size()), 0);
  if (memory_ == nullptr) {
    for (std::size_t i : routes_) {
      lines.writeTo(*outputs_[i], n);
      ++written_[i];
    }
    return;
  }
  // In memory the game is held once, for each of its outputs.
  const std::size_t begin = memory_->bytes().size();
  lines.writeTo(*memory_, n);
  const std::size_t size = memory_->bytes().size() - begin;
  for (std::size_t i : routes_) {
    ++written_[i];
    if (routes_.size() == 1 && !segments_.empty() && segments_.back().output == i &&
        segments_.back().begin + segments_.back().size == begin) {
      segments_.back().size += size;
    } else {
      segments_.push_back(Segment{i, begin, size});
    }
  }
}

void SplitHandler::endGame(GameBuffer& lines, std::size_t n, bool preamble) {
  // An empty preamble (the input begins with its first game) is no game.
  if (n > 0 || !preamble) outputs.writeRouted(lines, n);
}

void endAfter(const std::exception_ptr& failure) {
  if (failure) std::rethrow_exception(failure);
}

void clashTestByShape(const Run& run, std::size_t i, NameShape shape,
                      const std::vector<std::string>& outputs, std::string_view message) {
  const std::string_view input = run.arg(i);
  if (shape(upperCase(input))) refuse(message);

  // A path into the current folder, to a file of that shape.
  namespace fs = std::filesystem;
  const fs::path path{std::string(input)};
  std::error_code ec;
  if (path.has_parent_path() && path.has_filename() && shape(upperCase(path.filename().string())) &&
      fs::equivalent(path.parent_path(), fs::path("."), ec))
    refuse(message);

  for (const std::string& output : outputs)
    if (namesAnOutput(input, {output})) refuse(message);
}

}  // namespace frame
