// The frame's copying handler, and the files of a tool that copies its PGN
// input to one output through its handler, as ratingDrop does: the output,
// created first, and the input.
// This is the one way a one-output tool is wired:
//
//   constexpr std::array<std::string_view, 1> kOutputs = {"outJ.pgn"};
//   run.clashTest(0, kOutputs);
//   frame::CopyFiles files(kOutputs);
//   files.open(run.arg(0));
//   HeaderDrop tool(files.out, run.arg(1));
//   files.readAll(tool);
//   files.saySummary(run.arg(0), tool.written(), {{"\nNumber of tags removed is ", tool.removed}});
//
// A tool whose games do not depend on each other may have its input read in
// pieces on several threads (openInPieces()); a tool that must know the
// number of games before it copies them counts them in a first pass
// (countGamesFirst(), then open() with Passes::Several).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "game.h"
#include "gamereader.h"
#include "output.h"
#include "pieces.h"
#include "reader.h"
#include "summary.h"

namespace frame {

// The frame's copying tool: every game after the preamble is written whole
// to one output; the preamble is dropped.
class CopyHandler : public GameHandler {
 public:
  explicit CopyHandler(Output& out) : out_(out) {}
  void endGame(GameBuffer& lines, std::size_t n, bool preamble) override;
  std::int64_t written() const { return written_; }
  // Adds the games written by the handler of a piece of the input, for a
  // tool that keeps nothing else from game to game (see
  // CopyFiles::openInPieces).
  void add(const CopyHandler& piece) { written_ += piece.written_; }

 protected:
  Output& out_;
  std::int64_t written_ = 0;
};

class CopyFiles {
 public:
  // Creates the output, empty; "File not found!" when it cannot be.
  explicit CopyFiles(std::string_view outName) : out(outName) {}
  // The same from the tool's list of its one output.
  explicit CopyFiles(std::span<const std::string_view, 1> outputs) : out(outputs[0]) {}

  // Opens the PGN input; "File not found!" when it cannot be. A tool that
  // reads it more than once opens it with Passes::Several.
  void open(std::string_view path, Passes passes = Passes::One) { input_.open(path, passes); }

  // Opens the PGN input to be read in pieces on several threads (see
  // pieces.h), for a handler whose games do not depend on the games before
  // them. readAll() then reads each piece with a handler of the tool's own
  // type made from an output in memory, `Handler(Output&)`, and adds it to
  // the handler it is given, which reads nothing itself, in the order of
  // the file, with `handler.add(const Handler& piece)`; the pieces' outputs
  // go to `out`.
  void openInPieces(std::string_view path) {
    cutter_ = std::make_unique<PieceCutter>();
    cutter_->open(path);
  }

  // A first pass over the input, before it is opened for the copy with
  // Passes::Several, for a tool that must know the number of games before it
  // copies them: every line as it stands in the file (untrimmed, uncounted)
  // that `startsGame` takes for a game start counts. This count is the one
  // games() and the summary show. The input must be a regular file ("File
  // not found!" and a notice otherwise).
  template <typename StartsGame>
  std::int64_t countGamesFirst(std::string_view path, StartsGame&& startsGame) {
    LineReader first;
    first.open(path, Passes::Several);
    std::int64_t games = 0;
    std::string_view line;
    while (first.nextRaw(line))
      if (startsGame(line)) ++games;
    first.close();
    counted_ = games;
    return games;
  }

  // Reads the whole input through the handler, the last game included,
  // then closes the output and the input.
  template <typename Handler>
  void readAll(Handler& handler) {
    if (cutter_ != nullptr)
      readInPieces(handler);
    else
      input_.readAll(handler);
    close();
  }

  // The games of the input: the "[Event" lines read, or the count of the
  // first pass.
  std::int64_t games() const { return counted_ ? *counted_ : input_.games(); }

  // The summary: the games in the input (named as typed), the games
  // written to the output (no line when there is no count), the tool's own
  // lines and the finished line, which names the output or `finished` (a
  // tool with further outputs: "out7.pgn, manifest-f").
  void saySummary(std::string_view inputName, std::optional<std::int64_t> written,
                  std::initializer_list<SummaryLine> ownLines = {},
                  std::string_view finished = {}) const;
  // The same with one count line of the tool's own: ownText + ownCount.
  void saySummary(std::string_view inputName, std::int64_t written, std::string_view ownText,
                  std::int64_t ownCount) const {
    saySummary(inputName, written, {SummaryLine(ownText, ownCount)});
  }

  Output out;

 private:
  void close();

  template <typename Handler>
  void readInPieces(Handler& handler) {
    if constexpr (requires(Handler & total, const Handler& piece) { total.add(piece); } &&
                  std::is_constructible_v<Handler, Output&>) {
      using Piece = CopyPiece<Handler>;
      counted_ = readGamesInPieces<Piece>(*cutter_, [&](Piece& piece) {
        out.writeFrom(piece.out);
        handler.add(piece.tool);
      });
    } else {
      throw std::logic_error("a handler read in pieces needs add()");
    }
  }

  GameReader input_;
  std::unique_ptr<PieceCutter> cutter_;
  std::optional<std::int64_t> counted_;
};

}  // namespace frame
