// personPick: splits off the games of one player into outPlayer.pgn, by the
// player's colour into outWhite.pgn and outBlack.pgn, and by the player's
// result into outWin.pgn, outDraw.pgn, outLose.pgn and outNoRes.pgn; every
// other game goes to excludePlayer.pgn.
#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "frame/codes.h"
#include "frame/gamereader.h"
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

// The outputs, by index in the order they are created.
enum : std::size_t { kWin, kDraw, kLose, kNoResult, kPlayer, kWhite, kBlack, kExclude };
constexpr std::array<std::string_view, 8> kOutputs{
    "outWin.pgn",    "outDraw.pgn",  "outLose.pgn",  "outNoRes.pgn",
    "outPlayer.pgn", "outWhite.pgn", "outBlack.pgn", "excludePlayer.pgn"};

// A game goes to outPlayer.pgn and its colour file when it is the
// player's, and to the file of the player's outcome when that is known; a
// game of the player without a recognised result goes to no result file.
// Every other game goes to excludePlayer.pgn, and so does the preamble,
// uncounted.
class PersonPick final : public frame::SplitHandler {
 public:
  PersonPick(frame::OutputSet& set, std::string_view name)
      : SplitHandler(set, kExclude), name_(name) {}

  void endGame(frame::GameBuffer& lines, std::size_t n, bool preamble) override {
    if (preamble) {
      outputs.routeOnly(kExclude);
    } else if (game_.white.isPlayer || game_.black.isPlayer) {
      route();
    }
    SplitHandler::endGame(lines, n, preamble);
    game_ = Game{};
  }

  // The player is recognised on a tag line that follows both player lines,
  // which is normally the Result line itself; the name must equal a whole
  // player value in any letter case.
  void onTag(frame::GameBuffer&, std::string_view line, std::string_view first) override {
    if (first == "[Event") return;
    // Whether the last White and Black values name the player is known as
    // soon as they are read.
    if (first == "[White") {
      game_.white.last = named(line);
      return;
    }
    if (first == "[Black") {
      game_.black.last = named(line);
      return;
    }
    if (game_.white.last != Named::Unread && game_.black.last != Named::Unread) {
      if (game_.white.last == Named::Player) {
        game_.white.isPlayer = true;
      } else if (game_.black.last == Named::Player) {
        game_.black.isPlayer = true;
      }
    }
    if (first == "[Result") readResult(frame::valueToken(line, first));
    if ((game_.white.isPlayer || game_.black.isPlayer) && game_.results != 0) judge();
  }

 private:
  // What the last value of a player line names.
  enum class Named { Unread, Other, Player };
  // The player's outcome, judged at the latest tag line that could.
  enum class Outcome { Unknown, Win, Draw, Loss };
  // One colour of a game: its last value, and whether a tag line after
  // both player lines has found the player playing it.
  struct Colour {
    Named last = Named::Unread;
    bool isPlayer = false;
  };
  // What one game has shown so far; nothing is cleared within a game.
  struct Game {
    Colour white;
    Colour black;
    unsigned results = 0;  // the results read, a bit for each
    Outcome outcome = Outcome::Unknown;
  };

  static unsigned bit(frame::Result result) { return 1U << static_cast<unsigned>(result); }
  bool read(frame::Result result) const { return (game_.results & bit(result)) != 0; }

  Named named(std::string_view line) const {
    return frame::equalsAnyCase(frame::playerValue(line), name_) ? Named::Player : Named::Other;
  }

  void readResult(std::string_view token) {
    const frame::Result result = frame::resultValue(token, true);
    if (result != frame::Result::None) game_.results |= bit(result);
  }

  // The player's outcome: the first that applies. The results and colours
  // only ever add up within a game, so the latest judgement is the best
  // one made.
  void judge() {
    using frame::Result;
    const bool white = game_.white.isPlayer;
    const bool black = game_.black.isPlayer;
    if ((white && read(Result::WhiteWins)) || (black && read(Result::BlackWins))) {
      game_.outcome = Outcome::Win;
    } else if (read(Result::Draw)) {
      game_.outcome = Outcome::Draw;
    } else if ((white && read(Result::BlackWins)) || (black && read(Result::WhiteWins))) {
      game_.outcome = Outcome::Loss;
    }
  }

  void route() {
    outputs.routeOnly(kPlayer);
    if (game_.white.isPlayer) outputs.route(kWhite);
    if (game_.black.isPlayer) outputs.route(kBlack);
    switch (game_.outcome) {
      case Outcome::Win: outputs.route(kWin); break;
      case Outcome::Draw: outputs.route(kDraw); break;
      case Outcome::Loss: outputs.route(kLose); break;
      case Outcome::Unknown:
        if (read(frame::Result::Unfinished)) outputs.route(kNoResult);
        break;
    }
  }

  std::string_view name_;  // the name asked for, not trimmed, in any letter case
  Game game_;
};

// One piece of the input, read on a thread of its own, with the name.
using Piece = frame::SplitPiece<PersonPick>;

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2});
    for (std::string_view name : kOutputs) run.clashTest(0, {name});

    frame::OutputSet outputs(kOutputs.size());
    for (std::string_view name : kOutputs) outputs.create(name);
    const std::string_view name = run.arg(1);
    PersonPick tool(outputs, name);
    frame::PieceCutter input;
    std::exception_ptr failure;
    // A read that fails ends the run with the game it holds unwritten.
    frame::splitGames<Piece, frame::AtReadFailure::Stop>(
        run.arg(0), input, outputs, tool, name, [] {}, [](Piece&) {}, failure);
    frame::endAfter(failure);
    outputs.close();
    input.close();

    std::string gamesIn("\nNumber of games in ");
    gamesIn.append(run.arg(0));
    gamesIn.append(" = ");
    frame::sayCount(gamesIn, tool.games());
    frame::sayCount("\nNumber of games in outPlayer.pgn  = ", outputs.written(kPlayer));
    // Every game that is not the player's; the preamble is none.
    frame::sayCount("\nNumber of games in excludePlayer.pgn = ",
                    tool.games() - outputs.written(kPlayer));
    frame::sayCount("\n\nNumber of games in outWhite.pgn = ", outputs.written(kWhite));
    frame::sayCount("\nNumber of games in outBlack.pgn = ", outputs.written(kBlack));
    frame::sayCount("\n\nNumber of games in outWin.pgn   = ", outputs.written(kWin));
    frame::sayCount("\nNumber of games in outDraw.pgn  = ", outputs.written(kDraw));
    frame::sayCount("\nNumber of games in outLose.pgn  = ", outputs.written(kLose));
    frame::sayCount("\nNumber of games in outNoRes.pgn = ", outputs.written(kNoResult));
    frame::say(
        "\n\nfinished: be sure to rename/copy outPlayer.pgn, excludePlayer.pgn outWhite.pgn,");
    frame::say("            outBlack.pgn, outWin.pgn, outDraw.pgn, outLose.pgn, and outNoRes.pgn");
  });
}
