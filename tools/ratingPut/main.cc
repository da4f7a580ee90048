// ratingPut: copies a PGN file to outI.pgn with Elo tags for the players
// that the pair file "elovals" gives a rating other than 0, in place of
// those players' own Elo tags.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/copy.h"
#include "frame/keytable.h"
#include "frame/pairfile.h"
#include "frame/run.h"
#include "frame/text.h"
#include "ratings/copy.h"
#include "selection/numbers.h"

namespace {

const frame::Banner kBanner{"ratingPut",
                            "1.15",
                            true,
                            {"\nsyntax: ratingPut elovals filename.pgn",
                             "\nexample: ratingPut elovals alpha.pgn", "\noutput: outI.pgn"}};

// Upper-cased names with the last rating given for each.
using EloTable = frame::KeyTable<std::string_view, std::int32_t>;
constexpr std::size_t kNames = 30000;

// frame::upperByte for every byte.
constexpr std::array<char, 256> kUpper = [] {
  std::array<char, 256> table{};
  for (unsigned c = 0; c < 256; ++c)
    table[c] = static_cast<char>(frame::upperByte(static_cast<unsigned char>(c)));
  return table;
}();

void upperInto(std::string& out, std::string_view text) {
  out.resize(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = kUpper[static_cast<unsigned char>(text[i])];
}

// Every two lines, blank ones included, are a name and its rating; an odd
// last line is dropped. The reports give the rating line's number and show
// no line.
void readElovals(frame::PairReader& elovals, EloTable& names) {
  std::string_view name;
  std::string_view rating;
  std::string upper;
  while (elovals.next(name, rating)) {
    const std::int32_t elo = selection::integerOrFail(rating);
    upperInto(upper, name);
    names.insert(upper).row = elo;
  }
}

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2});
    run.sideFileWord(0, "elovals", frame::Run::WordCase::Exact);
    run.clashTest(1, {"outI.pgn"});
    run.sideFileClashTest("elovals", {"outI.pgn"});

    frame::CopyFiles files("outI.pgn");
    EloTable names(kNames);
    frame::PairReader elovals;
    elovals.open(run.arg(0));
    readElovals(elovals, names);
    elovals.close();
    files.open(run.arg(1));

    // A player listed with the rating 0 counts as not listed.
    std::string upper;
    std::string ratingText;
    std::string_view rating;
    ratings::MergeCopy tool(
        files.out, ratings::MergeMode::DropFound,
        [&](ratings::Colour, std::string_view name) -> const std::string_view* {
          upperInto(upper, name);
          const std::int32_t* elo = names.find(upper);
          if (elo == nullptr || *elo == 0) return nullptr;
          ratingText.clear();
          frame::appendDecimal(ratingText, *elo);
          rating = ratingText;
          return &rating;
        });
    files.readAll(tool);
    files.saySummary(run.arg(1), tool.written(), "\nNumber of Elo tags added/overwritten is ",
                     tool.merge.count());
  });
}
