// The byte-mask kernels of the line reader and the movetext scanner: the
// loops that look at sixteen or thirty-two characters at once and give a
// mask of those that have a property (bit i for character i).
//
// Each kernel has a portable form, built everywhere, and an SSE2 form.
// One switch, FRAME_KERNELS_SSE2, decides which form the reader and the
// scanner use: the SSE2 one where the processor has SSE2, unless the build
// defines FRAME_PORTABLE_KERNELS (the CMake option PORTABLE_KERNELS), which
// forces the portable one. kernels::active names the forms in use;
// kernels::portable and kernels::sse2 name each form, for the tests and
// bench/kernels to set one against the other.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__) && !defined(FRAME_PORTABLE_KERNELS)
#define FRAME_KERNELS_SSE2 1
#else
#define FRAME_KERNELS_SSE2 0
#endif

#if FRAME_KERNELS_SSE2
#include <emmintrin.h>
#endif

#include "text.h"

namespace frame {

// Sixteen characters of a text at a time, and masks of those that have a
// property: bit i stands for character i.
namespace bytes {

using Mask = std::uint32_t;

// The portable form: two 64-bit words, the high bit of each byte flagged.
class WordChunk {
 public:
  static constexpr std::size_t kSize = 16;
  // The n characters at `at` (1 to 16); a chunk of fewer is padded with
  // letters.
  WordChunk(const char* at, std::size_t n) {
    char padded[kSize];
    if (n < kSize) {
      std::memset(padded, 'x', kSize);
      std::memcpy(padded, at, n);
      at = padded;
    }
    for (std::size_t w = 0; w < 2; ++w) {
      std::uint64_t word = 0;
      for (std::size_t i = 0; i < 8; ++i)
        word |= std::uint64_t{static_cast<unsigned char>(at[8 * w + i])} << (8 * i);
      words_[w] = word;
    }
  }
  Mask equal(unsigned char c) const {
    return gather([c](std::uint64_t word) {
      const std::uint64_t x = word ^ (kOnes * c);
      return ~(((x & kLows) + kLows) | x) & kHighs;
    });
  }
  // lo to hi, both below 0x80.
  Mask inRange(unsigned char lo, unsigned char hi) const {
    return gather([lo, hi](std::uint64_t word) {
      const std::uint64_t x = word & kLows;
      return (x + kOnes * (0x80 - lo)) & ~(x + kOnes * (0x7F - hi)) & ~word & kHighs;
    });
  }
  Mask atMost20() const { return inRange(0, 0x20); }

 private:
  static constexpr std::uint64_t kOnes = 0x0101010101010101;
  static constexpr std::uint64_t kHighs = kOnes * 0x80;
  static constexpr std::uint64_t kLows = kOnes * 0x7F;
  // The high bits of the bytes of both words, one bit per character.
  template <class Test>
  Mask gather(Test test) const {
    constexpr std::uint64_t kGather = 0x0102040810204080;
    const std::uint64_t low = ((test(words_[0]) >> 7) * kGather) >> 56;
    const std::uint64_t high = ((test(words_[1]) >> 7) * kGather) >> 56;
    return static_cast<Mask>(low | (high << 8));
  }
  std::uint64_t words_[2];
};

#if FRAME_KERNELS_SSE2
class VectorChunk {
 public:
  static constexpr std::size_t kSize = 16;
  VectorChunk(const char* at, std::size_t n) {
    if (n == kSize) {
      v_ = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    } else {
      char padded[kSize];
      std::memset(padded, 'x', kSize);
      std::memcpy(padded, at, n);
      v_ = _mm_loadu_si128(reinterpret_cast<const __m128i*>(padded));
    }
  }
  Mask equal(unsigned char c) const {
    return mask(_mm_cmpeq_epi8(v_, _mm_set1_epi8(static_cast<char>(c))));
  }
  // lo to hi, both below 0x80.
  Mask inRange(unsigned char lo, unsigned char hi) const { return mask(inRange(v_, lo, hi)); }
  // The sixteen characters themselves, for tests that combine several
  // comparisons before taking their mask.
  __m128i vector() const { return v_; }
  // The characters of v from lo to hi (both below 0x80): c - lo, moved to
  // the signed range, lies below hi - lo + 1 there.
  static __m128i inRange(__m128i v, unsigned char lo, unsigned char hi) {
    const __m128i shifted = _mm_add_epi8(v, _mm_set1_epi8(static_cast<char>(0x80 - lo)));
    return _mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(hi - lo + 1 - 0x80)));
  }
  static Mask mask(__m128i hits) { return static_cast<Mask>(_mm_movemask_epi8(hits)); }
  Mask atMost20() const { return mask(_mm_cmpeq_epi8(_mm_min_epu8(v_, _mm_set1_epi8(0x20)), v_)); }

 private:
  __m128i v_;
};
using Chunk = VectorChunk;
#else
using Chunk = WordChunk;
#endif

// Calls each(chunk, drop, shift) for the chunks that cover the block of a
// text that begins at `at` (64 characters, or those left): the characters
// of a chunk after its first `drop` ones stand at `shift` in the block.
// The last characters are read with those before them when the text is
// long enough, else padded.
template <class C = Chunk, class Each>
[[gnu::always_inline]] inline void eachChunk(const char* text, std::size_t size, std::size_t at,
                                             Each&& each) {
  constexpr std::size_t kSize = C::kSize;
  if (size - at >= 64) {
    each(C(text + at, kSize), 0, 0);
    each(C(text + at + kSize, kSize), 0, 16);
    each(C(text + at + 2 * kSize, kSize), 0, 32);
    each(C(text + at + 3 * kSize, kSize), 0, 48);
    return;
  }
  unsigned shift = 0;
  for (; at + kSize <= size; at += kSize, shift += 16) each(C(text + at, kSize), 0, shift);
  if (at == size) return;
  const auto left = static_cast<unsigned>(size - at);
  if (size >= kSize)
    each(C(text + size - kSize, kSize), 16 - left, shift);
  else
    each(C(text + at, left), 0, shift);
}

// The number of set bits (without relying on a population-count
// instruction), and the same told as 0, 1 or 2 for two or more.
constexpr std::int64_t count(std::uint64_t m) {
  m = m - ((m >> 1) & 0x5555555555555555u);
  m = (m & 0x3333333333333333u) + ((m >> 2) & 0x3333333333333333u);
  m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<std::int64_t>((m * 0x0101010101010101u) >> 56);
}
constexpr std::int64_t fewBits(std::uint64_t m) { return m == 0 ? 0 : (m & (m - 1)) == 0 ? 1 : 2; }

}  // namespace bytes

namespace kernels {

// The scanner's own characters, as its kernels see them: those besides
// the fixed ones that make a token need a closer look (`count`, each also
// sixteen times over in `vectors`), the first `markCount` of them the
// user's further glyph marks; `everyToken` when more were asked for than
// fit, so that every token needs a look.
struct Attention {
  const unsigned char* chars;
  const std::array<unsigned char, 16>* vectors;
  std::size_t count;
  std::size_t markCount;
  bool everyToken;
};

// The brackets of a block of a line: the opening ones ("{" and "(") and
// the closing ones ("}" and ")").
struct Brackets {
  std::uint64_t opening;
  std::uint64_t closing;
};

// The masks of sixteen characters; each form adds the flags of those up
// to 0x20 but the blank, gathered over a block before their mask is taken.
struct ChunkMasks {
  bytes::Mask blanks;
  bytes::Mask dots;
  bytes::Mask odd;
  bytes::Mask marks;  // the user's further glyph marks
};

namespace portable {

// Bit i set where byte i of the 32 at `at` is a CR or an LF.
inline std::uint32_t lineEndMask32(const char* at) {
  std::uint32_t hits = 0;
  for (int i = 0; i < 32; ++i) hits |= std::uint32_t{at[i] == '\n' || at[i] == '\r'} << i;
  return hits;
}

// The first token of a line that lies in memory readable up to
// `readableEnd` (the line may end before it).
inline std::string_view firstTokenWithin(std::string_view line, const char* /*readableEnd*/) {
  const char* at = line.data();
  const char* const end = at + line.size();
  while (at < end && isSeparator(static_cast<unsigned char>(*at))) ++at;
  const char* const begin = at;
  while (at < end && !isSeparator(static_cast<unsigned char>(*at))) ++at;
  return std::string_view(begin, static_cast<std::size_t>(at - begin));
}

using Chunk = bytes::WordChunk;

// What a line's chunks hold anywhere: the flags of sixteen characters,
// gathered over a block before their mask is taken once.
using Lanes = bytes::Mask;
inline Lanes noLanes() { return 0; }
inline Lanes either(Lanes a, Lanes b) { return a | b; }
inline bool anyLane(Lanes a) { return a != 0; }

struct ChunkBits : ChunkMasks {
  Lanes otherLow;
};

// kAttention: the number of the user's characters that need a closer
// look, or -1 for any number.
// kMarks: the number of the user's further glyph marks, or -1.
template <int kAttention, int kMarks>
[[gnu::always_inline]] inline ChunkBits chunkBits(const Chunk& chunk, const Attention& attention) {
  ChunkBits m;
  m.blanks = chunk.equal(' ');
  m.dots = chunk.equal('.');
  bytes::Mask plain = chunk.inRange('0', '9') | chunk.inRange('A', 'Z') | chunk.inRange('a', 'z') |
                      chunk.equal('+') | chunk.equal('#') | m.dots;
  for (std::size_t i = 0; i < attention.count; ++i) plain &= ~chunk.equal(attention.chars[i]);
  m.odd = attention.everyToken ? 0xFFFF : plain ^ 0xFFFF;
  m.otherLow = chunk.atMost20() & ~m.blanks;
  m.marks = 0;
  const std::size_t markCount =
      kMarks >= 0 ? static_cast<std::size_t>(kMarks) : attention.markCount;
  for (std::size_t i = 0; i < markCount; ++i) m.marks |= chunk.equal(attention.chars[i]);
  return m;
}

// The spacing and the marks of a line, gathered sixteen characters at a
// time: characters up to 0x20 but the blank, blanks after blanks, and
// marks before a blank, a "." or the chunk's end.
template <int kMarks>
struct Spacing {
  bytes::Mask otherLow = 0;
  bytes::Mask pairs = 0;
  bytes::Mask marks = 0;
  // The chunk at `start` of `text`.
  void add(const Attention& attention, const char* text, std::size_t start, const Chunk& chunk) {
    const bytes::Mask blanks = chunk.equal(' ');
    otherLow |= chunk.atMost20() & ~blanks;
    const bytes::Mask before = start == 0 ? 0 : text[start - 1] == ' ' ? 1 : 0;
    pairs |= blanks & ((blanks << 1) | before);
    const std::size_t markCount =
        kMarks >= 0 ? static_cast<std::size_t>(kMarks) : attention.markCount;
    bytes::Mask found = 0;
    for (std::size_t i = 0; i < markCount; ++i) found |= chunk.equal(attention.chars[i]);
    marks |= found & (((blanks | chunk.equal('.')) >> 1) | 0x8000);
  }
  bool singleBlanks() const { return (otherLow | pairs) == 0; }
  bool marksFound() const { return marks != 0; }
};

// The brackets of the block of `line` that begins at `at`.
inline Brackets brackets(const char* line, std::size_t size, std::size_t at) {
  Brackets found{0, 0};
  bytes::eachChunk<Chunk>(line, size, at, [&](const Chunk& chunk, unsigned drop, unsigned shift) {
    found.opening |= std::uint64_t{(chunk.equal('{') | chunk.equal('(')) >> drop} << shift;
    found.closing |= std::uint64_t{(chunk.equal('}') | chunk.equal(')')) >> drop} << shift;
  });
  return found;
}

}  // namespace portable

#if FRAME_KERNELS_SSE2
namespace sse2 {

inline std::uint32_t lineEndMask32(const char* at) {
  const __m128i lfs = _mm_set1_epi8('\n');
  const __m128i crs = _mm_set1_epi8('\r');
  const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16));
  const auto lowHits = static_cast<std::uint32_t>(
      _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(low, lfs), _mm_cmpeq_epi8(low, crs))));
  const auto highHits = static_cast<std::uint32_t>(
      _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(high, lfs), _mm_cmpeq_epi8(high, crs))));
  return lowHits | (highHits << 16);
}

// Sixteen bytes at a time, which may look past the line's end but never
// past `readableEnd`.
inline std::string_view firstTokenWithin(std::string_view line, const char* readableEnd) {
  const char* at = line.data();
  const char* const end = at + line.size();
  while (at < end && isSeparator(static_cast<unsigned char>(*at))) ++at;
  const char* const begin = at;
  const __m128i blank = _mm_set1_epi8(0x20);
  while (at < end && readableEnd - at >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    // Bytes up to 0x20 are the only candidates for a separator.
    unsigned low =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(bytes, blank), blank)));
    const std::ptrdiff_t left = end - at;
    if (left < 16) low &= (1u << left) - 1;
    while (low != 0) {
      const char* hit = at + std::countr_zero(low);
      if (isSeparator(static_cast<unsigned char>(*hit)))
        return std::string_view(begin, static_cast<std::size_t>(hit - begin));
      low &= low - 1;
    }
    at += 16;
  }
  if (at >= end) return std::string_view(begin, static_cast<std::size_t>(end - begin));
  while (at < end && !isSeparator(static_cast<unsigned char>(*at))) ++at;
  return std::string_view(begin, static_cast<std::size_t>(at - begin));
}

using Chunk = bytes::VectorChunk;

using Lanes = __m128i;
inline Lanes noLanes() { return _mm_setzero_si128(); }
inline Lanes either(Lanes a, Lanes b) { return _mm_or_si128(a, b); }
inline bool anyLane(Lanes a) { return bytes::VectorChunk::mask(a) != 0; }

struct ChunkBits : ChunkMasks {
  Lanes otherLow;
};

// The comparisons of each mask are combined before the mask is taken.
template <int kAttention, int kMarks>
[[gnu::always_inline]] inline ChunkBits chunkBits(const Chunk& chunk, const Attention& attention) {
  using bytes::VectorChunk;
  const __m128i v = chunk.vector();
  const auto equal = [v](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
  ChunkBits m;
  m.blanks = VectorChunk::mask(equal(' '));
  const __m128i dots = equal('.');
  m.dots = VectorChunk::mask(dots);
  // Letters of either case are the small ones once bit 0x20 is set.
  const __m128i letters = VectorChunk::inRange(_mm_or_si128(v, _mm_set1_epi8(0x20)), 'a', 'z');
  __m128i plain = _mm_or_si128(_mm_or_si128(letters, VectorChunk::inRange(v, '0', '9')),
                               _mm_or_si128(_mm_or_si128(equal('+'), equal('#')), dots));
  const std::size_t count =
      kAttention >= 0 ? static_cast<std::size_t>(kAttention) : attention.count;
  const std::size_t markCount =
      kMarks >= 0 ? static_cast<std::size_t>(kMarks) : attention.markCount;
  __m128i marks = _mm_setzero_si128();
  for (std::size_t i = 0; i < count; ++i) {
    const __m128i hits = _mm_cmpeq_epi8(
        v, _mm_load_si128(reinterpret_cast<const __m128i*>(attention.vectors[i].data())));
    plain = _mm_andnot_si128(hits, plain);
    if (i < markCount) marks = _mm_or_si128(marks, hits);
  }
  m.odd = kAttention < 0 && attention.everyToken ? 0xFFFF : VectorChunk::mask(plain) ^ 0xFFFF;
  const __m128i blank = _mm_set1_epi8(' ');
  m.otherLow = _mm_andnot_si128(equal(' '), _mm_cmpeq_epi8(_mm_min_epu8(v, blank), v));
  m.marks = markCount != 0 ? VectorChunk::mask(marks) : 0;
  return m;
}

// The spacing and the marks of a line, gathered sixteen characters at a
// time without taking masks: characters up to 0x20 but the blank, blanks
// after blanks, and marks before a blank, a "." or the chunk's end.
template <int kMarks>
struct Spacing {
  __m128i otherLow = _mm_setzero_si128();
  __m128i pairs = _mm_setzero_si128();
  __m128i marks = _mm_setzero_si128();
  // The chunk at `start` of `text`.
  [[gnu::always_inline]] void add(const Attention& attention, const char* text, std::size_t start,
                                  const Chunk& chunk) {
    const __m128i v = chunk.vector();
    const __m128i blank = _mm_set1_epi8(' ');
    const __m128i blanks = _mm_cmpeq_epi8(v, blank);
    const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(v, blank), v);
    otherLow = _mm_or_si128(otherLow, _mm_andnot_si128(blanks, low));
    const __m128i blanksBefore =
        start == 0
            ? _mm_slli_si128(blanks, 1)
            : _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + start - 1)),
                             blank);
    pairs = _mm_or_si128(pairs, _mm_and_si128(blanks, blanksBefore));
    const std::size_t markCount =
        kMarks >= 0 ? static_cast<std::size_t>(kMarks) : attention.markCount;
    if (markCount == 0) return;
    __m128i found = _mm_setzero_si128();
    for (std::size_t i = 0; i < markCount; ++i)
      found = _mm_or_si128(found, _mm_cmpeq_epi8(v, _mm_load_si128(reinterpret_cast<const __m128i*>(
                                                        attention.vectors[i].data()))));
    const __m128i gaps = _mm_or_si128(blanks, _mm_cmpeq_epi8(v, _mm_set1_epi8('.')));
    const __m128i last = _mm_slli_si128(_mm_set1_epi8(-1), 15);
    marks = _mm_or_si128(marks, _mm_and_si128(found, _mm_or_si128(_mm_srli_si128(gaps, 1), last)));
  }
  bool singleBlanks() const { return bytes::VectorChunk::mask(_mm_or_si128(otherLow, pairs)) == 0; }
  bool marksFound() const { return bytes::VectorChunk::mask(marks) != 0; }
};

inline Brackets brackets(const char* line, std::size_t size, std::size_t at) {
  Brackets found{0, 0};
  bytes::eachChunk<Chunk>(line, size, at, [&](const Chunk& chunk, unsigned drop, unsigned shift) {
    const __m128i v = chunk.vector();
    const auto equal = [v](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
    const auto place = [drop, shift](__m128i hits) {
      return std::uint64_t{bytes::VectorChunk::mask(hits) >> drop} << shift;
    };
    found.opening |= place(_mm_or_si128(equal('{'), equal('(')));
    found.closing |= place(_mm_or_si128(equal('}'), equal(')')));
  });
  return found;
}

}  // namespace sse2
namespace active = sse2;
#else
namespace active = portable;
#endif

}  // namespace kernels
}  // namespace frame
