/*
 * Runs a list tool from its argument checks to its summary: the rating list is loaded, then lent
 * to mergeCopy() as the lookup.
 */
#include "copy.h"

namespace ratings {

void runListTool(frame::Run& run, const ListTool& tool) {
  run.expectArgs(tool.banner, {2, 3});
  run.sideFileWord(0, tool.sideFile, frame::Run::WordCase::Exact);
  run.clashTest(1, {tool.outName});
  run.sideFileClashTest(tool.sideFile, {tool.outName});
  MergeMode mode = MergeMode::Drop;
  if (run.argCount() == 3) {
    if (run.arg(2) != "keep") frame::refuse("\nIncorrect \"keep\" parameter");
    mode = MergeMode::Keep;
  }

  frame::Output out(tool.outName);
  // The whole list is read before the games are opened.
  RatingList list(tool.list);
  list.load(run.arg(0));
  // The lookup ignores the colour. It holds the list by reference, so the copies made for the
  // pieces all read this one list, which must outlive the merge and stay unchanged during it.
  const MergeTotals totals = mergeCopy(
      run.arg(1), out, mode, [&list](Colour, std::string_view name) { return list.find(name); });
  sayMergeSummary(run.arg(1), tool.outName, totals, "\nNumber of Elo tags inserted is ");
}

void sayMergeSummary(std::string_view inputName, std::string_view outName,
                     const MergeTotals& totals, std::string_view countText) {
  frame::sayGamesIn(inputName, totals.games);
  frame::sayGamesIn(outName, totals.written);
  frame::sayCount(countText, totals.count);
  frame::sayFinished(outName);
}

}  // namespace ratings
