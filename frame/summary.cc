/*
 * Builds the lines of a run's summary by appending texts and decimal counts to one string. The
 * free functions print their line at once, while a SummaryLine keeps its text until say() is
 * called.
 */
#include "summary.h"

#include "output.h"
#include "text.h"

namespace frame {

void sayGamesIn(std::string_view name, std::int64_t count) {
  std::string text("\nNumber of games in ");
  text.append(name);
  text.append(" is ");
  appendDecimal(text, count);
  say(text);
}

void sayCount(std::string_view text, std::int64_t count) {
  std::string line(text);
  appendDecimal(line, count);
  say(line);
}

void sayFinished(std::string_view outputs) {
  std::string text("\nfinished: be sure to rename/copy ");
  text.append(outputs);
  say(text);
}

SummaryLine::SummaryLine(std::string_view text, std::int64_t count) : text_(text) {
  appendDecimal(text_, count);
}

SummaryLine::SummaryLine(std::string_view before, std::string_view name, std::string_view after,
                         std::int64_t count)
    : text_(before) {
  text_.append(name);
  text_.append(after);
  appendDecimal(text_, count);
}

// Passes an empty name and last text on to the five-part form, which does the joining.
SummaryLine::SummaryLine(std::string_view before, std::int64_t count, std::string_view after)
    : SummaryLine(before, count, after, {}, {}) {}

SummaryLine::SummaryLine(std::string_view before, std::int64_t count, std::string_view middle,
                         std::string_view name, std::string_view after)
    : SummaryLine(before, count) {
  text_.append(middle);
  text_.append(name);
  text_.append(after);
}

// The qualifier is needed: a plain say would find this member, which takes no argument.
void SummaryLine::say() const { frame::say(text_); }

}  // namespace frame
