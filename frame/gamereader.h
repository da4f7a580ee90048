// The game reader: one pass over a PGN file with the game buffer, and the
// handler whose hooks it calls, which is what a tool does with the games.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "failure.h"
#include "game.h"
#include "reader.h"
#include "text.h"

namespace frame {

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

}  // namespace frame
