// The movetext scanner: looks at the tokens of a game one at a time and
// tells for each whether it is a move candidate, and in what cleaned form.
//
// It follows brace comments (not nested) and parenthesis variations
// (nested) across tokens and lines, seeing a bracket only at the start or
// the end of a token; it recognises the forms of "...", numeric annotation
// glyphs ($14) and annotation tokens (+/-, !?, N, ...), cuts glyphs from
// the end of a move and splits off a move number run together with its
// move (12.e4). Result tokens are candidates like any move; what a
// candidate means is the user's business.
//
// A line's first token is handed in two steps, so that the user's own
// tests of a first token ("[Event", "[FEN", ...) can stand between the
// bracket scan and the tag-line rule, whatever the comment state:
//
//   scanner.enter(first);                    // comment and variation state
//   if (first == "[Event") { scanner.startGame(); ... }
//   else {
//     frame::Scanned s = scanner.classify(first, true);
//     if (s.kind == frame::Scanned::TagLine) ...  // the line is a tag line
//   }
//
// and the rest of the line with scanner.scanTokens(rest, onAnswer), or
// token by token with scanner.scan(token). A user that only counts moves
// calls countTokens(rest, onCount, onAnswer) instead, which counts the
// plain moves in bulk and hands on only the tokens that need a closer look.
//
// The line scans look at sixteen characters at a time (with SSE2 where
// the processor has it) and give exactly the answers of scan() token by
// token.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text.h"

namespace frame {

// What a user adds to the scanner's rules.
struct ScannerSwitches {
  // Tokens that are no move besides the standard annotation tokens,
  // compared exactly after the "..." cut.
  std::vector<std::string_view> annotations;
  // Characters that mark a glyph at a token's end besides "!" and "?".
  std::string_view glyphMarks;
  // An ending cut first when a marked token is longer than it.
  std::string_view endingCut;
  // Whether a "..." still held after the glyph cut, from the second
  // character on and with text after it, ends the run with the "String
  // Index Out of Bounds error!" report.
  bool secondEllipsisFails = false;
};

struct Scanned {
  enum Kind {
    TagLine,       // a first token that makes its line a tag line
    Skip,          // inside a comment or variation, or no move
    LoneEllipsis,  // the token "..." alone, outside comments and variations
    Move,          // a move candidate
  };
  Kind kind = Skip;
  std::string_view move;    // the cleaned candidate
  std::string_view number;  // the move number split off it, as "12.", or empty
};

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

#if defined(__SSE2__)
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
  Mask atMost20() const {
    return mask(_mm_cmpeq_epi8(_mm_min_epu8(v_, _mm_set1_epi8(0x20)), v_));
  }

 private:
  __m128i v_;
};
using Chunk = VectorChunk;
#else
using Chunk = WordChunk;
#endif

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

class Scanner {
 public:
  explicit Scanner(const ScannerSwitches& switches = {});

  // A game starts: no comment or variation is open from its next token on.
  void startGame() {
    commentCounter_ = 0;
    variationCounter_ = 0;
  }

  // The comment and variation state for a token: flags whose counter has
  // come back to 0 are cleared, and a token with a bracket at an edge is
  // scanned for brackets.
  void enter(std::string_view token) {
    clearClosed();
    if (token.empty()) return;
    const char head = token.front();
    const char tail = token.back();
    if (head == '{' || head == '(' || tail == '}' || tail == ')') scanBrackets(token);
  }
  // Whether the token entered lies in a comment or a variation (or opens
  // or closes one).
  bool inside() const { return commentFlag_ || variationFlag_; }

  // The answer for the token entered last. `first`: it is its line's first
  // token, which may make the line a tag line.
  Scanned classify(std::string_view token, bool first) {
    if (first && !inside() && !token.empty() && token.front() == '[')
      return Scanned{Scanned::TagLine, {}, {}};
    return classifyMove(token);
  }

  // enter() and classify() of a token that is not the first of its line.
  Scanned scan(std::string_view token) {
    enter(token);
    return classify(token, false);
  }

  // scan() of every token of a text, in order (the rest of a line after its
  // first token): each answer but Skip goes to onAnswer(const Scanned&).
  template <class OnAnswer>
  void scanTokens(std::string_view text, OnAnswer&& onAnswer) {
    walk<false>(text, [](const MoveCount&) {}, onAnswer);
  }

  // scanTokens() for a user that counts candidates: a token that can only
  // be a move candidate left as it is, and no result token, is counted
  // rather than handed on. What was counted goes to onCount(const
  // MoveCount&) before each answer handed to onAnswer and at the end, so
  // that the order of counts and answers stays that of the tokens.
  struct MoveCount {
    std::int64_t moves = 0;     // candidates counted
    std::int64_t numbered = 0;  // of them, those that end with "." (move numbers)
  };
  template <class OnCount, class OnAnswer>
  void countTokens(std::string_view text, OnCount&& onCount, OnAnswer&& onAnswer) {
    walk<true>(text, onCount, onAnswer);
  }

 private:
  void clearClosed() {
    if (commentCounter_ <= 0) {
      commentFlag_ = false;
      commentCounter_ = 0;
    }
    if (variationCounter_ <= 0) {
      variationFlag_ = false;
      variationCounter_ = 0;
    }
  }
  void scanBrackets(std::string_view token);
  // classify() of a token that does not make a tag line.
  Scanned classifyMove(std::string_view token);
  bool isAnnotation(std::string_view token) const;
  // isAnnotation() behind a test of the first character and the length.
  bool mayBeAnnotation(std::string_view token) const {
    const std::size_t length = token.size() < 8 ? token.size() : 8;
    return ((lengths_[static_cast<unsigned char>(token.front())] >> length) & 1) != 0 &&
           isAnnotation(token);
  }

  // What 64 characters of a text hold, one bit per character.
  struct Flags {
    std::uint64_t separators;
    std::uint64_t chars;      // those of tokens
    std::uint64_t ends;       // the last character of a token
    std::uint64_t dots;
    std::uint64_t brackets;   // "{", "}", "(" and ")"
    std::uint64_t attention;  // makes its token need a closer look outside comments
    std::uint64_t nags;       // a "$" that begins a token
  };
  static constexpr std::size_t kBlock = 64;
  // The flags of text[at, at + 64) (or to its end).
  Flags flags(std::string_view text, std::size_t at, bool separatorBefore) const;
  // The masks of one chunk of a block.
  struct ChunkMasks {
    bytes::Mask separators;
    bytes::Mask dots;
    bytes::Mask brackets;
    bytes::Mask plain;  // letters, digits, "+", "#" and "." but the user's characters
    bytes::Mask plus;
    bytes::Mask dollar;
  };
  ChunkMasks chunkMasks(const bytes::Chunk& chunk) const;
  template <bool kCount, class OnCount, class OnAnswer>
  void walk(std::string_view text, OnCount&& onCount, OnAnswer&& onAnswer);

  // The annotation tokens, standard and further ones, by first character:
  // those beginning with c are annotations_[from_[c]] to [from_[c + 1]).
  std::vector<std::string_view> annotations_;
  std::array<std::uint16_t, 257> from_{};
  // Bit n set: an annotation token of length n (8 for 8 and longer)
  // begins with the character.
  std::array<std::uint16_t, 256> lengths_{};
  std::array<bool, 256> glyphMark_{};
  // Characters besides the fixed ones that make a token need a closer look;
  // with more than fit here, every token needs one.
  std::array<unsigned char, 8> attentionChars_{};
  std::size_t attentionCount_ = 0;
  bool everyToken_ = false;
  void addAttention(unsigned char c);
  std::string_view endingCut_;
  bool secondEllipsisFails_;

  bool commentFlag_ = false;
  int commentCounter_ = 0;
  bool variationFlag_ = false;
  std::int64_t variationCounter_ = 0;
};

#if defined(__SSE2__)
// The same masks with the comparisons of each combined before their mask
// is taken.
inline Scanner::ChunkMasks Scanner::chunkMasks(const bytes::Chunk& chunk) const {
  using bytes::VectorChunk;
  const __m128i v = chunk.vector();
  const auto equal = [v](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
  const __m128i blanks = equal(' ');
  const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x20)), v);
  bytes::Mask separators = VectorChunk::mask(blanks);
  if (VectorChunk::mask(_mm_xor_si128(low, blanks)) != 0)
    separators = VectorChunk::mask(
        _mm_or_si128(_mm_or_si128(blanks, equal('\t')),
                     _mm_or_si128(_mm_or_si128(equal('\n'), equal('\f')), equal('\r'))));
  const __m128i dots = equal('.');
  const __m128i plus = equal('+');
  // Letters of either case are the small ones once bit 0x20 is set.
  const __m128i letters = VectorChunk::inRange(_mm_or_si128(v, _mm_set1_epi8(0x20)), 'a', 'z');
  __m128i plain = _mm_or_si128(_mm_or_si128(letters, VectorChunk::inRange(v, '0', '9')),
                               _mm_or_si128(_mm_or_si128(plus, equal('#')), dots));
  for (std::size_t i = 0; i < attentionCount_; ++i)
    plain = _mm_andnot_si128(equal(static_cast<char>(attentionChars_[i])), plain);
  // "(" and ")" both become ")" once bit 0x01 is set.
  const __m128i brackets =
      _mm_or_si128(_mm_or_si128(equal('{'), equal('}')),
                   _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(0x01)), _mm_set1_epi8(')')));
  return ChunkMasks{separators,
                    VectorChunk::mask(dots),
                    VectorChunk::mask(brackets),
                    everyToken_ ? 0 : VectorChunk::mask(plain),
                    VectorChunk::mask(plus),
                    VectorChunk::mask(equal('$'))};
}
#else
inline Scanner::ChunkMasks Scanner::chunkMasks(const bytes::Chunk& chunk) const {
  const bytes::Mask low = chunk.atMost20();
  bytes::Mask separators = chunk.equal(' ');
  if (low != separators)
    separators |= chunk.equal('\t') | chunk.equal('\n') | chunk.equal('\f') | chunk.equal('\r');
  bytes::Mask plain = chunk.inRange('0', '9') | chunk.inRange('A', 'Z') | chunk.inRange('a', 'z') |
                      chunk.equal('+') | chunk.equal('#') | chunk.equal('.');
  for (std::size_t i = 0; i < attentionCount_; ++i) plain &= ~chunk.equal(attentionChars_[i]);
  if (everyToken_) plain = 0;
  return ChunkMasks{separators,
                    chunk.equal('.'),
                    chunk.equal('{') | chunk.equal('}') | chunk.inRange('(', ')'),
                    plain,
                    chunk.equal('+'),
                    chunk.equal('$')};
}
#endif

// A token needs a closer look when it holds a bracket, which may open or
// close a comment or a variation. Outside them, a token that begins with
// "$" is a NAG; any other may come out as anything but itself when it
// holds a character other than a letter, a digit, "+", "#" and "." (or
// one of the user's glyph marks and further annotation characters), when
// it is one character long, or when it begins with "+". One "." splits
// off its move number at most; more may be an ellipsis. Every other token
// is a move candidate left as it is, and no result token.
inline Scanner::Flags Scanner::flags(std::string_view text, std::size_t at,
                                     bool separatorBefore) const {
  constexpr std::size_t kChunk = bytes::Chunk::kSize;
  const char* base = text.data();
  const std::size_t size = text.size();
  const std::size_t n = size - at < kBlock ? size - at : kBlock;
  std::uint64_t separators = 0, dots = 0, brackets = 0, plain = 0, plus = 0, dollar = 0;
  const auto add = [&](const char* from, std::size_t length, int offset) {
    const ChunkMasks m = chunkMasks(bytes::Chunk(from, length));
    const auto place = [offset](bytes::Mask mask) {
      return offset >= 0 ? std::uint64_t{mask} << offset : std::uint64_t{mask} >> -offset;
    };
    separators |= place(m.separators);
    dots |= place(m.dots);
    brackets |= place(m.brackets);
    plain |= place(m.plain);
    plus |= place(m.plus);
    dollar |= place(m.dollar);
  };
  std::size_t k = 0;
  if (n == kBlock) {
    add(base + at, kChunk, 0);
    add(base + at + kChunk, kChunk, kChunk);
    add(base + at + 2 * kChunk, kChunk, 2 * kChunk);
    add(base + at + 3 * kChunk, kChunk, 3 * kChunk);
    k = n;
  }
  for (; k + kChunk <= n; k += kChunk) add(base + at + k, kChunk, static_cast<int>(k));
  if (k < n) {
    // The last characters, read with those before them when the text is
    // long enough; the characters read twice give the same flags.
    if (size >= kChunk)
      add(base + size - kChunk, kChunk, static_cast<int>(size - kChunk) - static_cast<int>(at));
    else
      add(base + at + k, n - k, static_cast<int>(k));
  }
  const std::uint64_t valid = n == kBlock ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
  separators &= valid;
  const std::uint64_t chars = ~separators & valid;
  // The character after the block ends its last token when it is a separator.
  const bool separatorAfter =
      at + kBlock >= size || isSeparator(static_cast<unsigned char>(base[at + kBlock]));
  const std::uint64_t last = separatorAfter ? std::uint64_t{1} << (n - 1) : 0;
  const std::uint64_t ends = chars & ((separators >> 1) | last);
  const std::uint64_t starts = chars & ((separators << 1) | (separatorBefore ? 1 : 0));
  const std::uint64_t attention = (chars & ~plain) | (plus & starts) | (starts & ends);
  return Flags{separators, chars, ends, dots & chars, brackets & chars, attention, dollar & starts};
}

// The tokens are found 64 characters at a time. A token that needs no
// closer look is skipped inside a comment or a variation, and outside
// them handed on as it is, or counted. When counting, the tokens of a
// block that need a closer look are found all at once, and the plain
// tokens between them counted together.
template <bool kCount, class OnCount, class OnAnswer>
void Scanner::walk(std::string_view text, OnCount&& onCount, OnAnswer&& onAnswer) {
  const char* base = text.data();
  const std::size_t size = text.size();
  MoveCount count;
  bool settled = false;   // the state is up to date for tokens without brackets
  bool outside = false;   // and they lie outside comments and variations
  // The token being read: where it starts, and what it held in the blocks
  // before.
  std::size_t start = 0;
  bool bracketBefore = false;
  bool attentionBefore = false;
  bool nagBefore = false;
  std::int64_t dotsBefore = 0;
  bool separatorBefore = true;
  const auto settle = [&] {
    if (settled) return;
    clearClosed();
    settled = true;
    outside = !inside();
  };
  for (std::size_t at = 0; at < size; at += kBlock) {
    const Flags f = flags(text, at, separatorBefore);
    // The token that ends at `end`, with what it holds.
    const auto one = [&](std::uint64_t end) {
      const std::uint64_t endsBelow = f.ends & (end - 1);
      const bool carried = endsBelow == 0;  // it may have begun in a block before
      const std::uint64_t mine =
          carried ? end | (end - 1)
                  : (end | (end - 1)) & ~(~std::uint64_t{0} >> std::countl_zero(endsBelow));
      const bool bracket = (carried && bracketBefore) || (f.brackets & mine) != 0;
      const bool nag = (carried && nagBefore) || (f.nags & mine) != 0;
      const bool attention = (carried && attentionBefore) || (f.attention & mine) != 0;
      const std::int64_t dots = (carried ? dotsBefore : 0) + bytes::fewBits(f.dots & mine);
      if (!bracket) {
        settle();
        if (!outside || nag) return;
        if (kCount && !attention && dots <= 1) {
          ++count.moves;
          count.numbered += (f.dots & end) != 0;
          return;
        }
      }
      const std::uint64_t separators = f.separators & mine;
      const std::size_t from =
          separators != 0 ? at + static_cast<std::size_t>(64 - std::countl_zero(separators))
                          : start;
      const std::size_t to = at + static_cast<std::size_t>(std::countr_zero(end)) + 1;
      const std::string_view token(base + from, to - from);
      if (!bracket && !attention && (dots == 0 || (dots == 1 && (f.dots & end) != 0))) {
        onAnswer(Scanned{Scanned::Move, token, {}});
        return;
      }
      if constexpr (kCount) {
        if (count.moves != 0 || count.numbered != 0) {
          onCount(std::as_const(count));
          count = MoveCount{};
        }
      }
      if (bracket) {
        settled = false;
        enter(token);
        if (inside()) return;
      }
      const Scanned scanned = classify(token, false);
      if (scanned.kind != Scanned::Skip) onAnswer(scanned);
    };
    if constexpr (kCount) {
      // The ends of the tokens that hold a character needing a look: the
      // carry of an addition runs from such a character to its token's end.
      const std::uint64_t inner = f.chars & ~f.ends;
      const std::uint64_t repeatedDots = f.dots & (f.chars + f.dots);
      const std::uint64_t special = f.attention | f.nags | f.brackets | repeatedDots;
      std::uint64_t specialEnds = (((inner + (special & inner)) & ~inner) | special) & f.ends;
      if (f.ends != 0) {
        const std::uint64_t first = f.ends & (~f.ends + 1);
        if (bracketBefore || attentionBefore || nagBefore ||
            dotsBefore + bytes::fewBits(f.dots & (first | (first - 1))) > 1)
          specialEnds |= first;
      }
      const auto plain = [&](std::uint64_t ends) {
        if (ends == 0) return;
        settle();
        if (!outside) return;
        count.moves += bytes::count(ends);
        count.numbered += bytes::count(ends & f.dots);
      };
      const std::uint64_t plainEnds = f.ends & ~specialEnds;
      std::uint64_t done = 0;
      for (std::uint64_t ends = specialEnds; ends != 0; ends &= ends - 1) {
        const std::uint64_t end = ends & (~ends + 1);
        plain(plainEnds & (end - 1) & ~done);
        one(end);
        done = end | (end - 1);
      }
      plain(plainEnds & ~done);
    } else {
      for (std::uint64_t ends = f.ends; ends != 0; ends &= ends - 1) one(ends & (~ends + 1));
    }
    if (f.ends != 0) {
      const int highest = 63 - std::countl_zero(f.ends);
      const std::uint64_t rest = highest == 63 ? 0 : ~((std::uint64_t{2} << highest) - 1);
      bracketBefore = (f.brackets & rest) != 0;
      attentionBefore = (f.attention & rest) != 0;
      nagBefore = (f.nags & rest) != 0;
      dotsBefore = bytes::fewBits(f.dots & rest);
    } else {
      bracketBefore = bracketBefore || f.brackets != 0;
      attentionBefore = attentionBefore || f.attention != 0;
      nagBefore = nagBefore || f.nags != 0;
      dotsBefore += bytes::fewBits(f.dots);
    }
    if (f.separators != 0)
      start = at + static_cast<std::size_t>(64 - std::countl_zero(f.separators));
    separatorBefore = (f.separators >> 63) != 0;
  }
  if constexpr (kCount) {
    if (count.moves != 0 || count.numbered != 0) onCount(std::as_const(count));
  }
}

}  // namespace frame
