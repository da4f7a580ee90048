// ratingRoster: lists every player of a PGN file with the number of games,
// the mean, lowest and highest own Elo, the opponents' mean Elo and a
// performance rating: in outElo by name, in outElo2 by mean Elo and in
// outElo3 by performance, both from the highest. It reads the input twice:
// once for the names, once for the games, ratings and results.
#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "frame/fields.h"
#include "frame/numbers.h"
#include "frame/output.h"
#include "frame/players.h"
#include "frame/run.h"
#include "frame/summary.h"
#include "frame/taglines.h"
#include "frame/tags.h"
#include "frame/text.h"
#include "ratings/halfup.h"

namespace {

const frame::Banner kBanner{
    "ratingRoster",
    "1.41",
    true,
    {"\nsyntax: ratingRoster filename.pgn", "\noutput: outElo, outElo2, outElo3"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 3> kOutputs = {"outElo", "outElo2", "outElo3"};

constexpr std::size_t kPlayers = 150000;

struct Player {
  std::int32_t games = 0;
  std::int32_t countElo = 0;
  std::int32_t minimumElo = 9999;
  std::int32_t maximumElo = 0;
  std::int32_t countOpponentElo = 0;
  std::int32_t wins = 0;
  std::int32_t losses = 0;
  std::int32_t averageElo = 0;
  std::int32_t averageOpponentElo = 0;
  std::int32_t performanceElo = 0;
  std::int64_t totalElo = 0;
  std::int64_t totalOpponentElo = 0;
};
using Players = frame::PlayerTable<Player>;

// The pass after the names: each "[White" and "[Black" line counts a game
// of its player, each game's Elo values go to its own players, and its
// result is credited when the game ends. (The games could be counted in a
// pass of their own, as the lookups cannot fail once the names are in; one
// pass with one lookup per line does both.)
class GamesAndElos {
 public:
  explicit GamesAndElos(Players& players) : players_(players) {}

  void onTag(std::string_view line, std::string_view first) {
    if (first == "[Event") {
      endGame();
    } else if (first == "[White") {
      // What was counted for another White is no rating behind this one.
      Player* const white = countGame(line);
      if (white != white_) blackEloForWhite_ = false;
      white_ = white;
    } else if (first == "[Black") {
      Player* const black = countGame(line);
      if (black != black_) whiteEloForBlack_ = false;
      black_ = black;
    } else if (first == "[WhiteElo") {
      if (elo(line, white_, black_)) whiteEloForBlack_ = true;
    } else if (first == "[BlackElo") {
      if (elo(line, black_, white_)) blackEloForWhite_ = true;
    } else if (first == "[Result") {
      const std::string_view token = frame::valueToken(line);
      result_ = Result::None;
      if (token.size() > 3) {
        const std::string_view value = frame::innerValue(token);
        if (value == "1-0") result_ = Result::WhiteWins;
        if (value == "0-1") result_ = Result::BlackWins;
      }
    }
  }

  // The game read last ends with the input.
  void endGame() {
    if (result_ != Result::None) {
      const bool whiteWon = result_ == Result::WhiteWins;
      // A side is credited only where its performance has this game's
      // opponent rating behind it.
      if (white_ != nullptr && blackEloForWhite_) ++(whiteWon ? white_->wins : white_->losses);
      if (black_ != nullptr && whiteEloForBlack_) ++(whiteWon ? black_->losses : black_->wins);
    }
    white_ = black_ = nullptr;
    whiteEloForBlack_ = blackEloForWhite_ = false;
    result_ = Result::None;
  }

 private:
  enum class Result { None, WhiteWins, BlackWins };

  // The player of a "[White" or "[Black" line, its game counted. Every
  // player was entered by the pass before.
  Player* countGame(std::string_view line) {
    Player* player = players_.find(frame::playerName(line));
    if (player != nullptr) ++player->games;
    return player;
  }

  // An Elo line of the side `own`: a value token longer than 3 is read as
  // an Elo value (a "?" ends the run), which goes to that side's own
  // figures and to its opponent's opponent sums, where the game has them.
  // Whether the opponent took it.
  static bool elo(std::string_view line, Player* own, Player* opponent) {
    const std::string_view token = frame::valueToken(line);
    if (token.size() <= 3) return false;
    const std::int32_t value = frame::integerOrFail(frame::innerValue(token));
    if (own != nullptr) {
      own->totalElo += value;
      ++own->countElo;
      own->minimumElo = std::min(own->minimumElo, value);
      own->maximumElo = std::max(own->maximumElo, value);
    }
    if (opponent == nullptr) return false;
    opponent->totalOpponentElo += value;
    ++opponent->countOpponentElo;
    return true;
  }

  Players& players_;
  Player* white_ = nullptr;  // this game's players, once named
  Player* black_ = nullptr;
  bool whiteEloForBlack_ = false;  // a White Elo value went to this Black's opponent sums
  bool blackEloForWhite_ = false;  // a Black Elo value went to this White's
  Result result_ = Result::None;   // the game's last "[Result" line
};

void computeMeans(Players& players) {
  for (std::size_t i = 0; i < players.size(); ++i) {
    Player& p = players.row(i);
    if (p.countElo > 0)
      p.averageElo = ratings::halfUp(static_cast<double>(p.totalElo) / p.countElo);
    if (p.countOpponentElo > 0) {
      p.averageOpponentElo =
          ratings::halfUp(static_cast<double>(p.totalOpponentElo) / p.countOpponentElo);
      const std::int64_t balance = 400 * (std::int64_t{p.wins} - p.losses);
      p.performanceElo =
          ratings::halfUp(static_cast<double>(p.totalOpponentElo + balance) / p.countOpponentElo);
    }
  }
}

constexpr std::string_view kHeader =
    "\n          Name                      Games      Elo       Min       Max       Opp      "
    "Perf\n";

void appendFigure(std::string& out, bool shown, std::int32_t value, std::size_t blanks) {
  out.append("  :   ");
  if (shown) {
    frame::appendDecimal(out, value);
  } else {
    out.append(blanks, ' ');
  }
}

// The header, then one row per player in the given order of table indexes.
void writeList(frame::Output& out, const Players& players,
               const std::vector<std::uint32_t>& order) {
  out.writeLine(kHeader);
  std::string row;
  for (const std::uint32_t i : order) {
    const Player& p = players.row(i);
    row.clear();
    frame::appendLeft(row, players.name(i), 31);
    row.append(" :  ");
    frame::appendRight(row, p.games, 5);
    // The blanks follow the means' values, not the counts behind them.
    const bool rated = p.averageElo != 0;
    const bool opposed = p.averageOpponentElo != 0;
    appendFigure(row, rated, p.averageElo, 4);
    appendFigure(row, rated, p.minimumElo, 3);
    appendFigure(row, rated, p.maximumElo, 3);
    appendFigure(row, opposed, p.averageOpponentElo, 3);
    appendFigure(row, opposed, p.performanceElo, 3);
    out.writeLine(row);
  }
}

// Table indexes from the highest figure down, equal figures in name order.
std::vector<std::uint32_t> descendingBy(const Players& players, std::int32_t Player::*figure) {
  // The figures beside their indexes, so that the sort reads no rows.
  struct Item {
    std::int32_t figure;
    std::uint32_t index;
  };
  std::vector<Item> items(players.size());
  for (std::size_t i = 0; i < items.size(); ++i)
    items[i] = Item{players.row(i).*figure, static_cast<std::uint32_t>(i)};
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.figure > b.figure; });
  std::vector<std::uint32_t> order(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) order[i] = items[i].index;
  return order;
}

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {1});
    run.clashTest(0, kOutputs);

    frame::Output out(kOutputs[0]);
    frame::Output out2(kOutputs[1]);
    frame::Output out3(kOutputs[2]);
    const std::string_view path = run.arg(0);
    Players players(kPlayers);

    std::int64_t numGames = 0;
    frame::readTagPass(path, frame::Passes::Several,
                       [&](std::string_view line, std::string_view first) {
                         if (first == "[Event") {
                           ++numGames;
                         } else if (first == "[White" || first == "[Black") {
                           players.enter(frame::playerName(line));
                         }
                       });

    frame::TagLines input;
    input.open(path, frame::Passes::Several);
    GamesAndElos elos(players);
    input.readAll([&](std::string_view line, std::string_view first) { elos.onTag(line, first); });
    elos.endGame();

    players.sort();
    computeMeans(players);
    std::vector<std::uint32_t> byName(players.size());
    std::iota(byName.begin(), byName.end(), 0U);
    writeList(out, players, byName);
    writeList(out2, players, descendingBy(players, &Player::averageElo));
    writeList(out3, players, descendingBy(players, &Player::performanceElo));
    out.close();
    out2.close();
    out3.close();
    input.close();

    frame::SummaryLine("\nNumber of games in ", path, " = ", numGames).say();
    frame::SummaryLine("\nNumber of players in ", path, " = ",
                       static_cast<std::int64_t>(players.size()))
        .say();
    frame::sayFinished("outElo, outElo2, outElo3");
  });
}
