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

  frame::CopyFiles files(tool.outName);
  // The whole list is read before the games are opened.
  RatingList list(tool.list);
  list.load(run.arg(0));
  files.open(run.arg(1));
  MergeCopy handler(files.out, mode,
                    [&list](Colour, std::string_view name) { return list.find(name); });
  files.readAll(handler);
  files.saySummary(run.arg(1), handler.written(), "\nNumber of Elo tags inserted is ",
                   handler.merge.count());
}

}  // namespace ratings
