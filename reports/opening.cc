/*
 * Counts game results per ECO key and formats the counts as report rows with a score in per cent.
 * CreditState drives the counting pass: it gathers result flags from "[Result" lines, and an
 * "[ECO" line that follows them spends the flags on one Tally of the OpeningTable. Tag order
 * therefore matters, as an "[ECO" line ahead of its game's result credits nothing. Score
 * arithmetic stays in integer tenths until scoreText splits them into digits.
 */
#include "opening.h"

#include "frame/failure.h"
#include "frame/fields.h"
#include "frame/numbers.h"
#include "frame/run.h"
#include "frame/tags.h"
#include "frame/text.h"

namespace reports {

std::int32_t ecoLength(std::string_view argument) {
  const std::optional<double> number = frame::readDecimal(argument);
  if (!number) frame::fail(frame::Failure::NumberFormat);
  // The range is judged before the cut: 4.5 and 0.9 are refused.
  if (!(*number >= 1.0 && *number <= 4.0)) frame::refuse("\nECO length value must be 1 to 4");
  // Only 1.0 to 4.0 gets here, so the cut gives 1 to 4: 3.7 becomes 3.
  return frame::cutToInteger(*number);
}

std::int64_t scoreTenths(std::int64_t wins, std::int64_t draws, std::int64_t losses) {
  // With 3 wins, 1 draw and 2 losses, games is 6 and the result is (7000 + 6) / 12 = 583, shown as
  // 58.3. One win in 16 games is exactly 6.25 and goes up: (2000 + 16) / 32 = 63.
  const std::int64_t games = wins + draws + losses;
  if (games <= 0) return 0;
  // 1000 * (100 * (wins + draws / 2) / games) / 100 tenths, plus a half,
  // cut: floor((1000 * (2 * wins + draws) + games) / (2 * games)).
  return (1000 * (2 * wins + draws) + games) / (2 * games);
}

std::string scoreText(std::int64_t wins, std::int64_t draws, std::int64_t losses) {
  const std::int64_t tenths = scoreTenths(wins, draws, losses);
  std::string text = frame::decimal(tenths / 10);
  text.push_back('.');
  text.push_back(static_cast<char>('0' + tenths % 10));
  return text;
}

void appendScoreAndCounts(std::string& out, std::int64_t wins, std::int64_t draws,
                          std::int64_t losses) {
  const std::string score = scoreText(wins, draws, losses);
  // The widest score, 100.0, has five characters, so even it gets one blank.
  if (score.size() < 6) out.append(6 - score.size(), ' ');
  out.append(score);
  out.append("%   :   ");
  frame::appendRight(out, wins, 4);
  out.append("+   :   ");
  frame::appendRight(out, draws, 4);
  out.append("=   :   ");
  frame::appendRight(out, losses, 4);
  out.push_back('-');
}

bool ResultFlags::set(std::string_view token) {
  switch (frame::resultValue(token)) {
    case frame::Result::WhiteWins: whiteWins = true; return true;
    case frame::Result::BlackWins: blackWins = true; return true;
    case frame::Result::Draw: draw = true; return true;
    default: return false;
  }
}

void OpeningTable::addKey(std::string_view line) {
  // Values are at most 5 long, so taking 5 keeps them whole.
  const frame::EcoRule rule{
      .minToken = 6, .maxToken = 8, .trimmed = true, .take = static_cast<std::size_t>(ecoLength_)};
  if (const std::optional<std::string_view> key = frame::ecoValue(line, rule)) table_.insert(*key);
}

// Unlike addKey, this accepts a value that is no ECO code; such a key simply may not be found in
// the table.
std::optional<std::string_view> OpeningTable::countingKey(std::string_view line) const {
  const std::string_view token = frame::valueToken(line);
  if (token.size() < 6 || token.size() > 8) return std::nullopt;
  const std::string_view value = frame::trim(frame::innerValue(token));
  return value.substr(0, static_cast<std::size_t>(ecoLength_));
}

void OpeningTable::credit(Tally& tally, const ResultFlags& flags, bool asBlack) {
  const bool won = asBlack ? flags.blackWins : flags.whiteWins;
  const bool lost = asBlack ? flags.whiteWins : flags.blackWins;
  // The order decides when several flags are set: a win hides a loss, and either hides a draw.
  // With both sides' win flags set, the game counts as a win whatever asBlack is.
  if (won) {
    ++tally.wins;
  } else if (lost) {
    ++tally.losses;
  } else if (flags.draw) {
    ++tally.draws;
  } else {
    return;
  }
  ++tally.games;
}

void OpeningTable::writeRows(frame::Output& out, std::size_t gap) const {
  std::string row;
  for (std::size_t i = 0; i < table_.size(); ++i) {
    const Tally& tally = table_.row(i);
    // A key entered in the key pass but never credited gets no row.
    if (tally.games <= 0) continue;
    row.clear();
    frame::appendLeft(row, table_.key(i), 6);
    row.append("  ");
    frame::appendRight(row, tally.games, 5);
    row.append(gap, ' ');
    appendScoreAndCounts(row, tally.wins, tally.draws, tally.losses);
    out.writeLine(row);
  }
}

OpeningTable::Totals OpeningTable::totals() const {
  Totals sums;
  for (std::size_t i = 0; i < table_.size(); ++i) {
    const Tally& tally = table_.row(i);
    sums.games += tally.games;
    sums.wins += tally.wins;
    sums.draws += tally.draws;
    sums.losses += tally.losses;
  }
  return sums;
}

void CreditState::onTag(std::string_view line, std::string_view first) {
  if (first == "[Event") {
    flags_.clear();
    ready_ = false;
  } else if (first == "[Result") {
    // The flags of a game's "[Result" lines add up.
    flags_.set(frame::valueToken(line));
    if (flags_.any()) ready_ = true;
  } else if (first == "[ECO") {
    const std::optional<std::string_view> key = table_.countingKey(line);
    // Without a waiting result the line changes nothing, so a second "[ECO" line cannot credit the
    // same result again.
    if (!key || !ready_) return;
    ready_ = false;
    Tally* tally = table_.find(*key);
    // A key not held leaves the result waiting for the game's next one.
    if (tally == nullptr) return;
    OpeningTable::credit(*tally, flags_);
    // A further "[Result" line in the same game then starts from empty flags instead of adding to
    // the result already credited.
    flags_.clear();
  }
}

}  // namespace reports
