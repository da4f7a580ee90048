// personPick: splits off the games of one player into outPlayer.pgn, by the
// player's colour into outWhite.pgn and outBlack.pgn, and by the player's
// result into outWin.pgn, outDraw.pgn, outLose.pgn and outNoRes.pgn; every
// other game goes to excludePlayer.pgn.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "frame/codes.h"
#include "frame/game.h"
#include "frame/gamereader.h"
#include "frame/output.h"
#include "frame/outputs.h"
#include "frame/pieces.h"
#include "frame/run.h"
#include "frame/summary.h"
#include "frame/tags.h"
#include "frame/text.h"

namespace {

const frame::Banner kBanner{
    "personPick",
    "1.17",
    true,
    {"\nsyntax: personPick filename.pgn name_search-string",
     "\nexample: personPick alpha.pgn \"Brandel, A.\"",
     "\noutput: outPlayer.pgn, excludePlayer.pgn, outWhite.pgn, outBlack.pgn,",
     "\n        outWin.pgn, outDraw.pgn, outLose.pgn, outNoRes.pgn"}};

// The outputs, created in this order, or kept in memory for one piece of
// the input.
struct PersonFiles {
  PersonFiles() = default;
  explicit PersonFiles(frame::Output::InMemory m)
      : win(m), draw(m), lose(m), noResult(m), player(m), white(m), black(m), exclude(m) {}

  frame::Output win{"outWin.pgn"};
  frame::Output draw{"outDraw.pgn"};
  frame::Output lose{"outLose.pgn"};
  frame::Output noResult{"outNoRes.pgn"};
  frame::Output player{"outPlayer.pgn"};
  frame::Output white{"outWhite.pgn"};
  frame::Output black{"outBlack.pgn"};
  frame::Output exclude{"excludePlayer.pgn"};

  std::array<frame::Output*, 8> all() {
    return {&win, &draw, &lose, &noResult, &player, &white, &black, &exclude};
  }
  void close() {
    for (frame::Output* out : all()) out->close();
  }
  // Writes what the files of a piece hold, each to its own.
  void writeFrom(PersonFiles& piece) {
    const std::array<frame::Output*, 8> to = all();
    const std::array<frame::Output*, 8> from = piece.all();
    for (std::size_t i = 0; i < to.size(); ++i) to[i]->writeFrom(*from[i]);
  }
};

class PersonPick final : public frame::GameHandler {
 public:
  PersonPick(PersonFiles& files, std::string_view name) : files_(files), name_(name) {}

  void endGame(frame::GameBuffer& lines, std::size_t n, bool preamble) override {
    if (preamble) {
      lines.writeTo(files_.exclude, n);
    } else {
      route(lines, n);
    }
    game_ = Game{};
  }

  // The player is recognised on a tag line that follows both player lines,
  // which is normally the Result line itself; the name must equal a whole
  // player value in any letter case.
  void onLine(frame::GameBuffer&, std::string_view line, std::string_view first) override {
    if (!frame::isTagKey(first) || first == "[Event") return;
    // Whether the last White and Black values name the player is known as
    // soon as they are read.
    if (first == "[White") {
      game_.whiteFound = true;
      game_.whiteIsPlayer = frame::equalsAnyCase(frame::playerValue(line), name_);
      return;
    }
    if (first == "[Black") {
      game_.blackFound = true;
      game_.blackIsPlayer = frame::equalsAnyCase(frame::playerValue(line), name_);
      return;
    }
    if (game_.whiteFound && game_.blackFound) {
      if (game_.whiteIsPlayer) {
        game_.whiteDone = true;
      } else if (game_.blackIsPlayer) {
        game_.blackDone = true;
      }
    }
    if (first == "[Result") readResult(frame::valueToken(line, first));
    if ((game_.whiteDone || game_.blackDone) && game_.resultDone) mark();
  }

  // Adds the counts of the handler of a piece of the input.
  void add(const PersonPick& piece) {
    games += piece.games;
    playerGames += piece.playerGames;
    excludeGames += piece.excludeGames;
    whiteGames += piece.whiteGames;
    blackGames += piece.blackGames;
    countWins += piece.countWins;
    countDraws += piece.countDraws;
    countLosses += piece.countLosses;
    countNoResult += piece.countNoResult;
  }

  std::int64_t games = 0;
  std::int64_t playerGames = 0;
  std::int64_t excludeGames = 0;
  std::int64_t whiteGames = 0;
  std::int64_t blackGames = 0;
  std::int64_t countWins = 0;
  std::int64_t countDraws = 0;
  std::int64_t countLosses = 0;
  std::int64_t countNoResult = 0;

 private:
  // What one game has shown so far; nothing is cleared within a game.
  struct Game {
    bool whiteFound = false;
    bool blackFound = false;
    bool whiteIsPlayer = false;  // the last White value, untrimmed, is the name
    bool blackIsPlayer = false;
    bool whiteDone = false;  // the player is White
    bool blackDone = false;  // the player is Black
    bool whiteWins = false;
    bool blackWins = false;
    bool draws = false;
    bool noResult = false;
    bool resultDone = false;
    bool keepWins = false;
    bool keepDraws = false;
    bool keepLosses = false;
  };

  void readResult(std::string_view token) {
    switch (frame::resultValue(token, true)) {
      case frame::Result::WhiteWins: game_.whiteWins = true; break;
      case frame::Result::BlackWins: game_.blackWins = true; break;
      case frame::Result::Draw: game_.draws = true; break;
      case frame::Result::Unfinished: game_.noResult = true; break;
      case frame::Result::None: return;
    }
    game_.resultDone = true;
  }

  // The player's outcome: the first that applies.
  void mark() {
    Game& g = game_;
    if ((g.whiteDone && g.whiteWins) || (g.blackDone && g.blackWins)) {
      g.keepWins = true;
    } else if (g.draws) {
      g.keepDraws = true;
    } else if ((g.whiteDone && g.blackWins) || (g.blackDone && g.whiteWins)) {
      g.keepLosses = true;
    }
  }

  // Every game of the player goes to outPlayer.pgn and its colour file,
  // and to the file of its outcome when the result is known; a game of the
  // player without a recognised result goes to no result file.
  void route(const frame::GameBuffer& lines, std::size_t n) {
    ++games;
    const Game& g = game_;
    if (!g.whiteDone && !g.blackDone) {
      lines.writeTo(files_.exclude, n);
      ++excludeGames;
      return;
    }
    if (g.keepWins) {
      lines.writeTo(files_.win, n);
      ++countWins;
    } else if (g.keepDraws) {
      lines.writeTo(files_.draw, n);
      ++countDraws;
    } else if (g.keepLosses) {
      lines.writeTo(files_.lose, n);
      ++countLosses;
    } else if (g.noResult) {
      lines.writeTo(files_.noResult, n);
      ++countNoResult;
    }
    lines.writeTo(files_.player, n);
    ++playerGames;
    if (g.whiteDone) {
      lines.writeTo(files_.white, n);
      ++whiteGames;
    }
    if (g.blackDone) {
      lines.writeTo(files_.black, n);
      ++blackGames;
    }
  }

  PersonFiles& files_;
  std::string_view name_;  // the name asked for, not trimmed, in any letter case
  Game game_;
};

// One piece of the input, read on a thread of its own: its files in memory
// and its own handler.
struct PersonPiece {
  explicit PersonPiece(std::string_view name) : tool(files, name) {}
  PersonFiles files{frame::Output::InMemory{}};
  PersonPick tool;
  PersonPick& handler() { return tool; }
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2});
    run.clashTest(0, {"outWin.pgn", "outDraw.pgn", "outLose.pgn", "outWhite.pgn", "outBlack.pgn",
                      "outPlayer.pgn", "outNoRes.pgn", "excludePlayer.pgn"});

    PersonFiles files;
    // The games do not depend on each other: the input is read in pieces
    // on several threads, merged in the order of the file.
    frame::PieceCutter input;
    input.open(run.arg(0));
    const std::string_view name = run.arg(1);
    PersonPick tool(files, name);
    frame::readGamesInPieces<PersonPiece>(
        input, name,
        [&](PersonPiece& piece) {
          files.writeFrom(piece.files);
          tool.add(piece.tool);
        },
        // Eight files in memory per piece: fewer pieces at once keep the
        // memory of a run small.
        frame::threadBudget().heldPieceReaders);
    files.close();
    input.close();

    std::string gamesIn("\nNumber of games in ");
    gamesIn.append(run.arg(0));
    gamesIn.append(" = ");
    frame::sayCount(gamesIn, tool.games);
    frame::sayCount("\nNumber of games in outPlayer.pgn  = ", tool.playerGames);
    frame::sayCount("\nNumber of games in excludePlayer.pgn = ", tool.excludeGames);
    frame::sayCount("\n\nNumber of games in outWhite.pgn = ", tool.whiteGames);
    frame::sayCount("\nNumber of games in outBlack.pgn = ", tool.blackGames);
    frame::sayCount("\n\nNumber of games in outWin.pgn   = ", tool.countWins);
    frame::sayCount("\nNumber of games in outDraw.pgn  = ", tool.countDraws);
    frame::sayCount("\nNumber of games in outLose.pgn  = ", tool.countLosses);
    frame::sayCount("\nNumber of games in outNoRes.pgn = ", tool.countNoResult);
    frame::say(
        "\n\nfinished: be sure to rename/copy outPlayer.pgn, excludePlayer.pgn outWhite.pgn,");
    frame::say("            outBlack.pgn, outWin.pgn, outDraw.pgn, outLose.pgn, and outNoRes.pgn");
  });
}
