// The frame of the tools that split one PGN file into many: a set of
// outputs created one by one, whenever the tool's stages call for them, and
// kept open together (a thousand and more); the routes of the game being
// read to any number of them; and the reading that lets a tool's final
// stage run after a failure to read its input.
//
//   frame::OutputSet outputs(4);
//   for (std::string_view name : {"resW.pgn", "resD.pgn", "resB.pgn", "resN.pgn"})
//     outputs.create(name);
//   frame::PieceCutter input;
//   Tool tool(outputs);               // a frame::SplitHandler
//   std::exception_ptr failure;
//   frame::splitGames<frame::SplitPiece<Tool>>(run.arg(0), input, outputs, tool, settings, ...);
//   outputs.close();
//   input.close();
//   ... outputs.written(i) games went to output i ...
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "failure.h"
#include "game.h"
#include "gamereader.h"
#include "output.h"
#include "pieces.h"
#include "run.h"
#include "tags.h"

namespace frame {

// Raises the process's limit of open files to `needed`, or to its hard
// limit where that is lower: then the first output that cannot be created
// ends the run with "File not found!".
void raiseOpenFileLimit(std::size_t needed);

class OutputSet {
 public:
  // For up to `expected` outputs (more may be created): their buffers share
  // a fixed budget of memory, and the open-file limit is raised for them
  // and the inputs.
  explicit OutputSet(std::size_t expected);
  // A set that keeps what is written in memory, for one piece of the input
  // read on a thread of its own (see pieces.h): its routes name the outputs
  // of the set that replay() writes it to. It creates no output.
  struct InMemory {};
  explicit OutputSet(InMemory);
  OutputSet(const OutputSet&) = delete;
  OutputSet& operator=(const OutputSet&) = delete;

  // Writes what a set in memory holds to these outputs, in the order it was
  // written, and adds its counts; the set in memory is left empty.
  void replay(OutputSet& memory);

  // Creates the next output, empty (an existing file is overwritten);
  // "File not found!" when it cannot be. Its index is the number of
  // outputs created before it.
  Output& create(std::string_view name);

  std::size_t size() const { return outputs_.size(); }
  Output& operator[](std::size_t i) { return *outputs_[i]; }

  // Closes outputs [from, to) in index order.
  void close(std::size_t from, std::size_t to);
  void close() { close(0, outputs_.size()); }

  // The routes of the game being read: the outputs it is to be written to.
  void route(std::size_t i);
  void unroute(std::size_t i);
  // Routes the game to output i alone.
  void routeOnly(std::size_t i) {
    clearRoutes();
    route(i);
  }
  void clearRoutes();
  bool routed(std::size_t i) const { return i < flags_.size() && flags_[i] != 0; }

  // Writes lines [0, n) to every output the game is routed to, in index
  // order, each counting one game more.
  void writeRouted(const GameBuffer& lines, std::size_t n);
  // The games written to output i.
  std::int64_t written(std::size_t i) const { return i < written_.size() ? written_[i] : 0; }

 private:
  // A stretch of the bytes in memory and the output they go to.
  struct Segment {
    std::size_t output;
    std::size_t begin;
    std::size_t size;
  };

  std::size_t bufferSize_;
  Output::BufferBudget budget_;
  std::vector<std::unique_ptr<Output>> outputs_;
  std::unique_ptr<Output> memory_;  // a set in memory: what its games wrote
  std::vector<Segment> segments_;
  std::vector<char> flags_;          // per output: the game is routed to it
  std::vector<std::size_t> routes_;  // the outputs flagged, in any order
  std::vector<std::int64_t> written_;
};

// A split tool's handler: every game, the preamble too, is written when it
// ends to the outputs it is routed to. Every game starts routed to the
// output `fallback` alone, at its "[Event" line (the first game of a piece
// too, whose start may have been read before the piece's handler was
// made). The preamble starts routed nowhere, so only the tool's own routes
// send it anywhere.
class SplitHandler : public GameHandler {
 public:
  SplitHandler(OutputSet& set, std::size_t fallback) : outputs(set), fallback_(fallback) {}

  void endGame(GameBuffer& lines, std::size_t n, bool preamble) override;
  void onLine(GameBuffer& lines, std::string_view line, std::string_view first) final {
    if (!isTagKey(first)) return;
    if (first == "[Event") {
      ++games_;
      outputs.routeOnly(fallback_);
    }
    onTag(lines, line, first);
  }

  // The tool's own work on a stored tag line, after the game start.
  virtual void onTag(GameBuffer& lines, std::string_view line, std::string_view first) = 0;

  // The "[Event" lines read, those of the parts added.
  std::int64_t games() const { return games_; }
  void addGames(const SplitHandler& part) { games_ += part.games_; }

 protected:
  OutputSet& outputs;

 private:
  std::size_t fallback_;
  std::int64_t games_ = 0;
};

// The tool on one piece of the input, read on a thread of its own: its
// handler, made from a set in memory alone and the tool's settings, and
// that set.
template <class Tool>
struct SplitPiece {
  template <class... Settings>
  explicit SplitPiece(const Settings&... settings) : tool(outputs, settings...) {}
  Tool& handler() { return tool; }
  OutputSet outputs{OutputSet::InMemory{}};
  Tool tool;
};

// The games of a file split in pieces on several threads (see pieces.h):
// each piece is read by a Piece of the tool's own (a SplitPiece, or a type
// of the same members) made from `settings` (kNoSettings for none), whose
// games are replayed into `outputs` in the order of the file, and
// `merge(piece)` adds the piece's own counts to `totals` (the tool's
// handler on `outputs`, which reads nothing itself). The input is opened
// first, then `opened()` runs (the outputs created after the input is
// opened). A failure to read the input ends the reading as the end of the
// input would, the game held being ended too (unless kAtFailure says
// Stop, for a tool without a final stage), and is handed back in
// `failure`, so that the tool's final stage runs before endAfter() reports
// it. The input, opened in `input`, is left open for the final stage to close
// after the outputs.
// The pieces are read by the budget's readers of pieces held twice over
// (a piece's bytes, and what its games wrote).
template <class Piece, AtReadFailure kAtFailure = AtReadFailure::EndHeldGame, class Tool,
          class Settings, class Opened, class Merge>
void splitGames(std::string_view path, PieceCutter& input, OutputSet& outputs, Tool& totals,
                const Settings& settings, Opened&& opened, Merge&& merge,
                std::exception_ptr& failure, Passes passes = Passes::One) {
  input.open(path, passes);
  opened();
  try {
    readGamesInPieces<Piece, kAtFailure>(
        input, settings,
        [&](Piece& piece) {
          outputs.replay(piece.outputs);
          totals.addGames(piece.handler());
          merge(piece);
        },
        threadBudget().heldPieceReaders);
  } catch (const ReadFailure&) {
    failure = std::current_exception();
  }
}

// Ends the run with the read failure held back, if any.
void endAfter(const std::exception_ptr& failure);

// The clash test of a tool with numbered outputs: argument `i` is refused
// with `message` when, upper-cased and taken whole, it has the shape of a
// numbered output (`shape` is given upper-cased names); when it is a path
// into the current folder whose file name has that shape; or when it names
// one of `outputs` as Run::clashTest decides.
using NameShape = bool (*)(std::string_view upperName);
void clashTestByShape(const Run& run, std::size_t i, NameShape shape,
                      const std::vector<std::string>& outputs,
                      std::string_view message = kClashMessage);

}  // namespace frame
