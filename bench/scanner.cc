// scanner: times the movetext scanner's line scans (frame/scanner.h) over
// the movetext lines of a PGN file, so that the scanner's speed tricks
// stand on a number. A helper beside bench/kernels, not one of the suite's
// tools.
//
//   build/bench/make-pgn --size 20M /tmp/sample.pgn
//   build/bench/scanner /tmp/sample.pgn [--runs N] [--only TEXT]
//
// The movetext lines (those that are not empty and do not begin with "[")
// are scanned in order, a game starting at each "[Event" line, as the tools
// scan them. Each row gives the best and the median of N runs of one mode
// over all of them, in MB of movetext per second: the counting scan of
// halfMoveTally (its switches), the scan by runs of gamesToLines (the plain
// scanner), scanTokens(), and scan() token by token, which the line scans
// stand against. --only times the rows whose name holds TEXT.
#include "frame/scanner.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "frame/text.h"

namespace {

// The movetext lines of a file, each with whether a game starts before it.
struct Sample {
  std::string text;
  std::vector<std::string_view> lines;
  std::vector<bool> startsGame;
  std::size_t bytes = 0;  // the characters of the lines
};

bool readSample(const char* path, Sample& sample) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  char buffer[1 << 16];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) != 0;)
    sample.text.append(buffer, n);
  std::fclose(file);
  bool gameStarts = false;
  const std::string_view text = sample.text;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    at = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    if (line.starts_with("[Event")) gameStarts = true;
    if (line.empty() || line.front() == '[') continue;
    sample.lines.push_back(line);
    sample.startsGame.push_back(gameStarts);
    sample.bytes += line.size();
    gameStarts = false;
  }
  return !sample.lines.empty();
}

std::uint64_t sink = 0;  // keeps the results alive
std::string_view only;   // the rows to time: those whose name holds it

// Scans every line of the sample with scanLine(scanner, line), which gives
// a number to keep.
template <class ScanLine>
std::uint64_t scanAll(const Sample& sample, frame::Scanner& scanner, ScanLine&& scanLine) {
  std::uint64_t found = 0;
  for (std::size_t i = 0; i < sample.lines.size(); ++i) {
    if (sample.startsGame[i]) scanner.startGame();
    found += scanLine(scanner, sample.lines[i]);
  }
  return found;
}

// The best and the median of `runs` runs of one mode, in MB/s.
template <class ScanLine>
void row(const char* name, const Sample& sample, const frame::ScannerSwitches& switches, int runs,
         ScanLine&& scanLine) {
  if (std::string_view(name).find(only) == std::string_view::npos) return;
  std::vector<double> seconds;
  for (int i = 0; i < runs; ++i) {
    frame::Scanner scanner(switches);
    const auto start = std::chrono::steady_clock::now();
    sink += scanAll(sample, scanner, scanLine);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    seconds.push_back(took.count());
  }
  std::sort(seconds.begin(), seconds.end());
  const double mb = static_cast<double>(sample.bytes) / 1e6;
  std::printf("%-34s %10.0f %10.0f\n", name, mb / seconds.front(),
              mb / seconds[seconds.size() / 2]);
}

std::uint64_t answerSize(const frame::Scanned& s) { return s.move.size() + s.number.size(); }

}  // namespace

int main(int argc, char** argv) {
  const char* path = nullptr;
  int runs = 21;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
      runs = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
      only = argv[++i];
    else
      path = argv[i];
  }
  Sample sample;
  if (path == nullptr || runs <= 0 || !readSample(path, sample)) {
    std::fprintf(stderr,
                 "usage: scanner FILE.pgn [--runs N] [--only TEXT] (a PGN file with movetext)\n");
    return 2;
  }
  const frame::ScannerSwitches plain{};
  // halfMoveTally's switches.
  const frame::ScannerSwitches plies{{"e.p.", "/ep", "ep"}, "p", "/ep", true};

  std::printf("scanner: %s kernels, %.1f MB of movetext in %zu lines, %d runs\n",
              FRAME_KERNELS_SSE2 ? "SSE2" : "portable", static_cast<double>(sample.bytes) / 1e6,
              sample.lines.size(), runs);
  std::printf("%-34s %10s %10s\n", "mode", "best MB/s", "median");
  row("read (masks only), plies", sample, plies, runs,
      [](frame::Scanner& scanner, std::string_view line) {
        return scanner.read(line).singleBlanks() ? 1u : 0u;
      });
  row("readSpacing (spacing only), plies", sample, plies, runs,
      [](frame::Scanner& scanner, std::string_view line) {
        return scanner.readSpacing(line).singleBlanks() ? 1u : 0u;
      });
  const auto counting = [](frame::Scanner& scanner, std::string_view line) {
    std::uint64_t moves = 0;
    scanner.countTokens(
        line,
        [&](const frame::Scanner::MoveCount& c) { moves += static_cast<std::uint64_t>(c.moves); },
        [&](const frame::Scanned& s) { moves += answerSize(s); });
    return moves;
  };
  row("countTokens, plies", sample, plies, runs, counting);
  row("countTokens, plain", sample, plain, runs, counting);
  row("scanRuns, plain", sample, plain, runs, [](frame::Scanner& scanner, std::string_view line) {
    std::uint64_t size = 0;
    scanner.scanRuns(
        line,
        [&](std::string_view run, std::int64_t count) {
          size += run.size() + static_cast<std::uint64_t>(count);
        },
        [&](const frame::Scanned& s) { size += answerSize(s); });
    return size;
  });
  const auto handing = [](frame::Scanner& scanner, std::string_view line) {
    std::uint64_t size = 0;
    scanner.scanTokens(line, [&](const frame::Scanned& s) { size += answerSize(s); });
    return size;
  };
  row("scanTokens, plain", sample, plain, runs, handing);
  row("scanTokens, plies", sample, plies, runs, handing);
  const auto oneByOne = [](frame::Scanner& scanner, std::string_view line) {
    std::uint64_t size = 0;
    frame::Tokens tokens(line);
    std::string_view token;
    while (tokens.next(token)) {
      const frame::Scanned s = scanner.scan(token);
      if (s.kind != frame::Scanned::Skip) size += answerSize(s);
    }
    return size;
  };
  row("scan() token by token, plain", sample, plain, runs, oneByOne);
  row("scan() token by token, plies", sample, plies, runs, oneByOne);
  return sink == 42 ? 1 : 0;
}
