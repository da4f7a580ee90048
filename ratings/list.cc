#include "list.h"

#include <optional>

#include "frame/failure.h"
#include "frame/numbers.h"
#include "frame/text.h"
#include "halfup.h"

namespace ratings {

namespace {

// The first ":" at column 10 or later holds the name's end; columns 0 to 9
// are not looked at.
constexpr std::size_t kColonFrom = 10;

// The rating field starts two columns after the colon.
constexpr std::size_t fieldWidth(ListFile kind) { return kind == ListFile::Txt ? 7 : 4; }

}  // namespace

ListRow takeRow(std::string_view line, ListFile kind, bool rowsTaken, std::string& scratch) {
  const std::string_view rank = frame::firstToken(line);
  if (rank.empty())
    frame::fail(rowsTaken ? frame::Failure::StringIndexOutOfBounds : frame::Failure::NumberFormat);
  const std::int32_t rankValue = frame::integerOrFail(rank);
  const std::size_t nameFrom = rankValue > 999 ? 5 : 4;

  const std::size_t colon =
      line.size() > kColonFrom ? line.find(':', kColonFrom) : std::string_view::npos;
  if (colon == std::string_view::npos) frame::fail(frame::Failure::StringIndexOutOfBounds);
  // The column just before the colon never belongs to the name.
  ListRow row;
  row.name = frame::trim(line.substr(nameFrom, colon - 1 - nameFrom));

  const std::size_t fieldFrom = colon + 2;
  const std::size_t width = fieldWidth(kind);
  if (line.size() < fieldFrom + width) frame::fail(frame::Failure::StringIndexOutOfBounds);
  const std::string_view field = line.substr(fieldFrom, width);
  if (kind == ListFile::Dat) {
    row.rating = field;
    return row;
  }
  const std::optional<double> value = frame::readDecimal(field);
  if (!value) frame::fail(frame::Failure::NumberFormat);
  scratch.clear();
  frame::appendDecimal(scratch, halfUp(*value));
  row.rating = scratch;
  return row;
}

void RatingList::load(std::string_view path) {
  frame::LineReader input;
  input.open(path);
  read(input);
  input.close();
}

void RatingList::read(frame::LineReader& input) {
  // An empty line has no characters at all once its marker is cut; a line
  // of blanks is not empty.
  std::string_view line;
  const auto nextLine = [&input, &line]() {
    if (!input.nextRaw(line)) return false;
    line = input.count(line);
    return true;
  };
  int emptyLines = 0;
  while (nextLine()) {
    if (!line.empty()) {
      take(line);
      continue;
    }
    ++emptyLines;
    // "rating.txt" ends at its second empty line.
    if (kind_ == ListFile::Txt && emptyLines > 1) return;
    // The heading lines after an empty line are skipped, and the line after
    // them is a row, whatever it holds.
    const int skipped = kind_ == ListFile::Txt ? 1 : 3;
    for (int i = 0; i < skipped; ++i)
      if (!nextLine()) return;
    if (!nextLine()) return;
    take(line);
  }
}

void RatingList::take(std::string_view line) {
  const ListRow row = takeRow(line, kind_, rows_ > 0, scratch_);
  if (rows_ == kListRows) frame::fail(frame::Failure::ArrayIndexOutOfBounds);
  ++rows_;
  const auto entry = firstByName_.insert(row.name);
  if (entry.added) entry.row = firstByName_.keep(row.rating);
}

}  // namespace ratings
