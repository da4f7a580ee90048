// Reading a file in pieces on several threads, for a tool whose games do
// not depend on the games before them.
//
// The file is cut at lines that begin with "[Event" and a separator (or
// end there): every such line starts a game, whatever comes before it. A
// piece holds whole games and, behind them, the next piece's first line,
// so that its last game ends exactly as it would in one pass (a full game
// buffer fails at that line). Each piece is read by a reader and a job of
// the tool's own on a worker thread; the jobs are then merged, in the
// order of the file, on the calling thread:
//
//   MyHandler tool(out);
//   using Job = frame::PieceJob<MyHandler>;
//   const std::int64_t games = frame::readGamesInPieces<Job>(path, tool, [&](Job& job) {
//     out.writeFrom(job.out);
//     tool.add(job.tool);
//   });
//
// A one-output tool does not call this itself: CopyFiles::openInPieces()
// wires it so.
//
// A stretch of the file that grows beyond a limit without a cut (a huge
// game, or game starts that are no cuts) would have to be held whole: the
// pieces before it are merged, and from its start the rest of the file is
// read in one pass by the tool's own handler, which then must start from
// a game start as a new one would.
//
// The handler must see a game start in every line whose first token is
// "[Event", must leave such a line's first token as it is, and must do
// nothing for an empty preamble. A failure raised in a piece is raised
// after the merge of every piece before it and of that piece itself (with
// what it had done up to the failure), with its line number in the file.
//
// A read that fails ends the reading as it does in one pass: no further
// read is made, the whole lines read before it form the last piece, and
// the failure is raised once that piece is merged, its handler standing
// where a handler of one pass would (AtReadFailure says whether the game
// it holds is then ended, as a tool with a final stage wants). The cutter
// is left open: its owner closes it, after its outputs.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "failure.h"
#include "output.h"
#include "run.h"
#include "settings.h"

namespace frame {

// The bytes of one piece of the input.
struct Piece {
  std::unique_ptr<char[]> bytes;  // capacity + LineReader::kTail bytes
  std::size_t capacity = 0;
  std::size_t size = 0;      // the piece's lines, then the next piece's first line
  std::size_t boundary = 0;  // where that line starts; size for the last piece
  bool continued = false;    // a piece comes before it
  bool unended = false;      // it reached the limit without a cut: the rest of the file follows
  int readError = 0;         // the read after its bytes failed: the last piece
};

// The run's sizes unless told otherwise (settings.h).
struct PieceSizes {
  std::size_t block = readSizes().block;       // the bytes read at a time, and a piece's least
  std::size_t limit = readSizes().pieceLimit;  // the most a piece may grow to for a cut
};

// Cuts a file into pieces of a block or more: a piece ends before the last
// game start of its bytes whose line has ended in them.
class PieceCutter {
 public:
  explicit PieceCutter(PieceSizes sizes = {})
      : blockSize_(sizes.block == 0 ? 1 : sizes.block), limit_(sizes.limit) {}
  ~PieceCutter();
  PieceCutter(const PieceCutter&) = delete;
  PieceCutter& operator=(const PieceCutter&) = delete;

  // "File not found!" when the file cannot be opened (see openInput()).
  void open(std::string_view path, Passes passes = Passes::One);
  // The next piece, read into the piece's bytes (which grow as needed);
  // false once the whole file has been handed out.
  bool next(Piece& piece);
  // Closes the file; a failure here ends the run like a read failure.
  void close();
  // The file, after an unended piece, for the rest to be read from, and
  // back once it has been read, for close().
  std::FILE* takeFile() {
    std::FILE* file = file_;
    file_ = nullptr;
    return file;
  }
  void giveBack(std::FILE* file) { file_ = file; }
  // Hands the file over, still open, to be closed later.
  void handOver(InputFile& input) { input.hold(takeFile(), path_); }
  const std::string& path() const { return path_; }

 private:
  // Reads more of the file behind the piece's bytes; false at its end or
  // after a failed read.
  bool readMore(Piece& piece);
  // Ends the piece after its last whole line, the last piece of a read
  // that failed.
  void endAtFailure(Piece& piece);

  std::size_t blockSize_;
  std::size_t limit_;
  std::FILE* file_ = nullptr;
  std::string path_;
  std::string carry_;  // the bytes read behind the last cut
  bool eof_ = false;
  int readError_ = 0;       // of the read that ended the file
  bool handedOut_ = false;  // a piece has been
};

// Where the last game start at or after `from` and before `size` lies whose
// line ends before `size`: the start, and the end of its line. {0, 0} when
// there is none (a start at 0 is never a cut).
struct Cut {
  std::size_t start = 0;
  std::size_t lineEnd = 0;
};
Cut findLastCut(const char* bytes, std::size_t size, std::size_t from);
// The cut at `at` if there is one there; its line holds no line end
// before `scanFrom`.
Cut cutAt(const char* bytes, std::size_t size, std::size_t at, std::size_t scanFrom);

// Worker threads that run jobs in the order they were handed over; with
// no thread, each job runs at once on the caller's.
class PieceWorkers {
 public:
  explicit PieceWorkers(std::size_t count);
  // Jobs not yet started are dropped; the ones running are waited for.
  ~PieceWorkers();
  PieceWorkers(const PieceWorkers&) = delete;
  PieceWorkers& operator=(const PieceWorkers&) = delete;

  std::size_t count() const { return threads_.size(); }
  // The job sets `done` through finish() when it ends.
  void submit(std::function<void()> job);
  void finish(bool& done);
  void wait(const bool& done);

  // The workers for a run: one per processor, at most eight.
  static std::size_t defaultCount();

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// The job of one piece for a handler that writes to one output: the
// output, in memory, and a handler of the tool's own type made from it.
template <class Handler>
struct PieceJob {
  Output out{Output::InMemory{}};
  Handler tool{out};
  Handler& handler() { return tool; }
};

// What reading one piece gave.
template <class Job>
struct PieceResult {
  Piece piece;
  std::unique_ptr<Job> job;
  std::optional<ToolFailure> failure;
  std::exception_ptr error;
  std::int64_t lines = 0;  // the piece's own, without the next one's first line
  std::int64_t games = 0;
  int readError = 0;  // its reading reached the failed read
  bool done = false;
};

// What a failed read does to the game held when it is met: nothing (the
// run ends with the failure), or ends the game, as the end of the input
// would, for a tool whose final stage runs before the failure is reported.
enum class AtReadFailure { Stop, EndHeldGame };

// Reads the input through the handler as GameReader::readAll() does; a
// failure to read it is raised, the held game ended first if so asked.
template <AtReadFailure kAtFailure, class Handler>
void readAllAt(GameReader& reader, Handler& handler) {
  if constexpr (kAtFailure == AtReadFailure::Stop) {
    reader.readAll(handler);
  } else {
    try {
      reader.readAll(handler);
    } catch (const ReadFailure&) {
      handler.endGame(reader.lines(), reader.lines().size(), reader.games() == 0);
      throw;
    }
  }
}

// Reads one piece with a new job, made by makeJob().
template <AtReadFailure kAtFailure, class Job, class MakeJob>
void readPiece(PieceResult<Job>& result, const MakeJob& makeJob) {
  try {
    result.job = makeJob();
    GameReader reader(1);
    Piece& piece = result.piece;
    reader.openBytes(std::move(piece.bytes), piece.size, piece.boundary, piece.continued,
                     piece.readError);
    try {
      readAllAt<kAtFailure>(reader, result.job->handler());
    } catch (const ToolFailure& failure) {
      result.failure = failure;
    } catch (const ReadFailure&) {
      // The failed read: raised, with the file's name, once this is merged.
      result.readError = piece.readError;
    }
    result.lines = reader.lineNumber() - (piece.boundary < piece.size ? 1 : 0);
    result.games = reader.games();
    piece.bytes = reader.takeBytes();
  } catch (...) {
    result.error = std::current_exception();
  }
}

// Reads the games of a file opened by the cutter in pieces with a Job
// each, made by makeJob() (a std::unique_ptr<Job>), merging the jobs in
// order, and the rest after an unended piece with `rest`; the number of
// lines that started a game. The cutter is left open. A job whose handler
// needs the tool's settings (a name to match, a table) is made from them
// by makeJob; the settings are shared by the workers and must only be read.
template <class Job, AtReadFailure kAtFailure = AtReadFailure::Stop, class Rest, class Merge,
          class MakeJob>
std::int64_t readGamesInPiecesMadeBy(PieceCutter& cutter, Rest& rest, Merge&& merge,
                                     const MakeJob& makeJob,
                                     std::size_t workerCount = PieceWorkers::defaultCount()) {
  std::deque<PieceResult<Job>> inFlight;
  std::vector<Piece> spare;
  // Declared after the results: the workers are stopped before those go.
  PieceWorkers workers(workerCount);
  // Enough pieces to keep every worker busy while the oldest is merged.
  const std::size_t limit = workers.count() + 2;
  std::int64_t lineOffset = 0;
  std::int64_t games = 0;
  const auto settleOldest = [&] {
    PieceResult<Job>& result = inFlight.front();
    workers.wait(result.done);
    if (result.job != nullptr && result.error == nullptr) merge(*result.job);
    if (result.failure) {
      ToolFailure failure = std::move(*result.failure);
      failure.lineNumber += lineOffset;
      throw failure;
    }
    if (result.error != nullptr) std::rethrow_exception(result.error);
    if (result.readError != 0) readFailed(cutter.path(), result.readError);
    lineOffset += result.lines;
    games += result.games;
    if (result.piece.bytes != nullptr) spare.push_back(std::move(result.piece));
    inFlight.pop_front();
  };
  for (;;) {
    Piece piece;
    if (!spare.empty()) {
      piece = std::move(spare.back());
      spare.pop_back();
    }
    bool more = false;
    try {
      more = cutter.next(piece);
    } catch (...) {
      // What was read before a read failure is still written.
      while (!inFlight.empty()) settleOldest();
      throw;
    }
    if (!more) break;
    if (piece.unended) {
      while (!inFlight.empty()) settleOldest();
      GameReader reader;
      reader.openBytes(std::move(piece.bytes), piece.size, piece.size, piece.continued);
      reader.readOn(cutter.takeFile(), cutter.path());
      try {
        readAllAt<kAtFailure>(reader, rest);
      } catch (ToolFailure& failure) {
        cutter.giveBack(reader.releaseFile());
        failure.lineNumber += lineOffset;
        throw;
      } catch (...) {
        cutter.giveBack(reader.releaseFile());
        throw;
      }
      cutter.giveBack(reader.releaseFile());
      return games + reader.games();
    }
    PieceResult<Job>& result = inFlight.emplace_back();
    result.piece = std::move(piece);
    workers.submit([&result, &workers, &makeJob] {
      readPiece<kAtFailure>(result, makeJob);
      workers.finish(result.done);
    });
    if (inFlight.size() >= limit) settleOldest();
  }
  while (!inFlight.empty()) settleOldest();
  return games;
}

// The same with jobs made as Job().
template <class Job, AtReadFailure kAtFailure = AtReadFailure::Stop, class Rest, class Merge>
std::int64_t readGamesInPieces(PieceCutter& cutter, Rest& rest, Merge&& merge,
                               std::size_t workerCount = PieceWorkers::defaultCount()) {
  return readGamesInPiecesMadeBy<Job, kAtFailure>(
      cutter, rest, std::forward<Merge>(merge), [] { return std::make_unique<Job>(); },
      workerCount);
}

// The same for a file of the given path, cut into pieces of the given
// sizes; the file is closed at its end.
template <class Job, class Rest, class Merge>
std::int64_t readGamesInPieces(std::string_view path, Rest& rest, Merge&& merge,
                               PieceSizes sizes = {},
                               std::size_t workerCount = PieceWorkers::defaultCount()) {
  PieceCutter cutter(sizes);
  cutter.open(path);
  const std::int64_t games =
      readGamesInPieces<Job>(cutter, rest, std::forward<Merge>(merge), workerCount);
  cutter.close();
  return games;
}

}  // namespace frame
