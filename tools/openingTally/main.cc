// openingTally: lists the games of a PGN file by ECO key in outEco, with
// White's score, wins, draws and losses for each key.
#include <array>
#include <string_view>

#include "frame/output.h"
#include "frame/run.h"
#include "frame/summary.h"
#include "frame/taglines.h"
#include "reports/opening.h"

namespace {

const frame::Banner kBanner{"openingTally",
                            "1.27",
                            true,
                            {"\nsyntax: openingTally filename.pgn [1|2|3|4]", "\noutput: outEco"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 1> kOutputs = {"outEco"};

// The limit on distinct keys: with 30001 of them, the last one stops the run with an array index
// report.
constexpr std::size_t kKeys = 30000;

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {1, 2});
    run.clashTest(0, kOutputs);
    // Read before the output is created, so a refused length leaves no outEco behind.
    const std::int32_t ecoLength =
        run.argCount() == 2 ? reports::ecoLength(run.arg(1)) : reports::kNoCut;

    reports::OpeningTable table(kKeys, ecoLength);
    frame::Output out(kOutputs[0]);
    frame::TagLines input;

    input.open(run.arg(0), frame::Passes::Several);
    std::int64_t gameTotal = 0;
    input.readAll([&](std::string_view line, std::string_view first) {
      if (first == "[Event") {
        ++gameTotal;
      } else if (first == "[ECO") {
        // Every ECO line is offered here, with or without a result, so the table can hold keys
        // that never get a credit and therefore no row.
        table.addKey(line);
      }
    });
    input.close();
    // Sorted once all keys are in and before the second pass credits them.
    table.sort();

    // The second reading needs an input that can be opened again, which a pipe cannot.
    input.open(run.arg(0), frame::Passes::Several);
    reports::CreditState credit(table);
    input.readAll(
        [&](std::string_view line, std::string_view first) { credit.onTag(line, first); });

    out.writeLine("\n                  White       White                   White");
    out.writeLine("ECO      Games    Score        Win    :    Draw   :    Loss\n");
    table.writeRows(out, 3);
    out.close();
    input.close();

    // This adds up credits, not games: a game with several ECO lines, or tags ahead of the first
    // Event, can lift it above gameTotal. The difference may thus be negative, and the line is
    // left out then.
    const std::int64_t listed = table.totals().games;
    frame::SummaryLine("\nNumber of games in ", run.arg(0), " = ", gameTotal).say();
    frame::sayCount("\nNumber of games listed in outEco = ", listed);
    if (gameTotal - listed > 0)
      frame::SummaryLine(
          "\n    ", gameTotal - listed,
          " games were missing an ECO or Result value\n        and were excluded from outEco")
          .say();
    frame::sayFinished("outEco");
  });
}
