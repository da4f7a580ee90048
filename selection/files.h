// The files of a selecting tool with two game outputs: the out file and
// the exclude file, created in that order, and the PGN input. This is the
// one way a two-output tool is wired:
//
//   constexpr std::array<std::string_view, 2> kOutputs = {"outQ.pgn", "excludeQ.pgn"};
//   run.clashTest(0, kOutputs);
//   selection::SelectionFiles files(kOutputs);
//   files.open(run.arg(0));
//   Tool tool(files.out, files.exclude);
//   files.readAll(tool);
//   files.saySummary(run.arg(0), tool.keepCount());
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "frame/gamereader.h"
#include "frame/output.h"
#include "frame/pieces.h"
#include "frame/summary.h"
#include "select.h"

namespace selection {

class SelectionFiles {
 public:
  // Creates both outputs, empty; "File not found!" when one cannot be.
  SelectionFiles(std::string_view outName, std::string_view excludeName)
      : out(outName), exclude(excludeName) {}
  // The same from the tool's list of its outputs: the out file, then the
  // exclude file.
  explicit SelectionFiles(std::span<const std::string_view, 2> outputs)
      : SelectionFiles(outputs[0], outputs[1]) {}

  // Opens the PGN input; "File not found!" when it cannot be. A tool that
  // reads it more than once opens it with Passes::Several.
  void open(std::string_view path, frame::Passes passes = frame::Passes::One) {
    input_.open(path, passes);
  }

  // Reads the whole input through the handler, the last game included,
  // then closes the out file, the exclude file and the input.
  template <typename Handler>
  void readAll(Handler& handler) {
    static_assert(std::is_base_of_v<SelectHandler, Handler>);
    input_.readAll(handler);
    close();
  }

  // Opens the PGN input to be read in pieces on several threads (see
  // frame/pieces.h) by readAllInPieces().
  void openInPieces(std::string_view path) {
    cutter_ = std::make_unique<frame::PieceCutter>();
    cutter_->open(path);
  }
  // Reads the input opened in pieces: each piece with a piece job of its
  // own, Piece(), the jobs merged with merge(piece) in the order of the
  // file; then closes the outputs and the input.
  template <class Piece, class Merge>
  void readAllInPieces(Merge&& merge) {
    counted_ = frame::readGamesInPieces<Piece>(*cutter_, merge);
    close();
  }

  // The "[Event" lines read.
  std::int64_t games() const { return counted_ ? *counted_ : input_.games(); }

  // The summary: the games in the input (named as typed), the tool's own
  // lines, the out file's count line, the tool's lines that follow it and
  // the finished line. A line of the tool's own is a text with or without
  // a count (frame::SummaryLine):
  //
  //   files.saySummary(run.arg(0), tool.keepCount(),
  //                    {{"\nNumber of PlyCount Tags in ", run.arg(0), " is ", tool.plyCountTags}});
  void saySummary(std::string_view inputName, std::int64_t keepCount,
                  std::initializer_list<frame::SummaryLine> ownLines = {},
                  std::initializer_list<frame::SummaryLine> afterCount = {}) const;

  frame::Output out;
  frame::Output exclude;

 private:
  void close();

  frame::GameReader input_;
  std::unique_ptr<frame::PieceCutter> cutter_;
  std::optional<std::int64_t> counted_;
};

}  // namespace selection
