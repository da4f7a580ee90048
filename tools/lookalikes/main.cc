// lookalikes: lists in outSimilar the player names of a PGN file that look
// alike by their first word, in runs of neighbours in name order, each name
// with its number of games.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/output.h"
#include "frame/players.h"
#include "frame/run.h"
#include "frame/summary.h"
#include "frame/taglines.h"
#include "reports/similar.h"

namespace {

const frame::Banner kBanner{
    "lookalikes", "1.19", true, {"\nsyntax: lookalikes filename.pgn", "\noutput: outSimilar"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 1> kOutputs = {"outSimilar"};

constexpr std::size_t kNames = 500000;

// Each run of similar neighbours as one block, an empty line after every
// run but one that ends with the last name. The names written.
std::int64_t writeRuns(frame::Output& out, const frame::PlayerTable<>& players) {
  std::int64_t written = 0;      // the name lines written
  bool previousWritten = false;  // the name before the current one was written
  bool runOpen = false;          // a run written since the last empty line
  std::string line;
  const auto writeName = [&](std::size_t i) {
    line.clear();
    frame::appendNameCountLine(line, players.name(i), players.row(i).games);
    out.writeLine(line);
    ++written;
  };
  std::string_view previousKey;
  for (std::size_t i = 0; i < players.size(); ++i) {
    const std::string_view key = reports::similarityKey(players.name(i));
    if (i > 0 && reports::similarKeys(previousKey, key)) {
      if (!previousWritten) writeName(i - 1);
      writeName(i);
      previousWritten = runOpen = true;
    } else {
      previousWritten = false;
      if (runOpen) {
        out.writeLine("");
        runOpen = false;
      }
    }
    previousKey = key;
  }
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {1});
    run.clashTest(0, kOutputs);

    frame::Output out(kOutputs[0]);
    frame::TagLines input;
    input.open(run.arg(0), frame::Passes::One);
    frame::PlayerTable<> players(kNames);
    std::int64_t numGames = 0;
    input.readAll([&](std::string_view line, std::string_view first) {
      if (first == "[Event") {
        ++numGames;
      } else if (first == "[White" || first == "[Black") {
        players.countLine(line);
      }
    });
    players.sort();

    out.writeLine("\n         Name                   #Games\n");
    const std::int64_t similar = writeRuns(out, players);
    out.close();
    input.close();

    frame::sayGamesIn(run.arg(0), numGames);
    frame::SummaryLine("\nNumber of similar names in ", run.arg(0), " is ", similar).say();
    frame::sayFinished("outSimilar");
  });
}
