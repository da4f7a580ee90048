// periodPick: sends the games dated on or after a start date, or within a
// date range, to outA.pgn, and everything else to excludeA.pgn.
#include <algorithm>
#include <array>
#include <string_view>

#include "frame/run.h"
#include "selection/arguments.h"
#include "selection/files.h"
#include "selection/select.h"

namespace {

const frame::Banner kBanner{
    "periodPick",
    "1.28",
    true,
    {"\nsyntax: periodPick filename.pgn start_date [end_date]",
     "\nexample: periodPick alpha.pgn 2004.05.01",
     "\nexample: periodPick alpha.pgn 2004.05.01 2005.12.31", "\noutput: outA.pgn, excludeA.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 2> kOutputs = {"outA.pgn", "excludeA.pgn"};

// Ten characters with the two dots in place; the rest is not looked at.
bool isDateArgument(std::string_view date) {
  return date.size() == 10 && date[4] == '.' && date[7] == '.';
}

class PeriodPick final : public selection::SelectHandler {
 public:
  // An empty end date: no upper bound.
  PeriodPick(frame::Output& out, frame::Output& exclude, std::string_view startDate,
             std::string_view endDate)
      : SelectHandler(out, exclude, Guard::None), startDate_(startDate), endDate_(endDate) {}

  // Only a Date line of the canonical length with its dots in place counts;
  // an unknown year becomes 0000 and an unknown month or day 01.
  void onLine(frame::GameBuffer&, std::string_view line, std::string_view first) override {
    if (first != "[Date" || line.size() != 19 || line[11] != '.' || line[14] != '.') return;
    std::array<char, 10> date;
    std::copy_n(line.begin() + 7, date.size(), date.begin());
    replaceUnknown(date.data(), "????", "0000");
    replaceUnknown(date.data() + 5, "??", "01");
    replaceUnknown(date.data() + 8, "??", "01");
    const std::string_view gameDate(date.data(), date.size());
    if (gameDate >= startDate_ && (endDate_.empty() || gameDate <= endDate_)) keep = true;
  }

 private:
  static void replaceUnknown(char* field, std::string_view unknown, std::string_view value) {
    if (std::string_view(field, unknown.size()) == unknown)
      std::copy(value.begin(), value.end(), field);
  }

  std::string_view startDate_;
  std::string_view endDate_;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2, 3});
    run.clashTest(0, kOutputs);

    selection::SelectionFiles files(kOutputs);
    // The dates are checked once the outputs exist, which a refusal leaves
    // empty.
    selection::expectForms(run, kBanner, 1, isDateArgument);
    files.open(run.arg(0));
    const std::string_view endDate = run.argCount() == 3 ? run.arg(2) : "";
    PeriodPick tool(files.out, files.exclude, run.arg(1), endDate);
    files.readAll(tool);
    files.saySummary(run.arg(0), tool.keepCount());
  });
}
