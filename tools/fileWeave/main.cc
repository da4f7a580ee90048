// fileWeave: interleaves two to five PGN files game by game into outWV.pgn:
// the first game of each input in argument order, then the second of each,
// and so on. Each input is read twice: once to count its games, once to
// copy its lines, which are written as they are read (each input read
// ahead on a thread of its own, see frame/segments.h).
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/gamecount.h"
#include "frame/output.h"
#include "frame/reader.h"
#include "frame/run.h"
#include "frame/segments.h"
#include "frame/summary.h"
#include "frame/tags.h"
#include "frame/text.h"

namespace {

const frame::Banner kBanner{
    "fileWeave",
    "1.03",
    false,
    {"\nsyntax: fileWeave file1.pgn file2.pgn [file3.pgn file4.pgn, file5.pgn]",
     "\nexample: fileWeave alpha.pgn beta.pgn", "\nexample: fileWeave alpha.pgn beta.pgn gamma.pgn",
     "\nexample: fileWeave alpha.pgn beta.pgn gamma.pgn delta.pgn",
     "\nexample: fileWeave alpha.pgn beta.pgn gamma.pgn delta.pgn epsilon.pgn",
     "\noutput: outWV.pgn"}};

constexpr std::array<std::string_view, 1> kOutputs = {"outWV.pgn"};
constexpr std::size_t kMaxInputs = 5;

// The last run of non-separator characters, or empty when there is none.
std::string_view lastToken(std::string_view line) {
  const char* const begin = line.data();
  const char* end = begin + line.size();
  while (end > begin && frame::isSeparator(static_cast<unsigned char>(end[-1]))) --end;
  const char* at = end;
  while (at > begin && !frame::isSeparator(static_cast<unsigned char>(at[-1]))) --at;
  return std::string_view(at, static_cast<std::size_t>(end - at));
}

// A line that ends the game being copied: not empty, no tag line, and its
// last token a result token.
bool isResultLine(std::string_view line) {
  if (line.empty()) return false;
  // Most lines end with no result token's last character.
  const char tail = line.back();
  if (tail != '0' && tail != '1' && tail != '2' && tail != '*') return false;
  const std::string_view first = frame::firstToken(line);
  if (!first.empty() && first[0] == '[') return false;
  return frame::isResultToken(lastToken(line));
}

// One input: its reader, its lines in games, and what the merge knows of
// it.
struct Input {
  frame::LineReader reader;
  std::unique_ptr<frame::SegmentReader> segments;  // each ends at a result line
  std::int64_t games = 0;                          // its "[Event" lines
  std::int64_t left = 0;                           // its games not yet copied
  bool mayCopy = false;                            // it may copy a game in its next turn
};

class Weave {
 public:
  Weave(std::array<std::unique_ptr<Input>, kMaxInputs>& inputs, std::size_t count,
        frame::Output& out)
      : inputs_(inputs), count_(count), out_(out) {}

  // Copies the inputs' games in turn, then the closing empty line.
  void run() {
    bool firstCycle = true;
    while (anyLeft()) {
      for (std::size_t k = 0; k < count_; ++k) {
        if (firstCycle && k > 0) out_.writeLine({});
        turn(k);
      }
      firstCycle = false;
    }
    out_.writeLine({});
  }

  std::int64_t copied() const { return copied_; }

 private:
  bool anyLeft() const {
    for (std::size_t k = 0; k < count_; ++k)
      if (inputs_[k]->left > 0) return true;
    return false;
  }

  // Input k copies its next game (its lines up to a result line), or all
  // its games when the others have none left.
  void turn(std::size_t k) {
    Input& input = *inputs_[k];
    std::string_view bytes;
    bool atEnd = false;
    while (input.left > 0 && input.mayCopy) {
      while (input.segments->nextPart(bytes, atEnd)) out_.write(bytes);
      out_.write(bytes);
      if (atEnd) {
        // Fewer result lines than games: the input is done, and the
        // others go on without waiting for it.
        input.left = 0;
        passTurn(k);
        return;
      }
      --input.left;
      ++copied_;
      passTurn(k);
    }
  }

  // Every other input may copy its next game; input k copies on only when
  // no other has games left.
  void passTurn(std::size_t k) {
    bool othersLeft = false;
    for (std::size_t j = 0; j < count_; ++j) {
      if (j == k) continue;
      inputs_[j]->mayCopy = true;
      if (inputs_[j]->left > 0) othersLeft = true;
    }
    inputs_[k]->mayCopy = !othersLeft;
  }

  std::array<std::unique_ptr<Input>, kMaxInputs>& inputs_;
  std::size_t count_;
  frame::Output& out_;
  std::int64_t copied_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2, 3, 4, 5});
    const std::size_t count = run.argCount();
    for (std::size_t i = 0; i < count; ++i) run.clashTest(i, kOutputs);

    std::array<std::unique_ptr<Input>, kMaxInputs> inputs;
    // The counting passes: every input stays open until the last is counted.
    std::vector<std::string> paths;
    for (std::size_t k = 0; k < count; ++k) paths.emplace_back(run.arg(k));
    std::vector<std::FILE*> counted;
    const std::vector<std::int64_t> games = frame::countGameStartsOf(paths, counted);
    for (std::size_t k = 0; k < count; ++k) {
      inputs[k] = std::make_unique<Input>();
      inputs[k]->games = games[k];
    }
    for (std::size_t k = 0; k < count; ++k) frame::closeInput(counted[k], paths[k]);

    for (std::size_t k = 0; k < count; ++k) {
      Input& input = *inputs[k];
      input.left = input.games;
      input.mayCopy = input.games > 0;
      input.reader.open(run.arg(k), frame::Passes::Several);
    }
    // Created only now, so that an input that cannot be read leaves an
    // existing outWV.pgn as it was.
    frame::Output out(kOutputs[0]);
    for (std::size_t k = 0; k < count; ++k)
      inputs[k]->segments =
          std::make_unique<frame::SegmentReader>(inputs[k]->reader, &isResultLine);
    Weave weave(inputs, count, out);
    weave.run();

    out.close();
    for (std::size_t k = 0; k < count; ++k) {
      inputs[k]->segments.reset();
      inputs[k]->reader.close();
    }
    for (std::size_t k = 0; k < count; ++k) frame::sayGamesIn(run.arg(k), inputs[k]->games);
    frame::sayGamesIn(out.name(), weave.copied());
    frame::sayFinished(out.name());
  });
}
