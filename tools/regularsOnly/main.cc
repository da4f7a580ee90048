// regularsOnly: sends the games in which both players occur at least a
// given number of times in the input to outO.pgn, and everything else to
// excludeO.pgn; lists the players of the input in beforeList and those of
// outO.pgn in afterList.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "frame/numbers.h"
#include "frame/output.h"
#include "frame/pieces.h"
#include "frame/players.h"
#include "frame/run.h"
#include "frame/summary.h"
#include "frame/taglines.h"
#include "frame/tags.h"
#include "selection/select.h"

namespace {

const frame::Banner kBanner{
    "regularsOnly",
    "1.29",
    true,
    {"\nsyntax: regularsOnly filename.pgn minimum_games", "\nexample: regularsOnly alpha.pgn 25",
     "\noutput: outO.pgn, beforeList, afterList, excludeO.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 4> kOutputs = {"beforeList", "outO.pgn", "afterList",
                                                      "excludeO.pgn"};

using Players = frame::PlayerTable<>;
constexpr std::size_t kPlayers = 500000;

// A pass over the tag lines of a PGN file: counts every "[White" and
// "[Black" line's player in the table, and gives the "[Event" lines.
std::int64_t countPlayers(frame::TagLines& input, Players& players) {
  std::int64_t games = 0;
  input.readAll([&](std::string_view line, std::string_view first) {
    if (first == "[Event") {
      ++games;
    } else if (first == "[White" || first == "[Black") {
      players.countLine(line);
    }
  });
  return games;
}

void sayPlayers(std::string_view name, std::int64_t games, std::size_t players) {
  frame::sayGamesIn(name, games);
  frame::SummaryLine("\nNumber of players in ", name, " is ", static_cast<std::int64_t>(players))
      .say();
}

// What makes a player a regular: the players of the input, and the games
// a regular plays at least.
struct Regulars {
  const Players& players;
  std::int32_t minimum;
};

class RegularsOnly final : public selection::SelectHandler {
 public:
  RegularsOnly(frame::Output& out, frame::Output& exclude, const Regulars& regulars)
      : SelectHandler(out, exclude, Guard::None),
        players_(regulars.players),
        minimum_(regulars.minimum) {}

  void endGame(frame::GameBuffer& lines, std::size_t n, bool preamble) override {
    if (!keep && n > 0) excluded = true;
    SelectHandler::endGame(lines, n, preamble);
  }

  // The last White and the last Black line of a game decide, the
  // preamble's too: a game needs both.
  void onLine(frame::GameBuffer&, std::string_view line, std::string_view first) override {
    if (!frame::isTagKey(first)) return;
    if (first == "[White") {
      whiteRegular_ = isRegular(line);
    } else if (first == "[Black") {
      blackRegular_ = isRegular(line);
    }
    keep = whiteRegular_ && blackRegular_;
  }

  // Adds what the handler of a piece of the input did.
  void add(const RegularsOnly& piece) {
    addKept(piece);
    excluded = excluded || piece.excluded;
  }

  // Some line went to excludeO.pgn.
  bool excluded = false;

 private:
  void resetGame() override {
    whiteRegular_ = false;
    blackRegular_ = false;
  }

  bool isRegular(std::string_view line) const {
    const frame::PlayerCount* player = players_.find(frame::playerName(line));
    return player != nullptr && player->games >= minimum_;
  }

  const Players& players_;
  std::int32_t minimum_;
  bool whiteRegular_ = false;  // the last White line names a player with enough games
  bool blackRegular_ = false;  // the last Black line names a player with enough games
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2});
    run.clashTest(0, kOutputs);

    frame::Output before(kOutputs[0]);
    frame::Output out(kOutputs[1]);
    frame::Output after(kOutputs[2]);
    frame::Output exclude(kOutputs[3]);
    // The input is read twice: it must be a regular file.
    frame::TagLines counting;
    counting.open(run.arg(0), frame::Passes::Several);
    const std::int32_t minimum = frame::numericArgument(run.arg(1));

    Players players(kPlayers);
    std::int64_t numGames = countPlayers(counting, players);
    players.sort();
    players.writeList(before);
    before.close();
    counting.close();
    sayPlayers(run.arg(0), numGames, players.size());

    // The games do not depend on each other once the table is made: the
    // selecting pass reads the input in pieces on several threads, merged
    // in the order of the file.
    frame::PieceCutter selecting;
    selecting.open(run.arg(0), frame::Passes::Several);
    const Regulars regulars{players, minimum};
    RegularsOnly tool(out, exclude, regulars);
    using Piece = selection::SelectPiece<RegularsOnly>;
    frame::readGamesInPieces<Piece>(selecting, regulars,
                                    [&](Piece& piece) { piece.mergeInto(out, exclude, tool); });
    out.close();
    exclude.close();
    selecting.close();

    // When nothing was excluded, outO.pgn holds the input and its players
    // are those of the first pass; otherwise it is read back.
    if (tool.excluded) {
      players.clear();
      frame::TagLines kept;
      kept.open(out.name());
      numGames = countPlayers(kept, players);
      kept.close();
      players.sort();
    }
    players.writeList(after);
    after.close();
    sayPlayers(out.name(), numGames, players.size());
    frame::sayFinished("outO.pgn, beforeList, afterList");
    frame::say("          and excludeO.pgn");
  });
}
