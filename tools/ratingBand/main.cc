// ratingBand: sends the games whose players' Elo values lie within one
// range, or one within each of two ranges, to outM.pgn, and everything else
// to excludeM.pgn.
#include <cstdint>
#include <optional>

#include "frame/run.h"
#include "frame/tags.h"
#include "selection/files.h"
#include "selection/numbers.h"
#include "selection/select.h"

namespace {

const frame::Banner kBanner{
    "ratingBand", "1.27", true,
    {"\nsyntax: ratingBand filename.pgn min_Elo1 [max_Elo1] [min_Elo2 max_Elo2]",
     "\nexample: ratingBand alpha.pgn 2000", "\nexample: ratingBand alpha.pgn 2000 2400",
     "\nexample: ratingBand alpha.pgn 2000 2400 2300 2600", "\noutput: outM.pgn, excludeM.pgn"}};

struct Ranges {
  std::int32_t imin_elo1 = 0;
  std::int32_t imax_elo1 = 5000;
  std::int32_t imin_elo2 = 0;
  std::int32_t imax_elo2 = 5000;
  bool two = false;  // five arguments: one player in each range
};

class RatingBand final : public selection::SelectHandler {
 public:
  RatingBand(frame::Output& out, frame::Output& exclude, const Ranges& ranges)
      : SelectHandler(out, exclude, Guard::None), ranges_(ranges) {}

  void onLine(frame::GameBuffer&, std::string_view line, std::string_view first) override {
    if (!frame::isTagKey(first)) return;
    if (first == "[WhiteElo") rate(line, flag1, flag3);
    if (first == "[BlackElo") rate(line, flag2, flag4);
    if (ranges_.two ? (flag1 && flag4) || (flag2 && flag3) : flag1 && flag2) keep = true;
  }

 protected:
  void resetGame() override { flag1 = flag2 = flag3 = flag4 = false; }

 private:
  // A value that cannot be read gives its player no rating; the run goes on.
  void rate(std::string_view line, bool& inRange1, bool& inRange2) const {
    const std::string_view token = frame::valueToken(line);
    if (token.size() == 1) return;
    const std::optional<std::int32_t> elo = selection::readInteger(frame::innerValue(token));
    if (!elo) return;
    if (*elo >= ranges_.imin_elo1 && *elo <= ranges_.imax_elo1) inRange1 = true;
    if (ranges_.two && *elo >= ranges_.imin_elo2 && *elo <= ranges_.imax_elo2) inRange2 = true;
  }

  const Ranges ranges_;
  // White and Black within range 1, White and Black within range 2.
  bool flag1 = false;
  bool flag2 = false;
  bool flag3 = false;
  bool flag4 = false;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2, 3, 5});
    run.clashTest(0, {"outM.pgn", "excludeM.pgn"});

    Ranges ranges;
    ranges.imin_elo1 = selection::numericArgument(run.arg(1));
    if (run.argCount() >= 3) ranges.imax_elo1 = selection::numericArgument(run.arg(2));
    if (run.argCount() == 5) {
      ranges.imin_elo2 = selection::numericArgument(run.arg(3));
      ranges.imax_elo2 = selection::numericArgument(run.arg(4));
      ranges.two = true;
    }

    selection::SelectionFiles files("outM.pgn", "excludeM.pgn");
    files.open(run.arg(0));
    RatingBand tool(files.out, files.exclude, ranges);
    files.readAll(tool);
    files.saySummary(run.arg(0), tool.keepCount());
  });
}
