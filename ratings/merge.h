// The Elo tag merge: run on every stored tag line of a game, it puts a new
// "[WhiteElo" / "[BlackElo" line right after the game's "[Result" line for
// each player the tool has a rating for, White's first, and deals with the
// game's own Elo lines by its mode.
//
//   ratings::EloMerge merge(ratings::MergeMode::Drop);
//   // in the handler's onLine, for a line whose first token begins with "[":
//   merge.onTagLine(lines, line, first, [&](ratings::Colour, std::string_view name) {
//     return list.find(name);  // the rating text, or nullptr
//   });
//   // in its endGame, before the game is written:
//   n = merge.finishGame(lines, n);
//
// A tool that writes no preamble may pass it over; the merge of a preamble
// counts like a game's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/game.h"
#include "frame/players.h"
#include "frame/tags.h"

namespace ratings {

enum class MergeMode {
  // Every own Elo line is taken out at once, so that only the new ones stand.
  Drop,
  // The game's own Elo lines win: one after "[Result" takes the place of the
  // new line of its colour; one before it keeps its place, and its colour
  // gets no new line in that game.
  Keep,
  // Drop mode as the name/rating pair file uses it: every "[White" /
  // "[Black" line decides anew whether its player is found, and only the own
  // Elo line of a player found at that moment is taken out. When the game
  // ends, a colour that got no new line in it (its player found at no
  // "[Result" line, or the game without one) gets the lines taken out for it
  // back in their places. Before the game is written, a "[BlackElo" line
  // right after "[Result" trades places with a "[WhiteElo" line right after
  // it.
  DropFound,
};

enum class Colour { White = 0, Black = 1 };

class EloMerge {
 public:
  explicit EloMerge(MergeMode mode) : mode_(mode) {}

  // The merge count: the new lines put in, less those that own lines took
  // the place of.
  std::int64_t count() const { return count_; }
  // Adds the count of a merge run on a later part of the input.
  void add(const EloMerge& later) { count_ += later.count_; }

  // The merge step for a stored line whose first token, `first`, begins
  // with "[" (the line is the buffer's last). `find(colour, name)` gives a
  // pointer to the rating text of the trimmed player value `name`, or
  // nullptr when the player is not found; the text must stay valid until
  // the next call.
  template <typename Find>
  void onTagLine(frame::GameBuffer& lines, std::string_view line, std::string_view first,
                 Find&& find) {
    if (first.size() < 6 || first.size() > 9) return;
    if (first == "[Event") {
      startGame();
    } else if (first == "[WhiteElo") {
      ownLine(lines, kWhite);
    } else if (first == "[BlackElo") {
      ownLine(lines, kBlack);
    } else if (first == "[White") {
      lookUp(kWhite, find(Colour::White, frame::playerName(line)));
    } else if (first == "[Black") {
      lookUp(kBlack, find(Colour::Black, frame::playerName(line)));
    } else if (first == "[Result") {
      insert(lines);
    }
  }

  // Readies the game in slots [0, n) of the buffer to be written and gives
  // its number of lines: DropFound makes its closing exchange and puts back
  // the lines it took out for a colour that got no new line.
  std::size_t finishGame(frame::GameBuffer& lines, std::size_t n);

  // Whether a new line of the colour stands in the game as it is now.
  bool newLineStands(Colour colour) const {
    return standing_[static_cast<std::size_t>(colour)] > 0;
  }
  // The new lines of the colour put into the game so far.
  int newLinesPut(Colour colour) const { return put_[static_cast<std::size_t>(colour)]; }

  // Clears the state of the game; the count stays.
  void startGame();

 private:
  static constexpr std::size_t kWhite = 0;
  static constexpr std::size_t kBlack = 1;
  static constexpr std::size_t kNoSlot = SIZE_MAX;

  void ownLine(frame::GameBuffer& lines, std::size_t colour);
  void lookUp(std::size_t colour, const std::string_view* rating);
  void insert(frame::GameBuffer& lines);

  MergeMode mode_;
  std::int64_t count_ = 0;

  // Per game.
  bool found_[2] = {false, false};            // the colour's player has a rating in force
  std::string newLine_[2];                    // the colour's new Elo line
  std::size_t slot_[2] = {kNoSlot, kNoSlot};  // where the colour's new line was put
  bool inSlot_[2] = {false, false};           // the slot holds the new line, not yet replaced
  bool ownSeen_[2] = {false, false};          // an own line of the colour has been stored
  bool exchanged_ = false;                    // White's own line and Black's new one traded places
  int standing_[2] = {0, 0};                  // new lines of the colour in the game
  int put_[2] = {0, 0};                       // new lines of the colour put in
  std::size_t afterResult_ = 0;  // the slot after the last "[Result" line, DropFound only
  // DropFound: the lines taken out, in the order they were stored, each with
  // the number of the game's lines before it that stay and its colour, and
  // their texts one after another. A colour's lines are kept only while the
  // game could still be written with them put back.
  struct TakenOut {
    std::size_t place;
    std::size_t length;
    std::size_t colour;
  };
  std::vector<TakenOut> takenOut_;
  std::string takenText_;
  std::size_t taken_[2] = {0, 0};  // the lines taken out of the colour, kept or not
};

}  // namespace ratings
