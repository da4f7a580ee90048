// ordinalPick: sends the games whose ordinal numbers stand in the side file
// "numbers" to outZ.pgn, and everything else to excludeZ.pgn.
#include <cstdint>
#include <string_view>

#include "frame/keytable.h"
#include "frame/reader.h"
#include "frame/run.h"
#include "selection/files.h"
#include "selection/numbers.h"
#include "selection/select.h"

namespace {

const frame::Banner kBanner{
    "ordinalPick",
    "1.14",
    false,
    {"\nsyntax: ordinalPick numbers filename.pgn", "\nexample: ordinalPick numbers alpha.pgn",
     "\noutput: outZ.pgn, excludeZ.pgn"}};

// The game numbers asked for, in ascending order, repeats held.
using NumberTable = frame::KeyTable<std::int32_t>;
constexpr std::size_t kNumbers = 2000000;

// Every line of "numbers" that is not blank is one number, read as a
// numeric argument (a decimal cut toward zero); blank lines are skipped.
void readNumbers(std::string_view path, NumberTable& numbers) {
  frame::LineReader side;
  side.open(path);
  std::string_view line;
  while (side.next(line)) {
    if (line.empty()) continue;
    numbers.insert(selection::numericArgument(line));
  }
  side.close();
}

class OrdinalPick final : public selection::SelectHandler {
 public:
  OrdinalPick(frame::Output& out, frame::Output& exclude, const NumberTable& numbers)
      : SelectHandler(out, exclude, Guard::SeenEvent), numbers_(numbers) {}

  // A game is kept when its number is asked for, however often; no other
  // line matters.
  void onLine(frame::GameBuffer&, std::string_view, std::string_view first) override {
    if (first != "[Event") return;
    ++numGames_;
    keep = numGames_ <= INT32_MAX && numbers_.contains(static_cast<std::int32_t>(numGames_));
  }

 private:
  const NumberTable& numbers_;
  std::int64_t numGames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2});
    run.sideFileWord(0, "numbers", frame::Run::WordCase::Exact);
    run.clashTest(1, {"outZ.pgn", "excludeZ.pgn"});
    run.sideFileClashTest("numbers", {"outZ.pgn", "excludeZ.pgn"});

    selection::SelectionFiles files("outZ.pgn", "excludeZ.pgn");
    NumberTable numbers(kNumbers, frame::KeyRepeats::Held);
    readNumbers(run.arg(0), numbers);
    files.open(run.arg(1));
    OrdinalPick tool(files.out, files.exclude, numbers);
    files.readAll(tool);
    files.saySummary(run.arg(1), tool.keepCount());
  });
}
