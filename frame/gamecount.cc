#include "gamecount.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <system_error>

#include "reader.h"
#include "settings.h"
#include "text.h"
#include "workers.h"

namespace frame {

namespace {

constexpr std::string_view kEvent = "[Event";

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
// Trimmed away at a line's ends, and no line end.
bool isTrimmedInLine(char c) { return isTrimmed(static_cast<unsigned char>(c)) && !isLineEnd(c); }
bool isSeparatorInLine(char c) {
  return isSeparator(static_cast<unsigned char>(c)) && !isLineEnd(c);
}

// Whether the "[Event" at `at` is the first token of its line, whose start
// is at `begin` or after it.
bool startsGame(const char* begin, const char* end, const char* at) {
  // After the tag: a separator, or nothing but trimmed characters up to the
  // line's end.
  const char* after = at + kEvent.size();
  if (after < end && !isLineEnd(*after) && !isSeparatorInLine(*after)) {
    while (after < end && isTrimmedInLine(*after)) ++after;
    if (after < end && !isLineEnd(*after)) return false;
  }
  // Before it: trimmed characters back to the line's start, or separators
  // back to a utf-8 marker that has only trimmed characters before it.
  const auto lineStart = [begin](const char* p) { return p == begin || isLineEnd(p[-1]); };
  const char* before = at;
  while (before > begin && isSeparatorInLine(before[-1])) --before;
  const char* const separatorsFrom = before;
  while (before > begin && isTrimmedInLine(before[-1])) --before;
  if (lineStart(before)) return true;
  before = separatorsFrom;
  if (before - begin < 3 || std::memcmp(before - 3, "\xEF\xBB\xBF", 3) != 0) return false;
  before -= 3;
  while (before > begin && isTrimmedInLine(before[-1])) --before;
  return lineStart(before);
}

}  // namespace

std::int64_t countGameStarts(std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  std::int64_t games = 0;
  for (std::size_t at = text.find(kEvent); at != std::string_view::npos;
       at = text.find(kEvent, at + 1))
    if (startsGame(begin, end, begin + at)) ++games;
  return games;
}

std::int64_t countGameStarts(std::FILE* file, const std::string& path) {
  // A block small enough to stay in the cache; a longer line makes it grow.
  std::size_t capacity = readSizes().countBlock;
  std::unique_ptr<char[]> buffer(new char[capacity]);
  std::size_t held = 0;  // the bytes of an unfinished line, at the front
  std::int64_t games = 0;
  for (;;) {
    if (held == capacity) {
      std::unique_ptr<char[]> bigger(new char[capacity * 2]);
      std::memcpy(bigger.get(), buffer.get(), held);
      buffer = std::move(bigger);
      capacity *= 2;
    }
    const BlockRead read = readBlock(file, buffer.get() + held, capacity - held);
    // No count is given after a failed read: nothing more is read.
    if (read.error != 0) readFailed(path, read.error);
    const std::size_t got = read.got;
    if (got == 0) return games + countGameStarts(std::string_view(buffer.get(), held));
    const std::size_t size = held + got;
    // The whole lines read: up to the last line end.
    // The bytes held before held no line end.
    std::size_t whole = size;
    while (whole > held && !isLineEnd(buffer[whole - 1])) --whole;
    if (whole == held) whole = 0;
    games += countGameStarts(std::string_view(buffer.get(), whole));
    held = size - whole;
    if (held > 0 && whole > 0) std::memmove(buffer.get(), buffer.get() + whole, held);
  }
}

std::vector<std::int64_t> countGameStartsOf(const std::vector<std::string>& paths,
                                            std::vector<std::FILE*>& opened) {
  const std::size_t count = paths.size();
  std::vector<std::int64_t> games(count, 0);
  std::vector<std::exception_ptr> failures(count);
  const std::unique_ptr<bool[]> counted(new bool[count]());
  std::size_t submitted = 0;
  // A counter a file, each started as soon as its file is open.
  Workers counters(threadBudget().processors > 0 ? count : 0);
  opened.assign(count, nullptr);
  const auto countOne = [&](std::size_t k) {
    try {
      games[k] = countGameStarts(opened[k], paths[k]);
    } catch (...) {
      failures[k] = std::current_exception();
    }
  };
  // The failure that counting in turns meets first: the first file's
  // that failed to be read before `upTo`, then `otherwise`.
  const auto raiseFirst = [&](std::size_t upTo, std::exception_ptr otherwise) {
    for (std::size_t k = 0; k < submitted; ++k) counters.wait(counted[k]);
    for (std::size_t k = 0; k < upTo; ++k)
      if (failures[k] != nullptr) std::rethrow_exception(failures[k]);
    if (otherwise != nullptr) std::rethrow_exception(otherwise);
  };
  for (std::size_t k = 0; k < count; ++k) {
    try {
      opened[k] = openInput(paths[k], Passes::Several);
    } catch (...) {
      raiseFirst(k, std::current_exception());
    }
    counters.submit([&, k] {
      countOne(k);
      counters.finish(counted[k]);
    });
    ++submitted;
  }
  raiseFirst(count, nullptr);
  return games;
}

}  // namespace frame
