// The tools that copy every game to one output through the Elo tag merge,
// the preamble merged but not written.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "frame/copy.h"
#include "frame/game.h"
#include "frame/output.h"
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

// A tool that takes its ratings from a rating list:
// `name rating.txt filename.pgn [keep]`.
struct ListTool {
  frame::Banner banner;
  std::string_view sideFile;  // the side-file word, "rating.txt"
  ListFile list;
  std::string_view outName;   // "outD.pgn"
};

// The whole run of such a tool: the checks, the output, the list, then the
// games in drop mode, or in keep mode with "keep".
void runListTool(frame::Run& run, const ListTool& tool);

}  // namespace ratings
