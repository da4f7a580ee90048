/*
 * Closes a selecting run's files and prints its closing report, where the input's game count comes
 * from the reader and the out file's count from the caller.
 */
#include "files.h"

#include <string>

namespace selection {

void SelectionFiles::close() {
  out.close();
  exclude.close();
  input_.close();
}

void SelectionFiles::saySummary(std::string_view inputName, std::int64_t keepCount,
                                std::initializer_list<std::string_view> ownLines,
                                std::initializer_list<std::string_view> afterCount) const {
  frame::sayGamesIn(inputName, games());
  // The tool's own lines stand between the two count lines.
  for (std::string_view line : ownLines) frame::say(line);
  frame::sayGamesIn(out.name(), keepCount);
  for (std::string_view line : afterCount) frame::say(line);
  sayFinished(out.name(), exclude.name());
}

}  // namespace selection
