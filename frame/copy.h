// The files of a tool that copies its PGN input to one output through its
// handler, as ratingDrop does: the output, created first, and the input.
//
//   frame::CopyFiles files("outJ.pgn");
//   files.open(run.arg(0));
//   HeaderDrop tool(files.out, run.arg(1));
//   files.readAll(tool);
//   files.saySummary(run.arg(0), tool.written(), "\nNumber of tags removed is ", tool.removed);
#pragma once

#include <cstdint>
#include <string_view>

#include "output.h"
#include "run.h"

namespace frame {

class CopyFiles {
 public:
  // Creates the output, empty; "File not found!" when it cannot be.
  explicit CopyFiles(std::string_view outName) : out(outName) {}

  // Opens the PGN input; "File not found!" when it cannot be.
  void open(std::string_view path, frame::Passes passes = frame::Passes::One) {
    input_.open(path, passes);
  }

  // Reads the whole input through the handler, the last game included,
  // then closes the output and the input.
  template <typename Handler>
  void readAll(Handler& handler) {
    input_.readAll(handler);
    close();
  }

  // The "[Event" lines read.
  std::int64_t games() const { return input_.games(); }

  // The summary: the games in the input (named as typed), the games
  // written to the output, the tool's own count line if it has one, and
  // the finished line.
  void saySummary(std::string_view inputName, std::int64_t written) const;
  void saySummary(std::string_view inputName, std::int64_t written, std::string_view ownText,
                  std::int64_t ownCount) const;

  Output out;

 private:
  void close();

  GameReader input_;
};

// The rest of the run of a tool whose handler takes nothing but the
// output: creates it, opens the input, copies it, closes the files and
// prints the summary.
template <typename Tool>
void copyGames(std::string_view inputName, std::string_view outName) {
  CopyFiles files(outName);
  files.open(inputName);
  Tool tool(files.out);
  files.readAll(tool);
  files.saySummary(inputName, tool.written());
}

}  // namespace frame
