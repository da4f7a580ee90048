// sideMark: copies a PGN file to outK.pgn and marks each player's colour
// after the name in the White and Black tag lines.
#include <array>
#include <string>
#include <string_view>

#include "frame/copy.h"
#include "frame/run.h"
#include "frame/tags.h"
#include "frame/text.h"

namespace {

const frame::Banner kBanner{
    "sideMark", "1.15", true, {"\nsyntax: sideMark filename.pgn", "\noutput: outK.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 1> kOutputs = {"outK.pgn"};

class SideMark final : public frame::CopyHandler {
 public:
  using CopyHandler::CopyHandler;

  // The line becomes key + " \"" + trimmed player value + mark + "\"]", in
  // the preamble too; there is no test for a mark already there.
  void onLine(frame::GameBuffer& lines, std::string_view line, std::string_view first) override {
    if (first.size() != 6) return;
    if (first == "[White")
      mark(lines, line, first, " (wh)");
    else if (first == "[Black")
      mark(lines, line, first, " (bl)");
  }

 private:
  void mark(frame::GameBuffer& lines, std::string_view line, std::string_view first,
            std::string_view mark) {
    marked_.clear();
    frame::appendCanonicalTag(marked_, first, frame::trim(frame::playerValue(line)));
    marked_.insert(marked_.size() - 2, mark);
    lines.replaceLast(marked_);
  }

  std::string marked_;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {1});
    run.clashTest(0, kOutputs);

    frame::CopyFiles files(kOutputs);
    // Each line is marked on its own: the input is read in pieces on
    // several threads.
    files.openInPieces(run.arg(0));
    SideMark tool(files.out);
    files.readAll(tool);
    files.saySummary(run.arg(0), tool.written());
  });
}
