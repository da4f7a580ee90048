#include "run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include "failure.h"
#include "output.h"
#include "text.h"
#include "workers.h"

namespace frame {

namespace fs = std::filesystem;

void stop(int status) { throw RunEnd{status}; }

void refuse(std::string_view message) {
  say(message);
  stop(1);
}

// Skips argv[0], so argument 0 is the first word after the program name. The views point into
// argv, which must outlive the Run.
Run::Run(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) args_.emplace_back(argv[i]);
}

void printBanner(const Banner& banner) {
  std::string version("\n");
  version.append(banner.name);
  if (banner.exe) version.append(".exe");
  version.push_back(' ');
  version.append(banner.version);
  say(version);
  for (std::string_view line : banner.lines) say(line);
}

void Run::expectArgs(const Banner& banner, std::initializer_list<std::size_t> counts) const {
  for (std::size_t count : counts)
    if (args_.size() == count) return;
  printBanner(banner);
  stop(1);
}

// `i` is not range-checked: expectArgs() has to settle the argument count first.
void Run::sideFileWord(std::size_t i, std::string_view word, WordCase wordCase) const {
  const std::string_view given = args_[i];
  const bool same = wordCase == WordCase::Exact ? given == word : equalsAnyCase(given, word);
  if (same) return;
  std::string message("\n\"");
  message.append(word);
  message.append("\" missing");
  refuse(message);
}

namespace {

// The clash report of the run, for the inputs opened after the outputs.
std::string& rememberedClashReport() {
  static std::string report(kClashMessage);
  return report;
}

}  // namespace

std::string_view clashReport() { return rememberedClashReport(); }

bool namesAnOutput(std::string_view input, std::span<const std::string_view> outputs) {
  for (std::string_view output : outputs)
    if (equalsAnyCase(input, output)) return true;

  std::error_code ec;
  const fs::path path{std::string(input)};
  // A path whose folder is the current one, naming an output in any case.
  if (path.has_parent_path() && path.has_filename()) {
    const std::string name = path.filename().string();
    bool named = false;
    for (std::string_view output : outputs)
      if (equalsAnyCase(name, output)) named = true;
    if (named && fs::equivalent(path.parent_path(), fs::path("."), ec)) return true;
  }
  // The very file of an existing output, reached by a link or another path.
  for (std::string_view output : outputs) {
    ec.clear();
    if (fs::equivalent(path, fs::path(std::string(output)), ec)) return true;
  }
  return false;
}

void Run::clashTest(std::size_t i, std::span<const std::string_view> outputs,
                    std::string_view message) const {
  rememberedClashReport().assign(message);
  if (namesAnOutput(args_[i], outputs)) refuse(message);
}

void Run::sideFileClashTest(std::string_view sideFile, std::span<const std::string_view> outputs,
                            std::string_view message) const {
  rememberedClashReport().assign(message);
  if (namesAnOutput(sideFile, outputs)) refuse(message);
}

namespace {

std::string_view& programName() {
  static std::string_view name = "tool";
  return name;
}

void setProgramName(int argc, char** argv) {
  std::string_view name = argc > 0 ? argv[0] : "tool";
  const std::size_t slash = name.rfind('/');
  programName() = slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace

void notice(std::string_view text) {
  flushConsole();
  const std::string_view name = programName();
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(name.size()), name.data(),
               static_cast<int>(text.size()), text.data());
}

namespace {

// A standard descriptor that the run was started without gets /dev/null,
// opened for reading only: no file the run opens takes its number (the
// console's lines would go into an output), and a line written to it fails
// as the console's must.
void holdClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    const int opened = open("/dev/null", O_RDONLY);
    if (opened < 0 || opened == fd) continue;
    dup2(opened, fd);
    close(opened);
  }
}

}  // namespace

int runTool(int argc, char** argv, const std::function<void(Run&)>& body) {
  int status = 0;
  holdClosedStandardDescriptors();
  boundAllocatorArenas();
  setProgramName(argc, argv);
  try {
    Run run(argc, argv);
    body(run);
  } catch (const ToolFailure& failure) {
    say(failureMessage(failure.kind));
    if (failure.kind != Failure::FileNotFound) {
      std::string number("input line number ");
      appendDecimal(number, failure.lineNumber);
      say(number);
      say(failure.line);
    }
    status = 1;
  } catch (const RunEnd& end) {
    status = end.status;
  } catch (const SystemFailure& failure) {
    notice(failure.what());
    status = 1;
  } catch (const std::bad_alloc&) {
    notice("out of memory");
    status = 1;
  }
  // The console is written as the run goes and at its end: a write that
  // failed on the way, or now, fails the run as a failed output does.
  errno = 0;
  flushConsole();
  if (std::ferror(stdout)) {
    const int error = errno;
    std::string text("cannot write standard output");
    if (error != 0) {
      text.append(": ");
      text.append(std::strerror(error));
    }
    notice(text);
    status = 1;
  }
  return status;
}

}  // namespace frame
