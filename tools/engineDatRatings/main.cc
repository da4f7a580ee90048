// engineDatRatings: copies a PGN file to outE.pgn with Elo tags for the
// players listed in the rating list "rating.dat", in place of the games' own
// Elo tags, or beside them with "keep". The list's four rating characters
// go into the tags as they stand.
#include "frame/run.h"
#include "ratings/copy.h"

namespace {

const ratings::ListTool kTool{
    {"engineDatRatings",
     "1.39",
     true,
     {"\nsyntax: engineDatRatings rating.dat filename.pgn [keep]",
      "\nexample: engineDatRatings rating.dat alpha.pgn",
      "\nexample: engineDatRatings rating.dat alpha.pgn keep", "\noutput: outE.pgn"}},
    "rating.dat",
    ratings::ListFile::Dat,
    "outE.pgn"};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) { ratings::runListTool(run, kTool); });
}
