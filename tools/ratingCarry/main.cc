// ratingCarry: copies a PGN file to out8.pgn, giving each player an Elo tag
// where a game lacks one, with the mean of the player's Elo values in the
// file; each tag put in is listed in manifest-8. The input is read twice:
// the players with their Elo sums, then the games.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/fields.h"
#include "frame/game.h"
#include "frame/gamereader.h"
#include "frame/numbers.h"
#include "frame/output.h"
#include "frame/pieces.h"
#include "frame/players.h"
#include "frame/run.h"
#include "frame/summary.h"
#include "frame/taglines.h"
#include "frame/tags.h"
#include "frame/text.h"
#include "ratings/halfup.h"
#include "ratings/merge.h"

namespace {

const frame::Banner kBanner{
    "ratingCarry",
    "1.24",
    true,
    {"\nsyntax: ratingCarry filename.pgn", "\noutput: out8.pgn, manifest-8"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 2> kOutputs = {"out8.pgn", "manifest-8"};

constexpr std::string_view kManifestHeader = "        name                  elo      game\n";

struct Rated {
  std::int32_t games = 0;
  std::int64_t totalElo = 0;
  std::int64_t countElo = 0;
};
using Players = frame::PlayerTable<Rated>;
constexpr std::size_t kPlayers = 200000;

// The player's mean Elo; 0 is no mean.
std::int32_t meanOf(const Rated& player) {
  if (player.countElo <= 0) return 0;
  return ratings::halfUp(static_cast<double>(player.totalElo) /
                         static_cast<double>(player.countElo));
}

// The players and their Elo sums, in one reading of the input: every
// player value enters the table, and each Elo value is added to the current
// player of its colour in the game, the player of the game's latest
// "[White" / "[Black" line. A value with no such player is passed over; a
// value token of three characters or fewer (an empty value) is no value.
// The players' own failures (a short player line, one player too many) come
// before any failure of the sums, wherever they stand in the file: a failed
// value is reported once every player has been read.
void collectPlayers(frame::TagLines& input, Players& players) {
  std::string current[2];
  bool hasCurrent[2] = {false, false};
  std::optional<frame::ToolFailure> sumFailure;
  input.readAll([&](std::string_view line, std::string_view first) {
    if (first.size() < 6 || first.size() > 9) return;
    if (first == "[Event") {
      hasCurrent[0] = hasCurrent[1] = false;
    } else if (first == "[White" || first == "[Black") {
      const std::string_view name = frame::playerName(line);
      players.enter(name);
      const std::size_t colour = first == "[White" ? 0 : 1;
      current[colour].assign(name);
      hasCurrent[colour] = true;
    } else if ((first == "[WhiteElo" || first == "[BlackElo") && !sumFailure) {
      try {
        const std::string_view token = frame::valueToken(line, first);
        if (token.size() <= 3) return;
        const std::int32_t elo = frame::integerOrFail(frame::innerValue(token));
        const std::size_t colour = first == "[WhiteElo" ? 0 : 1;
        Rated* player = hasCurrent[colour] ? players.find(current[colour]) : nullptr;
        if (player == nullptr) return;
        player->totalElo += elo;
        ++player->countElo;
      } catch (const frame::ToolFailure& failure) {
        sumFailure = failure;
      }
    }
  });
  if (sumFailure) throw *sumFailure;
}

// Then every game goes to out8.pgn through the merge in keep mode, a
// player being found when its mean is not 0; the preamble is dropped. The
// games of a piece of the input, read on a thread of their own, are
// written in memory, and their manifest lines kept, to be numbered when the
// piece is merged, once the games before it are known.
class RatingCarry final : public frame::GameHandler {
 public:
  RatingCarry(frame::Output& out, const Players& players) : out_(out), players_(players) {}

  void onLine(frame::GameBuffer& lines, std::string_view line, std::string_view first) override {
    if (!frame::isTagKey(first)) return;
    if (first == "[Event") inGames_ = true;
    if (!inGames_) return;
    const int put[2] = {merge_.newLinesPut(kColours[0]), merge_.newLinesPut(kColours[1])};
    merge_.onTagLine(lines, line, first, [this](ratings::Colour colour, std::string_view name) {
      return find(static_cast<std::size_t>(colour), name);
    });
    // The manifest names the player whose mean the latest new line holds.
    for (const std::size_t colour : {std::size_t{0}, std::size_t{1}}) {
      if (merge_.newLinesPut(kColours[colour]) == put[colour]) continue;
      listedName_[colour] = name_[colour];
      listedMean_[colour] = mean_[colour];
    }
  }

  void endGame(frame::GameBuffer& lines, std::size_t n, bool preamble) override {
    if (preamble) return;
    for (const std::size_t colour : {std::size_t{0}, std::size_t{1}}) {
      if (!merge_.newLineStands(kColours[colour])) continue;
      listed.push_back(
          Listed{listedNames.size(), listedName_[colour].size(), listedMean_[colour], games + 1});
      listedNames.append(listedName_[colour]);
    }
    lines.writeTo(out_, n);
    ++games;
  }

  std::int64_t tagsAdded() const { return merge_.count(); }

  // A manifest line held: its name in listedNames, and the game's number
  // within the piece.
  struct Listed {
    std::size_t name;
    std::size_t length;
    std::int32_t mean;
    std::int64_t game;
  };
  std::vector<Listed> listed;
  std::string listedNames;
  std::int64_t games = 0;

 private:
  // The player with its mean, when the mean is not 0.
  const std::string_view* find(std::size_t colour, std::string_view name) {
    const Rated* player = players_.find(name);
    if (player == nullptr) return nullptr;
    const std::int32_t mean = meanOf(*player);
    if (mean == 0) return nullptr;
    name_[colour].assign(name);
    mean_[colour] = mean;
    ratingText_.clear();
    frame::appendDecimal(ratingText_, mean);
    rating_ = ratingText_;
    return &rating_;
  }

  frame::Output& out_;
  const Players& players_;
  ratings::EloMerge merge_{ratings::MergeMode::Keep};
  bool inGames_ = false;
  static constexpr ratings::Colour kColours[2] = {ratings::Colour::White, ratings::Colour::Black};
  // The player found last, and the player of the latest new line.
  std::string name_[2];
  std::int32_t mean_[2] = {0, 0};
  std::string listedName_[2];
  std::int32_t listedMean_[2] = {0, 0};
  std::string ratingText_;
  std::string_view rating_;
};

// The games of one piece of the input, written in memory.
struct Piece {
  explicit Piece(const Players& players) : tool(out, players) {}
  RatingCarry& handler() { return tool; }
  frame::Output out{frame::Output::InMemory{}};
  RatingCarry tool;
};

// What the pieces add up to: out8.pgn and manifest-8, each piece's manifest
// lines numbered on from the games before it.
class CarryTotals {
 public:
  CarryTotals(frame::Output& out, frame::Output& manifest) : out_(out), manifest_(manifest) {}

  void add(Piece& piece) {
    out_.writeFrom(piece.out);
    const std::string_view names = piece.tool.listedNames;
    for (const RatingCarry::Listed& listed : piece.tool.listed)
      writeListed(names.substr(listed.name, listed.length), listed.mean, games + listed.game);
    games += piece.tool.games;
    tagsAdded += piece.tool.tagsAdded();
  }

  std::int64_t games = 0;
  std::int64_t tagsAdded = 0;

 private:
  // A manifest line: the name in 29 columns, the mean, three blanks and the
  // game's number in out8.pgn in 7 columns.
  void writeListed(std::string_view name, std::int32_t mean, std::int64_t game) {
    text_.clear();
    frame::appendLeft(text_, name, 29);
    frame::appendDecimal(text_, mean);
    text_.append("   ");
    frame::appendRight(text_, game, 7);
    manifest_.writeLine(text_);
  }

  frame::Output& out_;
  frame::Output& manifest_;
  std::string text_;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {1});
    run.clashTest(0, kOutputs);

    frame::Output out(kOutputs[0]);
    frame::Output manifest(kOutputs[1]);
    manifest.writeLine(kManifestHeader);

    Players players(kPlayers);
    {
      frame::TagLines input;
      input.open(run.arg(0), frame::Passes::Several);
      collectPlayers(input, players);
      input.close();
    }
    // The games do not depend on each other: the pieces of the input are
    // read on several threads.
    frame::PieceCutter input;
    input.open(run.arg(0));
    CarryTotals totals(out, manifest);
    const std::int64_t games = frame::readGamesInPieces<Piece>(
        input, players, [&totals](Piece& piece) { totals.add(piece); });
    out.close();
    manifest.close();
    input.close();

    frame::sayGamesIn(run.arg(0), games);
    frame::sayGamesIn(out.name(), totals.games);
    frame::sayCount("\nNumber of Elo tags added is ", totals.tagsAdded);
    frame::sayFinished("out8.pgn, manifest-8");
  });
}
