// headerPut: copies a PGN file to out1.pgn, giving the lines of one tag,
// in file order, the values of the side file "tagdata", one a line.
#include <array>
#include <string>
#include <string_view>

#include "frame/copy.h"
#include "frame/failure.h"
#include "frame/output.h"
#include "frame/reader.h"
#include "frame/run.h"
#include "frame/summary.h"
#include "frame/tags.h"
#include "frame/text.h"

namespace {

const frame::Banner kBanner{"headerPut",
                            "1.04",
                            true,
                            {"\nsyntax: headerPut filename.pgn tag_type tagdata",
                             "\nexample: headerPut alpha.pgn Event tagdata", "\noutput: out1.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 1> kOutputs = {"out1.pgn"};

// The most values a run can use.
constexpr std::int64_t kValueSlots = 500000;

// Whether the first token of a line is "[Event".
bool startsWithEvent(std::string_view line) {
  constexpr std::string_view kEvent = "[Event";
  const char* at = line.data();
  const char* const end = at + line.size();
  while (at < end && frame::isSeparator(static_cast<unsigned char>(*at))) ++at;
  const auto left = static_cast<std::size_t>(end - at);
  return left >= kEvent.size() && std::string_view(at, kEvent.size()) == kEvent &&
         (left == kEvent.size() ||
          frame::isSeparator(static_cast<unsigned char>(at[kEvent.size()])));
}

// The first pass over the side file: every line, blank ones included.
std::int64_t countLines(std::string_view path) {
  frame::LineReader input;
  input.open(path, frame::Passes::Several);
  std::int64_t lines = 0;
  std::string_view line;
  while (input.nextRaw(line)) ++lines;
  input.close();
  return lines;
}

class HeaderPut final : public frame::CopyHandler {
 public:
  HeaderPut(frame::Output& out, std::string_view tagName, frame::LineReader& values,
            std::int64_t valueCount)
      : CopyHandler(out),
        key_("[" + std::string(tagName)),
        values_(values),
        valuesLeft_(valueCount) {}

  // A line whose first token is the tag key, wherever it stands, takes the
  // next value, trimmed and without its utf-8 marker. Once every value is
  // used, such a line stays as it was read and is not counted.
  void onLine(frame::GameBuffer& lines, std::string_view, std::string_view first) override {
    if (first == key_ && valuesLeft_ != 0) putValue(lines);
  }

  std::int64_t tagsInserted = 0;

 private:
  void putValue(frame::GameBuffer& lines) {
    std::string_view value;
    if (!values_.nextRaw(value)) return;
    --valuesLeft_;
    text_.clear();
    frame::appendCanonicalTag(text_, key_, frame::cutMarker(frame::trim(value)));
    lines.replaceLast(text_);
    ++tagsInserted;
  }

  const std::string key_;
  frame::LineReader& values_;
  std::int64_t valuesLeft_;
  std::string text_;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {3});
    // The clash test comes before the side-file word here.
    run.clashTest(0, kOutputs);
    run.sideFileWord(2, "tagdata", frame::Run::WordCase::Any);
    run.sideFileClashTest(run.arg(2), kOutputs);

    // Both files are read twice. The first passes count the games (the
    // lines as they stand in the file, but for a utf-8 marker at their very
    // start, whose first token is "[Event") and the values.
    frame::CopyFiles files(kOutputs);
    const std::int64_t numGames = files.countGamesFirst(
        run.arg(0), [](std::string_view line) { return startsWithEvent(frame::cutMarker(line)); });
    const std::int64_t numTagValues = countLines(run.arg(2));
    if (numGames != numTagValues) {
      frame::say("\nWarning: # games is not equal to # tag values");
      frame::sayCount("number of games = ", numGames);
      frame::sayCount("number of tag values = ", numTagValues);
    }

    // The values are read from the side file as the copy uses them; the
    // line counter stays 0 until the copy reads its first line.
    files.open(run.arg(0), frame::Passes::Several);
    frame::LineReader values;
    values.open(run.arg(2), frame::Passes::Several);
    if (numTagValues > kValueSlots) frame::fail(frame::Failure::ArrayIndexOutOfBounds);
    HeaderPut tool(files.out, run.arg(1), values, numTagValues);
    files.readAll(tool);
    values.close();
    files.saySummary(run.arg(0), tool.written(),
                     {{"\nNumber of tags inserted is ", tool.tagsInserted}});
  });
}
