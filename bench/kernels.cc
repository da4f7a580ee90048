// kernels: times each byte-mask kernel of the line reader and the movetext
// scanner (frame/kernels.h) in the form the build uses against its
// portable form, on generated PGN bytes, so that each speed trick stands on
// a number. A helper beside bench/run, not one of the suite's tools.
//
//   build/bench/kernels [--size MB] [--runs N]
//
// Each row gives the best of N runs of one kernel over the whole text, in
// MB of text per second, for both forms and their ratio. A build made with
// PORTABLE_KERNELS=ON uses the portable forms, so both columns then time
// the same code.
#include "frame/kernels.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "frame/scanner.h"

namespace {

using namespace frame::kernels;
namespace bytes = frame::bytes;

// xorshift: the same bytes on every run.
class Random {
 public:
  std::uint32_t below(std::uint32_t n) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<std::uint32_t>((state_ >> 32) % n);
  }

 private:
  std::uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

// PGN-like text: tag sections and movetext lines of moves, move numbers,
// comments, variations and glyphs, lines ended by CR LF.
std::string makeText(std::size_t size) {
  static const char* const kMoves[] = {"e4",    "e5",   "Nf3", "Nc6",  "Bb5", "a6",     "O-O",
                                       "Nxe5",  "Qh5+", "d4",  "exd4", "c4",  "Rfe1",   "h6?!",
                                       "Bxf7+", "Kg8",  "g3",  "Be7",  "b4!", "cxd8=Q#"};
  static const char* const kTags[] = {"[Event \"Rated game\"]",
                                      "[Site \"Leipzig GER\"]",
                                      "[Date \"2015.11.03\"]",
                                      "[White \"Carlsen, Magnus\"]",
                                      "[Black \"Anand, Viswanathan\"]",
                                      "[Result \"1-0\"]",
                                      "[WhiteElo \"2850\"]",
                                      "[ECO \"C65\"]"};
  Random random;
  std::string text;
  text.reserve(size + 256);
  while (text.size() < size) {
    for (const char* tag : kTags) text.append(tag).append("\r\n");
    text.append("\r\n");
    int number = 1;
    for (int line = 0; line < 8; ++line) {
      std::string movetext;
      while (movetext.size() < 72) {
        movetext.append(std::to_string(number++)).append(". ");
        movetext.append(kMoves[random.below(20)]).append(" ");
        movetext.append(kMoves[random.below(20)]).append(" ");
        const std::uint32_t extra = random.below(12);
        if (extra == 0) movetext.append("{a quiet move} ");
        if (extra == 1) movetext.append("(12... Nf6 13. Bd3) ");
        if (extra == 2) movetext.append("$14 ");
      }
      movetext.pop_back();
      text.append(movetext).append("\r\n");
    }
    text.append("1-0\r\n\r\n");
  }
  // Zeroed bytes behind the text, as the reader keeps them.
  text.append(64, '\0');
  return text;
}

std::uint64_t sink = 0;  // keeps the results alive

template <class Run>
double bestSeconds(int runs, Run&& run) {
  double best = 1e30;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    sink += run();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

void row(const char* name, std::size_t bytesTimed, double active, double portable) {
  const double mb = static_cast<double>(bytesTimed) / 1e6;
  std::printf("%-28s %10.0f %10.0f %8.2fx\n", name, mb / active, mb / portable, portable / active);
}

// The line ends of the whole text, 32 bytes at a time, as the reader finds
// them.
template <std::uint32_t (*kMask)(const char*)>
std::uint64_t lineEnds(const std::string& text, std::size_t size) {
  std::uint64_t found = 0;
  const char* const base = text.data();
  for (std::size_t at = 0; at < size;) {
    const std::uint32_t hits = kMask(base + at);
    if (hits == 0) {
      at += 32;
      continue;
    }
    found += static_cast<std::uint64_t>(std::countr_zero(hits));
    at += static_cast<std::size_t>(std::countr_zero(hits)) + 1;
  }
  return found;
}

// The first token of every line.
template <std::string_view (*kFirst)(std::string_view, const char*)>
std::uint64_t firstTokens(const std::vector<std::string_view>& lines, const char* readableEnd) {
  std::uint64_t length = 0;
  for (const std::string_view line : lines) length += kFirst(line, readableEnd).size();
  return length;
}

// The masks of every block of every line, as the scanner's read takes them.
template <class ChunkType, class BitsOf>
std::uint64_t chunkMasks(const std::vector<std::string_view>& lines, const Attention& attention,
                         BitsOf&& bits) {
  std::uint64_t odd = 0;
  for (const std::string_view line : lines)
    for (std::size_t at = 0; at < line.size(); at += 64)
      bytes::eachChunk<ChunkType>(
          line.data(), line.size(), at, [&](const ChunkType& chunk, unsigned drop, unsigned shift) {
            const auto m = bits(chunk, attention);
            odd += std::uint64_t{(m.odd | m.blanks | m.dots) >> drop} << shift;
          });
  return odd;
}

// chunkMasks() in both forms.
template <int kAttention, int kMarks>
void maskRow(const char* name, const std::vector<std::string_view>& lines, std::size_t size,
             const Attention& attention, int runs) {
  const auto activeBits = [](const active::Chunk& c, const Attention& a) {
    return active::chunkBits<kAttention, kMarks>(c, a);
  };
  const auto portableBits = [](const portable::Chunk& c, const Attention& a) {
    return portable::chunkBits<kAttention, kMarks>(c, a);
  };
  row(name, size,
      bestSeconds(runs, [&] { return chunkMasks<active::Chunk>(lines, attention, activeBits); }),
      bestSeconds(runs,
                  [&] { return chunkMasks<portable::Chunk>(lines, attention, portableBits); }));
}

template <class SpacingType, class ChunkType>
std::uint64_t spacing(const std::vector<std::string_view>& lines, const Attention& attention) {
  std::uint64_t single = 0;
  for (const std::string_view line : lines) {
    SpacingType found;
    const char* text = line.data();
    const std::size_t size = line.size();
    std::size_t at = 0;
    for (; at + 16 <= size; at += 16) found.add(attention, text, at, ChunkType(text + at, 16));
    if (at < size) {
      if (size >= 16)
        found.add(attention, text, size - 16, ChunkType(text + size - 16, 16));
      else
        found.add(attention, text, 0, ChunkType(text, size));
    }
    single += found.singleBlanks() ? 1u : 0u;
  }
  return single;
}

template <Brackets (*kBrackets)(const char*, std::size_t, std::size_t)>
std::uint64_t brackets(const std::vector<std::string_view>& lines) {
  std::uint64_t found = 0;
  for (const std::string_view line : lines)
    for (std::size_t at = 0; at < line.size(); at += 64) {
      const Brackets b = kBrackets(line.data(), line.size(), at);
      found += b.opening ^ b.closing;
    }
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t megabytes = 64;
  int runs = 5;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--size") == 0)
      megabytes = std::strtoul(argv[i + 1], nullptr, 10);
    else if (std::strcmp(argv[i], "--runs") == 0)
      runs = std::atoi(argv[i + 1]);
  }
  if (megabytes == 0 || runs <= 0) {
    std::fprintf(stderr, "usage: kernels [--size MB] [--runs N]\n");
    return 2;
  }
  const std::string text = makeText(megabytes * 1000000);
  const std::size_t size = text.size() - 64;
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < size;) {
    std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string::npos || end > size) end = size;
    lines.emplace_back(text.data() + at, end - at);
    at = end + (end + 1 < size && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
  }
  const char* const readableEnd = text.data() + text.size();
  // A scanner with one further glyph mark, and one without.
  std::array<unsigned char, 8> chars{'p'};
  alignas(16) std::array<std::array<unsigned char, 16>, 8> vectors{};
  vectors[0].fill('p');
  const Attention none{chars.data(), vectors.data(), 0, 0, false};
  const Attention oneMark{chars.data(), vectors.data(), 1, 1, false};

  std::printf("kernels: %s form against the portable one, %.1f MB of PGN text, best of %d\n",
              FRAME_KERNELS_SSE2 ? "SSE2" : "portable (PORTABLE_KERNELS)",
              static_cast<double>(size) / 1e6, runs);
  std::printf("%-28s %10s %10s %9s\n", "kernel", "MB/s", "portable", "gain");
  row("reader: line ends", size,
      bestSeconds(runs, [&] { return lineEnds<active::lineEndMask32>(text, size); }),
      bestSeconds(runs, [&] { return lineEnds<portable::lineEndMask32>(text, size); }));
  // Only the bytes of the first tokens are looked at, but the rows are
  // told in bytes of text like the others.
  row("reader: first token", size,
      bestSeconds(runs, [&] { return firstTokens<active::firstTokenWithin>(lines, readableEnd); }),
      bestSeconds(runs,
                  [&] { return firstTokens<portable::firstTokenWithin>(lines, readableEnd); }));
  // Lines whose first token is long (a movetext line without blanks), where
  // sixteen bytes at a time can pay.
  std::string longTokens;
  for (std::size_t i = 0; longTokens.size() < size / 8; ++i)
    longTokens.append(i % 2 == 0 ? "1.e4e52.Nf3Nc63.Bb5a64.Ba4Nf65.O-OBe76.Re1b57.Bb3d6 x\r\n"
                                 : "{a-comment-run-together-with-its-moves}13.Nbd2 y\r\n");
  longTokens.append(64, '\0');
  std::vector<std::string_view> longLines;
  for (std::size_t at = 0; at + 64 < longTokens.size();) {
    const std::size_t end = longTokens.find('\r', at);
    longLines.emplace_back(longTokens.data() + at, end - at);
    at = end + 2;
  }
  const char* const longEnd = longTokens.data() + longTokens.size();
  row("reader: long first token", longTokens.size() - 64,
      bestSeconds(runs, [&] { return firstTokens<active::firstTokenWithin>(longLines, longEnd); }),
      bestSeconds(runs,
                  [&] { return firstTokens<portable::firstTokenWithin>(longLines, longEnd); }));
  maskRow<0, 0>("scanner: chunk masks", lines, size, none, runs);
  maskRow<1, 1>("scanner: masks, one mark", lines, size, oneMark, runs);
  row("scanner: spacing, one mark", size,
      bestSeconds(runs, [&] { return spacing<active::Spacing<1>, active::Chunk>(lines, oneMark); }),
      bestSeconds(runs,
                  [&] { return spacing<portable::Spacing<1>, portable::Chunk>(lines, oneMark); }));
  row("scanner: brackets", size,
      bestSeconds(runs, [&] { return brackets<active::brackets>(lines); }),
      bestSeconds(runs, [&] { return brackets<portable::brackets>(lines); }));
  // The whole line read and walk of a counting scanner, in the form built,
  // for scale.
  frame::Scanner scanner(frame::ScannerSwitches{{}, "p", {}, false});
  const double walk = bestSeconds(runs, [&] {
    std::uint64_t moves = 0;
    for (const std::string_view line : lines) {
      if (line.empty() || line[0] == '[') continue;
      scanner.countTokens(
          line,
          [&](const frame::Scanner::MoveCount& c) { moves += static_cast<std::uint64_t>(c.moves); },
          [&](const frame::Scanned&) { ++moves; });
    }
    return moves;
  });
  std::printf("%-28s %10.0f %10s\n", "scanner: read and walk",
              static_cast<double>(size) / 1e6 / walk, "-");
  return sink == 42 ? 1 : 0;
}
