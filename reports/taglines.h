// One pass of a report tool over its PGN input: every line read as the
// tools read it (trimmed, counted, its utf-8 marker cut), nothing stored,
// and only the tag lines handed on.
#pragma once

#include <string_view>
#include <type_traits>

#include "frame/reader.h"
#include "frame/tags.h"
#include "frame/text.h"

namespace reports {

class TagLines {
 public:
  // Opens the input, its line counter at 0; "File not found!" when it
  // cannot be (or, read in several passes, when it is no regular file).
  void open(std::string_view path, frame::Passes passes) { input_.open(path, passes); }

  // Reads to the end of the input, calling onTag(line, first) for each line
  // whose first token begins with "[".
  template <typename OnTag>
  void readAll(OnTag&& onTag) {
    static_assert(std::is_invocable_v<OnTag&, std::string_view, std::string_view>);
    std::string_view line;
    while (input_.next(line)) {
      if (line.empty()) continue;
      // A trimmed line starts with its first token, unless the cut of a
      // marker has left a separator in front.
      const auto lead = static_cast<unsigned char>(line[0]);
      if (lead != '[' && lead > 0x20) continue;
      const std::string_view first = frame::firstToken(line);
      if (frame::isTagKey(first)) onTag(line, first);
    }
  }

  void close() { input_.close(); }

 private:
  frame::LineReader input_;
};

// A whole pass: opens the input, reads it through onTag and closes it.
template <typename OnTag>
void readTagPass(std::string_view path, frame::Passes passes, OnTag&& onTag) {
  TagLines input;
  input.open(path, passes);
  input.readAll(onTag);
  input.close();
}

}  // namespace reports
