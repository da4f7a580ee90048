/*
 * Closes the output and then the input, and reports the game counts of both, with the caller's own
 * count added before the finishing message in the longer form.
 */
#include "copy.h"

namespace frame {

void CopyFiles::close() {
  out.close();
  input_.close();
}

void CopyFiles::saySummary(std::string_view inputName, std::int64_t written) const {
  sayGamesIn(inputName, games());
  sayGamesIn(out.name(), written);
  sayFinished(out.name());
}

void CopyFiles::saySummary(std::string_view inputName, std::int64_t written,
                           std::string_view ownText, std::int64_t ownCount) const {
  sayGamesIn(inputName, games());
  sayGamesIn(out.name(), written);
  sayCount(ownText, ownCount);
  sayFinished(out.name());
}

}  // namespace frame
