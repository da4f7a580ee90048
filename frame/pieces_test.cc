#include "frame/pieces.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frame/failure.h"
#include "frame/gamereader.h"
#include "frame/output.h"
#include "frame/settings.h"
#include "frame/test_files.h"

using namespace std::string_literals;

namespace frame {
namespace {

std::string tempPath(const char* what) { return testing::tempPath("pieces_test_", what); }

// Writes every game with a line that tells what it was ended as, and the
// first token of every line it is shown; a line "FAIL" raises a failure.
class Recorder final : public GameHandler {
 public:
  explicit Recorder(Output& out) : out_(out) {}
  void endGame(GameBuffer& lines, std::size_t n, bool preamble) override {
    if (preamble && n == 0) return;
    out_.writeLine(preamble ? "preamble" : n == lines.size() ? "game at the end" : "game");
    lines.writeTo(out_, n);
  }
  void onLine(GameBuffer& /*lines*/, std::string_view /*line*/, std::string_view first) override {
    if (first == "FAIL") fail(Failure::NoSuchElement);
    out_.writeLine("first: " + std::string(first));
  }

 private:
  Output& out_;
};

struct Job {
  Output out{Output::InMemory{}};
  Recorder recorder{out};
  Recorder& handler() { return recorder; }
};

// What a run left: the output, the games counted and the failure raised.
struct Outcome {
  std::string out;
  std::int64_t games = -1;
  std::optional<ToolFailure> failure;
  bool readFailed = false;
};

bool operator==(const Outcome& a, const Outcome& b) {
  return a.out == b.out && a.games == b.games && a.readFailed == b.readFailed &&
         a.failure.has_value() == b.failure.has_value() &&
         (!a.failure ||
          (a.failure->kind == b.failure->kind && a.failure->lineNumber == b.failure->lineNumber &&
           a.failure->line == b.failure->line));
}

void PrintTo(const Outcome& o, std::ostream* os) {
  *os << "games " << o.games << ", out \"" << o.out << "\"";
  if (o.readFailed) *os << ", read failed";
  if (o.failure)
    *os << ", failure at line " << o.failure->lineNumber << " \"" << o.failure->line << "\"";
}

class PiecesTest : public ::testing::Test {
 protected:
  void SetUp() override { input_ = tempPath("in"); }
  void TearDown() override {
    std::filesystem::remove(input_);
    std::filesystem::remove(tempPath("out"));
  }

  void write(const std::string& bytes) { testing::writeFile(input_, bytes); }

  template <AtReadFailure kAtFailure = AtReadFailure::Stop>
  Outcome inOnePass(std::size_t block = readSizes().block) {
    Outcome outcome;
    const std::string path = tempPath("out");
    {
      Output out(path);
      Recorder recorder(out);
      GameReader reader(block);
      try {
        reader.open(input_);
        readAllAt<kAtFailure>(reader, recorder);
        outcome.games = reader.games();
      } catch (const ToolFailure& failure) {
        outcome.failure = failure;
      } catch (const ReadFailure&) {
        outcome.readFailed = true;
      }
    }
    outcome.out = testing::fileContents(path);
    return outcome;
  }

  template <AtReadFailure kAtFailure = AtReadFailure::Stop>
  Outcome inPieces(PieceSizes sizes, std::size_t workers) {
    Outcome outcome;
    const std::string path = tempPath("out");
    {
      Output out(path);
      try {
        PieceCutter cutter(sizes);
        cutter.open(input_);
        outcome.games = readGamesInPieces<Job, kAtFailure>(
            cutter, [&](Job& job) { out.writeFrom(job.out); }, workers);
        cutter.close();
      } catch (const ToolFailure& failure) {
        outcome.failure = failure;
      } catch (const ReadFailure&) {
        outcome.readFailed = true;
      }
    }
    outcome.out = testing::fileContents(path);
    return outcome;
  }

  // With a read that fails at each byte of the input in turn: the same
  // outcome in pieces, through a cut or past the piece limit, as in one
  // pass reading line by line, whatever its block, for a handler that
  // stops at the failure and one that ends the game it holds.
  template <AtReadFailure kAtFailure>
  void expectSameAtEveryReadFailure(const std::string& bytes) {
    write(bytes);
    for (std::size_t at = 0; at <= bytes.size(); ++at) {
      SCOPED_TRACE("read fails at byte " + std::to_string(at));
      setTestFault("read:" + std::to_string(at));
      const Outcome expected = inOnePass<kAtFailure>();
      EXPECT_TRUE(expected.readFailed || expected.failure || at == bytes.size());
      for (std::size_t block : {1UL, 4UL, 7UL}) EXPECT_EQ(inOnePass<kAtFailure>(block), expected);
      for (const PieceSizes sizes : {PieceSizes{1, 1UL << 20}, PieceSizes{5, 1UL << 20},
                                     PieceSizes{64, 1UL << 20}, PieceSizes{3, 30}})
        for (std::size_t workers : {0UL, 2UL}) {
          SCOPED_TRACE("block " + std::to_string(sizes.block) + ", limit " +
                       std::to_string(sizes.limit) + ", workers " + std::to_string(workers));
          EXPECT_EQ(inPieces<kAtFailure>(sizes, workers), expected);
        }
    }
    setTestFault("");
  }

  // The same outcome in pieces of every size, on the caller's thread and on
  // workers, as in one pass.
  void expectSameInPieces(const std::string& bytes) {
    write(bytes);
    const Outcome expected = inOnePass();
    for (std::size_t block : {1UL, 2UL, 3UL, 5UL, 8UL, 13UL, 40UL, 1000UL, 1UL << 20}) {
      for (std::size_t workers : {0UL, 3UL}) {
        SCOPED_TRACE("block " + std::to_string(block) + ", workers " + std::to_string(workers));
        EXPECT_EQ(inPieces(PieceSizes{block, PieceSizes{}.limit}, workers), expected);
      }
    }
    // Pieces that reach their limit: the rest is read in one pass.
    for (std::size_t limit : {1UL, 10UL, 30UL, 60UL, 100UL}) {
      SCOPED_TRACE("limit " + std::to_string(limit));
      EXPECT_EQ(inPieces(PieceSizes{3, limit}, 2), expected);
    }
  }

  std::string input_;
};

TEST_F(PiecesTest, GamesPreambleAndLineEnds) {
  expectSameInPieces("");
  expectSameInPieces("[Event");
  expectSameInPieces("[Event \"a\"]\r\n\r\n1. e4\r\n[Event \"b\"]\r\n1. d4\r\n");
  expectSameInPieces("note\n\n[Event \"a\"]\n1. e4\n\n[Event \"b\"]\n1. d4");
  expectSameInPieces("[Event \"a\"]\r1. e4\r\r[Event\r\r[Event\t\"c\"]\r\n*\r");
  // Lines that start no game, or are no cut: a cut needs "[Event" and a
  // separator at the start of the line.
  expectSameInPieces(
      "[Event \"a\"]\n[Eventx\n[event\n [Event \"b\"]\n\xEF\xBB\xBF[Event \"c\"]\n[Event\x0B\n"
      "x[Event \"d\"]\n[Event\f\"e\"]\n[Event \"f\"]");
}

TEST_F(PiecesTest, FailuresKeepTheirLineNumbersAndWhatWasWritten) {
  expectSameInPieces(
      "[Event \"a\"]\n1. e4\n[Event \"b\"]\n2. d4\nFAIL here\n[Event \"c\"]\nFAIL\n");
  expectSameInPieces("FAIL before any game\n[Event \"a\"]\n");
}

// A full game buffer fails at the line that starts the next game, which is
// the next piece's first line, or at the end of the input.
TEST_F(PiecesTest, FullGameBufferAtAPieceEnd) {
  for (std::size_t lines : {1998UL, 1999UL, 2000UL}) {
    SCOPED_TRACE(lines);
    std::string game = "[Event \"a\"]\r\n";
    for (std::size_t i = 1; i < lines; ++i) game += "e4\r\n";
    expectSameInPieces(game + "[Event \"b\"]\r\n1. d4\r\n");
    expectSameInPieces("[Event \"z\"]\r\n" + game);
  }
}

// Game starts that are no cuts, and a game longer than a piece's limit.
TEST_F(PiecesTest, StretchesWithoutACut) {
  std::string games;
  for (int i = 0; i < 5; ++i) games += "[Event \"" + std::to_string(i) + "\"]\r\n1. e4\r\n";
  const std::string indented = " [Event \"i\"]\r\n1. d4\r\n [Event \"j\"]\r\nFAIL\r\n";
  expectSameInPieces(games + std::string(200, 'x') + "\r\n" + games);
  expectSameInPieces(games + indented + games);
  expectSameInPieces(indented + games);
}

// A failed read ends the reading: what was read before it is handled as
// one pass handles it, and no read is made after it (the fault fails one
// read alone, so a read after it would find the rest of the file).
TEST_F(PiecesTest, AReadFailureEndsTheReadingAsInOnePass) {
  const std::string games =
      "note\r\n[Event \"a\"]\r\n1. e4\r\n\r\n[Event \"b\"]\r1. d4\r[Event \"c\"]\n1. c4\n";
  expectSameAtEveryReadFailure<AtReadFailure::Stop>(games);
  expectSameAtEveryReadFailure<AtReadFailure::EndHeldGame>(games);
  // Game starts that are no cuts: the failure falls in a stretch past the
  // piece limit.
  const std::string uncut = " [Event \"i\"]\r\n1. d4\r\n [Event \"j\"]\r\n1. e4 e5 2. Nf3\r\n";
  expectSameAtEveryReadFailure<AtReadFailure::Stop>(games + uncut + games);
  expectSameAtEveryReadFailure<AtReadFailure::EndHeldGame>(uncut + games);
}

TEST(FindLastCutTest, TheLastGameStartWhoseLineHasEnded) {
  const auto cut = [](const std::string& bytes, std::size_t from = 1) {
    const Cut found = findLastCut(bytes.data(), bytes.size(), from);
    return std::to_string(found.start) + "-" + std::to_string(found.lineEnd);
  };
  EXPECT_EQ(cut("[Event \"a\"]\n1. e4\n[Event \"b\"]\n1. d4"), "18-29");
  EXPECT_EQ(cut("[Event \"a\"]\n1. e4\n[Event \"b\"]"), "0-0");  // its line has not ended
  EXPECT_EQ(cut("x\r[Event\r"), "2-8");
  EXPECT_EQ(cut("x\n[Event"), "0-0");
  EXPECT_EQ(cut("x\n[Event\n", 3), "0-0");  // before `from`
  EXPECT_EQ(cut("x\n[Eventy\nx\n [Event\n"), "0-0");
}

}  // namespace
}  // namespace frame
