// The frame of the tools that split one PGN file into many: a set of
// outputs created one by one, whenever the tool's stages call for them, and
// kept open together (a thousand and more); the routes of the game being
// read to any number of them; and the reading that lets a tool's final
// stage run after a failure to read its input.
//
//   frame::OutputSet outputs(4);
//   for (std::string_view name : {"resW.pgn", "resD.pgn", "resB.pgn", "resN.pgn"})
//     outputs.create(name);
//   frame::GameReader input;
//   input.open(run.arg(0));
//   Tool tool(outputs);               // a frame::SplitHandler
//   input.readAll(tool);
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
#include "output.h"
#include "run.h"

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
  OutputSet(const OutputSet&) = delete;
  OutputSet& operator=(const OutputSet&) = delete;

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
  std::size_t bufferSize_;
  Output::BufferBudget budget_;
  std::vector<std::unique_ptr<Output>> outputs_;
  std::vector<char> flags_;          // per output: the game is routed to it
  std::vector<std::size_t> routes_;  // the outputs flagged, in any order
  std::vector<std::int64_t> written_;
};

// A split tool's handler: every game, the preamble too, is written when it
// ends to the outputs it is routed to; then the next game starts routed to
// the output `fallback` alone. The preamble starts routed nowhere, so only
// the tool's own routes send it anywhere.
class SplitHandler : public GameHandler {
 public:
  SplitHandler(OutputSet& set, std::size_t fallback) : outputs(set), fallback_(fallback) {}

  void endGame(GameBuffer& lines, std::size_t n, bool preamble) override;

 protected:
  OutputSet& outputs;

 private:
  std::size_t fallback_;
};

// Reads the whole input through the handler, the last game included. A
// failure to read the input ends the reading as the end of the input would,
// the game held being ended too, and is handed back, so that the tool's
// final stage runs before endAfter() reports it; otherwise nothing is.
template <typename Handler>
std::exception_ptr readAllHolding(GameReader& input, Handler& handler) {
  try {
    input.readAll(handler);
    return nullptr;
  } catch (const ReadFailure&) {
    handler.endGame(input.lines(), input.lines().size(), input.games() == 0);
    return std::current_exception();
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
