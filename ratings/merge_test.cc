#include "merge.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frame/failure.h"
#include "frame/text.h"

namespace ratings {
namespace {

// Feeds lines to the merge as the game reader does (each line stored, a
// game start ending the game before it) and keeps the games written, each
// as its lines joined by "|"; the preamble is not written.
class Merging {
 public:
  Merging(MergeMode mode, std::map<std::string, std::string> ratings)
      : merge(mode), ratings_(std::move(ratings)) {}

  Merging& feed(const std::vector<std::string>& input) {
    for (const std::string& line : input) {
      lines_.push(line);
      const std::string_view first = frame::firstToken(lines_.back());
      if (first == "[Event") {
        endGame(lines_.size() - 1);
        lines_.restartWithLast();
        started_ = true;
      }
      if (frame::isTagKey(first))
        merge.onTagLine(lines_, lines_.back(), frame::firstToken(lines_.back()),
                        [this](Colour, std::string_view name) -> const std::string_view* {
                          const auto found = ratings_.find(std::string(name));
                          if (found == ratings_.end()) return nullptr;
                          rating_ = found->second;
                          return &rating_;
                        });
    }
    return *this;
  }
  // The games written, the last one included.
  std::vector<std::string> games() {
    endGame(lines_.size());
    return written_;
  }

  EloMerge merge;

 private:
  void endGame(std::size_t n) {
    if (!started_) return;
    n = merge.finishGame(lines_, n);
    std::string game;
    for (std::size_t i = 0; i < n; ++i) game += std::string(i ? "|" : "") + std::string(lines_[i]);
    written_.push_back(game);
  }

  frame::GameBuffer lines_;
  std::map<std::string, std::string> ratings_;
  std::string_view rating_;
  std::vector<std::string> written_;
  bool started_ = false;
};

const std::string kEvent = "[Event \"e\"]";
const std::string kWhite = "[White \"Adams\"]";
const std::string kBlack = "[Black \"Brown\"]";
const std::string kResult = "[Result \"1-0\"]";
const std::string kOwnWhite = "[WhiteElo \"2200\"]";
const std::string kOwnBlack = "[BlackElo \"2100\"]";
const std::string kNewWhite = "[WhiteElo \"2500\"]";
const std::string kNewBlack = "[BlackElo \"2400\"]";

std::map<std::string, std::string> listed(bool white, bool black) {
  std::map<std::string, std::string> ratings;
  if (white) ratings["Adams"] = "2500";
  if (black) ratings["Brown"] = "2400";
  return ratings;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "|") + line;
  return text;
}

// Every case of the standard tag order: a found player ends with exactly one
// Elo line after "[Result" (the new one in drop mode; in keep mode its own
// when it has one), a player not found with none in drop mode and its own
// in keep mode; White's line first.
TEST(EloMerge, StandardOrderGivesOneEloLinePerFoundPlayer) {
  for (const MergeMode mode : {MergeMode::Drop, MergeMode::Keep}) {
    for (int bits = 0; bits < 16; ++bits) {
      const bool whiteFound = bits & 1, whiteOwn = bits & 2, blackFound = bits & 4,
                 blackOwn = bits & 8;
      std::vector<std::string> game = {kEvent, kWhite, kBlack, kResult};
      if (whiteOwn) game.push_back(kOwnWhite);
      if (blackOwn) game.push_back(kOwnBlack);
      game.insert(game.end(), {"[ECO \"B20\"]", "", "1. e4 1-0"});

      std::vector<std::string> expected = {kEvent, kWhite, kBlack, kResult};
      int added = 0;
      const bool keep = mode == MergeMode::Keep;
      if (keep && whiteOwn) {
        expected.push_back(kOwnWhite);
      } else if (whiteFound) {
        expected.push_back(kNewWhite);
        ++added;
      }
      if (keep && blackOwn) {
        expected.push_back(kOwnBlack);
      } else if (blackFound) {
        expected.push_back(kNewBlack);
        ++added;
      }
      expected.insert(expected.end(), {"[ECO \"B20\"]", "", "1. e4 1-0"});

      Merging merging(mode, listed(whiteFound, blackFound));
      EXPECT_EQ(merging.feed(game).games(), std::vector<std::string>{joined(expected)})
          << "keep " << keep << " case " << bits;
      EXPECT_EQ(merging.merge.count(), added) << "keep " << keep << " case " << bits;
      EXPECT_EQ(merging.merge.newLineStands(Colour::White), whiteFound && !(keep && whiteOwn));
      EXPECT_EQ(merging.merge.newLineStands(Colour::Black), blackFound && !(keep && blackOwn));
    }
  }
}

TEST(EloMerge, KeepModeLeavesAnOwnLineBeforeTheResultAndAddsNoneForIt) {
  Merging merging(MergeMode::Keep, listed(true, true));
  const auto games =
      merging.feed({kEvent, kWhite, kOwnWhite, kBlack, kResult, kOwnBlack, "", "1-0"}).games();
  EXPECT_EQ(games, std::vector<std::string>{
                       joined({kEvent, kWhite, kOwnWhite, kBlack, kResult, kOwnBlack, "", "1-0"})});
  EXPECT_EQ(merging.merge.count(), 0);
  EXPECT_FALSE(merging.merge.newLineStands(Colour::White));
  EXPECT_FALSE(merging.merge.newLineStands(Colour::Black));
}

TEST(EloMerge, KeepModePutsAnUnlistedWhitesOwnLineBeforeBlacksOnce) {
  Merging merging(MergeMode::Keep, listed(false, true));
  const auto games = merging
                         .feed({kEvent, kWhite, kBlack, kResult, "[Site \"s\"]", kOwnWhite,
                                "[Round \"1\"]", kOwnWhite, "", "1-0"})
                         .games();
  EXPECT_EQ(games, std::vector<std::string>{
                       joined({kEvent, kWhite, kBlack, kResult, kOwnWhite, "[Site \"s\"]",
                               kNewBlack, "[Round \"1\"]", kOwnWhite, "", "1-0"})});
  EXPECT_EQ(merging.merge.count(), 1);
  EXPECT_TRUE(merging.merge.newLineStands(Colour::Black));
}

TEST(EloMerge, EveryResultLineGetsTheNewLinesAndGamesStartAfresh) {
  Merging drop(MergeMode::Drop, listed(true, true));
  const auto games = drop.feed({"[White \"Adams\"]", kResult, kEvent, kWhite, kBlack, kResult,
                                kResult, kEvent, kResult, kOwnWhite})
                         .games();
  EXPECT_EQ(games, (std::vector<std::string>{joined({kEvent, kWhite, kBlack, kResult, kNewWhite,
                                                     kNewBlack, kResult, kNewWhite, kNewBlack}),
                                             joined({kEvent, kResult})}));
  // The preamble's line counts, though it is never written.
  EXPECT_EQ(drop.merge.count(), 5);
}

TEST(EloMerge, TheLinesPutInMustFitTheGameBuffer) {
  Merging merging(MergeMode::Drop, listed(true, false));
  std::vector<std::string> game = {kEvent, kWhite};
  game.resize(frame::GameBuffer::kSlots - 1, "1. e4");
  game.push_back(kResult);
  try {
    merging.feed(game);
    FAIL() << "no report";
  } catch (const frame::ToolFailure& failure) {
    EXPECT_EQ(failure.kind, frame::Failure::ArrayIndexOutOfBounds);
  }
}

TEST(EloMerge, DropFoundTakesOutOnlyTheOwnLinesOfPlayersFoundThen) {
  Merging merging(MergeMode::DropFound, listed(true, true));
  const auto games = merging
                         .feed({kEvent, kOwnWhite, kWhite, kOwnWhite, "[White \"Nobody\"]", kBlack,
                                kOwnBlack, kResult, kOwnWhite, "", "1-0"})
                         .games();
  // The own line before White's tag stays; a later "[White" line that is not
  // found clears White, whose last own line then stays too, and is traded
  // with the new Black line before it. White gets no new line, so the line
  // taken out after its tag comes back; Black's own line stays out.
  EXPECT_EQ(games, std::vector<std::string>{
                       joined({kEvent, kOwnWhite, kWhite, kOwnWhite, "[White \"Nobody\"]", kBlack,
                               kResult, kOwnWhite, kNewBlack, "", "1-0"})});
  EXPECT_EQ(merging.merge.count(), 1);
}

TEST(EloMerge, DropFoundPutsBackTheLinesOfAColourThatGotNoNewLine) {
  // Both players found only after the "[Result" line: every line comes back.
  Merging late(MergeMode::DropFound, listed(true, true));
  const std::vector<std::string> lateGame = {
      kEvent, kResult, kWhite, kOwnWhite, kBlack, kOwnBlack, "[Round \"1\"]", kOwnWhite, "", "1-0"};
  EXPECT_EQ(late.feed(lateGame).games(), std::vector<std::string>{joined(lateGame)});
  EXPECT_EQ(late.merge.count(), 0);

  // White gets its new line; Black, found after it, gets its own lines back
  // among the lines that stayed, White's taken out for good.
  Merging oneSide(MergeMode::DropFound, listed(true, true));
  EXPECT_EQ(oneSide
                .feed({kEvent, kWhite, kOwnWhite, kResult, kOwnWhite, kBlack, kOwnBlack, kOwnWhite,
                       "[Round \"1\"]", kOwnBlack, "", "1-0"})
                .games(),
            std::vector<std::string>{joined({kEvent, kWhite, kResult, kNewWhite, kBlack, kOwnBlack,
                                             "[Round \"1\"]", kOwnBlack, "", "1-0"})});
  EXPECT_EQ(oneSide.merge.count(), 1);

  // A later "[Result" line with the player found gives the new line there,
  // and the own line stays out.
  Merging twoResults(MergeMode::DropFound, listed(true, false));
  EXPECT_EQ(
      twoResults.feed({kEvent, kResult, kWhite, kOwnWhite, kResult, "", "1-0"}).games(),
      std::vector<std::string>{joined({kEvent, kResult, kWhite, kResult, kNewWhite, "", "1-0"})});
  EXPECT_EQ(twoResults.merge.count(), 1);
}

TEST(EloMerge, DropFoundPutsTheLinesBackInAGameWithoutResult) {
  Merging merging(MergeMode::DropFound, listed(true, true));
  const std::vector<std::string> noResult = {kEvent, kWhite,    "[Site \"s\"]",  kOwnWhite,
                                             kBlack, kOwnWhite, "[Round \"1\"]", kOwnBlack,
                                             "",     "1. e4"};
  const auto games = merging.feed(noResult).feed(noResult).games();
  EXPECT_EQ(games, (std::vector<std::string>{joined(noResult), joined(noResult)}));
  EXPECT_EQ(merging.merge.count(), 0);
}

// The last game fed cannot be written: with its lines put back it would not
// fit the game buffer.
void expectTooLongToWrite(Merging& merging) {
  try {
    merging.games();
    FAIL() << "no report";
  } catch (const frame::ToolFailure& failure) {
    EXPECT_EQ(failure.kind, frame::Failure::ArrayIndexOutOfBounds);
  }
}

TEST(EloMerge, DropFoundCannotPutBackMoreLinesThanTheGameBufferHolds) {
  std::vector<std::string> game = {kEvent, kWhite};
  game.resize(frame::GameBuffer::kSlots, kOwnWhite);
  Merging withResult(MergeMode::DropFound, listed(true, false));
  game.push_back(kResult);
  EXPECT_EQ(withResult.feed(game).games(),
            std::vector<std::string>{joined({kEvent, kWhite, kResult, kNewWhite})});

  game.pop_back();
  Merging fits(MergeMode::DropFound, listed(true, false));
  EXPECT_EQ(fits.feed(game).games(), std::vector<std::string>{joined(game)});

  game.push_back(kOwnWhite);
  Merging tooMany(MergeMode::DropFound, listed(true, false));
  expectTooLongToWrite(tooMany.feed(game));

  // White, cleared before the "[Result" line, gets no new line: its lines
  // must come back, and they do not fit, though Black gets its new line.
  game.insert(game.end(), {"[White \"Nobody\"]", kBlack, kResult});
  Merging clearedWhite(MergeMode::DropFound, listed(true, true));
  expectTooLongToWrite(clearedWhite.feed(game));
}

TEST(EloMerge, DropFoundTradesABlackLineBeforeAWhiteLineAfterTheResult) {
  Merging onlyBlack(MergeMode::DropFound, listed(false, true));
  EXPECT_EQ(onlyBlack.feed({kEvent, kWhite, kBlack, kResult, kOwnWhite, "", "0-1"}).games(),
            std::vector<std::string>{
                joined({kEvent, kWhite, kBlack, kResult, kOwnWhite, kNewBlack, "", "0-1"})});

  Merging none(MergeMode::DropFound, listed(false, false));
  EXPECT_EQ(
      none.feed({kEvent, kResult, kOwnBlack, kOwnWhite, kEvent, kResult, "", kOwnBlack, kOwnWhite,
                 kEvent, kResult, kOwnBlack, "[BlackElox", kEvent, kResult, kOwnBlack})
          .games(),
      (std::vector<std::string>{joined({kEvent, kResult, kOwnWhite, kOwnBlack}),
                                joined({kEvent, kResult, "", kOwnBlack, kOwnWhite}),
                                joined({kEvent, kResult, kOwnBlack, "[BlackElox"}),
                                joined({kEvent, kResult, kOwnBlack})}));
}

}  // namespace
}  // namespace ratings
