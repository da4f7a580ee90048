// openingScorecard: one player's opening statistics in outSC, a table by
// ECO key of the games the player had White, then one of those with Black.
#include <array>
#include <string>
#include <string_view>

#include "frame/fields.h"
#include "frame/output.h"
#include "frame/players.h"
#include "frame/run.h"
#include "frame/summary.h"
#include "frame/taglines.h"
#include "frame/tags.h"
#include "frame/text.h"
#include "reports/opening.h"

namespace {

const frame::Banner kBanner{
    "openingScorecard",
    "1.20",
    true,
    {"\nsyntax: openingScorecard filename.pgn player_name [1|2|3|4]", "\noutput: outSC"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 1> kOutputs = {"outSC"};

constexpr std::size_t kKeys = 6000;

// The counts of the whole run.
struct Counts {
  std::int64_t games = 0;        // the "[Event" lines of the White key pass
  std::int64_t playerGames = 0;  // the player's tag lines in the counting passes
  std::int64_t included = 0;     // the games counted in the counting passes
};

// The passes of one colour over the input, and its table.
class ColourPasses {
 public:
  ColourPasses(reports::OpeningTable& table, std::string_view path, std::string_view player,
               bool black)
      : table_(table),
        path_(path),
        player_(player),
        black_(black),
        playerKey_(black ? "[Black" : "[White") {}

  // Only the first "[ECO" line after the player's tag line is judged.
  void keyPass(Counts& counts) {
    table_.clear();
    bool playing = false;  // the player's tag line met, no "[ECO" line judged since
    readPass([&](std::string_view line, std::string_view first) {
      if (first == "[Event") {
        playing = false;
        if (!black_) ++counts.games;
      } else if (first == playerKey_) {
        playing = names(line);
      } else if (first == "[ECO" && playing) {
        playing = false;
        table_.addKey(line);
      }
    });
    table_.sort();
  }

  // Counts a game at its first "[ECO" line with a 6 to 8 character value
  // token after the player's tag line and a recognised result; the latest
  // "[Result" line of the player's game decides.
  void countingPass(Counts& counts) {
    bool playing = false;
    bool ready = false;  // a recognised result waits for the game's ECO key
    reports::ResultFlags flags;
    readPass([&](std::string_view line, std::string_view first) {
      if (first == "[Event") {
        playing = false;
        ready = false;
        flags.clear();
      } else if (first == playerKey_) {
        playing = names(line);
        if (playing) ++counts.playerGames;
      } else if (first == "[Result" && playing) {
        flags.clear();
        if (flags.set(frame::valueToken(line))) ready = true;
      } else if (first == "[ECO" && playing && ready) {
        const std::optional<std::string_view> key = table_.countingKey(line);
        if (!key) return;
        playing = false;
        ready = false;
        ++counts.included;
        ++counted_;
        if (reports::Tally* tally = table_.find(*key))
          reports::OpeningTable::credit(*tally, flags, black_);
        flags.clear();
      }
    });
  }

  // Closes the input after the last pass.
  void closeInput() { input_.close(); }

  // The title, the header, the rows and the TOTAL line.
  void write(frame::Output& out, std::string_view shownName) const {
    const std::string_view colour = black_ ? "Black" : "White";
    std::string line("\n         ");
    frame::appendDecimal(line, counted_);
    line.append(" Games of ");
    line.append(shownName);
    line.append(" playing ");
    line.append(colour);
    out.writeLine(line);

    line.assign("\n         ");
    line.append(colour);
    line.append("      ");
    line.append(colour);
    line.append("       ");
    line.append(colour);
    line.append("                   ");
    line.append(colour);
    out.writeLine(line);
    out.writeLine("ECO      Games      Score        Win    :    Draw   :    Loss\n");

    table_.writeRows(out, 5);

    const reports::OpeningTable::Totals sums = table_.totals();
    line.assign("\nTOTAL   ");
    frame::appendRight(line, counted_, 5);
    line.append("     ");
    reports::appendScoreAndCounts(line, sums.wins, sums.draws, sums.losses);
    out.writeLine(line);
  }

 private:
  // Whether a tag line of the colour names the player; every such line is
  // cut, whoever it names.
  bool names(std::string_view line) const {
    return frame::equalsAnyCase(frame::playerName(line), player_);
  }

  // A pass over the input, which stays open until the next pass or
  // closeInput().
  template <typename OnTag>
  void readPass(OnTag&& onTag) {
    input_.close();
    input_.open(path_, frame::Passes::Several);
    input_.readAll(onTag);
  }

  reports::OpeningTable& table_;
  std::string_view path_;
  std::string_view player_;
  bool black_;
  std::string_view playerKey_;
  std::int64_t counted_ = 0;  // the games of this colour counted, for its TOTAL line
  frame::TagLines input_;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2, 3});
    run.clashTest(0, kOutputs);
    const std::int32_t ecoLength =
        run.argCount() == 3 ? reports::ecoLength(run.arg(2)) : reports::kNoCut;
    // Matched in any letter case; shown as typed.
    const std::string_view player = frame::trim(run.arg(1));

    reports::OpeningTable table(kKeys, ecoLength);
    frame::Output out(kOutputs[0]);
    Counts counts;

    ColourPasses white(table, run.arg(0), player, false);
    white.keyPass(counts);
    white.countingPass(counts);
    white.write(out, player);
    white.closeInput();
    out.writeLine("\n" + std::string(63, '-'));

    ColourPasses black(table, run.arg(0), player, true);
    black.keyPass(counts);
    black.countingPass(counts);
    black.write(out, player);
    out.close();
    black.closeInput();

    frame::SummaryLine("\nNumber of games in ", run.arg(0), " = ", counts.games).say();
    frame::SummaryLine("\nNumber of ", player, " games = ", counts.playerGames).say();
    frame::SummaryLine("\nNumber of ", player, " games included in \"outSC\" = ", counts.included)
        .say();
    const std::int64_t missing = counts.playerGames - counts.included;
    if (missing > 1) {
      frame::SummaryLine(
          "\n    ", missing, " ", player,
          " games were missing an ECO or Result value\n    and were excluded from outSC")
          .say();
    } else if (missing == 1) {
      frame::SummaryLine(
          "\n    ", missing, " ", player,
          " game was missing an ECO or Result value\n    and was excluded from outSC")
          .say();
    }
    frame::sayFinished("outSC");
  });
}
