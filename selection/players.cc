/*
 * Appends a name field of 28, three blanks and a count field of 5.
 */
#include "players.h"

#include "frame/fields.h"

namespace selection {

void appendNameCountLine(std::string& out, std::string_view name, std::int64_t count) {
  frame::appendLeft(out, name, 28);
  out.append("   ");
  frame::appendRight(out, count, 5);
}

}  // namespace selection
