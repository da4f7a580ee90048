/*
 * Closes a copying tool's files, prints its summary, and writes each game but the preamble to the
 * output while counting it.
 */
#include "copy.h"

namespace frame {

void CopyFiles::close() {
  out.close();
  input_.close();
  if (cutter_ != nullptr) cutter_->close();
}

void CopyFiles::saySummary(std::string_view inputName, std::optional<std::int64_t> written,
                           std::initializer_list<SummaryLine> ownLines,
                           std::string_view finished) const {
  sayGamesIn(inputName, games());
  // A count of 0 still prints its line; only nullopt leaves it out.
  if (written) sayGamesIn(out.name(), *written);
  for (const SummaryLine& line : ownLines) line.say();
  sayFinished(finished.empty() ? std::string_view(out.name()) : finished);
}

void CopyHandler::endGame(GameBuffer& lines, std::size_t n, bool preamble) {
  // Returns before the count, so written() leaves the preamble out.
  if (preamble) return;
  lines.writeTo(out_, n);
  ++written_;
}

}  // namespace frame
