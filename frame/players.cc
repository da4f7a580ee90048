/*
 * Appends one padded list line to the caller's string, without a line end.
 */
#include "players.h"

#include "fields.h"

namespace frame {

void appendNameCountLine(std::string& out, std::string_view name, std::int64_t count) {
  appendLeft(out, name, 28);
  out.append("   ");
  appendRight(out, count, 5);
}

}  // namespace frame
