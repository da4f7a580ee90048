#include "frame/scanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "frame/failure.h"
#include "frame/tags.h"
#include "frame/text.h"

namespace frame {
namespace {

// Runs lines through the scanner as a plain user does: the first token of
// each line by enter() and classify(), a tag line ending the line, every
// further token by scan(). Each candidate shows as "number|move" when a
// number was split off, a lone "..." as "<...>", a tag line as "<tag>".
std::vector<std::string> run(Scanner& scanner, std::initializer_list<std::string_view> lines) {
  std::vector<std::string> got;
  auto note = [&](const Scanned& s) {
    if (s.kind == Scanned::Move)
      got.push_back(s.number.empty() ? std::string(s.move)
                                     : std::string(s.number) + "|" + std::string(s.move));
    if (s.kind == Scanned::LoneEllipsis) got.emplace_back("<...>");
    if (s.kind == Scanned::TagLine) got.emplace_back("<tag>");
  };
  for (std::string_view line : lines) {
    Tokens tokens(line);
    std::string_view token;
    if (!tokens.next(token)) continue;
    scanner.enter(token);
    const Scanned s = scanner.classify(token, true);
    note(s);
    if (s.kind == Scanned::TagLine) continue;
    while (tokens.next(token)) note(scanner.scan(token));
  }
  return got;
}

std::vector<std::string> run(std::initializer_list<std::string_view> lines) {
  Scanner scanner;
  return run(scanner, lines);
}

using Got = std::vector<std::string>;

ScannerSwitches plySwitches() { return ScannerSwitches{{"e.p.", "/ep", "ep"}, "p", "/ep", true}; }

TEST(Scanner, CommentRunsOverTokensAndTheClosingTokenIsSkipped) {
  EXPECT_EQ(run({"{a b} e4"}), Got({"e4"}));
  EXPECT_EQ(run({"e4 {a} e5"}), Got({"e4", "e5"}));
}

TEST(Scanner, CommentRunsOverLinesFirstTokensIncluded) {
  EXPECT_EQ(run({"1. e4 {a", "x [Site y", "[Date z", "b} e5"}), Got({"1.", "e4", "e5"}));
}

TEST(Scanner, CommentsDoNotNestAndHideParentheses) {
  EXPECT_EQ(run({"{a {b} c"}), Got({"c"}));
  EXPECT_EQ(run({"{a (b} c"}), Got({"c"}));
}

TEST(Scanner, VariationsNest) {
  EXPECT_EQ(run({"(1...e5 (1...c5 2.Nf3) 2.Nf3) 3.Bb5"}), Got({"3.|Bb5"}));
  EXPECT_EQ(run({"e4 (e5", "(c5) d5", "Nf3) Nc6"}), Got({"e4", "Nc6"}));
}

TEST(Scanner, CloseParenthesisInsideCommentCountsOnlyAfterBrace) {
  // The ")" of "{b)" lies in the comment: the variation is still open at d.
  EXPECT_EQ(run({"(a {b) c} d e) f"}), Got({"f"}));
  // "c})" closes the comment and then the variation.
  EXPECT_EQ(run({"(a {b c}) d"}), Got({"d"}));
}

TEST(Scanner, BracketsCountOnlyAtTheEdgesOfAToken) {
  EXPECT_EQ(run({"e4{good and move}"}), Got({"e4{good", "and", "move}"}));
  EXPECT_EQ(run({"a(b c"}), Got({"a(b", "c"}));
}

TEST(Scanner, StrayCloseParenthesisStaysACandidateAndDepthComesBack) {
  EXPECT_EQ(run({"e4) Nf3 (d4) e5"}), Got({"e4)", "Nf3", "e5"}));
  EXPECT_EQ(run({"e4)) (d4) e5"}), Got({"e4))", "e5"}));
}

TEST(Scanner, EllipsisForms) {
  EXPECT_EQ(run({"12...Nf6 ...Nf6 12... ..."}), Got({"Nf6", "Nf6", "<...>"}));
  EXPECT_EQ(run({"12....Nf6"}), Got({".Nf6"}));
  EXPECT_EQ(run({"{ ... }"}), Got({}));
  // The remainder goes on through the later steps.
  EXPECT_EQ(run({"1...+/- 1...!? 1...e5!"}), Got({"e5"}));
}

TEST(Scanner, NumericAnnotationGlyphsByTheTokenAsRead) {
  EXPECT_EQ(run({"$14 e4$14 $1...e5 ...$1"}), Got({"e4$14", "$1"}));
}

TEST(Scanner, AnnotationTokensAreExact) {
  EXPECT_EQ(run({"+/- -/+ +/= =/+ +- -+ += =+ !! ?? !? ?! = ~ ! ? N"}), Got({}));
  EXPECT_EQ(run({"+/-! Nf3 NN =="}), Got({"+/-", "Nf3", "NN", "=="}));
}

TEST(Scanner, GlyphCuts) {
  EXPECT_EQ(run({"Nf3!? e4!! Qh5?"
                 "?! e4!!! e4? !!! Nf3?!?!"}),
            Got({"Nf3", "e4", "Qh5", "e4", "e4", "!", "Nf3?"}));
}

TEST(Scanner, MoveNumberSplit) {
  EXPECT_EQ(run({"12.e4 12. e4. .e4 1.e4! 1.2.3 a.b"}),
            Got({"12.|e4", "12.", "e4.", ".e4", "1.|e4", "1.|2.3", "a.|b"}));
}

TEST(Scanner, TagLineOnlyForAFirstTokenOutsideComments) {
  EXPECT_EQ(run({"[Site \"x {y\"]", "e4 [Site"}), Got({"<tag>", "e4", "[Site"}));
  EXPECT_EQ(run({"{", "[Site \"x\"]", "} e4"}), Got({"e4"}));
  EXPECT_EQ(run({"(", "[Site \"x\"] e5)", "e4"}), Got({"e4"}));
}

TEST(Scanner, GameStartClosesWhatIsOpen) {
  Scanner scanner;
  EXPECT_EQ(run(scanner, {"e4 {never closed (and ((more"}), Got({"e4"}));
  scanner.startGame();
  EXPECT_EQ(run(scanner, {"d4 )"}), Got({"d4", ")"}));
}

TEST(Scanner, ResultTokensAreCandidates) {
  EXPECT_EQ(run({"1-0 0-1 1/2-1/2 *"}), Got({"1-0", "0-1", "1/2-1/2", "*"}));
}

TEST(Scanner, PlainScannerSplitsEnPassantMarks) {
  EXPECT_EQ(run({"exd6 e.p. ep exd6/ep"}), Got({"exd6", "e.|p.", "ep", "exd6/ep"}));
}

TEST(Scanner, FurtherAnnotationsGlyphMarkAndEndingCut) {
  Scanner scanner(plySwitches());
  EXPECT_EQ(run(scanner, {"exd6 e.p. ep /ep exd6/ep Qh5!?/ep Nf3p e4!p 1...ep"}),
            Got({"exd6", "exd6", "Qh5", "Nf3p", "e4!p"}));
}

TEST(Scanner, SecondEllipsisFailsWhenSwitchedOn) {
  Scanner plain;
  EXPECT_EQ(run(plain, {"1...2...e5"}), Got({"2.|..e5"}));

  Scanner strict(plySwitches());
  EXPECT_EQ(run(strict, {"1...e5... 1...e5!..."}), Got({"e5.|..", "e5!.|.."}));
  try {
    run(strict, {"1...2...e5"});
    FAIL() << "no failure";
  } catch (const ToolFailure& failure) {
    EXPECT_EQ(failure.kind, Failure::StringIndexOutOfBounds);
  }
  // Checked after the glyph cut: "a...!" loses its "!", and nothing
  // follows the second "...".
  EXPECT_EQ(run(strict, {"1...a...!"}), Got({"a.|.."}));
}

// The answers of scan() token by token, or up to a failure.
struct Log {
  std::vector<Scanned> answers;
  bool failed = false;
};

bool same(const Scanned& a, const Scanned& b) {
  return a.kind == b.kind && a.move == b.move && a.number == b.number;
}

Log oneByOne(Scanner& scanner, std::string_view text) {
  Log log;
  Tokens tokens(text);
  std::string_view token;
  try {
    while (tokens.next(token)) {
      const Scanned s = scanner.scan(token);
      if (s.kind != Scanned::Skip) log.answers.push_back(s);
    }
  } catch (const ToolFailure&) {
    log.failed = true;
  }
  return log;
}

// What the scanner says of the same probe tokens afterwards: its state.
std::vector<std::string> probe(Scanner& scanner) {
  std::vector<std::string> got;
  for (const Scanned& s : oneByOne(scanner, "e4 ) e4 } e4 ) ) e4").answers)
    got.emplace_back(s.move);
  return got;
}

std::string randomText(std::mt19937& random) {
  static const std::vector<std::string> kPieces = {
      "e4",       "Nf3",        "exd5",  "12.",    "12.e4",  "1.",        "1...",     "...",
      "...Nf6",   "12...Nf6",   "$14",   "$",      "e4$1",   "!",         "?!",       "Qh5??",
      "Nf3!?",    "{",          "}",     "{c",     "d}",     "e4}",       "}e4",      "(",
      ")",        "(a",         "b)",    "))",     "((",     "1-0",       "0-1",      "1/2-1/2",
      "*",        "+/-",        "+-",    "-+",     "N",      "=",         "~",        "exd6/ep",
      "e.p.",     "ep",         "/ep",   "e4p",    "x\x01y", "\xE9t\xFF", "O-O",      "0-0",
      "e8=Q+",    "a.b.c",      ".",     "..",     "[x",     "-e4",       "+e4",      "10-1",
      "1.2...e5", "1...2...e5", "e5...", "Qxf7#",  "\"x\"",  "g1=N",      "......",   ".e4",
      "e4.",      "1.1-0",      "1.*",   "1...ep", "12...N", "1...e.p.",  "1...Nf3.", "a...b"};
  static const std::vector<std::string> kSeparators = {" ", " ", " ", "  ", "\t", "\f", " \t "};
  std::string text;
  if (random() % 3 == 0) text += kSeparators[random() % kSeparators.size()];
  const std::size_t pieces = random() % 40;
  for (std::size_t i = 0; i < pieces; ++i) {
    text += kPieces[random() % kPieces.size()];
    if (random() % 6 == 0) text += kPieces[random() % kPieces.size()];
    if (random() % 12 == 0) text.append(random() % 20, 'a');
    if (i + 1 < pieces || random() % 3 == 0) text += kSeparators[random() % kSeparators.size()];
  }
  return text;
}

// scanTokens(), scanRuns() and countTokens() say what scan() says token by
// token, in the same order, and leave the scanner in the same state; countTokens()
// counts only move candidates left as they are that are no result tokens.
void checkAgainstOneByOne(const ScannerSwitches& switches, const std::string& opening,
                          const std::string& text) {
  SCOPED_TRACE(::testing::Message() << "opening \"" << opening << "\" text \"" << text << "\"");
  Scanner reference(switches);
  oneByOne(reference, opening);
  const Log expected = oneByOne(reference, text);
  const std::vector<std::string> expectedState = probe(reference);

  // A scan that hands on every answer gives the same answers and leaves
  // the same state.
  const auto expectEvery = [&](Scanner& scanner, const auto& scan) {
    Log got;
    try {
      scan([&](const Scanned& s) { got.answers.push_back(s); });
    } catch (const ToolFailure&) {
      got.failed = true;
    }
    ASSERT_EQ(got.failed, expected.failed);
    ASSERT_EQ(got.answers.size(), expected.answers.size());
    for (std::size_t i = 0; i < got.answers.size(); ++i)
      EXPECT_TRUE(same(got.answers[i], expected.answers[i])) << i;
    if (!expected.failed) {
      EXPECT_EQ(probe(scanner), expectedState);
    }
  };
  Scanner handing(switches);
  oneByOne(handing, opening);
  expectEvery(handing, [&](const auto& onAnswer) { handing.scanTokens(text, onAnswer); });

  // The scan by runs: each run, split into its tokens, stands for that many
  // answers in a row, each a move left as it is.
  Scanner running(switches);
  oneByOne(running, opening);
  expectEvery(running, [&](const auto& onAnswer) {
    running.scanRuns(
        text,
        [&](std::string_view run, std::int64_t count) {
          ASSERT_FALSE(run.empty());
          EXPECT_FALSE(isSeparator(static_cast<unsigned char>(run.front())));
          EXPECT_FALSE(isSeparator(static_cast<unsigned char>(run.back())));
          Tokens tokens(run);
          std::string_view token;
          std::int64_t found = 0;
          for (; tokens.next(token); ++found) onAnswer(Scanned{Scanned::Move, token, {}});
          EXPECT_EQ(found, count);
        },
        onAnswer);
  });

  // The counting scan: each count stands for that many of the answers
  // that count as moves, each answer handed on is the next answer; the
  // answers that are no moves (results, move numbers) may be passed over.
  const auto isMove = [](const Scanned& s) {
    return s.kind == Scanned::Move && s.move.back() != '.' && !isResultToken(s.move);
  };
  const auto passable = [&](const Scanned& s) { return s.kind == Scanned::Move && !isMove(s); };
  Scanner counting(switches);
  oneByOne(counting, opening);
  std::size_t next = 0;  // in expected.answers
  bool failed = false;
  try {
    counting.countTokens(
        text,
        [&](const Scanner::MoveCount& c) {
          ASSERT_GT(c.moves, 0);
          for (std::int64_t k = 0; k < c.moves; ++k, ++next) {
            while (next < expected.answers.size() && passable(expected.answers[next])) ++next;
            ASSERT_LT(next, expected.answers.size());
            EXPECT_TRUE(isMove(expected.answers[next])) << next;
          }
        },
        [&](const Scanned& s) {
          while (next < expected.answers.size() && !same(s, expected.answers[next]) &&
                 passable(expected.answers[next]))
            ++next;
          ASSERT_LT(next, expected.answers.size());
          EXPECT_TRUE(same(s, expected.answers[next])) << next;
          ++next;
        });
  } catch (const ToolFailure&) {
    failed = true;
  }
  ASSERT_EQ(failed, expected.failed);
  while (next < expected.answers.size() && passable(expected.answers[next])) ++next;
  EXPECT_EQ(next, expected.answers.size());
  if (!expected.failed) {
    EXPECT_EQ(probe(counting), expectedState);
  }

  // countLine() on the same text after a first token of its line, read
  // in full or for its separators only, counts and hands on the same, in
  // the same order. (Where a token lies among the blocks of the line may
  // decide whether a move is counted or handed on: a move handed on shows
  // as a count of one, and counts in a row as their sum.)
  const auto events = [&](Scanner& scanner, const auto& count) {
    std::vector<std::string> got;
    std::int64_t counted = 0;
    const auto flush = [&] {
      if (counted != 0) got.push_back("count " + std::to_string(counted));
      counted = 0;
    };
    try {
      count([&](const Scanner::MoveCount& c) { counted += c.moves; },
            [&](const Scanned& s) {
              if (isMove(s)) {
                ++counted;
                return;
              }
              flush();
              got.push_back("answer " + std::to_string(s.kind) + " " + std::string(s.move) + " " +
                            std::string(s.number));
            });
      flush();
    } catch (const ToolFailure&) {
      got.emplace_back("failed");
    }
    got.push_back(expected.failed ? "" : ::testing::PrintToString(probe(scanner)));
    return got;
  };
  Scanner whole(switches);
  oneByOne(whole, opening);
  const std::vector<std::string> wholeEvents = events(
      whole, [&](auto onCount, auto onAnswer) { whole.countTokens(text, onCount, onAnswer); });
  const std::string line = "[x " + text;
  for (const bool full : {true, false}) {
    Scanner lined(switches);
    oneByOne(lined, opening);
    if (full)
      lined.read(line);
    else
      lined.readSpacing(line);
    EXPECT_EQ(
        events(lined, [&](auto onCount, auto onAnswer) { lined.countLine(2, onCount, onAnswer); }),
        wholeEvents)
        << full;
  }
}

// Random texts after a random opening, with and without the switches.
void checkRandomTexts(std::mt19937::result_type seed, int rounds,
                      std::string (*randomText)(std::mt19937&)) {
  std::mt19937 random(seed);
  const std::string openings[] = {"", "{", "(", "( (", "{ (", "( {", "{ }", "( )"};
  for (int round = 0; round < rounds; ++round) {
    const std::string text = randomText(random);
    const std::string& opening = openings[random() % std::size(openings)];
    checkAgainstOneByOne(ScannerSwitches{}, opening, text);
    checkAgainstOneByOne(plySwitches(), opening, text);
    if (::testing::Test::HasFailure()) break;
  }
}

TEST(Scanner, LineScansAgreeWithTokenByToken) { checkRandomTexts(12345, 4000, randomText); }

// Texts built character by character: long tokens that run over several
// blocks, each text with a few characters of its own (brackets, dots,
// glyphs, "$", ...) anywhere in them.
std::string randomCharacters(std::mt19937& random) {
  static constexpr std::string_view kCharacters = "eNp1.{}()$!?/+-=~*#\x01\t";
  std::string own;
  for (std::size_t n = 1 + random() % 3; own.size() < n;)
    own.push_back(kCharacters[random() % kCharacters.size()]);
  const std::size_t size = random() % 300;
  const std::size_t blankEvery = 2 + random() % 80;
  const std::size_t ownEvery = 1 + random() % 40;
  std::string text;
  for (std::size_t i = 0; i < size; ++i)
    text.push_back(random() % blankEvery == 0 ? ' '
                   : random() % ownEvery == 0 ? own[random() % own.size()]
                                              : 'a');
  return text;
}

TEST(Scanner, LineScansAgreeOnLongTokensAcrossBlocks) {
  checkRandomTexts(271828, 10000, randomCharacters);
}

TEST(Scanner, FurtherAnnotationsThatLookLikeMovesAreStillFound) {
  // "e.p" and "ab" pass every fixed test of a plain move.
  const ScannerSwitches switches{{"e.p", "ab", "x.y.z"}, "", "", false};
  checkAgainstOneByOne(switches, "", "e4 e.p ab abc ab x.y.z e4 12.e.p a.b");
  Scanner scanner(switches);
  EXPECT_EQ(run(scanner, {"e4 e.p ab abc"}), Got({"e4", "abc"}));
}

// The line's spacing and marks as read() and readSpacing() tell them,
// against a look at each character.
TEST(Scanner, ReadTellsSpacingAndMarksBeforeGaps) {
  std::mt19937 random(99);
  static constexpr std::string_view kCharacters = "ab p.p  \tx\x01";
  for (int round = 0; round < 3000; ++round) {
    std::string line;
    const std::size_t size = random() % 140;
    for (std::size_t i = 0; i < size; ++i)
      line.push_back(random() % 3 == 0 ? kCharacters[random() % kCharacters.size()] : 'e');
    bool single = true;
    bool markBeforeGap = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const auto c = static_cast<unsigned char>(line[i]);
      if (c <= 0x20 && (c != ' ' || (i > 0 && line[i - 1] == ' '))) single = false;
      if (c == 'p' && (i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '.'))
        markBeforeGap = true;
    }
    for (const bool full : {true, false}) {
      Scanner scanner(plySwitches());
      const LineChars& chars = full ? scanner.read(line) : scanner.readSpacing(line);
      ASSERT_EQ(chars.singleBlanks(), single) << '"' << line << '"';
      if (markBeforeGap) {
        ASSERT_TRUE(chars.markBeforeGap()) << '"' << line << '"';
      }
    }
    Scanner plain;
    ASSERT_FALSE(plain.read(line).markBeforeGap());
  }
}

// The characters of a plain scanner, one at a time: what the masks of
// read() and of blockTokens() stand for.
bool plainChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '+' ||
         u == '#' || u == '.';
}
bool separatorChar(char c) { return isSeparator(static_cast<unsigned char>(c)); }

// The masks of a block of a text (up to 64 characters from `at`), one
// character at a time.
CharBlock plainBlock(std::string_view text, std::size_t at) {
  CharBlock b{0, 0, 0, 0};
  for (std::size_t i = 0; i < 64 && at + i < text.size(); ++i) {
    const char c = text[at + i];
    const std::uint64_t bit = std::uint64_t{1} << i;
    if (c == ' ') b.blanks |= bit;
    if (c != ' ' && separatorChar(c)) b.otherSeparators |= bit;
    if (c == '.') b.dots |= bit;
    if (!plainChar(c)) b.odd |= bit;
  }
  return b;
}

// Texts of blanks, tabs, dots, plain and other characters, with runs of
// each, so that tokens of one character, long tokens and runs of
// separators all come up.
std::string randomBlockText(std::mt19937& random, std::size_t size) {
  static constexpr std::string_view kCharacters = "  \t.e4N{}$!\x01\r";
  const std::size_t plainEvery = 1 + random() % 4;
  std::string text;
  while (text.size() < size) {
    const char c = random() % plainEvery == 0 ? kCharacters[random() % kCharacters.size()] : 'a';
    text.append(1 + (random() % 5 == 0 ? random() % 70 : 0), c);
  }
  text.resize(size);
  return text;
}

TEST(Scanner, ReadGivesTheMasksOfEachCharacter) {
  std::mt19937 random(2024);
  for (int round = 0; round < 2000; ++round) {
    const std::string line = randomBlockText(random, random() % 200);
    Scanner scanner;
    const LineChars& chars = scanner.read(line);
    ASSERT_EQ(chars.blockCount(), (line.size() + 63) / 64);
    for (std::size_t k = 0; k < chars.blockCount(); ++k) {
      const CharBlock expected = plainBlock(line, 64 * k);
      const CharBlock& got = chars.block(k);
      ASSERT_EQ(got.blanks, expected.blanks) << '"' << line << "\" " << k;
      ASSERT_EQ(got.otherSeparators, expected.otherSeparators) << '"' << line << "\" " << k;
      ASSERT_EQ(got.dots, expected.dots) << '"' << line << "\" " << k;
      // Past the line's end the "odd" bits are clear.
      ASSERT_EQ(got.odd, expected.odd) << '"' << line << "\" " << k;
    }
  }
}

// blockTokens() against a look at each character of the block: the block
// is `text` from `at` on, `skipped` the places not scanned.
void checkBlockTokens(std::string_view text, std::size_t at, std::uint64_t skipped,
                      bool separatorBefore, bool separatorAfter) {
  SCOPED_TRACE(::testing::Message()
               << "text \"" << text << "\" at " << at << " skipped " << skipped << " before "
               << separatorBefore << " after " << separatorAfter);
  const BlockTokens t = blockTokens(plainBlock(text, at), skipped, separatorBefore, separatorAfter);
  const auto separator = [&](int i) {
    if (i < 0) return separatorBefore;
    if (i > 63) return separatorAfter;
    return ((skipped >> i) & 1) != 0 || at + static_cast<std::size_t>(i) >= text.size() ||
           separatorChar(text[at + static_cast<std::size_t>(i)]);
  };
  const auto charAt = [&](int i) { return text[at + static_cast<std::size_t>(i)]; };
  BlockTokens expected{};
  int start = 0;         // where the token of character i begins in the block
  bool special = false;  // the token so far holds a special character
  bool dotted = false;   // the token so far holds a "."
  bool dottedBefore = false;
  for (int i = 0; i < 64; ++i) {
    const std::uint64_t bit = std::uint64_t{1} << i;
    if (separator(i)) {
      expected.separators |= bit;
      continue;
    }
    expected.chars |= bit;
    const bool first = separator(i - 1);
    const bool last = separator(i + 1);
    if (first || i == 0) {
      start = i;
      special = false;
      dotted = false;
    }
    if (first) expected.starts |= bit;
    if (last) expected.ends |= bit;
    const char c = charAt(i);
    dottedBefore = dotted;
    if (c == '.') expected.dots |= bit;
    if (!plainChar(c)) expected.odd |= bit;
    const bool isSpecial = !plainChar(c) || (c == '.' && dotted) || (first && last);
    if (isSpecial) expected.special |= bit;
    special = special || isSpecial;
    dotted = dotted || c == '.';
    if (last && special) expected.specialEnds |= bit;
    if (last && dottedBefore) expected.dottedEnds |= bit;
    if (last && start == 0 && !separatorBefore && expected.firstEnd == 0) expected.firstEnd = bit;
  }
  expected.continued = !separatorBefore && (expected.chars & 1) != 0;
  EXPECT_EQ(t.separators, expected.separators);
  EXPECT_EQ(t.chars, expected.chars);
  EXPECT_EQ(t.starts, expected.starts);
  EXPECT_EQ(t.ends, expected.ends);
  EXPECT_EQ(t.dots, expected.dots);
  EXPECT_EQ(t.odd, expected.odd);
  EXPECT_EQ(t.special, expected.special);
  EXPECT_EQ(t.specialEnds, expected.specialEnds);
  EXPECT_EQ(t.dottedEnds, expected.dottedEnds);
  EXPECT_EQ(t.continued, expected.continued);
  EXPECT_EQ(t.firstEnd, expected.firstEnd);
}

TEST(Scanner, BlockTokensAgreeWithACharacterByCharacterLook) {
  // Edges: empty, all separators, one token over the whole block, tokens
  // of one character, dots in a row, a line that ends inside the block.
  const std::string edges[] = {"",
                               std::string(64, ' '),
                               std::string(64, 'a'),
                               std::string(64, '.'),
                               "a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 ",
                               " a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5",
                               "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7.",
                               "12...Nf6 a.b.c {x} (y) $1 e4!? ... .. . e8=Q+ 1-0",
                               "e4\te5\r\n"};
  for (const std::string& text : edges) {
    // The places past the line's end are never scanned.
    const std::uint64_t past = skippedPlaces(0, 0, text.size());
    for (const bool before : {true, false})
      for (const bool after : {true, false})
        for (const std::uint64_t skipped : {past, past | 0x3FF, past | std::uint64_t{1} << 63})
          checkBlockTokens(text, 0, skipped, before, after);
  }
  std::mt19937 random(31415);
  for (int round = 0; round < 20000; ++round) {
    const std::string text = randomBlockText(random, random() % 3 == 0 ? random() % 64 : 64);
    const std::size_t from = random() % 4 == 0 ? random() % 64 : 0;
    checkBlockTokens(text, 0, skippedPlaces(0, from, text.size()), random() % 2 == 0,
                     random() % 2 == 0);
    if (::testing::Test::HasFailure()) break;
  }
}

TEST(Scanner, SkippedPlacesAreBeforeTheStartAndPastTheEnd) {
  EXPECT_EQ(skippedPlaces(0, 0, 64), 0u);
  EXPECT_EQ(skippedPlaces(0, 0, 200), 0u);
  EXPECT_EQ(skippedPlaces(0, 3, 200), 0b111u);
  EXPECT_EQ(skippedPlaces(64, 3, 200), 0u);
  EXPECT_EQ(skippedPlaces(192, 0, 200), ~std::uint64_t{0} << 8);
  EXPECT_EQ(skippedPlaces(0, 2, 5), (~std::uint64_t{0} << 5) | 0b11u);
  EXPECT_EQ(skippedPlaces(64, 70, 70), ~std::uint64_t{0});
}

// blockTokens() and TokenCarry over the blocks of a line give the tokens
// of the whole line: where each begins, whether it needs a closer look
// (a character that is not plain, two dots, one character) and whether it
// has a "." before its end.
TEST(Scanner, CarryJoinsTokensAcrossBlocks) {
  std::mt19937 random(1618);
  for (int round = 0; round < 5000; ++round) {
    const std::string line = randomBlockText(random, random() % 400);
    // The scan starts at 0 or at a separator.
    std::size_t from = 0;
    if (random() % 3 == 0 && !line.empty()) {
      from = random() % line.size();
      while (from < line.size() && !separatorChar(line[from])) ++from;
    }
    SCOPED_TRACE(::testing::Message() << "line \"" << line << "\" from " << from);
    // The tokens, one character at a time: end -> start, look, dotted.
    struct Expected {
      std::size_t start;
      bool look;
      bool dotted;
    };
    std::vector<std::pair<std::size_t, Expected>> tokens;
    for (std::size_t i = from; i < line.size();) {
      if (separatorChar(line[i])) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end + 1 < line.size() && !separatorChar(line[end + 1])) ++end;
      const std::string_view token = std::string_view(line).substr(i, end - i + 1);
      const bool odd = !std::all_of(token.begin(), token.end(), plainChar);
      const auto dots = std::count(token.begin(), token.end(), '.');
      tokens.push_back({end,
                        {i, odd || dots > 1 || token.size() == 1,
                         token.substr(0, token.size() - 1).find('.') != token.npos}});
      i = end + 1;
    }
    std::size_t next = 0;
    TokenCarry carry;
    const std::size_t count = (line.size() + 63) / 64;
    for (std::size_t k = from / 64; k < count; ++k) {
      const std::size_t at = 64 * k;
      const bool separatorAfter = k + 1 == count || separatorChar(line[at + 64]);
      BlockTokens t = blockTokens(plainBlock(line, at), skippedPlaces(at, from, line.size()),
                                  carry.separatorBefore, separatorAfter);
      carry.join(t);
      for (std::uint64_t ends = t.ends; ends != 0; ends &= ends - 1) {
        const std::uint64_t end = ends & (~ends + 1);
        ASSERT_LT(next, tokens.size());
        const auto& [place, expected] = tokens[next++];
        ASSERT_EQ(place, at + static_cast<std::size_t>(std::countr_zero(end)));
        if (end == t.firstEnd) {
          EXPECT_EQ(carry.start, expected.start) << place;
        }
        EXPECT_EQ((t.specialEnds & end) != 0, expected.look) << place;
        EXPECT_EQ((t.dottedEnds & end) != 0, expected.dotted) << place;
      }
      carry.pass(t, at);
    }
    EXPECT_EQ(next, tokens.size());
    if (::testing::Test::HasFailure()) break;
  }
}

TEST(Scanner, WordChunkAgreesWithChunk) {
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    char text[16];
    for (char& c : text)
      c = static_cast<char>(random() % 4 == 0 ? random() % 256 : 0x20 + random() % 0x60);
    const std::size_t n = 1 + random() % 16;
    const bytes::Chunk chunk(text, n);
    const bytes::WordChunk words(text, n);
    for (unsigned u = 0; u < 256; ++u) {
      const auto c = static_cast<unsigned char>(u);
      ASSERT_EQ(chunk.equal(c), words.equal(c)) << u;
    }
    // The ranges the line scans use, and a few more.
    const unsigned char ranges[][2] = {{'0', '9'}, {'A', 'Z'}, {'a', 'z'}, {'(', ')'},
                                       {'0', '1'}, {'{', '~'}, {0, 0x7F},  {0x7F, 0x7F}};
    for (const auto& range : ranges)
      ASSERT_EQ(chunk.inRange(range[0], range[1]), words.inRange(range[0], range[1]))
          << int(range[0]) << "-" << int(range[1]);
    ASSERT_EQ(chunk.atMost20(), words.atMost20());
  }
}

}  // namespace
}  // namespace frame
