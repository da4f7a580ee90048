// The selecting tools' frame: every line the reader stores goes, whole game
// by whole game and the preamble included, either to the out file or to the
// exclude file, as the per-game flag `keep` says when the game ends.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/game.h"
#include "frame/gamereader.h"
#include "frame/output.h"
#include "frame/summary.h"

namespace selection {

class SelectHandler : public frame::GameHandler {
 public:
  enum class Guard {
    None,       // a preamble that passes the test goes to the out file
    SeenEvent,  // nothing reaches the out file before the first "[Event" line
  };

  SelectHandler(frame::Output& out, frame::Output& exclude, Guard guard, bool keepAtEvent = false)
      : out_(out), exclude_(exclude), guard_(guard), keepAtEvent_(keepAtEvent) {}

  // Routes the game, then resets `keep` and the tool's per-game state.
  void endGame(frame::GameBuffer& lines, std::size_t n, bool preamble) override;

  // The games written to the out file.
  std::int64_t keepCount() const { return keepCount_; }
  // Adds the games that the handler of a piece of the input wrote there.
  void addKept(const SelectHandler& piece) { keepCount_ += piece.keepCount_; }

 protected:
  // The tool's per-game flags, reset at every game start.
  virtual void resetGame() {}
  // Counts games that the tool wrote to the out file itself.
  void addKept(std::int64_t games) { keepCount_ += games; }

  bool keep = false;

 private:
  frame::Output& out_;
  frame::Output& exclude_;
  Guard guard_;
  bool keepAtEvent_;
  std::int64_t keepCount_ = 0;
};

// One piece of the input of a selecting tool, read on a thread of its own
// (see frame/pieces.h): its out and exclude files in memory and a handler of
// the tool's type on them, made from the tool's settings, which the pieces
// share and only read.
template <class Tool>
struct SelectPiece {
  template <class... Settings>
  explicit SelectPiece(const Settings&... settings) : tool(out, exclude, settings...) {}

  Tool& handler() { return tool; }
  // Writes the piece's games to the tool's files and adds what its handler
  // did to the tool's own (`total.add(tool)`).
  void mergeInto(frame::Output& toOut, frame::Output& toExclude, Tool& total) {
    toOut.writeFrom(out);
    toExclude.writeFrom(exclude);
    total.add(tool);
  }

  frame::Output out{frame::Output::InMemory{}};
  frame::Output exclude{frame::Output::InMemory{}};
  Tool tool;
};

// "\nfinished: be sure to rename/copy " + out + " and " + exclude.
void sayFinished(std::string_view out, std::string_view exclude);
// With a manifest: out + ", " + manifest + " and " + exclude.
void sayFinished(std::string_view out, std::string_view manifest, std::string_view exclude);

}  // namespace selection
