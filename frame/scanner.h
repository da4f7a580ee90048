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
// The line scans look at sixteen characters at a time (the kernels of
// kernels.h) and give exactly the answers of scan() token by token. They
// first read the line into masks of its characters (read()); a user that
// wants to look at the same characters itself (to test whether a line
// needs rebuilding) reads the line once, looks at lineRead(), and then
// scans its tokens with countLine(from, ...).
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
  // not scan; countLine() reads the line again.
  const LineChars& readSpacing(std::string_view line);

  // scan() of every token of a text, in order (the rest of a line after its
  // first token): each answer but Skip goes to onAnswer(const Scanned&).
  template <class OnAnswer>
  void scanTokens(std::string_view text, OnAnswer&& onAnswer) {
    read(text);
    walk<false>(0, [](const MoveCount&) {}, onAnswer, NoRuns{});
  }

  // scanTokens() for a user that copies the tokens it is handed: a run of
  // move candidates retained as they are (moves and move numbers, no
  // number split off, no result token) goes to onRun(std::string_view run,
  // std::int64_t count) as one text, from its first token's start to its
  // last token's end, separators included, with the number of its tokens;
  // every other answer but Skip goes to onAnswer, in the tokens' order.
  template <class OnRun, class OnAnswer>
  void scanRuns(std::string_view text, OnRun&& onRun, OnAnswer&& onAnswer) {
    read(text);
    walk<false>(0, [](const MoveCount&) {}, onAnswer, onRun);
  }

  // scanTokens() for a user that counts moves: wherever the scanner can
  // settle a token in place, a move candidate that is no result token and
  // does not end with "." (a move number) is counted rather than handed
  // on, and the other candidates are passed over; a candidate that holds
  // a "." or ends with one of the user's further glyph marks is mostly
  // handed on as scanTokens() does. What was counted goes to onCount(const MoveCount&)
  // before each answer handed to onAnswer and at the end, so that the
  // order of counts and answers stays that of the tokens.
  struct MoveCount {
    std::int64_t moves = 0;
  };
  template <class OnCount, class OnAnswer>
  void countTokens(std::string_view text, OnCount&& onCount, OnAnswer&& onAnswer) {
    read(text);
    walk<true>(0, onCount, onAnswer, NoRuns{});
  }
  // countTokens() of the tokens of the line read last that begin at `from`
  // or later; `from` is 0, the line's size or the place of a separator.
  template <class OnCount, class OnAnswer>
  void countLine(std::size_t from, OnCount&& onCount, OnAnswer&& onAnswer) {
    if (!chars_.full_) read(chars_.line_);
    walk<true>(from, onCount, onAnswer, NoRuns{});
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
  // isAnnotation() behind a test of the first character and the length.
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
  // The walk of a user that takes no runs.
  struct NoRuns {
    void operator()(std::string_view, std::int64_t) const {}
  };
  template <bool kCount, class OnCount, class OnAnswer, class OnRun>
  void walk(std::size_t from, OnCount&& onCount, OnAnswer&& onAnswer, OnRun&& onRun);

  // The annotation tokens, standard and further ones, by first character:
  // those beginning with c are annotations_[from_[c]] to [from_[c + 1]).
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
    bytes::eachChunk(text, size, at,
                     [&](const bytes::Chunk& chunk, unsigned drop, unsigned shift)
                         __attribute__((always_inline)) {
                           const kernel::ChunkBits m =
                               kernel::chunkBits<kAttention, kMarks>(chunk, attention);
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
    if (otherLow) {
      bytes::eachChunk(text, size, at,
                       [&](const bytes::Chunk& chunk, unsigned drop, unsigned shift) {
                         const bytes::Mask hits = chunk.equal('\t') | chunk.equal('\n') |
                                                  chunk.equal('\f') | chunk.equal('\r');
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
  chars_.markBeforeGap_ =
      marksFound ||
      (markCount_ != 0 && !line.empty() && glyphMark_[static_cast<unsigned char>(line.back())] &&
       line.back() != '!' && line.back() != '?');
}

inline const LineChars& Scanner::read(std::string_view line) {
  readLine(line);
  return chars_;
}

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

// The tokens are found 64 characters at a time. Outside comments and
// variations, a token that needs no closer look (only plain characters,
// at most one ".", longer than one character) is handed on as it is, or
// counted; inside them only a token with a bracket at an edge is looked
// at. When counting, the plain tokens between two that need a look are
// counted together.
template <bool kCount, class OnCount, class OnAnswer, class OnRun>
void Scanner::walk(std::size_t from, OnCount&& onCount, OnAnswer&& onAnswer, OnRun&& onRun) {
  constexpr bool kRuns = !std::is_same_v<std::decay_t<OnRun>, NoRuns>;
  const char* base = chars_.line_.data();
  const std::size_t size = chars_.line_.size();
  const std::size_t count = chars_.blockCount();
  const CharBlock* blocks = chars_.blocks_.data();
  MoveCount counted;
  // The run of plain tokens being gathered: its start, its end and its
  // number of tokens.
  std::size_t runStart = 0;
  std::size_t runEnd = 0;
  std::int64_t runCount = 0;
  const auto endRun = [&] {
    if constexpr (kRuns) {
      if (runCount != 0) {
        onRun(std::string_view(base + runStart, runEnd - runStart), runCount);
        runCount = 0;
      }
    }
  };
  const auto flush = [&] {
    if constexpr (kCount) {
      if (counted.moves != 0) {
        onCount(std::as_const(counted));
        counted = MoveCount{};
      }
    }
  };
  bool settled = false;  // the state is up to date for tokens without brackets
  bool outside = false;  // and they lie outside comments and variations
  // The token that runs on from the blocks before: where it starts and
  // what it holds.
  std::size_t carryStart = 0;
  bool carrySpecial = false;
  std::int64_t carryDots = 0;
  bool separatorBefore = true;
  for (std::size_t k = from / 64; k < count; ++k) {
    const CharBlock& b = blocks[k];
    const std::size_t at = 64 * k;
    std::uint64_t separators = b.blanks | b.otherSeparators;
    if (size - at < 64) separators |= ~std::uint64_t{0} << (size - at);
    if (at < from) separators |= (std::uint64_t{1} << (from - at)) - 1;
    const std::uint64_t chars = ~separators;
    const bool separatorAfter =
        k + 1 == count || ((blocks[k + 1].blanks | blocks[k + 1].otherSeparators) & 1) != 0;
    const std::uint64_t ends = chars & ((separators >> 1) | (std::uint64_t{separatorAfter} << 63));
    const std::uint64_t starts = chars & ((separators << 1) | std::uint64_t{separatorBefore});
    const std::uint64_t inner = chars & ~ends;
    const std::uint64_t dots = b.dots & chars;
    // The second and later dots of a token: the carry of the addition runs
    // from each dot to its token's end, and stops at a dot after it.
    const std::uint64_t repeatedDots = dots & (chars + dots);
    const std::uint64_t special = ((b.odd | repeatedDots) & chars) | (starts & ends);
    // The ends of the tokens that hold a special character: the carry of
    // an addition runs from such a character to its token's end.
    std::uint64_t specialEnds = (((inner + (special & inner)) & ~inner) | special) & ends;
    const bool continued = !separatorBefore && (chars & 1) != 0;
    const std::uint64_t firstEnd = continued ? ends & (~ends + 1) : 0;
    if (firstEnd != 0 &&
        (carrySpecial || carryDots + bytes::fewBits(dots & (firstEnd | (firstEnd - 1))) > 1))
      specialEnds |= firstEnd;
    // The ends of the tokens with a bracket at an edge, found once the
    // block is met inside a comment or a variation.
    bool edgesFound = false;
    std::uint64_t edgeEnds = 0;
    const auto findEdges = [&] {
      edgesFound = true;
      const Brackets found = brackets(k);
      const std::uint64_t opening = found.opening & starts;
      edgeEnds = (((inner + (opening & inner)) & ~inner) | opening | found.closing) & ends;
      if (firstEnd != 0 && (base[carryStart] == '{' || base[carryStart] == '(')) edgeEnds |= firstEnd;
    };
    // When taking runs, the ends of the plain tokens from which a move
    // number is split off: a "." before the end, and no other.
    std::uint64_t splitEnds = 0;
    if constexpr (kRuns) {
      splitEnds = ((inner + (dots & inner)) & ~inner) & ends;
      if (firstEnd != 0 && (carryDots > 0 || (dots & (firstEnd - 1)) != 0)) splitEnds |= firstEnd;
    }
    // Plain tokens that join the run: the tokens that end at `group`.
    const auto addToRun = [&](std::uint64_t group) {
      if constexpr (kRuns) {
        if (group == 0) return;
        const std::uint64_t first = group & (~group + 1);
        const std::uint64_t before = separators & (first - 1);
        if (runCount == 0)
          runStart = before != 0 ? at + static_cast<std::size_t>(64 - std::countl_zero(before))
                     : continued ? carryStart
                                 : at;
        runEnd = at + static_cast<std::size_t>(64 - std::countl_zero(group));
        runCount += bytes::count(group);
      }
    };
    std::uint64_t pending = 0;  // plain moves counted in this block
    std::uint64_t done = 0;     // the characters dealt with
    if (kCount && settled && outside && specialEnds == 0) {
      // Nothing but plain tokens outside comments and variations.
      pending = ends;
    } else if (kRuns && settled && outside && (specialEnds | splitEnds) == 0) {
      addToRun(ends);
    } else {
    for (;;) {
      if (!settled) {
        clearClosed();
        settled = true;
        outside = !inside();
      }
      if (!outside && !edgesFound) findEdges();
      const std::uint64_t look =
          (outside ? (kCount ? specialEnds : kRuns ? specialEnds | splitEnds : ends) : edgeEnds) &
          ~done;
      if (look == 0) {
        if (kCount && outside) pending |= ends & ~done;
        if (kRuns && outside) addToRun(ends & ~done);
        break;
      }
      const std::uint64_t end = look & (~look + 1);
      if (kCount && outside) pending |= ends & ~done & (end - 1);
      if (kRuns && outside) addToRun(ends & ~done & (end - 1));
      done = end | (end - 1);
      const std::uint64_t before = separators & (end - 1);
      const bool fromCarry = before == 0 && continued;
      const std::size_t start = before != 0
                                    ? at + static_cast<std::size_t>(64 - std::countl_zero(before))
                                : continued ? carryStart
                                            : at;
      const std::string_view token(base + start,
                                   at + static_cast<std::size_t>(std::countr_zero(end)) + 1 - start);
      // The token's characters in this block.
      const std::uint64_t mine =
          done & (before != 0 ? ~(~std::uint64_t{0} >> std::countl_zero(before)) : ~std::uint64_t{0});
      if (!kCount && (specialEnds & end) == 0) {
        // Plain: a move as it is, unless a "." before its end splits off
        // a move number.
        if ((dots & mine & ~end) == 0 && (before != 0 || !continued || carryDots == 0)) {
          onAnswer(Scanned{Scanned::Move, token, {}});
          continue;
        }
        if constexpr (kRuns) {
          // Plain but for one "." before its end, all in this block: the
          // move number up to the "." is split off, unless the "." comes
          // first.
          if (!fromCarry) {
            endRun();
            const std::size_t dot =
                at + static_cast<std::size_t>(std::countr_zero(dots & mine)) - start;
            if (dot == 0)
              onAnswer(Scanned{Scanned::Move, token, {}});
            else
              onAnswer(Scanned{Scanned::Move, token.substr(dot + 1), token.substr(0, dot + 1)});
            continue;
          }
        }
      }
      endRun();
      const char head = token.front();
      const char tail = token.back();
      if (head == '{' || head == '(' || tail == '}' || tail == ')') {
        settled = false;
        // Most such tokens ("{after", "e4)") hold no other character that
        // is not plain, and lie in this block: their one bracket changes
        // the state without a look at the others.
        const std::uint64_t odd = b.odd & mine;
        if (!fromCarry && (odd & (odd - 1)) == 0) {
          clearClosed();
          enterOne(head == '{' || head == '(' ? head : tail);
        } else {
          enter(token);
        }
        if (inside()) continue;
      } else if (!outside) {
        continue;
      } else if (kCount && (dots & mine) == 0 && (before != 0 || !continued || carryDots == 0)) {
        const Settled answer = settle(token);
        if (answer == Settled::Move) pending |= end;
        if (answer != Settled::Look) continue;
      } else if (kCount && !fromCarry && (b.odd & mine) == 0) {
        // Plain but for its dots, all in this block: a move number with
        // "..." (12...) is no move, and one run together with a move
        // (12...Nf6) is that move, when the "..." holds the token's first
        // dots and its last.
        const std::uint64_t held = dots & mine;
        const auto first = static_cast<unsigned>(__builtin_ctzll(held));
        if (((held >> first) == 7) & (token.size() > 3)) {
          if ((end >> first) == 4) continue;
          const std::string_view move = token.substr(first - (start - at) + 3);
          if (!mayBeAnnotation(move)) pending |= end;
          continue;
        }
      }
      if constexpr (kCount) {
        if (pending != 0) {
          counted.moves += bytes::count(pending & ~dots);
          pending = 0;
        }
      }
      flush();
      const Scanned scanned = classifyMove(token);
      if (scanned.kind != Scanned::Skip) onAnswer(scanned);
    }
    }
    if constexpr (kCount) {
      if (pending != 0) {
        counted.moves += bytes::count(pending & ~dots);
      }
    }
    // The token that runs on into the next block.
    if ((chars >> 63) != 0 && (ends >> 63) == 0) {
      if (continued && ends == 0) {
        carrySpecial = carrySpecial || special != 0;
        carryDots += bytes::fewBits(dots);
      } else {
        const int last = separators == 0 ? -1 : 63 - std::countl_zero(separators);
        const std::uint64_t rest = ~std::uint64_t{0} << (last + 1);
        carryStart = at + static_cast<std::size_t>(last + 1);
        carrySpecial = (special & rest) != 0;
        carryDots = bytes::fewBits(dots & rest);
      }
    }
    separatorBefore = (separators >> 63) != 0;
  }
  endRun();
  flush();
}

}  // namespace frame
