// openingCodeFiles: splits a PGN file by the full ECO code of its games into
// ecoA00.pgn to ecoE99.pgn, and ecoN.pgn for the games without a valid code.
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "frame/codes.h"
#include "frame/outputs.h"
#include "frame/run.h"
#include "frame/summary.h"

namespace {

const frame::Banner kBanner{
    "openingCodeFiles",
    "1.04",
    true,
    {"\nsyntax: openingCodeFiles filename.pgn",
     "\noutput: ecoA00.pgn,...,ecoA99.pgn, ecoB00,pgn,..., ecoE99.pgn, ecoN.pgn"}};

constexpr std::string_view kClash = "\nInput file name conflicts with an Output file name.";

// The coded outputs 0 to 499: letter place times 100 plus the two digits.
constexpr std::size_t kCoded = 500;
constexpr std::size_t kNone = kCoded;  // ecoN.pgn, created after the input is opened

std::vector<std::string> outputNames() {
  std::vector<std::string> names;
  for (std::size_t k = 0; k < kCoded; ++k) {
    std::string name("eco");
    name.push_back(static_cast<char>('A' + k / 100));
    name.push_back(static_cast<char>('0' + k % 100 / 10));
    name.push_back(static_cast<char>('0' + k % 10));
    name.append(".pgn");
    names.push_back(name);
  }
  names.emplace_back("ecoN.pgn");
  return names;
}

// Any ten-character name "ECO" ... ".PGN" is taken for a coded output.
bool hasOutputShape(std::string_view upper) {
  return upper == "ECON.PGN" ||
         (upper.size() == 10 && upper.starts_with("ECO") && upper.ends_with(".PGN"));
}

// The value token 6 to 8 long, its inner value untrimmed, the code its
// first three characters.
constexpr frame::EcoRule kEcoTag{.minToken = 6, .maxToken = 8, .trimmed = false, .take = 3};

class OpeningCodeFiles final : public frame::SplitHandler {
 public:
  explicit OpeningCodeFiles(frame::OutputSet& set) : SplitHandler(set, kNone) {}

  // The last "[ECO" line of a game decides alone: a valid code sends it to
  // that code's file, anything else to ecoN.pgn.
  void onTag(frame::GameBuffer&, std::string_view line, std::string_view first) override {
    if (first != "[ECO") return;
    ++ecoLines;
    const std::optional<std::string_view> code = frame::ecoValue(line, kEcoTag);
    if (!code) {
      outputs.routeOnly(kNone);
      return;
    }
    const std::string_view c = *code;
    outputs.routeOnly(static_cast<std::size_t>(c[0] - 'A') * 100 +
                      static_cast<std::size_t>(c[1] - '0') * 10 +
                      static_cast<std::size_t>(c[2] - '0'));
  }

  std::int64_t ecoLines = 0;
};

using Piece = frame::SplitPiece<OpeningCodeFiles>;

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {1});
    const std::vector<std::string> names = outputNames();
    frame::clashTestByShape(run, 0, hasOutputShape, names, kClash);

    frame::OutputSet outputs(names.size());
    for (std::size_t k = 0; k < kCoded; ++k) outputs.create(names[k]);
    OpeningCodeFiles tool(outputs);
    frame::PieceCutter input;
    std::exception_ptr failure;
    frame::splitGames<Piece>(
        run.arg(0), input, outputs, tool, frame::kNoSettings, [&] { outputs.create(names[kNone]); },
        [&tool](Piece& piece) { tool.ecoLines += piece.tool.ecoLines; }, failure);

    // The final stage, which a failure to read the input does not stop.
    frame::SummaryLine("\nnumber of games in ", run.arg(0), " = ", tool.games()).say();
    frame::sayCount("\nnumber of games with an ECO tag = ", tool.ecoLines);
    outputs.close();
    input.close();
    frame::say("\nfinshed: be sure to rename/copy ecoA00.pgn, ..., ecoE99.pgn, ecoN.pgn");
    frame::endAfter(failure);
  });
}
