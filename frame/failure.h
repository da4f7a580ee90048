// The suite's failures and the context an error report prints.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace frame {

enum class Failure {
  NoSuchElement,           // a token asked for and the line has no more
  ArrayIndexOutOfBounds,   // a full game buffer or table
  StringIndexOutOfBounds,  // a position outside a text
  NumberFormat,            // a number that does not parse
  FileNotFound,            // a file that cannot be opened or created
};

// Thrown by fail(); caught where the run ends, which prints the report
// with the line number and current line taken when it was raised.
struct ToolFailure {
  Failure kind;
  std::int64_t lineNumber;
  std::string line;
};

// Raises a failure of the given kind at the current line.
[[noreturn]] void fail(Failure kind);

// The report's first line for a failure kind ("File not found!" etc.).
std::string_view failureMessage(Failure kind);

// What the second and third lines of an error report show: the number of
// the line last read in the file being read, and the current line as the
// reader left it and the tool has changed it since. The text must stay
// valid until the next line is read or current() is set again. Each
// thread that reads lines has its own.
struct ReportContext {
  std::int64_t lineNumber = 0;
  std::string_view line;
};
inline thread_local ReportContext currentContext;
inline ReportContext& current() { return currentContext; }

// A failure of the operating system outside the suite's five reports: a
// read error on an open input, a write or close error on an output. The
// run ends with a notice on standard error and status 1.
class SystemFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The failure to read an input that is open (its end is none): a tool with
// a final stage runs it before the notice.
class ReadFailure : public SystemFailure {
 public:
  using SystemFailure::SystemFailure;
};

}  // namespace frame
