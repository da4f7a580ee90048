#include "scanner.h"

#include <algorithm>
#include <iterator>

#include "failure.h"
#include "tags.h"

namespace frame {

namespace {

constexpr std::string_view kAnnotations[] = {"+/-", "-/+", "+/=", "=/+", "+-", "-+",
                                             "+=",  "=+",  "!!",  "??",  "!?", "?!",
                                             "=",   "~",   "!",   "?",   "N"};

unsigned char byte(char c) { return static_cast<unsigned char>(c); }

// The first "." from position `from` on. Tokens are short: scan() token by
// token runs at 226 MB/s against 207 with string_view::find.
std::size_t findDot(std::string_view t, std::size_t from) {
  for (std::size_t i = from; i < t.size(); ++i)
    if (t[i] == '.') return i;
  return std::string_view::npos;
}

// The first "..." from position `from` on.
std::size_t findEllipsis(std::string_view t, std::size_t from) {
  for (std::size_t i = findDot(t, from); i != std::string_view::npos; i = findDot(t, i + 1))
    if (i + 3 <= t.size() && t[i + 1] == '.' && t[i + 2] == '.') return i;
  return std::string_view::npos;
}

bool isTwoGlyphs(std::string_view t) { return t == "??" || t == "?!" || t == "!?" || t == "!!"; }

}  // namespace

Scanner::Scanner(const ScannerSwitches& switches)
    : endingCut_(switches.endingCut), secondEllipsisFails_(switches.secondEllipsisFails) {
  annotations_.assign(std::begin(kAnnotations), std::end(kAnnotations));
  annotations_.insert(annotations_.end(), switches.annotations.begin(), switches.annotations.end());
  std::erase(annotations_, std::string_view());
  std::stable_sort(annotations_.begin(), annotations_.end(),
                   [](std::string_view a, std::string_view b) { return byte(a[0]) < byte(b[0]); });
  for (std::size_t i = 0, c = 0; c <= 256; ++c) {
    while (i < annotations_.size() && byte(annotations_[i][0]) < c) ++i;
    from_[c] = static_cast<std::uint16_t>(i);
  }
  for (const std::string_view a : annotations_)
    lengths_[byte(a[0])] |= static_cast<std::uint16_t>(1u << (a.size() < 8 ? a.size() : 8));
  for (unsigned c = 0; c < 256; ++c)
    plain_[c] = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                c == '+' || c == '#' || c == '.';
  glyphMark_[byte('!')] = glyphMark_[byte('?')] = true;
  fixedGlyph_[byte('!')] = fixedGlyph_[byte('?')] = true;
  bracketKind_[byte('{')] = 1;
  bracketKind_[byte('}')] = 2;
  bracketKind_[byte('(')] = 3;
  bracketKind_[byte(')')] = 4;
  resultHead_[byte('0')] = resultHead_[byte('1')] = resultHead_[byte('*')] = true;
  endingCutTail_ = endingCut_.empty() ? -1 : byte(endingCut_.back());
  for (const char mark : switches.glyphMarks) {
    const unsigned char c = byte(mark);
    if (glyphMark_[c]) continue;
    glyphMark_[c] = true;
    addAttention(c);
    if (!everyToken_) ++markCount_;
  }
  // A further annotation token that would pass as a plain move (longer
  // than one character, at most one ".", plain characters only) makes
  // every token with its last character need a closer look.
  for (const std::string_view a : switches.annotations) {
    if (a.empty()) continue;
    const bool caught =
        a.size() == 1 || std::count(a.begin(), a.end(), '.') > 1 ||
        !std::all_of(a.begin(), a.end(), [this](char c) { return plain_[byte(c)]; });
    if (!caught) addAttention(byte(a.back()));
  }
}

void Scanner::addAttention(unsigned char c) {
  for (std::size_t i = 0; i < attentionCount_; ++i)
    if (attentionChars_[i] == c) return;
  if (attentionCount_ < attentionChars_.size()) {
    attentionVectors_[attentionCount_].fill(c);
    attentionChars_[attentionCount_++] = c;
  } else
    everyToken_ = true;
  plain_[c] = false;
}

void Scanner::scanBrackets(std::string_view token) {
  bool closed = false;  // a "}" met in this token
  for (const char c : token) {
    switch (c) {
      case '{':
        commentFlag_ = true;
        commentCounter_ = 1;
        break;
      case '}':
        commentCounter_ = 0;
        closed = true;
        break;
      case '(':
        if (!commentFlag_) {
          variationFlag_ = true;
          ++variationCounter_;
        }
        break;
      case ')':
        if (!commentFlag_ || closed) --variationCounter_;
        break;
      default: break;
    }
  }
}

bool Scanner::isAnnotation(std::string_view token) const {
  const unsigned char head = byte(token[0]);
  if (((lengths_[head] >> (token.size() < 8 ? token.size() : 8)) & 1) == 0) return false;
  for (std::size_t i = from_[head]; i < from_[head + 1]; ++i)
    if (annotations_[i] == token) return true;
  return false;
}

// The glyph cut and the result test by arithmetic on the token's last
// characters, so that the common shapes (e4?, Nf3!?, O-O, $1, 1-0) take
// few branches: countTokens() 686 MB/s against 627 with classifyMove()
// for these tokens.
Scanner::Settled Scanner::settle(std::string_view token) const {
  const std::size_t n = token.size();
  const unsigned char head = byte(token.front());
  const unsigned char last = byte(token.back());
  const bool dollar = head == '$';
  const bool mayAnnotate = ((lengths_[head] >> (n < 8 ? n : 8)) & 1) != 0;
  if (dollar | mayAnnotate) {
    if (dollar || isAnnotation(token)) return Settled::Nothing;
  }
  // A further glyph mark, or the user's ending cut, is left to a closer look.
  if ((glyphMark_[last] && !fixedGlyph_[last]) ||
      (last == endingCutTail_ && n > endingCut_.size() && token.ends_with(endingCut_)))
    return Settled::Look;
  // "??", "?!", "!?" or "!!" when longer than two, then one "?" or "!"
  // when still longer than one, each only behind a final "?" or "!".
  const bool marked = fixedGlyph_[last];
  const std::size_t second = n >= 2 ? n - 2 : 0;
  const bool cutTwo = marked & (n > 2) & fixedGlyph_[byte(token[second])];
  std::size_t m = n - (cutTwo ? 2 : 0);
  const bool cutOne = marked & (m > 1) & fixedGlyph_[byte(token[m - 1])];
  m -= cutOne ? 1 : 0;
  if (resultHead_[head] && isResultToken(token.substr(0, m))) return Settled::Nothing;
  return Settled::Move;
}

Scanned Scanner::classifyMove(std::string_view token) {
  Scanned out;
  if (inside() || token.empty()) return out;

  std::string_view t = token;
  // Most moves hold no "." at all, and a move number only its last: no
  // ellipsis, no move number to split off (scan() token by token with
  // halfMoveTally's switches 214 MB/s against 198 with the searches for
  // every token).
  const std::size_t firstDot = findDot(t, 0);
  const bool dotted = firstDot != std::string_view::npos && firstDot + 1 < t.size();
  if (dotted) {
    const std::size_t ellipsis = findEllipsis(t, firstDot);
    if (ellipsis != std::string_view::npos) {
      if (ellipsis + 3 == t.size()) {
        if (t.size() == 3) out.kind = Scanned::LoneEllipsis;
        return out;
      }
      t.remove_prefix(ellipsis + 3);
    }
  }
  const bool marked = glyphMark_[byte(t.back())];
  if (token.front() == '$' || mayBeAnnotation(t)) return out;

  if (marked) {
    const std::string_view cut = endingCut_;
    if (!cut.empty() && t.size() > cut.size() && t.ends_with(cut)) t.remove_suffix(cut.size());
    if (t.size() > 2 && isTwoGlyphs(t.substr(t.size() - 2))) t.remove_suffix(2);
    if (t.size() > 1 && (t.back() == '?' || t.back() == '!')) t.remove_suffix(1);
  }

  if (dotted) {
    if (secondEllipsisFails_) {
      const std::size_t again = findEllipsis(t, 1);
      if (again != std::string_view::npos && again + 3 < t.size())
        fail(Failure::StringIndexOutOfBounds);
    }
    const std::size_t dot = findDot(t, 1);
    if (dot != std::string_view::npos && dot + 2 <= t.size()) {
      out.number = t.substr(0, dot + 1);
      t.remove_prefix(dot + 1);
    }
  }
  out.kind = Scanned::Move;
  out.move = t;
  return out;
}

}  // namespace frame
