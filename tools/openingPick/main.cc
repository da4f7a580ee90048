// openingPick: sends the games of one ECO code, or of a range of codes, to
// outQ.pgn, and everything else to excludeQ.pgn.
#include <array>
#include <optional>
#include <string_view>

#include "frame/codes.h"
#include "frame/run.h"
#include "selection/arguments.h"
#include "selection/files.h"
#include "selection/select.h"

namespace {

const frame::Banner kBanner{
    "openingPick",
    "1.23",
    true,
    {"\nsyntax: openingPick filename.pgn ECO1 [ECO2]", "\nexample: openingPick alpha.pgn B45",
     "\nexample: openingPick alpha.pgn B45 C10", "\noutput: outQ.pgn, excludeQ.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 2> kOutputs = {"outQ.pgn", "excludeQ.pgn"};

// A code argument is taken as typed: three characters, a capital and two
// digits.
bool isCodeArgument(std::string_view code) { return code.size() == 3 && frame::isEcoCode(code); }

// The value token 6 to 8 long, its inner value untrimmed, the first three
// characters.
constexpr frame::EcoRule kEcoTag{.minToken = 6, .maxToken = 8, .trimmed = false, .take = 3};

class OpeningPick final : public selection::SelectHandler {
 public:
  // An empty eco2: one code.
  OpeningPick(frame::Output& out, frame::Output& exclude, std::string_view eco1,
              std::string_view eco2)
      : SelectHandler(out, exclude, Guard::None), eco1_(eco1), eco2_(eco2) {}

  // Every ECO line counts, wherever it stands: a malformed one sends the
  // game to the exclude file and a matching one to the out file, until a
  // later one of either kind; a well-formed code that does not match
  // changes nothing.
  void onLine(frame::GameBuffer&, std::string_view line, std::string_view first) override {
    if (first != "[ECO") return;
    const std::optional<std::string_view> code = frame::ecoValue(line, kEcoTag);
    if (!code) {
      keep = false;
    } else if (eco2_.empty() ? *code == eco1_ : eco1_ <= *code && *code <= eco2_) {
      keep = true;
    }
  }

 private:
  std::string_view eco1_;
  std::string_view eco2_;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2, 3});
    run.clashTest(0, kOutputs);
    selection::expectForms(run, kBanner, 1, isCodeArgument);

    selection::SelectionFiles files(kOutputs);
    files.open(run.arg(0));
    const std::string_view eco2 = run.argCount() == 3 ? run.arg(2) : "";
    OpeningPick tool(files.out, files.exclude, run.arg(1), eco2);
    files.readAll(tool);
    files.saySummary(run.arg(0), tool.keepCount());
  });
}
