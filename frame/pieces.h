// Reading a file in pieces on several threads, for a tool whose games do
// not depend on the games before them.
//
// The file is cut at lines that begin with "[Event" and a separator (or
// end there): every such line starts a game, whatever comes before it. A
// piece holds whole games and, behind them, the next piece's first line,
// so that its last game ends exactly as it would in one pass (a full game
// buffer fails at that line). Each piece is read by a piece job of the
// tool's own on a worker thread, and the jobs are merged, in the order of
// the file, on the calling thread:
//
//   struct Piece {                      // the tool's piece job
//     explicit Piece(const Settings& settings) : tool(out, settings) {}
//     MyHandler& handler() { return tool; }
//     frame::Output out{frame::Output::InMemory{}};
//     MyHandler tool;
//   };
//   const std::int64_t games = frame::readGamesInPieces<Piece>(input, settings,
//       [&](Piece& piece) { out.writeFrom(piece.out); totals.add(piece.tool); });
//
// A job is made from the tool's settings, which every worker shares and only
// reads (or as Job() without them). The frame owns the rest: a stretch of
// the file that grows beyond the piece limit without a cut (a huge game,
// or game starts that are no cuts) is read on the calling thread, straight
// from the file, by jobs of the same type, each taking the games of about
// a block and merged in turn; so a job never knows where its games came
// from.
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
#include <type_traits>
#include <utility>
#include <vector>

#include "failure.h"
#include "gamereader.h"
#include "output.h"
#include "settings.h"
#include "workers.h"

namespace frame {

// The bytes of one piece of the input.
struct PieceBytes {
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
  std::size_t block = readSizes().pieceBlock;  // the bytes read at a time, and a piece's least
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
  bool next(PieceBytes& piece);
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
  const std::string& path() const { return path_; }
  std::size_t blockSize() const { return blockSize_; }

 private:
  // Reads more of the file behind the piece's bytes; false at its end or
  // after a failed read.
  bool readMore(PieceBytes& piece);
  // Ends the piece after its last whole line, the last piece of a read
  // that failed.
  void endAtFailure(PieceBytes& piece);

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

// Work done on the workers and settled on the calling thread in the order
// it was handed over, with a few more results in flight than workers: the
// one ordered loop of every reading in pieces.
template <class Result>
class InOrder {
 public:
  explicit InOrder(std::size_t workers) : workers_(workers), limit_(workers_.count() + 2) {}

  // Hands over `work(result)` on a result that starts as `start`, after
  // settling the oldest result with `settle(result)` when enough are in
  // flight.
  template <class Work, class Settle>
  void submit(Result start, const Work& work, Settle&& settle) {
    if (inFlight_.size() >= limit_) settleOldest(settle);
    Slot& slot = inFlight_.emplace_back();
    slot.result = std::move(start);
    workers_.submit([this, &slot, work] {
      try {
        work(slot.result);
      } catch (...) {
        slot.error = std::current_exception();
      }
      workers_.finish(slot.done);
    });
  }
  // Settles every result in flight; an error a work raised is raised once
  // the results before it are settled.
  template <class Settle>
  void settleAll(Settle&& settle) {
    while (!inFlight_.empty()) settleOldest(settle);
  }

 private:
  struct Slot {
    Result result;
    std::exception_ptr error;
    bool done = false;
  };
  template <class Settle>
  void settleOldest(Settle& settle) {
    Slot& slot = inFlight_.front();
    workers_.wait(slot.done);
    if (slot.error != nullptr) std::rethrow_exception(slot.error);
    settle(slot.result);
    inFlight_.pop_front();
  }

  std::deque<Slot> inFlight_;
  // Declared after the results: the workers are stopped before those go.
  Workers workers_;
  std::size_t limit_;
};

// What a failed read does to the game held when it is met: nothing (the
// run ends with the failure), or ends the game, as the end of the input
// would, for a tool whose final stage runs before the failure is reported.
enum class AtReadFailure { Stop, EndHeldGame };

// Reads the input through the handler as GameReader::readUntil() does; a
// failure to read it is raised, the held game ended first if so asked.
template <AtReadFailure kAtFailure, class Handler, class Enough>
bool readGamesAt(GameReader& reader, Handler& handler, const Enough& enough) {
  if constexpr (kAtFailure == AtReadFailure::Stop) {
    return reader.readUntil(handler, enough);
  } else {
    try {
      return reader.readUntil(handler, enough);
    } catch (const ReadFailure&) {
      handler.endGame(reader.lines(), reader.lines().size(), reader.games() == 0);
      throw;
    }
  }
}
template <AtReadFailure kAtFailure, class Handler>
void readAllAt(GameReader& reader, Handler& handler) {
  readGamesAt<kAtFailure>(reader, handler, [] { return false; });
}

namespace detail {

// What reading one piece gave.
template <class Job>
struct PieceResult {
  PieceBytes piece;
  std::unique_ptr<Job> job;
  std::optional<ToolFailure> failure;
  std::int64_t lines = 0;  // the piece's own, without the next one's first line
  std::int64_t games = 0;
  int readError = 0;  // its reading reached the failed read
};

// Reads one piece with its job.
template <AtReadFailure kAtFailure, class Job>
void readPiece(PieceResult<Job>& result) {
  GameReader reader(1);
  PieceBytes& piece = result.piece;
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
}

// Reads the rest of the file from an unended piece on, straight from the
// file, with jobs made by makeJob() in turn, each stopping at the first
// game start after about a block of the file; each is merged before the
// next starts. The game starts read.
template <AtReadFailure kAtFailure, class MakeJob, class Merge>
std::int64_t readStretch(PieceCutter& cutter, PieceBytes& piece, std::int64_t lineOffset,
                         const MakeJob& makeJob, Merge& merge) {
  GameReader reader;
  reader.openBytes(std::move(piece.bytes), piece.size, piece.size, piece.continued);
  reader.readOn(cutter.takeFile(), cutter.path());
  struct GiveBack {
    PieceCutter& cutter;
    GameReader& reader;
    ~GiveBack() { cutter.giveBack(reader.releaseFile()); }
  } giveBack{cutter, reader};
  // Each job counts its lines from its first, as a piece's job does.
  std::int64_t offset = lineOffset;
  for (bool more = true; more;) {
    const auto job = makeJob();
    offset += reader.countAfresh();
    const std::uint64_t from = reader.position();
    try {
      more = readGamesAt<kAtFailure>(
          reader, job->handler(), [&] { return reader.position() - from >= cutter.blockSize(); });
    } catch (ToolFailure& failure) {
      merge(*job);
      failure.lineNumber += offset;
      throw;
    } catch (const ReadFailure&) {
      merge(*job);
      throw;
    }
    merge(*job);
  }
  return reader.games();
}

// Reads the file in pieces, each with a job made by makeJob().
template <class Job, AtReadFailure kAtFailure, class MakeJob, class Merge>
std::int64_t readInPieces(PieceCutter& cutter, const MakeJob& makeJob, Merge& merge,
                          std::size_t workerCount) {
  InOrder<PieceResult<Job>> pieces(workerCount);
  std::vector<PieceBytes> spare;
  std::int64_t lineOffset = 0;
  std::int64_t games = 0;
  const auto settle = [&](PieceResult<Job>& result) {
    merge(*result.job);
    if (result.failure) {
      ToolFailure failure = std::move(*result.failure);
      failure.lineNumber += lineOffset;
      throw failure;
    }
    if (result.readError != 0) readFailed(cutter.path(), result.readError);
    lineOffset += result.lines;
    games += result.games;
    if (result.piece.bytes != nullptr) spare.push_back(std::move(result.piece));
  };
  for (;;) {
    PieceBytes piece;
    if (!spare.empty()) {
      piece = std::move(spare.back());
      spare.pop_back();
    }
    bool more = false;
    try {
      more = cutter.next(piece);
    } catch (...) {
      pieces.settleAll(settle);
      throw;
    }
    if (!more) break;
    if (piece.unended) {
      pieces.settleAll(settle);
      return games + readStretch<kAtFailure>(cutter, piece, lineOffset, makeJob, merge);
    }
    PieceResult<Job> start;
    start.piece = std::move(piece);
    pieces.submit(
        std::move(start),
        [&makeJob](PieceResult<Job>& result) {
          result.job = makeJob();
          readPiece<kAtFailure>(result);
        },
        settle);
  }
  pieces.settleAll(settle);
  return games;
}

}  // namespace detail

// The settings of a job that needs none.
struct NoSettings {};
inline constexpr NoSettings kNoSettings{};

// Reads the games of a file opened by the cutter in pieces, each with a
// job of type Job made from the tool's settings, Job(settings) (Job() for
// kNoSettings), and merged in the order of the file with merge(job); the
// number of lines that started a game. The cutter is left open.
template <class Job, AtReadFailure kAtFailure = AtReadFailure::Stop, class Settings, class Merge>
requires std::is_constructible_v<Job, const Settings&> || std::is_same_v<Settings, NoSettings>
    std::int64_t readGamesInPieces(PieceCutter& cutter, const Settings& settings, Merge&& merge,
                                   std::size_t workerCount = threadBudget().pieceReaders) {
  if constexpr (std::is_same_v<Settings, NoSettings>) {
    return detail::readInPieces<Job, kAtFailure>(
        cutter, [] { return std::make_unique<Job>(); }, merge, workerCount);
  } else {
    return detail::readInPieces<Job, kAtFailure>(
        cutter, [&settings] { return std::make_unique<Job>(settings); }, merge, workerCount);
  }
}

// The same for a job without settings.
template <class Job, AtReadFailure kAtFailure = AtReadFailure::Stop, class Merge>
requires std::is_invocable_v<Merge&, Job&> std::int64_t readGamesInPieces(
    PieceCutter& cutter, Merge&& merge, std::size_t workerCount = threadBudget().pieceReaders) {
  return readGamesInPieces<Job, kAtFailure>(cutter, kNoSettings, merge, workerCount);
}

// The job of one piece for a handler that writes to one output: the
// output, in memory, and a handler of the tool's own type made from it.
template <class Handler>
struct CopyPiece {
  Output out{Output::InMemory{}};
  Handler tool{out};
  Handler& handler() { return tool; }
};

}  // namespace frame
