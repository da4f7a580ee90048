#include "pairfile.h"

#include "failure.h"

namespace frame {

bool PairReader::next(std::string_view& first, std::string_view& second) {
  std::string_view line;
  if (!input_.next(line)) return false;
  // The reader's view of the first line ends with the next read.
  first_.assign(line);
  const bool complete = input_.next(line);
  current().line = {};
  if (!complete) return false;
  first = first_;
  second = line;
  return true;
}

}  // namespace frame
