// lengthBand: sends the games whose PlyCount is at least a minimum, or lies
// within a band, to outY.pgn, and everything else to excludeY.pgn.
#include <array>
#include <cstdint>
#include <string_view>

#include "frame/numbers.h"
#include "frame/run.h"
#include "frame/tags.h"
#include "selection/files.h"
#include "selection/select.h"

namespace {

const frame::Banner kBanner{
    "lengthBand",
    "1.57",
    true,
    {"\nsyntax: lengthBand filename.pgn minimum_ply [maximum_ply]",
     "\nexample: lengthBand alpha.pgn 41", "\nexample: lengthBand alpha.pgn 41 120",
     "\noutput: outY.pgn, excludeY.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 2> kOutputs = {"outY.pgn", "excludeY.pgn"};

class LengthBand final : public selection::SelectHandler {
 public:
  LengthBand(frame::Output& out, frame::Output& exclude)
      : SelectHandler(out, exclude, Guard::SeenEvent) {}

  // Every PlyCount line is read, the preamble's too; one that passes keeps
  // the game.
  void onLine(frame::GameBuffer&, std::string_view line, std::string_view first) override {
    if (first != "[PlyCount") return;
    ++plyCountTags;
    const std::string_view value = frame::trim(frame::innerValue(frame::valueToken(line)));
    const std::int32_t plies = frame::integerOrFail(value);
    if (plies >= minPlies && (!band || plies <= maxPlies)) keep = true;
  }

  std::int32_t minPlies = 0;
  std::int32_t maxPlies = 0;
  bool band = false;              // a maximum was given
  std::int64_t plyCountTags = 0;  // the PlyCount lines read
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2, 3});
    run.clashTest(0, kOutputs);

    selection::SelectionFiles files(kOutputs);
    files.open(run.arg(0));
    // The bounds are read only once the input is open.
    LengthBand tool(files.out, files.exclude);
    tool.minPlies = frame::numericArgument(run.arg(1));
    if (run.argCount() == 3) {
      tool.maxPlies = frame::numericArgument(run.arg(2));
      tool.band = true;
    }
    files.readAll(tool);
    files.saySummary(run.arg(0), tool.keepCount(),
                     {{"\nNumber of PlyCount Tags in ", run.arg(0), " is ", tool.plyCountTags}});
  });
}
