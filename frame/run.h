// The run of a tool: argument checks, the game reader, the end of the run.
//
// A tool's main hands its body to runTool(), which turns the suite's
// failures into their reports and the exit status:
//
//   int main(int argc, char** argv) {
//     return frame::runTool(argc, argv, [](frame::Run& run) {
//       run.expectArgs(kBanner, {1});
//       run.clashTest(0, {"out5.pgn"});
//       ...
//     });
//   }
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "failure.h"
#include "game.h"
#include "reader.h"

namespace frame {

inline constexpr std::string_view kClashMessage =
    "\nInput filename conflicts with an output filename.";

struct Banner {
  std::string_view name;                // the tool's name, as "ratingDrop"
  std::string_view version;             // as "1.21"
  bool exe;                             // whether the version line shows ".exe"
  std::vector<std::string_view> lines;  // "\nsyntax: ...", "\nexample: ...", "\noutput: ..."
};

// Ends the run at once with the given status (the message, if any, has
// been printed).
struct RunEnd {
  int status;
};
[[noreturn]] void stop(int status);

// Prints a refusal and ends the run with status 1.
[[noreturn]] void refuse(std::string_view message);

// A notice on standard error, after what the console holds so far:
// the tool's name, ": " and the text.
void notice(std::string_view text);

class Run {
 public:
  Run(int argc, char** argv);

  std::size_t argCount() const { return args_.size(); }
  std::string_view arg(std::size_t i) const { return args_[i]; }

  // The usage banner and status 1 unless the number of arguments is one of
  // `counts`.
  void expectArgs(const Banner& banner, std::initializer_list<std::size_t> counts) const;

  enum class WordCase { Exact, Any };
  // The side-file word: argument `i` must be `word`, else "\n\"word\" missing".
  void sideFileWord(std::size_t i, std::string_view word, WordCase wordCase) const;

  // Refuses argument `i` when it names one of the outputs: the same name in
  // any letter case, a path whose folder is the current one and whose name
  // is an output's in any letter case, or the very file of an existing
  // output (a link or another path to it). The message is remembered: an
  // input opened later that turns out to be a file the run's outputs have
  // created (a descriptor path such as /dev/fd/3) is refused with it too.
  // The outputs are the tool's list of them, or a list of names in braces.
  void clashTest(std::size_t i, std::span<const std::string_view> outputs,
                 std::string_view message = kClashMessage) const;
  void clashTest(std::size_t i, std::initializer_list<std::string_view> outputs,
                 std::string_view message = kClashMessage) const {
    clashTest(i, std::span(outputs.begin(), outputs.size()), message);
  }
  // The same test for a side file, by its fixed name: creating the outputs
  // would empty a side file that is one of them (a link, a hard link).
  void sideFileClashTest(std::string_view sideFile, std::span<const std::string_view> outputs,
                         std::string_view message = kClashMessage) const;
  void sideFileClashTest(std::string_view sideFile, std::initializer_list<std::string_view> outputs,
                         std::string_view message = kClashMessage) const {
    sideFileClashTest(sideFile, std::span(outputs.begin(), outputs.size()), message);
  }

 private:
  std::vector<std::string_view> args_;
};

// The message a clash is refused with: the one given to the last clash
// test, or kClashMessage.
std::string_view clashReport();

// Whether `input` names one of `outputs` as clashTest() decides.
bool namesAnOutput(std::string_view input, std::span<const std::string_view> outputs);
inline bool namesAnOutput(std::string_view input, std::initializer_list<std::string_view> outputs) {
  return namesAnOutput(input, std::span(outputs.begin(), outputs.size()));
}

void printBanner(const Banner& banner);

// Runs the tool's body and gives the exit status: 0 when it returns, 1
// after a report, a refusal or a failure of the system.
int runTool(int argc, char** argv, const std::function<void(Run&)>& body);

// What a tool does with the games its input holds. The reader stores every
// line in the game buffer, finds the game starts and calls these.
class GameHandler {
 public:
  virtual ~GameHandler() = default;

  // The text a line is read as, given trimmed, before it is counted and
  // loses its utf-8 marker: the line itself (by default), or a text of the
  // handler's own that stays valid until the next line is read.
  virtual std::string_view rewrite(std::string_view trimmed) { return trimmed; }

  // The line as read, counted and cut of its marker, before it is stored
  // in `lines`: the line itself (by default), or a text of the handler's
  // own that stays valid until the next line is read.
  virtual std::string_view onRead(const GameBuffer& /*lines*/, std::string_view line) {
    return line;
  }

  // Whether a stored line starts a game; by default a first token that is
  // exactly "[Event".
  virtual bool startsGame(std::string_view /*line*/, std::string_view first) {
    return first == "[Event";
  }

  // The lines [0, n) of the buffer are a whole game, or the preamble when
  // no game has started yet. Called when the next game starts (its "[Event"
  // line then stands in slot n) and at the end of the input.
  virtual void endGame(GameBuffer& lines, std::size_t n, bool preamble) = 0;

  // The tool's own work on each stored line (the last slot of the buffer),
  // after the game start; `first` is its first token, empty for a blank line.
  // A tool that gives the line a new text does so with lines.replaceLast().
  virtual void onLine(GameBuffer& /*lines*/, std::string_view /*line*/,
                      std::string_view /*first*/) {}

 protected:
  // The number of the line last read, as a report shows it.
  static std::int64_t lineNumber() { return current().lineNumber; }
  // The line being read has been edited into `text` before it is stored
  // (in rewrite() or onRead()): a report raised from here on shows it. The
  // text must stay valid until the next line is read.
  static void showInReports(std::string_view text) { current().line = text; }
};

// Reads one pass over a PGN file with the game buffer.
class GameReader {
 public:
  GameReader() = default;
  explicit GameReader(std::size_t blockSize) : input_(blockSize) {}

  // Opens the input: "File not found!" when it cannot be.
  void open(std::string_view path, Passes passes = Passes::One) { input_.open(path, passes); }
  // Reads to the end of the input, the last game included. The handler's
  // own type is a template argument, so that the hooks of a final tool class
  // are called directly.
  template <typename Handler>
  void readAll(Handler& handler) {
    readUntil(handler, [] { return false; });
  }
  // Reads as readAll() does, but stops at a game start once the game
  // before it has ended and `enough()` says so: true then, and the next
  // call reads on from that game start's line, with a handler of its own,
  // as the next piece's handler reads it; false at the end of the input.
  template <typename Handler, typename Enough>
  bool readUntil(Handler& handler, const Enough& enough);
  void close() { input_.close(); }

  // Reads a piece of a file held in memory instead (see pieces.h): its
  // bytes, where the next piece's first line starts (or size), whether
  // a piece before it ended with this one's first line, a game start, and
  // so has already ended the game before it, and the error of the read
  // that ended the bytes, if one did.
  void openBytes(std::unique_ptr<char[]> bytes, std::size_t size, std::size_t boundary,
                 bool continued, int readError = 0) {
    input_.openBytes(std::move(bytes), size, boundary, readError);
    lines_.clear();
    games_ = 0;
    continued_ = continued;
  }
  std::unique_ptr<char[]> takeBytes() { return input_.takeBytes(); }
  // Reads on from the rest of the file the bytes came from, and gives that
  // file back unclosed.
  void readOn(std::FILE* file, std::string_view path) { input_.readOn(file, path); }
  std::FILE* releaseFile() { return input_.releaseFile(); }
  const std::string& path() const { return input_.path(); }
  std::int64_t lineNumber() const { return input_.lineNumber(); }
  // Counts the lines from 0 again, as a piece's handler counts them: the
  // lines counted before.
  std::int64_t countAfresh() { return input_.countAfresh(); }
  // The position in the input of the first byte not yet read in a line.
  std::uint64_t position() const { return input_.position(); }

  // The number of lines that started a game.
  std::int64_t games() const { return games_; }
  GameBuffer& lines() { return lines_; }

 private:
  LineReader input_;
  GameBuffer lines_;
  std::int64_t games_ = 0;
  bool continued_ = false;
  bool resumed_ = false;  // the last call stopped at a game start, to be read again
};

template <typename Handler, typename Enough>
bool GameReader::readUntil(Handler& handler, const Enough& enough) {
  static_assert(std::is_base_of_v<GameHandler, Handler>);
  // Read on after a stop, the first line starts a game that ends none here.
  bool started = games_ > 0 && !resumed_;
  const bool continued = continued_ || resumed_;
  resumed_ = false;
  lines_.attach(&input_);
  std::string_view trimmed;
  for (;;) {
    input_.pin(lines_.pin());
    if (!input_.nextTrimmed(trimmed)) break;
    const std::string_view text = handler.rewrite(trimmed);
    const std::string_view counted = input_.count(text);
    const std::string_view line = handler.onRead(lines_, counted);
    current().line = line;
    if (text.data() == trimmed.data() && line.data() == counted.data())
      lines_.pushInput(line);
    else
      lines_.push(line);
    const std::string_view first =
        input_.holds(line.data()) ? firstTokenWithin(line, input_.dataEnd()) : firstToken(line);
    if (!first.empty() && first[0] == '[' && handler.startsGame(line, first)) {
      if (started || !continued) handler.endGame(lines_, lines_.size() - 1, !started);
      // The next piece's first line: its game is that piece's.
      if (input_.atBoundary()) return true;
      // A call stops at a game start after one of its own, so that it reads
      // at least one game start and the reading goes on.
      if (started && enough()) {
        lines_.clear();
        input_.unreadLast();
        resumed_ = true;
        return true;
      }
      lines_.restartWithLast();
      started = true;
      ++games_;
    }
    handler.onLine(lines_, line, first);
  }
  handler.endGame(lines_, lines_.size(), !started);
  return false;
}

// Summary lines.
// "\nNumber of games in " + name + " is " + count
void sayGamesIn(std::string_view name, std::int64_t count);
// text + count
void sayCount(std::string_view text, std::int64_t count);
// "\nfinished: be sure to rename/copy " + outputs
void sayFinished(std::string_view outputs);

// A line of a tool's own in the summary that CopyFiles and SelectionFiles
// print: its texts one after another, then its count if it has one, or a
// count inside the line, between its texts.
//
//   {"\nNumber of Elo tags removed is ", tool.tagsRemoved}
//   {"\nNumber of PlyCount Tags in ", run.arg(0), " is ", tool.plyCountTags}
//   {"\n    ", missing, " games were missing an ECO or Result value"}
//   {"\n    ", missing, " ", player, " games were missing an ECO or Result value"}
//   "\nA line without a count"
class SummaryLine {
 public:
  // A line without a count: each form converts implicitly, so that a list
  // of lines may hold plain texts.
  SummaryLine(std::string_view text) : text_(text) {}    // NOLINT
  SummaryLine(const char* text) : text_(text) {}         // NOLINT
  SummaryLine(const std::string& text) : text_(text) {}  // NOLINT
  SummaryLine(std::string_view text, std::int64_t count);
  SummaryLine(std::string_view before, std::string_view name, std::string_view after,
              std::int64_t count);
  // The count inside the line: a text before it and one after it, with a
  // name in the text after it.
  SummaryLine(std::string_view before, std::int64_t count, std::string_view after);
  SummaryLine(std::string_view before, std::int64_t count, std::string_view middle,
              std::string_view name, std::string_view after);

  const std::string& text() const { return text_; }
  void say() const;

 private:
  std::string text_;
};

// The frame's copying tool: every game after the preamble is written whole
// to one output; the preamble is dropped.
class CopyHandler : public GameHandler {
 public:
  explicit CopyHandler(Output& out) : out_(out) {}
  void endGame(GameBuffer& lines, std::size_t n, bool preamble) override;
  std::int64_t written() const { return written_; }
  // Adds the games written by the handler of a piece of the input, for a
  // tool that keeps nothing else from game to game (see
  // CopyFiles::openInPieces).
  void add(const CopyHandler& piece) { written_ += piece.written_; }

 protected:
  Output& out_;
  std::int64_t written_ = 0;
};

}  // namespace frame
