// Expected console texts that the end-to-end cases of many tools share: the
// usage banner, the error report, the clash message and the summary of a
// selecting tool.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "e2e.h"
#include "e2e_copy.h"

namespace e2e {

// A usage banner: "\n" + the version line ("name.exe 1.00"), the syntax
// line, one line per example and the output line, each a console line.
inline std::string banner(std::string_view version, std::string_view syntax,
                          std::initializer_list<std::string_view> examples,
                          std::string_view outputs) {
  std::string text = say("\n" + std::string(version)) + say("\nsyntax: " + std::string(syntax));
  for (std::string_view example : examples) text += say("\nexample: " + std::string(example));
  return text + say("\noutput: " + std::string(outputs));
}

// The three lines of an error report.
inline std::string report(std::string_view message, std::int64_t lineNumber,
                          std::string_view line) {
  return say(message) + say("input line number " + std::to_string(lineNumber)) + say(line);
}

// A game of `n` lines: its "[Event" line and n - 1 lines of `filler`.
inline std::string gameOfLines(std::size_t n, std::string_view event = "[Event \"g\"]",
                               std::string_view filler = "e4") {
  return std::string(event) + "\r\n" + repeat(filler, n - 1);
}

// The report of a number argument that does not parse.
inline std::string argumentNumberError() { return report("\nNumberFormat error!", 0, ""); }

inline std::string clashMessage() {
  return say("\nInput filename conflicts with an output filename.");
}

// Where a selecting tool sends a game.
enum class To { Out, Exclude };
inline constexpr To kOut = To::Out;
inline constexpr To kExclude = To::Exclude;
struct Routed {
  std::string game;
  To to;
};

// A tool with an out file and an exclude file.
struct Selection {
  std::string out;
  std::string exclude;

  // A case whose input "in.pgn" is the games in order, each one game, and
  // whose out and exclude files get the games routed to them, in order; the
  // summary counts them, with the tool's own console lines.
  //
  //   kFiles.routes("sends set-up games to the exclude file", {"in.pgn"},
  //                 {{kPlain, e2e::kOut}, {kSetUp, e2e::kExclude}}),
  Case routes(std::string name, std::vector<std::string> args, std::vector<Routed> games,
              std::string_view ownLines = {}) const {
    std::string input;
    std::string kept;
    std::string excluded;
    std::int64_t keptCount = 0;
    for (const Routed& routed : games) {
      input += routed.game;
      if (routed.to == To::Out) {
        kept += routed.game;
        ++keptCount;
      } else {
        excluded += routed.game;
      }
    }
    return Case{std::move(name),
                std::move(args),
                {{"in.pgn", input}},
                summary("in.pgn", static_cast<std::int64_t>(games.size()), keptCount, ownLines),
                0,
                {{out, kept}, {exclude, excluded}}};
  }

  // The summary: the games in the input, the tool's own console lines, the
  // games kept and the finished line.
  std::string summary(std::string_view input, std::int64_t games, std::int64_t kept,
                      std::string_view ownLines = {}) const {
    return gamesIn(input, games) + std::string(ownLines) + gamesIn(out, kept) +
           finished(out + " and " + exclude);
  }

  // Both outputs, empty.
  std::vector<File> empty() const { return {{out, ""}, {exclude, ""}}; }
};

}  // namespace e2e
