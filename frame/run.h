// The run of a tool: argument checks, refusals and notices, the end of the
// run.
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

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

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

}  // namespace frame
