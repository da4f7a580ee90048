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
// The line scans read a line into masks of its characters sixteen at a
// time (the kernels of kernels.h), find its tokens 64 at a time in the
// masks and give exactly the answers of scan() token by token: scanTokens()
// runs at 407 MB/s against 226 for scan() token by token on the movetext of
// a 20 MB game file (bench/scanner over make-pgn --size 20M --seed 1, SSE2
// kernels; the figures of the other comments here are of the same runs).
// They first read the line into masks of its characters (read()); a user
// that wants to look at the same characters itself (to test whether a
// line needs rebuilding) reads the line once, looks at lineRead(), and
// then scans its tokens with countLine(from, ...).
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "kernels.h"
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

// What the characters of a line are, 64 at a time: bit i of each mask of
// block k stands for character 64k + i. Bits past the line's end are clear.
struct CharBlock {
  std::uint64_t blanks;
  std::uint64_t otherSeparators;  // TAB, LF, FF and CR
  std::uint64_t dots;
  // Every character but letters, digits, "+", "#" and "." (the blank,
  // brackets, "$", glyphs, ...), and the user's characters that need a
  // closer look among those.
  std::uint64_t odd;
};

// A line read into masks of its characters.
class LineChars {
 public:
  std::string_view line() const { return line_; }
  // Whether the blocks were read too (not only the spacing).
  bool full() const { return full_; }
  // Whether the line has no character up to 0x20 but blanks, and no two
  // blanks in a row.
  bool singleBlanks() const { return singleBlanks_; }
  // Whether one of the user's further glyph marks may stand before a
  // blank, a "." or the line's end: never false when one does, and true
  // now and then when none does.
  bool markBeforeGap() const { return markBeforeGap_; }
  // The blocks, when full().
  std::size_t blockCount() const { return (line_.size() + 63) / 64; }
  const CharBlock& block(std::size_t k) const { return blocks_[k]; }

 private:
  friend class Scanner;
  std::string_view line_;
  bool full_ = false;
  bool singleBlanks_ = true;
  bool markBeforeGap_ = false;
  std::vector<CharBlock> blocks_;  // grows to the longest line read, never shrinks
  std::size_t capacity_ = 0;       // blocks_.size()
};

// The tokens of one block of a line, found from the masks of its
// characters alone: bit i stands for character i of the block.
struct BlockTokens {
  // The separators, with the places that are not scanned taken as
  // separators, and the tokens' characters (the others).
  std::uint64_t separators;
  std::uint64_t chars;
  std::uint64_t starts;  // the first character of each token
  std::uint64_t ends;    // the last character of each token
  std::uint64_t dots;    // the tokens' "."
  std::uint64_t odd;     // the tokens' characters that are not plain
  // What makes a token need a closer look: a character that is not plain,
  // a second or later "." of the token, a token of one character.
  std::uint64_t special;
  // The ends of the tokens whose characters in this block hold a special
  // one, and of those with a "." in this block before their end.
  std::uint64_t specialEnds;
  std::uint64_t dottedEnds;
  // Whether the first character goes on with a token of the block before,
  // and then the end of that token, if it ends in this block.
  bool continued;
  std::uint64_t firstEnd;
};

// `skipped`: the places that are not scanned; `separatorBefore`,
// `separatorAfter`: whether the characters just before and just after the
// block are separators (the line's ends are).
constexpr BlockTokens blockTokens(const CharBlock& b, std::uint64_t skipped, bool separatorBefore,
                                  bool separatorAfter) {
  BlockTokens t{};
  t.separators = b.blanks | b.otherSeparators | skipped;
  t.chars = ~t.separators;
  t.ends = t.chars & ((t.separators >> 1) | (std::uint64_t{separatorAfter} << 63));
  t.starts = t.chars & ((t.separators << 1) | std::uint64_t{separatorBefore});
  const std::uint64_t inner = t.chars & ~t.ends;
  t.dots = b.dots & t.chars;
  t.odd = b.odd & t.chars;
  // The second and later dots of a token: the addition's carry runs from
  // each dot to its token's end, and stops at a dot after it.
  const std::uint64_t repeatedDots = t.dots & (t.chars + t.dots);
  t.special = t.odd | repeatedDots | (t.starts & t.ends);
  // The carry of an addition runs from a character to its token's end.
  t.specialEnds = (((inner + (t.special & inner)) & ~inner) | t.special) & t.ends;
  t.dottedEnds = ((inner + (t.dots & inner)) & ~inner) & t.ends;
  t.continued = !separatorBefore && (t.chars & 1) != 0;
  t.firstEnd = t.continued ? t.ends & (~t.ends + 1) : 0;
  return t;
}

// The places of the block at `at` that a scan from `from` of a line of
// `size` characters does not look at: those before `from` and past the end.
constexpr std::uint64_t skippedPlaces(std::size_t at, std::size_t from, std::size_t size) {
  std::uint64_t skipped = 0;
  if (size - at < 64) skipped |= ~std::uint64_t{0} << (size - at);
  if (at < from) skipped |= (std::uint64_t{1} << (from - at)) - 1;
  return skipped;
}

// The ends of the tokens of a block with a bracket at an edge (an opening
// one first or a closing one last), from the brackets of the block.
constexpr std::uint64_t edgeEnds(const BlockTokens& t, const kernels::Brackets& found) {
  const std::uint64_t inner = t.chars & ~t.ends;
  const std::uint64_t opening = found.opening & t.starts;
  return (((inner + (opening & inner)) & ~inner) | opening | found.closing) & t.ends;
}

// The token that runs on from the blocks before into the next one: where
// it begins in the line, and what its characters so far hold.
struct TokenCarry {
  std::size_t start = 0;
  bool special = false;
  std::int64_t dots = 0;  // 0, 1, or 2 and more
  // Whether the last character before the next block is a separator.
  bool separatorBefore = true;

  // The token ends at the block's first end, if there: it needs a closer
  // look when its characters in all its blocks hold a special one or two
  // dots, and has a "." before its end when it had one in the blocks before.
  constexpr void join(BlockTokens& t) const {
    const std::uint64_t first = t.firstEnd;
    if (first == 0) return;
    if (special || dots + bytes::fewBits(t.dots & (first | (first - 1))) > 1)
      t.specialEnds |= first;
    if (dots > 0 || (t.dots & (first - 1)) != 0) t.dottedEnds |= first;
  }
  // The block at `at` is over: the token that runs on into the next one.
  constexpr void pass(const BlockTokens& t, std::size_t at) {
    if ((t.chars >> 63) != 0 && (t.ends >> 63) == 0) {
      if (t.continued && t.ends == 0) {
        special = special || t.special != 0;
        dots += bytes::fewBits(t.dots);
      } else {
        const int last = t.separators == 0 ? -1 : 63 - std::countl_zero(t.separators);
        const std::uint64_t rest = ~std::uint64_t{0} << (last + 1);
        start = at + static_cast<std::size_t>(last + 1);
        special = (t.special & rest) != 0;
        dots = bytes::fewBits(t.dots & rest);
      }
    }
    separatorBefore = (t.separators >> 63) != 0;
  }
};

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

  // Reads a line into the masks of its characters, for countLine() and
  // for the user's own look at lineRead(). The text must stay as it is
  // while they are used.
  const LineChars& read(std::string_view line);
  const LineChars& lineRead() const { return chars_; }
  // read() of the spacing and the marks only (LineChars::singleBlanks()
  // and markBeforeGap()), for a user's look at a line whose tokens it will
  // not scan (5233 MB/s against 2527 for read()); countLine() reads the
  // line again.
  const LineChars& readSpacing(std::string_view line);

  // scan() of every token of a text, in order (the rest of a line after its
  // first token): each answer but Skip goes to onAnswer(const Scanned&).
  template <class OnAnswer>
  void scanTokens(std::string_view text, OnAnswer&& onAnswer) {
    read(text);
    Handing<std::remove_reference_t<OnAnswer>> mode{onAnswer};
    walk(0, mode);
  }

  // scanTokens() for a user that copies the tokens it is handed: a run of
  // move candidates retained as they are (moves and move numbers, no
  // number split off, no result token) goes to onRun(std::string_view run,
  // std::int64_t count) as one text, from its first token's start to its
  // last token's end, separators included, with the number of its tokens;
  // every other answer but Skip goes to onAnswer, in the tokens' order.
  // It runs at 570 MB/s against 407 for scanTokens().
  template <class OnRun, class OnAnswer>
  void scanRuns(std::string_view text, OnRun&& onRun, OnAnswer&& onAnswer) {
    read(text);
    Running<std::remove_reference_t<OnRun>, std::remove_reference_t<OnAnswer>> mode(onAnswer, onRun,
                                                                                    text.data());
    walk(0, mode);
  }

  // scanTokens() for a user that counts moves: wherever the scanner can
  // settle a token in place, a move candidate that is no result token and
  // does not end with "." (a move number) is counted rather than handed
  // on, and the other candidates are passed over; a candidate that holds
  // a "." or ends with one of the user's further glyph marks is mostly
  // handed on as scanTokens() does. What was counted goes to onCount(const MoveCount&)
  // before each answer handed to onAnswer and at the end, so that the
  // order of counts and answers stays that of the tokens. With
  // halfMoveTally's switches, 686 MB/s against 367 for scanTokens().
  struct MoveCount {
    std::int64_t moves = 0;
  };
  template <class OnCount, class OnAnswer>
  void countTokens(std::string_view text, OnCount&& onCount, OnAnswer&& onAnswer) {
    read(text);
    countLine(0, onCount, onAnswer);
  }
  // countTokens() of the tokens of the line read last that begin at `from`
  // or later; `from` is 0, the line's size or the place of a separator.
  template <class OnCount, class OnAnswer>
  void countLine(std::size_t from, OnCount&& onCount, OnAnswer&& onAnswer) {
    if (!chars_.full_) read(chars_.line_);
    Counting<std::remove_reference_t<OnCount>, std::remove_reference_t<OnAnswer>> mode(onAnswer,
                                                                                       onCount);
    walk(from, mode);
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
  // scanBrackets() of a token whose only bracket is c, by arithmetic.
  void enterOne(char c) {
    const unsigned kind = bracketKind_[static_cast<unsigned char>(c)];
    const bool outsideComment = !commentFlag_;
    const bool opensComment = kind == 1;
    const bool opensVariation = (kind == 3) & outsideComment;
    const bool closesVariation = (kind == 4) & outsideComment;
    commentFlag_ = commentFlag_ | opensComment;
    // "{" sets the counter to 1 and "}" to 0; the others keep it.
    const int keeps = kind == 1 || kind == 2 ? 0 : -1;
    commentCounter_ = (commentCounter_ & keeps) | static_cast<int>(opensComment);
    variationFlag_ = variationFlag_ | opensVariation;
    variationCounter_ += std::int64_t{opensVariation} - std::int64_t{closesVariation};
  }
  // classify() of a token that does not make a tag line.
  Scanned classifyMove(std::string_view token);
  bool isAnnotation(std::string_view token) const;
  // What a count makes of a token outside comments and variations that
  // holds no "." and no bracket at an edge: a move, nothing, or a closer
  // look by classifyMove().
  enum class Settled { Move, Nothing, Look };
  Settled settle(std::string_view token) const;
  // isAnnotation() behind a test of the first character and the length,
  // in line: scan() token by token 226 MB/s against 213 with the call for
  // every token.
  bool mayBeAnnotation(std::string_view token) const {
    const std::size_t length = token.size() < 8 ? token.size() : 8;
    return ((lengths_[static_cast<unsigned char>(token.front())] >> length) & 1) != 0 &&
           isAnnotation(token);
  }

  // The scanner's own characters, for the kernels.
  kernels::Attention attention() const {
    return {attentionChars_.data(), attentionVectors_.data(), attentionCount_, markCount_,
            everyToken_};
  }
  template <int kMarks>
  void readSpacingOnly(std::string_view line);
  // The spacing and the marks of the line read, as found.
  void noteSpacing(bool singleBlanks, bool marksFound);
  template <int kAttention, int kMarks>
  void readBlocks(std::string_view line);
  // A form for each common count of the user's characters: read() runs
  // at 2527 MB/s against 2117 with the general form for all.
  void readLine(std::string_view line) {
    if (attentionCount_ == 0)
      readBlocks<0, 0>(line);
    else if (attentionCount_ == 1 && markCount_ == 1)
      readBlocks<1, 1>(line);
    else if (attentionCount_ == 1)
      readBlocks<1, 0>(line);
    else
      readBlocks<-1, -1>(line);
  }
  // The brackets of block k of the line read: the opening ones ("{" and
  // "(") and the closing ones ("}" and ")").
  using Brackets = kernels::Brackets;
  Brackets brackets(std::size_t k) const {
    return kernels::active::brackets(chars_.line_.data(), chars_.line_.size(), 64 * k);
  }
  // The walk over the blocks of the line read, from `from` on, and the
  // look at one of its tokens; the mode says which tokens are looked at
  // and what becomes of the others.
  struct WalkBlock;
  struct LookedToken;
  template <class Mode>
  void walk(std::size_t from, Mode& mode);
  template <class Mode>
  void lookAt(const WalkBlock& block, const LookedToken& token, Mode& mode, bool& settled,
              bool outside);
  // The modes: scanTokens(), scanRuns() and countTokens().
  template <class OnAnswer>
  struct Handing;
  template <class OnRun, class OnAnswer>
  struct Running;
  template <class OnCount, class OnAnswer>
  struct Counting;

  // The annotation tokens, standard and further ones, by first character:
  // those beginning with c are annotations_[from_[c]] to [from_[c + 1])
  // (with lengths_, scan() token by token runs at 226 MB/s against 118 with
  // a search through them all, countTokens() at 686 against 598).
  std::vector<std::string_view> annotations_;
  std::array<std::uint16_t, 257> from_{};
  // Bit n set: an annotation token of length n (8 for 8 and longer)
  // begins with the character.
  std::array<std::uint16_t, 256> lengths_{};
  std::array<bool, 256> glyphMark_{};
  std::array<bool, 256> fixedGlyph_{};  // "!" and "?"
  // 1 to 4 for "{", "}", "(" and ")", 0 for any other character.
  std::array<std::uint8_t, 256> bracketKind_{};
  std::array<bool, 256> resultHead_{};  // the first characters of result tokens
  int endingCutTail_ = -1;              // the last character of the ending cut, or -1
  // The characters besides the fixed ones that make a token need a closer
  // look, each also sixteen times over; with more than fit here, every
  // token needs one. The first markCount_ are the user's further glyph
  // marks.
  std::array<unsigned char, 8> attentionChars_{};
  alignas(16) std::array<std::array<unsigned char, 16>, 8> attentionVectors_{};
  std::size_t attentionCount_ = 0;
  std::size_t markCount_ = 0;
  bool everyToken_ = false;
  // Whether a character counts as plain in the masks ("odd" clear).
  std::array<bool, 256> plain_{};
  void addAttention(unsigned char c);
  std::string_view endingCut_;
  bool secondEllipsisFails_;

  bool commentFlag_ = false;
  int commentCounter_ = 0;
  bool variationFlag_ = false;
  std::int64_t variationCounter_ = 0;

  LineChars chars_;
};

template <int kAttention, int kMarks>
void Scanner::readBlocks(std::string_view line) {
  chars_.line_ = line;
  chars_.full_ = true;
  const std::size_t size = line.size();
  const std::size_t count = (size + 63) / 64;
  if (chars_.capacity_ < count) {
    chars_.blocks_.resize(count);
    chars_.capacity_ = count;
  }
  CharBlock* out = chars_.blocks_.data();
  // The spacing and the marks, from the masks of each block.
  std::uint64_t odd = 0;
  std::uint64_t marksBeforeGap = 0;
  std::uint64_t blankBefore = 0;
  const char* text = line.data();
  const kernels::Attention attention = this->attention();
  namespace kernel = kernels::active;
  for (std::size_t at = 0; at < size; at += 64) {
    std::uint64_t blanks = 0, dots = 0, oddChars = 0;
    kernel::Lanes low = kernel::noLanes();
    std::uint64_t marks = 0;
    bytes::eachChunk(text, size, at, [&](const bytes::Chunk& chunk, unsigned drop, unsigned shift) {
      const kernel::ChunkBits m = kernel::chunkBits<kAttention, kMarks>(chunk, attention);
      const auto place = [drop, shift](bytes::Mask mask) {
        return std::uint64_t{mask >> drop} << shift;
      };
      blanks |= place(m.blanks);
      dots |= place(m.dots);
      oddChars |= place(m.odd);
      low = kernel::either(low, m.otherLow);
      if (kMarks != 0) marks |= place(m.marks);
    });
    const bool otherLow = kernel::anyLane(low);
    odd |= std::uint64_t{otherLow} | (blanks & ((blanks << 1) | blankBefore));
    blankBefore = blanks >> 63;
    // A mark in the last place of a block is counted whatever follows.
    if (kMarks != 0)
      marksBeforeGap |= marks & ((blanks >> 1) | (dots >> 1) | (std::uint64_t{1} << 63));
    std::uint64_t otherSeparators = 0;
    // TAB, LF, FF and CR only in a block that holds a character up to 0x20
    // but the blank: read() 2527 MB/s against 2029 when looked for in
    // every block.
    if (otherLow) {
      bytes::eachChunk(
          text, size, at, [&](const bytes::Chunk& chunk, unsigned drop, unsigned shift) {
            const bytes::Mask hits =
                chunk.equal('\t') | chunk.equal('\n') | chunk.equal('\f') | chunk.equal('\r');
            otherSeparators |= std::uint64_t{hits >> drop} << shift;
          });
    }
    *out++ = CharBlock{blanks, otherSeparators, dots, oddChars};
  }
  noteSpacing(odd == 0, marksBeforeGap != 0);
}

inline void Scanner::noteSpacing(bool singleBlanks, bool marksFound) {
  const std::string_view line = chars_.line_;
  chars_.singleBlanks_ = singleBlanks;
  chars_.markBeforeGap_ = marksFound || (markCount_ != 0 && !line.empty() &&
                                         glyphMark_[static_cast<unsigned char>(line.back())] &&
                                         line.back() != '!' && line.back() != '?');
}

inline const LineChars& Scanner::read(std::string_view line) {
  readLine(line);
  return chars_;
}

// A form for no mark, for one and for more: readSpacing() 5233 MB/s
// against 4575 with the general form for all.
inline const LineChars& Scanner::readSpacing(std::string_view line) {
  if (markCount_ == 0)
    readSpacingOnly<0>(line);
  else if (markCount_ == 1)
    readSpacingOnly<1>(line);
  else
    readSpacingOnly<-1>(line);
  return chars_;
}

template <int kMarks>
void Scanner::readSpacingOnly(std::string_view line) {
  chars_.line_ = line;
  chars_.full_ = false;
  const char* text = line.data();
  const std::size_t size = line.size();
  const kernels::Attention attention = this->attention();
  kernels::active::Spacing<kMarks> spacing;
  std::size_t at = 0;
  for (; at + 16 <= size; at += 16) spacing.add(attention, text, at, bytes::Chunk(text + at, 16));
  if (at < size) {
    if (size >= 16)
      spacing.add(attention, text, size - 16, bytes::Chunk(text + size - 16, 16));
    else
      spacing.add(attention, text, 0, bytes::Chunk(text, size));
  }
  noteSpacing(spacing.singleBlanks(), spacing.marksFound());
}

// A block as the walk meets it: its tokens, its place in the line, and
// the token that runs into it from the blocks before.
struct Scanner::WalkBlock {
  const BlockTokens& tokens;
  std::size_t at;
  const TokenCarry& carry;
  // Where the token that ends at `end` (one of tokens.ends) begins.
  std::size_t startOf(std::uint64_t end) const {
    const std::uint64_t before = tokens.separators & (end - 1);
    return before != 0        ? at + static_cast<std::size_t>(64 - std::countl_zero(before))
           : tokens.continued ? carry.start
                              : at;
  }
};

// A token the walk looks at.
struct Scanner::LookedToken {
  std::string_view text;
  std::size_t start;   // its place in the line
  std::uint64_t end;   // its last character in the block
  std::uint64_t mine;  // its characters in the block
  bool fromCarry;      // it began in a block before
  bool carriedDots;    // and had a "." there

  LookedToken(const char* line, const WalkBlock& block, std::uint64_t last)
      : start(block.startOf(last)), end(last) {
    const std::uint64_t before = block.tokens.separators & (end - 1);
    text = std::string_view(line + start,
                            block.at + static_cast<std::size_t>(std::countr_zero(end)) + 1 - start);
    mine = (end | (end - 1)) &
           (before != 0 ? ~(~std::uint64_t{0} >> std::countl_zero(before)) : ~std::uint64_t{0});
    fromCarry = before == 0 && block.tokens.continued;
    carriedDots = fromCarry && block.carry.dots != 0;
  }
};

// scanTokens(): every token outside comments and variations is looked at;
// one that needs no closer look is a move as it is.
template <class OnAnswer>
struct Scanner::Handing {
  explicit Handing(OnAnswer& answers) : onAnswer(answers) {}
  OnAnswer& onAnswer;

  // The ends of the tokens that are looked at, outside comments and
  // variations.
  std::uint64_t look(const BlockTokens& t) const { return t.ends; }
  // The tokens that end at `group`, outside comments and variations, which
  // the walk passes over.
  void passOver(const WalkBlock&, std::uint64_t) {}
  // A token that needs no closer look, when the mode can take it.
  bool takePlain(const WalkBlock& block, const LookedToken& token) {
    if ((block.tokens.dots & token.mine & ~token.end) != 0 || token.carriedDots) return false;
    onAnswer(Scanned{Scanned::Move, token.text, {}});
    return true;
  }
  // A token with no answer yet, outside comments and variations, when the
  // mode can settle it without classifyMove().
  bool settle(const Scanner&, const WalkBlock&, const LookedToken&) { return false; }
  // Before a token looked at that is not taken plain, and before an
  // answer from classifyMove().
  void interrupt() {}
  void beforeAnswer(const BlockTokens&) {}
  void answer(const Scanned& scanned) { onAnswer(scanned); }
  void endBlock(const BlockTokens&) {}
  void finish() {}
};

// scanRuns(): the plain tokens that are moves as they are, between two
// that are looked at, go to onRun as one run.
template <class OnRun, class OnAnswer>
struct Scanner::Running : Handing<OnAnswer> {
  Running(OnAnswer& answers, OnRun& runs, const char* text)
      : Handing<OnAnswer>(answers), onRun(runs), line(text) {}
  OnRun& onRun;
  const char* line;
  // The run being gathered: its start, its end and its number of tokens.
  std::size_t runStart = 0;
  std::size_t runEnd = 0;
  std::int64_t runCount = 0;

  std::uint64_t look(const BlockTokens& t) const { return t.specialEnds | t.dottedEnds; }
  // The tokens that end at `group` join the run.
  void passOver(const WalkBlock& block, std::uint64_t group) {
    if (group == 0) return;
    if (runCount == 0) runStart = block.startOf(group & (~group + 1));
    runEnd = block.at + static_cast<std::size_t>(64 - std::countl_zero(group));
    runCount += bytes::count(group);
  }
  bool takePlain(const WalkBlock& block, const LookedToken& token) {
    if (Handing<OnAnswer>::takePlain(block, token)) return true;
    // Plain but for one "." before its end, all in this block: the move
    // number up to the "." is split off, unless the "." comes first.
    if (token.fromCarry) return false;
    interrupt();
    const std::size_t dot =
        block.at + static_cast<std::size_t>(std::countr_zero(block.tokens.dots & token.mine)) -
        token.start;
    const std::string_view text = token.text;
    if (dot == 0)
      this->onAnswer(Scanned{Scanned::Move, text, {}});
    else
      this->onAnswer(Scanned{Scanned::Move, text.substr(dot + 1), text.substr(0, dot + 1)});
    return true;
  }
  void interrupt() {
    if (runCount == 0) return;
    onRun(std::string_view(line + runStart, runEnd - runStart), runCount);
    runCount = 0;
  }
  void finish() { interrupt(); }
};

// countTokens(): the plain moves are counted in the block, and handed to
// onCount before the next answer and at the end.
template <class OnCount, class OnAnswer>
struct Scanner::Counting : Handing<OnAnswer> {
  Counting(OnAnswer& answers, OnCount& counts) : Handing<OnAnswer>(answers), onCount(counts) {}
  OnCount& onCount;
  MoveCount counted;
  std::uint64_t pending = 0;  // the ends of the block's moves not counted yet

  std::uint64_t look(const BlockTokens& t) const { return t.specialEnds; }
  void passOver(const WalkBlock&, std::uint64_t group) { pending |= group; }
  bool takePlain(const WalkBlock&, const LookedToken&) { return false; }
  bool settle(const Scanner& scanner, const WalkBlock& block, const LookedToken& token) {
    const std::uint64_t dots = block.tokens.dots & token.mine;
    if (dots == 0 && !token.carriedDots) {
      const Settled answer = scanner.settle(token.text);
      if (answer == Settled::Move) pending |= token.end;
      return answer != Settled::Look;
    }
    if (token.fromCarry || (block.tokens.odd & token.mine) != 0) return false;
    // Plain but for its dots, all in this block: a move number with "..."
    // (12...) is no move, and one run together with a move (12...Nf6) is
    // that move, when the "..." holds the token's first dots and its last
    // (686 MB/s against 674 with classifyMove() for these; 1.8% of the
    // file's tokens are of that shape).
    const auto first = static_cast<unsigned>(std::countr_zero(dots));
    if (((dots >> first) != 7) | (token.text.size() <= 3)) return false;
    if ((token.end >> first) == 4) return true;
    const std::string_view move = token.text.substr(first - (token.start - block.at) + 3);
    if (!scanner.mayBeAnnotation(move)) pending |= token.end;
    return true;
  }
  // The moves of the block counted so far, without the tokens that end
  // with a "." (move numbers).
  void countPending(const BlockTokens& t) {
    if (pending == 0) return;
    counted.moves += bytes::count(pending & ~t.dots);
    pending = 0;
  }
  void beforeAnswer(const BlockTokens& t) {
    countPending(t);
    finish();
  }
  void endBlock(const BlockTokens& t) { countPending(t); }
  void finish() {
    if (counted.moves == 0) return;
    onCount(std::as_const(counted));
    counted = MoveCount{};
  }
};

// The tokens are found 64 characters at a time. Outside comments and
// variations, a token that needs no closer look (only plain characters,
// at most one ".", longer than one character) is handed on as it is, or
// counted; inside them only a token with a bracket at an edge is looked
// at. When counting, the plain tokens between two that need a look are
// counted together.
template <class Mode>
void Scanner::walk(std::size_t from, Mode& mode) {
  const std::string_view line = chars_.line_;
  const std::size_t count = chars_.blockCount();
  const CharBlock* blocks = chars_.blocks_.data();
  bool settled = false;  // the state is up to date for tokens without brackets
  bool outside = false;  // and they lie outside comments and variations
  TokenCarry carry;
  for (std::size_t k = from / 64; k < count; ++k) {
    const std::size_t at = 64 * k;
    const bool separatorAfter =
        k + 1 == count || ((blocks[k + 1].blanks | blocks[k + 1].otherSeparators) & 1) != 0;
    BlockTokens tokens = blockTokens(blocks[k], skippedPlaces(at, from, line.size()),
                                     carry.separatorBefore, separatorAfter);
    carry.join(tokens);
    const WalkBlock block{tokens, at, carry};
    // The ends of the tokens with a bracket at an edge, found once the
    // block is met inside a comment or a variation: countTokens() 686 MB/s
    // against 658 when found for every block.
    bool edgesFound = false;
    std::uint64_t edges = 0;
    for (std::uint64_t done = 0;;) {
      if (!settled) {
        clearClosed();
        settled = true;
        outside = !inside();
      }
      if (!outside && !edgesFound) {
        edgesFound = true;
        edges = edgeEnds(tokens, brackets(k));
        if (tokens.firstEnd != 0 && (line[carry.start] == '{' || line[carry.start] == '('))
          edges |= tokens.firstEnd;
      }
      // The next token to look at; those before it (all those left when
      // there is none) need no look.
      const std::uint64_t look = (outside ? mode.look(tokens) : edges) & ~done;
      if (look == 0) {
        if (outside) mode.passOver(block, tokens.ends & ~done);
        break;
      }
      const std::uint64_t end = look & (~look + 1);
      if (outside) mode.passOver(block, tokens.ends & ~done & (end - 1));
      done = end | (end - 1);
      lookAt(block, LookedToken(line.data(), block, end), mode, settled, outside);
    }
    mode.endBlock(tokens);
    carry.pass(tokens, at);
  }
  mode.finish();
}

template <class Mode>
void Scanner::lookAt(const WalkBlock& block, const LookedToken& token, Mode& mode, bool& settled,
                     bool outside) {
  if ((block.tokens.specialEnds & token.end) == 0 && mode.takePlain(block, token)) return;
  mode.interrupt();
  const char head = token.text.front();
  const char tail = token.text.back();
  if (head == '{' || head == '(' || tail == '}' || tail == ')') {
    settled = false;
    // Most such tokens ("{after", "e4)") hold no other character that is
    // not plain, and lie in this block: their one bracket changes the
    // state without a look at the others: scanTokens() 407 MB/s against
    // 366 with enter() for each.
    const std::uint64_t odd = block.tokens.odd & token.mine;
    if (!token.fromCarry && (odd & (odd - 1)) == 0) {
      clearClosed();
      enterOne(head == '{' || head == '(' ? head : tail);
    } else {
      enter(token.text);
    }
    if (inside()) return;
  } else if (!outside || mode.settle(*this, block, token)) {
    return;
  }
  mode.beforeAnswer(block.tokens);
  const Scanned scanned = classifyMove(token.text);
  if (scanned.kind != Scanned::Skip) mode.answer(scanned);
}

}  // namespace frame
