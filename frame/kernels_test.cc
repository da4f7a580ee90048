/*
 * Runs the active and the portable kernels on the same random texts and expects equal answers.
 * Each round draws one text and takes it through the line-end mask, the first-token search, the
 * brackets, the chunk masks and the spacing. The seed is fixed, so the round printed by a failure
 * names the same text on every run.
 */
#include "frame/kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace frame::kernels {
namespace {

// Random bytes, mostly of the characters the kernels look for.
std::string randomBytes(std::mt19937& random, std::size_t size) {
  static constexpr char kCharacters[] = "ab .{}()\t\r\n\f\v\x01 p!?#+09AZaz";
  std::string text(size, 'x');
  for (char& c : text)
    c = random() % 4 == 0 ? static_cast<char>(random() % 256)
                          : kCharacters[random() % (sizeof kCharacters - 1)];
  return text;
}

// The scanner's characters of a closer look: glyph marks "p" and "q", and
// one more.
struct Characters {
  Characters() {
    for (std::size_t i = 0; i < 3; ++i) vectors[i].fill(chars[i]);
  }
  // The result points into this object, which must outlive it. The marks are the first of the
  // `count` characters, so `marks` must not exceed `count`: 3 and 2 make "p" and "q" marks and
  // leave "~" as a closer look only.
  Attention attention(std::size_t count, std::size_t marks) const {
    return {chars.data(), vectors.data(), count, marks, false};
  }
  std::array<unsigned char, 8> chars{'p', 'q', '~'};
  // Aligned because the SSE2 forms load these with _mm_load_si128, which requires it.
  alignas(16) std::array<std::array<unsigned char, 16>, 8> vectors{};
};

// The forms in use give the answers of the portable forms (the same
// kernels when the build uses the portable ones).
TEST(Kernels, ActiveFormsAgreeWithPortableForms) {
  std::mt19937 random(11);
  const Characters characters;
  for (int round = 0; round < 3000; ++round) {
    const std::size_t size = 1 + random() % 150;
    std::string text = randomBytes(random, size);
    // The line-end mask reads 32 bytes even where the text has one, and a chunk below may take
    // more characters than the text holds.
    const std::string padded = text + std::string(64, '\0');
    const char* const at = padded.data();
    ASSERT_EQ(active::lineEndMask32(at), portable::lineEndMask32(at)) << round;
    const char* const end = at + size;
    const std::size_t from = random() % size;
    const std::string_view within(at + from, std::min<std::size_t>(random() % 40, size - from));
    ASSERT_EQ(active::firstTokenWithin(within, end), portable::firstTokenWithin(within, end))
        << round;
    // A later readable end lets the SSE2 search load bytes past the line's end; the token must
    // stay the same.
    ASSERT_EQ(active::firstTokenWithin(within, at + padded.size()),
              portable::firstTokenWithin(within, end))
        << round;
    // With 150 characters the last block starts at 128: one whole chunk, then one read from 134
    // with its first 10 characters dropped.
    for (std::size_t block = 0; block < size; block += 64) {
      const Brackets fast = active::brackets(at, size, block);
      const Brackets slow = portable::brackets(at, size, block);
      ASSERT_EQ(fast.opening, slow.opening) << round;
      ASSERT_EQ(fast.closing, slow.closing) << round;
    }
    const std::size_t n = 1 + random() % 16;
    const active::Chunk fastChunk(at, n);
    const portable::Chunk slowChunk(at, n);
    for (const auto& [count, marks] : {std::pair{0, 0}, {1, 1}, {1, 0}, {3, 2}}) {
      const Attention attention =
          characters.attention(static_cast<std::size_t>(count), static_cast<std::size_t>(marks));
      const active::ChunkBits fast = active::chunkBits<-1, -1>(fastChunk, attention);
      const portable::ChunkBits slow = portable::chunkBits<-1, -1>(slowChunk, attention);
      ASSERT_EQ(fast.blanks, slow.blanks) << round;
      ASSERT_EQ(fast.dots, slow.dots) << round;
      ASSERT_EQ(fast.odd, slow.odd) << round;
      ASSERT_EQ(active::anyLane(fast.otherLow), portable::anyLane(slow.otherLow)) << round;
      ASSERT_EQ(fast.marks, slow.marks) << round;
      active::Spacing<-1> fastSpacing;
      portable::Spacing<-1> slowSpacing;
      // Whole chunks only; a text of fewer than sixteen characters leaves both at their starting
      // state.
      for (std::size_t start = 0; start + 16 <= size; start += 16) {
        fastSpacing.add(attention, at, start, active::Chunk(at + start, 16));
        slowSpacing.add(attention, at, start, portable::Chunk(at + start, 16));
      }
      ASSERT_EQ(fastSpacing.singleBlanks(), slowSpacing.singleBlanks()) << round;
      ASSERT_EQ(fastSpacing.marksFound(), slowSpacing.marksFound()) << round;
    }
  }
}

}  // namespace
}  // namespace frame::kernels
