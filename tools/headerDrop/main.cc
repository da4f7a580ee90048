// headerDrop: copies a PGN file to outJ.pgn and removes, from each game's
// tag section, the lines of one named tag, or with "misc" the tag lines
// whose key is none of sixteen kept ones.
#include <array>
#include <string>
#include <string_view>

#include "frame/copy.h"
#include "frame/run.h"
#include "frame/tags.h"

namespace {

const frame::Banner kBanner{"headerDrop",
                            "1.21",
                            true,
                            {"\nsyntax: headerDrop filename.pgn [tag_name | misc]",
                             "\nexample: headerDrop alpha.pgn WhiteElo",
                             "\nexample: headerDrop alpha.pgn misc", "\noutput: outJ.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 1> kOutputs = {"outJ.pgn"};

// The tags misc mode keeps.
constexpr std::string_view kMiscKept[] = {
    "[Event",       "[Site",     "[Date", "[Round", "[White", "[Black",       "[Result",
    "[WhiteElo",    "[BlackElo", "[ECO",  "[SetUp", "[FEN",   "[Termination", "[TerminationDetails",
    "[TimeControl", "[PlyCount"};

bool miscKept(std::string_view key) {
  for (std::string_view kept : kMiscKept)
    if (key == kept) return true;
  return false;
}

class HeaderDrop final : public frame::CopyHandler {
 public:
  // `tag` is the tag name as typed, or "misc".
  HeaderDrop(frame::Output& out, std::string_view tag)
      : CopyHandler(out), misc_(tag == "misc"), key_("[") {
    key_.append(tag);
  }

  // Only lines of the tag section are looked at; the rest of the game, the
  // preamble included, stays as it is.
  void onLine(frame::GameBuffer& lines, std::string_view line, std::string_view first) override {
    if (!section_.update(line, first)) return;
    const bool drop = misc_ ? frame::isTagKey(first) && !miscKept(first) : first == key_;
    if (drop) {
      lines.popBack();
      ++tagsRemoved;
    }
  }

  std::int64_t tagsRemoved = 0;

 private:
  bool misc_;
  std::string key_;
  frame::TagSection section_;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2});
    run.clashTest(0, kOutputs);
    if (run.arg(1) == "Event") frame::refuse("\n\"Event\" tags cannot be removed.");
    if (run.arg(1) == "FEN") frame::refuse("\n\"FEN\" tags cannot be removed.");

    frame::CopyFiles files(kOutputs);
    files.open(run.arg(0));
    HeaderDrop tool(files.out, run.arg(1));
    files.readAll(tool);
    files.saySummary(run.arg(0), tool.written(),
                     {{"\nNumber of tags removed is ", tool.tagsRemoved}});
  });
}
