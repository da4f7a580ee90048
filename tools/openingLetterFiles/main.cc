// openingLetterFiles: splits a PGN file by the letter of its ECO codes into
// ecoA.pgn to ecoE.pgn, and ecoN.pgn for the games without one.
#include <array>
#include <exception>
#include <string_view>

#include "frame/outputs.h"
#include "frame/run.h"
#include "frame/summary.h"
#include "frame/tags.h"

namespace {

const frame::Banner kBanner{
    "openingLetterFiles",
    "1.11",
    true,
    {"\nsyntax: openingLetterFiles filename.pgn",
     "\noutput: ecoA.pgn, ecoB.pgn, ecoC.pgn, ecoD.pgn, ecoE.pgn, ecoN.pgn"}};

constexpr std::string_view kClash = "\nInput file name conflicts with Output file name.";

// The outputs in the order they are created, written and closed: the
// letters A to E, then the games without an ECO letter.
constexpr std::array<std::string_view, 6> kNames = {"ecoA.pgn", "ecoB.pgn", "ecoC.pgn",
                                                    "ecoD.pgn", "ecoE.pgn", "ecoN.pgn"};
constexpr std::size_t kNone = 5;

class OpeningLetterFiles final : public frame::SplitHandler {
 public:
  explicit OpeningLetterFiles(frame::OutputSet& set) : SplitHandler(set, kNone) {}

  // An "[ECO" line whose value token is 6 or 7 long with a capital A to E
  // after its first character adds that letter's file, and counts for the
  // letter; nothing after the letter is looked at. Any other changes
  // nothing.
  void onTag(frame::GameBuffer&, std::string_view line, std::string_view first) override {
    if (first != "[ECO") return;
    const std::string_view token = frame::valueToken(line, first);
    if (token.size() != 6 && token.size() != 7) return;
    if (token[1] < 'A' || token[1] > 'E') return;
    const auto letter = static_cast<std::size_t>(token[1] - 'A');
    ++lettersRead[letter];
    outputs.route(letter);
    outputs.unroute(kNone);
  }

  void add(const OpeningLetterFiles& part) {
    for (std::size_t i = 0; i < lettersRead.size(); ++i) lettersRead[i] += part.lettersRead[i];
  }

  // The accepted "[ECO" lines per letter.
  std::array<std::int64_t, 5> lettersRead{};
};

using Piece = frame::SplitPiece<OpeningLetterFiles>;

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {1});
    run.clashTest(0, kNames, kClash);

    frame::OutputSet outputs(kNames.size());
    for (std::string_view name : kNames) outputs.create(name);
    OpeningLetterFiles tool(outputs);
    frame::PieceCutter input;
    std::exception_ptr failure;
    frame::splitGames<Piece>(
        run.arg(0), input, outputs, tool, frame::kNoSettings, [] {},
        [&tool](Piece& piece) { tool.add(piece.tool); }, failure);

    // The final stage, which a failure to read the input does not stop.
    frame::SummaryLine("\nnumber of games in ", run.arg(0), " is ", tool.games()).say();
    std::int64_t withEco = 0;
    for (std::int64_t count : tool.lettersRead) withEco += count;
    frame::sayCount("\nnumber of games with an ECO is ", withEco);
    frame::SummaryLine("number of games without an ECO is ", tool.games() - withEco, "\n").say();
    outputs.close();
    input.close();
    for (std::size_t i = 0; i < kNames.size(); ++i)
      frame::SummaryLine("number of games in ", kNames[i], " is ", outputs.written(i)).say();
    frame::say("\nfinshed: be sure to rename/copy ecoA.pgn, ecoB.pgn, ecoC.pgn,");
    frame::say("               ecoD.pgn, ecoE.pgn, and ecoN.pgn");
    frame::endAfter(failure);
  });
}
