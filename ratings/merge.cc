#include "merge.h"

namespace ratings {

namespace {

constexpr std::string_view kEloKeys[2] = {"[WhiteElo", "[BlackElo"};

bool beginsWith(std::string_view line, std::string_view prefix) {
  return line.substr(0, prefix.size()) == prefix;
}

}  // namespace

void EloMerge::startGame() {
  for (std::size_t colour : {kWhite, kBlack}) {
    found_[colour] = false;
    newLine_[colour].clear();
    slot_[colour] = kNoSlot;
    inSlot_[colour] = false;
    ownSeen_[colour] = false;
    standing_[colour] = 0;
    put_[colour] = 0;
    taken_[colour] = 0;
  }
  exchanged_ = false;
  afterResult_ = 0;
  takenOut_.clear();
  takenText_.clear();
}

void EloMerge::lookUp(std::size_t colour, const std::string_view* rating) {
  if (mode_ == MergeMode::DropFound) found_[colour] = false;
  // A player not found leaves an earlier found one of the game in force.
  if (rating == nullptr) return;
  newLine_[colour].clear();
  frame::appendCanonicalTag(newLine_[colour], kEloKeys[colour], *rating);
  found_[colour] = true;
}

void EloMerge::insert(frame::GameBuffer& lines) {
  afterResult_ = lines.size();
  for (std::size_t colour : {kWhite, kBlack}) {
    if (!found_[colour]) continue;
    // An own line of the colour before this one wins in keep mode.
    if (mode_ == MergeMode::Keep && ownSeen_[colour]) continue;
    lines.push(newLine_[colour]);
    slot_[colour] = lines.size() - 1;
    inSlot_[colour] = true;
    ++standing_[colour];
    ++put_[colour];
    ++count_;
  }
}

void EloMerge::ownLine(frame::GameBuffer& lines, std::size_t colour) {
  const std::size_t last = lines.size() - 1;
  switch (mode_) {
    case MergeMode::Drop: lines.popBack(); return;
    case MergeMode::DropFound:
      if (!found_[colour]) return;
      ++taken_[colour];
      // Past this, the game with the colour's lines put back would not fit
      // the buffer: it cannot be written then, and none is kept.
      if (last + taken_[colour] <= frame::GameBuffer::kSlots) {
        takenOut_.push_back(TakenOut{last, lines.back().size(), colour});
        takenText_.append(lines.back());
      }
      lines.popBack();
      return;
    case MergeMode::Keep: break;
  }
  ownSeen_[colour] = true;
  if (inSlot_[colour]) {
    // The own line takes the new line's slot.
    lines.swap(slot_[colour], last);
    lines.popBack();
    inSlot_[colour] = false;
    --standing_[colour];
    --count_;
    return;
  }
  if (colour == kWhite && !found_[kWhite] && found_[kBlack] && slot_[kBlack] != kNoSlot &&
      !exchanged_) {
    // White's Elo line is to stand before Black's: they trade places once.
    exchanged_ = true;
    lines.swap(slot_[kBlack], last);
    slot_[kBlack] = last;
  }
}

std::size_t EloMerge::finishGame(frame::GameBuffer& lines, std::size_t n) {
  if (mode_ != MergeMode::DropFound) return n;
  // A line put back below never lands right after the latest "[Result"
  // line, and lands in the slot after that only behind the "[White" or
  // "[Black" line that found its player, so the exchange can come first.
  const std::size_t slot = afterResult_;
  if (slot + 1 < n && beginsWith(lines[slot], kEloKeys[kBlack]) &&
      beginsWith(lines[slot + 1], kEloKeys[kWhite]))
    lines.swap(slot, slot + 1);

  // A colour that got no new line gets its own lines back: nothing took
  // their place.
  const bool putBack[2] = {put_[kWhite] == 0, put_[kBlack] == 0};
  std::size_t back = 0;
  for (std::size_t colour : {kWhite, kBlack})
    if (putBack[colour]) back += taken_[colour];
  if (back == 0) return n;
  // The game as read does not fit the buffer.
  if (n + back > frame::GameBuffer::kSlots) frame::fail(frame::Failure::ArrayIndexOutOfBounds);
  std::size_t at = 0;
  std::size_t putSoFar = 0;
  for (const TakenOut& line : takenOut_) {
    const std::string_view text = std::string_view(takenText_).substr(at, line.length);
    at += line.length;
    if (!putBack[line.colour]) continue;
    // After the lines that stayed before it and those put back before it.
    lines.insert(line.place + putSoFar, text);
    ++putSoFar;
  }
  takenOut_.clear();
  takenText_.clear();
  return n + back;
}

}  // namespace ratings
