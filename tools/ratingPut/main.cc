// ratingPut: copies a PGN file to outI.pgn with Elo tags for the players
// that the pair file "elovals" gives a rating other than 0, in place of
// those players' own Elo tags.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/keytable.h"
#include "frame/numbers.h"
#include "frame/pairfile.h"
#include "frame/run.h"
#include "frame/text.h"
#include "ratings/copy.h"

namespace {

const frame::Banner kBanner{"ratingPut",
                            "1.15",
                            true,
                            {"\nsyntax: ratingPut elovals filename.pgn",
                             "\nexample: ratingPut elovals alpha.pgn", "\noutput: outI.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 1> kOutputs = {"outI.pgn"};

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
  for (std::size_t i = 0; i < text.size(); ++i)
    out[i] = kUpper[static_cast<unsigned char>(text[i])];
}

// Every two lines, blank ones included, are a name and its rating; an odd
// last line is dropped. The reports give the rating line's number and show
// no line.
void readElovals(frame::PairReader& elovals, EloTable& names) {
  std::string_view name;
  std::string_view rating;
  std::string upper;
  while (elovals.next(name, rating)) {
    const std::int32_t elo = frame::integerOrFail(rating);
    upperInto(upper, name);
    names.insert(upper).row = elo;
  }
}

// The rating text of a player listed with a rating other than 0; each copy
// has its own texts.
class EloLookup {
 public:
  explicit EloLookup(const EloTable& names) : names_(&names) {}

  const std::string_view* operator()(ratings::Colour, std::string_view name) {
    upperInto(upper_, name);
    const std::int32_t* elo = names_->find(upper_);
    if (elo == nullptr || *elo == 0) return nullptr;
    text_.clear();
    frame::appendDecimal(text_, *elo);
    rating_ = text_;
    return &rating_;
  }

 private:
  const EloTable* names_;
  std::string upper_;
  std::string text_;
  std::string_view rating_;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2});
    run.sideFileWord(0, "elovals", frame::Run::WordCase::Exact);
    run.clashTest(1, kOutputs);
    run.sideFileClashTest("elovals", kOutputs);

    frame::Output out(kOutputs[0]);
    EloTable names(kNames);
    frame::PairReader elovals;
    elovals.open(run.arg(0));
    readElovals(elovals, names);
    elovals.close();
    const ratings::MergeTotals totals =
        ratings::mergeCopy(run.arg(1), out, ratings::MergeMode::DropFound, EloLookup(names));
    ratings::sayMergeSummary(run.arg(1), out.name(), totals,
                             "\nNumber of Elo tags added/overwritten is ");
  });
}
