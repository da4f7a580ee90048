#include "select.h"

#include <string>

namespace selection {

void SelectHandler::endGame(frame::GameBuffer& lines, std::size_t n, bool preamble) {
  // An empty preamble (the input begins with its first game) is no game:
  // nothing is written or counted for it.
  if (n > 0 || !preamble) {
    if (keep && (guard_ == Guard::None || !preamble)) {
      lines.writeTo(out_, n);
      ++keepCount_;
    } else {
      lines.writeTo(exclude_, n);
    }
  }
  keep = keepAtEvent_;
  resetGame();
}

void sayFinished(std::string_view out, std::string_view exclude) {
  std::string names(out);
  names.append(" and ");
  names.append(exclude);
  frame::sayFinished(names);
}

void sayFinished(std::string_view out, std::string_view manifest, std::string_view exclude) {
  std::string names(out);
  names.append(", ");
  names.append(manifest);
  names.append(" and ");
  names.append(exclude);
  frame::sayFinished(names);
}

}  // namespace selection
