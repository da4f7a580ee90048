// headerMake: copies a PGN file to out9.pgn and gives every game the tag
// line that stands first in the side file "newtag", in place of the game's
// own lines of that tag, at the end of its tag section.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "frame/copy.h"
#include "frame/reader.h"
#include "frame/run.h"
#include "frame/tags.h"
#include "frame/text.h"

namespace {

const frame::Banner kBanner{
    "headerMake",
    "1.10",
    true,
    {"\nsyntax: headerMake newtag filename.pgn", "        headerArrange out9.pgn",
     "\nexample: headerMake newtag alpha.pgn", "         headerArrange out9.pgn",
     "\noutput: out9.pgn, out3.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 1> kOutputs = {"out9.pgn"};

constexpr std::string_view kNewtagError = "\nError within \"newtag\".";

// The first line of the side file, which must be a tag line other than
// "[Event" ending in a quote and a bracket; a file without lines is refused
// like an empty line.
std::string readNewTag(frame::LineReader& side) {
  std::string_view line;
  if (!side.next(line)) frame::refuse(kNewtagError);
  if (frame::firstToken(line) == "[Event") frame::refuse("\n\"Event\" tags are not processed.");
  if (line.empty() || line.front() != '[' || !line.ends_with("\"]")) frame::refuse(kNewtagError);
  return std::string(line);
}

class HeaderMake final : public frame::CopyHandler {
 public:
  HeaderMake(frame::Output& out, std::string newTag)
      : CopyHandler(out), newTag_(std::move(newTag)), newKey_(frame::firstToken(newTag_)) {}

  // The first empty line after "[Event" gets the new line in front of it;
  // every line with the new key is taken out, wherever it stands.
  void onLine(frame::GameBuffer& lines, std::string_view line, std::string_view first) override {
    const bool waiting = section_.inside();
    section_.update(line, first);
    if (line.empty() && waiting) {
      // The report of a full buffer shows the empty line as read.
      lines.insert(lines.size() - 1, newTag_);
    } else if (first == newKey_) {
      lines.popBack();
    }
  }

 private:
  const std::string newTag_;
  const std::string_view newKey_;
  frame::TagSection section_;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2});
    run.sideFileWord(0, "newtag", frame::Run::WordCase::Any);
    run.clashTest(1, kOutputs);
    run.sideFileClashTest(run.arg(0), kOutputs);

    frame::CopyFiles files(kOutputs);
    frame::LineReader side;
    side.open(run.arg(0));
    files.open(run.arg(1));
    HeaderMake tool(files.out, readNewTag(side));
    side.close();
    files.readAll(tool);
    files.saySummary(run.arg(1), tool.written());
  });
}
