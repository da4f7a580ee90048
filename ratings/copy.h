// The tools that copy every game to one output through the Elo tag merge,
// the preamble merged but not written.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "frame/copy.h"
#include "frame/game.h"
#include "frame/output.h"
#include "frame/pieces.h"
#include "frame/run.h"
#include "frame/tags.h"
#include "list.h"
#include "merge.h"

namespace ratings {

// `Find` is the merge's lookup: (Colour, name) -> const std::string_view*.
template <typename Find>
class MergeCopy final : public frame::CopyHandler {
 public:
  MergeCopy(frame::Output& out, MergeMode mode, Find find)
      : CopyHandler(out), merge(mode), find_(std::move(find)) {}

  void onLine(frame::GameBuffer& lines, std::string_view line, std::string_view first) override {
    if (frame::isTagKey(first)) merge.onTagLine(lines, line, first, find_);
  }

  void endGame(frame::GameBuffer& lines, std::size_t n, bool preamble) override {
    if (preamble) return;
    lines.writeTo(out_, merge.finishGame(lines, n));
    ++written_;
  }

  EloMerge merge;

 private:
  Find find_;
};

struct MergeTotals {
  std::int64_t games = 0;    // the "[Event" lines read
  std::int64_t written = 0;  // the games written
  std::int64_t count = 0;    // the merge count
};

// What every piece's merge is made from: the mode and the lookup.
template <typename Find>
struct MergeSettings {
  MergeMode mode;
  const Find& find;
};

// The games of one piece of the input, written in memory, with a copy of
// the lookup of its own.
template <typename Find>
struct MergePiece {
  explicit MergePiece(const MergeSettings<Find>& settings)
      : tool(out, settings.mode, settings.find) {}
  MergeCopy<Find>& handler() { return tool; }
  frame::Output out{frame::Output::InMemory{}};
  MergeCopy<Find> tool;
};

// Copies every game of the input `path` (opened here: "File not found!"
// when it cannot be) to `out` through the merge, the preamble merged but not
// written, then closes `out` and the input. The games do not depend on each
// other, so the input is read in pieces on several threads, each piece with
// a copy of `find`: copies must be safe to call at the same time.
template <typename Find>
MergeTotals mergeCopy(std::string_view path, frame::Output& out, MergeMode mode, const Find& find) {
  frame::PieceCutter input;
  input.open(path);
  MergeTotals totals;
  totals.games = frame::readGamesInPieces<MergePiece<Find>>(
      input, MergeSettings<Find>{mode, find}, [&](MergePiece<Find>& piece) {
        out.writeFrom(piece.out);
        totals.written += piece.tool.written();
        totals.count += piece.tool.merge.count();
      });
  out.close();
  input.close();
  return totals;
}

// The summary of such a copy: the games in the input (named as typed), the
// games written, the merge count line and the finished line.
void sayMergeSummary(std::string_view inputName, std::string_view outName,
                     const MergeTotals& totals, std::string_view countText);

// A tool that takes its ratings from a rating list:
// `name rating.txt filename.pgn [keep]`.
struct ListTool {
  frame::Banner banner;
  std::string_view sideFile;  // the side-file word, "rating.txt"
  ListFile list;
  std::string_view outName;  // "outD.pgn"
};

// The whole run of such a tool: the checks, the output, the list, then the
// games in drop mode, or in keep mode with "keep".
void runListTool(frame::Run& run, const ListTool& tool);

}  // namespace ratings
