// engineTxtRatings: copies a PGN file to outD.pgn with Elo tags for the
// players listed in the rating list "rating.txt", in place of the games' own
// Elo tags, or beside them with "keep".
#include "frame/run.h"
#include "ratings/copy.h"

namespace {

const ratings::ListTool kTool{
    {"engineTxtRatings",
     "1.14",
     true,
     {"\nsyntax: engineTxtRatings rating.txt filename.pgn [keep]",
      "\nexample: engineTxtRatings rating.txt alpha.pgn",
      "\nexample: engineTxtRatings rating.txt alpha.pgn keep", "\noutput: outD.pgn"}},
    "rating.txt",
    ratings::ListFile::Txt,
    "outD.pgn"};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) { ratings::runListTool(run, kTool); });
}
