// One pass over a PGN input that looks only at its tag lines: every line
// read as the tools read it (trimmed, counted, its utf-8 marker cut),
// nothing stored, and only the tag lines handed on. The report tools, and
// the tools that count the players of a file before they read its games,
// read so.
#pragma once

#include <string_view>
#include <type_traits>

#include "reader.h"
#include "tags.h"
#include "text.h"

namespace frame {

class TagLines {
 public:
  // Opens the input, its line counter at 0; "File not found!" when it
  // cannot be (or, read in several passes, when it is no regular file).
  void open(std::string_view path, Passes passes = Passes::One) { input_.open(path, passes); }

  // Reads to the end of the input, calling onTag(line, first) for each line
  // whose first token begins with "[".
  template <typename OnTag>
  void readAll(OnTag&& onTag) {
    static_assert(std::is_invocable_v<OnTag&, std::string_view, std::string_view>);
    std::string_view line;
    while (input_.next(line)) {
      if (line.empty()) continue;
      // A trimmed line starts with its first token, unless the cut of a
      // marker has left a separator in front. So a line whose first byte is
      // neither "[" nor at most a blank has no tag key: most lines are
      // movetext and end here. A line that starts with "[" is a tag line;
      // for the rest the first token decides (a first byte that is a control
      // character but no separator heads it, and so makes no tag key).
      const auto lead = static_cast<unsigned char>(line[0]);
      if (lead != '[' && lead > 0x20) continue;
      const std::string_view first = firstToken(line);
      if (lead == '[' || isTagKey(first)) onTag(line, first);
    }
  }

  void close() { input_.close(); }

 private:
  LineReader input_;
};

// A whole pass: opens the input, reads it through onTag and closes it.
template <typename OnTag>
void readTagPass(std::string_view path, Passes passes, OnTag&& onTag) {
  TagLines input;
  input.open(path, passes);
  input.readAll(onTag);
  input.close();
}

}  // namespace frame
