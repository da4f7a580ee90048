// The end-to-end harness: runs a built tool in a fresh temporary folder on
// fixture files and compares its standard output, its exit status and every
// file in the folder afterwards, byte for byte.
//
// A tool's cases are rows of a table:
//
//   const e2e::Case kCases[] = {
//       {"drops both Elo tags", {"in.pgn"},
//        {{"in.pgn", "[Event \"a\"]\r\n[WhiteElo \"1\"]\r\n"}},
//        "\n\r\nNumber of games in in.pgn is 1\r\n...", 0,
//        {{"out5.pgn", "[Event \"a\"]\r\n"}}},
//   };
//   E2E_CASES(ratingDrop, kCases);
//
// The tool starts with standard input, output and error open and no other
// descriptor, so that the first file it opens is descriptor 3. It inherits
// the test's environment (PGNTOOLS_TEST_SIZES among it), plus the case's
// own entries.
//
// C++ escapes give CR, LF, NUL and high bytes; write a NUL inside a string
// with std::string_literals ("a\0b"s) and end a hex escape with a string
// break ("\xE9" "t").
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace e2e {

struct File {
  enum class Kind { Regular, Symlink, Directory, Fifo };
  std::string name;   // relative to the folder; may hold a directory part
  std::string bytes;  // the content, or a symlink's target
  Kind kind = Kind::Regular;
};

inline File symlink(std::string name, std::string target) {
  return File{std::move(name), std::move(target), File::Kind::Symlink};
}
inline File directory(std::string name) { return File{std::move(name), "", File::Kind::Directory}; }
// A named pipe, which nothing writes to: a tool that opens it for reading
// would wait.
inline File fifo(std::string name) { return File{std::move(name), "", File::Kind::Fifo}; }

struct Case {
  std::string name;
  // The tool's arguments; "{dir}" stands for the folder's absolute path.
  std::vector<std::string> args;
  // The files in the folder before the run.
  std::vector<File> given;
  // The whole standard output and the exit status.
  std::string out;
  int status = 0;
  // The files the run writes or changes; every other file must be left as
  // given, and no file may appear that is not listed.
  std::vector<File> expect;
  // Whether the run may write to standard error (a failure of the system).
  bool stderrExpected = false;
  // "NAME=value" entries added to the tool's environment for this run alone,
  // in place of any of the same name; "{dir}" stands for the folder here too.
  std::vector<std::string> env = {};
};

// Runs the case for the named tool and records every difference.
void check(const std::string& tool, const Case& c);

// Console line: text + CR LF (the lines a tool prints).
std::string say(std::string_view text);
// The given lines, each followed by CR LF.
std::string crlf(std::initializer_list<std::string_view> lines);
// A line repeated n times, each followed by `end`.
std::string repeat(std::string_view line, std::size_t n, std::string_view end = "\r\n");
// Shows bytes with escapes for CR, LF, TAB, NUL and bytes outside 0x20-0x7E.
std::string escape(std::string_view bytes);

// Shows a case by its name in test listings.
inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string caseName(const ::testing::TestParamInfo<Case>& info);

}  // namespace e2e

class ToolCase : public ::testing::TestWithParam<e2e::Case> {};

// Registers a table of cases for a tool; the test suite is named after it.
#define E2E_CASES(tool, table) \
  INSTANTIATE_TEST_SUITE_P(tool, ToolCase, ::testing::ValuesIn(table), ::e2e::caseName)
// Registers the frame's cases (tests/frame_cases_test.cc), run through a
// tool; the test suite is named "<tool>_frame".
#define E2E_FRAME_CASES(tool, table) \
  INSTANTIATE_TEST_SUITE_P(tool##_frame, ToolCase, ::testing::ValuesIn(table), ::e2e::caseName)
