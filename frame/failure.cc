/*
 * Turns a failure kind into an exception carrying the thread's current line and its number, and
 * into the report's opening text.
 */
#include "failure.h"

namespace frame {

void fail(Failure kind) {
  // Copied, since the context only views text that unwinding may free.
  throw ToolFailure{kind, current().lineNumber, std::string(current().line)};
}

std::string_view failureMessage(Failure kind) {
  switch (kind) {
    case Failure::NoSuchElement: return "No such element error!";
    case Failure::ArrayIndexOutOfBounds: return "Array Index Out of Bounds error!";
    case Failure::StringIndexOutOfBounds: return "String Index Out of Bounds error!";
    case Failure::NumberFormat: return "\nNumberFormat error!";
    case Failure::FileNotFound: return "File not found!";
  }
  return "";
}

}  // namespace frame
