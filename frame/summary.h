// The lines of a run's summary: the games in a file, a count, the finished
// line, and a line of a tool's own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace frame {

// "\nNumber of games in " + name + " is " + count
void sayGamesIn(std::string_view name, std::int64_t count);
// text + count
void sayCount(std::string_view text, std::int64_t count);
// "\nfinished: be sure to rename/copy " + outputs
void sayFinished(std::string_view outputs);

// A line of a tool's own in the summary that CopyFiles and SelectionFiles
// print: its texts one after another, then its count if it has one, or a
// count inside the line, between its texts.
//
//   {"\nNumber of Elo tags removed is ", tool.tagsRemoved}
//   {"\nNumber of PlyCount Tags in ", run.arg(0), " is ", tool.plyCountTags}
//   {"\n    ", missing, " games were missing an ECO or Result value"}
//   {"\n    ", missing, " ", player, " games were missing an ECO or Result value"}
//   "\nA line without a count"
class SummaryLine {
 public:
  // A line without a count: each form converts implicitly, so that a list
  // of lines may hold plain texts.
  SummaryLine(std::string_view text) : text_(text) {}    // NOLINT
  SummaryLine(const char* text) : text_(text) {}         // NOLINT
  SummaryLine(const std::string& text) : text_(text) {}  // NOLINT
  SummaryLine(std::string_view text, std::int64_t count);
  SummaryLine(std::string_view before, std::string_view name, std::string_view after,
              std::int64_t count);
  // The count inside the line: a text before it and one after it, with a
  // name in the text after it.
  SummaryLine(std::string_view before, std::int64_t count, std::string_view after);
  SummaryLine(std::string_view before, std::int64_t count, std::string_view middle,
              std::string_view name, std::string_view after);

  const std::string& text() const { return text_; }
  void say() const;

 private:
  std::string text_;
};

}  // namespace frame
