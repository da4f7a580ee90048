/*
 * Closes the files of a two-output run and prints its summary, which needs only the counts and
 * names still held after closing.
 */
#include "files.h"

#include <string>

namespace selection {

void SelectionFiles::close() {
  out.close();
  exclude.close();
  input_.close();
  // The cutter exists only when the input was opened in pieces.
  if (cutter_ != nullptr) cutter_->close();
}

void SelectionFiles::saySummary(std::string_view inputName, std::int64_t keepCount,
                                std::initializer_list<frame::SummaryLine> ownLines,
                                std::initializer_list<frame::SummaryLine> afterCount) const {
  frame::sayGamesIn(inputName, games());
  for (const frame::SummaryLine& line : ownLines) line.say();
  frame::sayGamesIn(out.name(), keepCount);
  for (const frame::SummaryLine& line : afterCount) line.say();
  sayFinished(out.name(), exclude.name());
}

}  // namespace selection
