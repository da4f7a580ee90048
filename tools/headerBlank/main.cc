// headerBlank: copies a PGN file to outH.pgn and gives one named tag its
// null value in every game; for the Result tag it also turns the results in
// the game's last movetext line into "*".
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "frame/copy.h"
#include "frame/run.h"
#include "frame/tags.h"
#include "frame/text.h"

namespace {

const frame::Banner kBanner{"headerBlank",
                            "1.12",
                            true,
                            {"\nsyntax: headerBlank filename.pgn tag_name", "\noutput: outH.pgn"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 1> kOutputs = {"outH.pgn"};

// The value that stands for an unknown value of the tag.
std::string_view nullValueOf(std::string_view key) {
  if (key.ends_with("Date")) return frame::kNullDate;
  if (key == "[Time") return "??:??:??";
  if (key == "[Result") return frame::kNullResult;
  if (key == "[SetUp") return "0";
  return frame::kNullValue;
}

class HeaderBlank final : public frame::CopyHandler {
 public:
  // `tag` is the tag name as typed.
  HeaderBlank(frame::Output& out, std::string_view tag) : CopyHandler(out), key_("[") {
    key_.append(tag);
    blankLine_ = frame::canonicalTag(key_, nullValueOf(key_));
    eventMode_ = key_ == "[Event";
    resultMode_ = key_ == "[Result";
  }

  // Every line of the tag, anywhere in the game or the preamble, is blanked
  // as it is read; the "[Event" line only when its game is written.
  void onLine(frame::GameBuffer& lines, std::string_view, std::string_view first) override {
    if (first == key_ && !eventMode_) {
      lines.replaceLast(blankLine_);
      ++changes;
    }
  }

  void endGame(frame::GameBuffer& lines, std::size_t n, bool preamble) override {
    if (!preamble) {
      if (eventMode_) {
        lines.set(0, blankLine_);
        ++changes;
      }
      if (resultMode_) blankMovetextResults(lines, n);
    }
    CopyHandler::endGame(lines, n, preamble);
  }

  // The tag lines replaced, and the "[Event" lines in Event mode.
  std::int64_t changes = 0;

 private:
  // The game's last non-empty line, unless it is a tag line, is rebuilt of
  // its tokens, each followed by one blank, with "*" for each result.
  void blankMovetextResults(frame::GameBuffer& lines, std::size_t n) {
    std::size_t last = n;
    while (last > 0 && lines[last - 1].empty()) --last;
    if (last == 0 || frame::isTagLine(lines[last - 1])) return;
    lines.set(last - 1, rebuild(lines[last - 1]));
  }

  // The line's tokens, each followed by one blank, with "*" for each
  // result.
  std::string_view rebuild(std::string_view line) {
    // The rebuilt line is never longer than the line and one blank: each
    // token keeps its length or shrinks to "*", and all but the last stood
    // before at least one separator.
    rebuilt_.resize(line.size() + 1);
    char* const begin = rebuilt_.data();
    char* out = begin;
    char* token = nullptr;  // where the token being copied begins
    for (const char c : line) {
      if (!frame::isSeparator(static_cast<unsigned char>(c))) {
        if (token == nullptr) token = out;
        *out++ = c;
      } else if (token != nullptr) {
        out = endToken(token, out);
        token = nullptr;
      }
    }
    if (token != nullptr) out = endToken(token, out);
    return std::string_view(begin, static_cast<std::size_t>(out - begin));
  }

  // A copied token [token, end) becomes "*" if it is a result, and gets
  // its blank; gives the new end.
  static char* endToken(char* token, char* end) {
    if (frame::isResultToken(std::string_view(token, static_cast<std::size_t>(end - token)))) {
      end = token;
      *end++ = '*';
    }
    *end++ = ' ';
    return end;
  }

  std::string key_;
  std::string blankLine_;
  bool eventMode_;
  bool resultMode_;
  std::string rebuilt_;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2});
    run.clashTest(0, kOutputs);
    if (run.arg(1) == "FEN") frame::refuse("\n\"FEN\" values cannot be changed.");

    frame::CopyFiles files(kOutputs);
    files.open(run.arg(0));
    HeaderBlank tool(files.out, run.arg(1));
    files.readAll(tool);
    // No count of the games written.
    files.saySummary(run.arg(0), std::nullopt,
                     {{"\nNumber of changes to default is ", tool.changes}});
  });
}
