// headerRepair: copies a PGN file to out7.pgn, preamble included, repairing
// faults of form in its lines, and lists every repair in manifest-f with
// the number of the input line it changed.
#include <array>
#include <string>
#include <string_view>

#include "frame/copy.h"
#include "frame/failure.h"
#include "frame/fields.h"
#include "frame/gamereader.h"
#include "frame/output.h"
#include "frame/run.h"
#include "frame/tags.h"
#include "frame/text.h"

namespace {

const frame::Banner kBanner{
    "headerRepair",
    "1.31",
    true,
    {"\nsyntax: headerRepair filename.pgn", "\noutput: out7.pgn, manifest-f"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 2> kOutputs = {"out7.pgn", "manifest-f"};

constexpr std::string_view kManifestHeader = "    Line         Fix Type\n";
constexpr std::string_view kSetUpZero = "[SetUp \"0\"]";
constexpr std::string_view kSetUpOne = "[SetUp \"1\"]";

// "A" to "Z" and the capital letters of ISO-8859-1.
constexpr bool isCapital(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7);
}

// The length of the last token of a text that ends with a token.
std::size_t lastTokenLength(std::string_view text) {
  std::size_t begin = text.size();
  while (begin > 0 && !frame::isSeparator(static_cast<unsigned char>(text[begin - 1]))) --begin;
  return text.size() - begin;
}

// The key of a tag line of this tool: a first token that begins with "["
// and has a second token after it; empty for any other line. A line never
// ends with a separator (it is trimmed, and the repairs that change its end
// leave a bracket there), so a first token that stops short of the end has
// a second one after it.
std::string_view tagKey(std::string_view line) {
  if (line.empty()) return {};
  // Only a line whose marker was cut can begin with a separator.
  if (line[0] != '[' && !frame::isSeparator(static_cast<unsigned char>(line[0]))) return {};
  const std::string_view key = frame::firstToken(line);
  if (!frame::isTagKey(key) || key.data() + key.size() == line.data() + line.size()) return {};
  return key;
}

// The repairs, in the order they run: the utf-8 marker cut, the line-end
// repairs (backslashes, blanks before the closing bracket), the value
// repairs of a tag line (blanks after the key, blanks around the value, a
// null value for an empty one), the SetUp and FEN repairs and the name
// repairs of the White and Black lines. Every repair works on the line as
// the repairs before it left it. Positions are counted from the line's
// first character and k is the length of its key (first token). A line
// that no repair changes stays where the reader holds it.
class HeaderRepair final : public frame::GameHandler {
 public:
  HeaderRepair(frame::Output& out, frame::Output& manifest) : out_(out), manifest_(manifest) {}

  // The marker repair is the reader's own cut of the utf-8 marker, under the same
  // condition: the line is looked at before the cut, and its fix line
  // written once the line is counted.
  std::string_view rewrite(std::string_view trimmed) override {
    marker_ = trimmed.size() > 2 && trimmed.starts_with("\xEF\xBB\xBF");
    return trimmed;
  }

  // The marker and line-end repairs on every line; the value repairs on the tag lines (a first
  // token that begins with "[" and a second token) that the buffer has
  // room for: a line that finds it full is not stored and goes no further.
  // None of these repairs changes a line's key or takes its second token.
  //
  // A game starts only once its "[Event" line is repaired, so the value repairs
  // run here on the "[Event" lines; the other tag lines are repaired once
  // they are stored, where their key is known (nothing happens between).
  std::string_view onRead(const frame::GameBuffer& lines, std::string_view line) override {
    line_ = line;
    if (marker_) fix("remove utf-8 marker");
    // The line-end repairs look for a backslash and a quote, or a blank, before
    // a bracket at the end.
    const std::size_t n = line_.size();
    if (n > 2 && line_[n - 1] == ']' &&
        (line_[n - 2] == ' ' || (line_[n - 2] == '"' && line_[n - 3] == '\\')))
      repairEnd();
    repaired_ = false;
    if (line_.empty()) return line_;
    constexpr std::string_view kEvent = "[Event";
    if (line_[0] == '[') {
      // A line never ends with a separator: one after the key means a
      // second token.
      if (line_.size() <= kEvent.size() || !line_.starts_with(kEvent) ||
          !frame::isSeparator(static_cast<unsigned char>(line_[kEvent.size()])))
        return line_;
      repairRead(lines, line_.substr(0, kEvent.size()));
    } else if (frame::isSeparator(static_cast<unsigned char>(line_[0]))) {
      // Only a line whose marker was cut begins with a separator.
      const std::string_view key = tagKey(line_);
      if (!key.empty()) repairRead(lines, key);
    }
    return line_;
  }

  // Only a tag line starts a game, so a lone "[Event" does not.
  bool startsGame(std::string_view line, std::string_view first) override {
    return first == "[Event" && first.data() + first.size() != line.data() + line.size();
  }

  // The value repairs on the tag lines not yet repaired, the SetUp and FEN
  // repairs, the name repairs on the White and Black lines, once the
  // line is stored (the last slot of the buffer).
  void onLine(frame::GameBuffer& lines, std::string_view line, std::string_view first) override {
    if (!frame::isTagKey(first) || first.data() + first.size() == line.data() + line.size()) return;
    // The key is looked at first: the repairs may reuse the text it lies in.
    enum class Kind { Other, SetUp, Fen, Name } kind = Kind::Other;
    if (first.size() == 6) {
      if (first == "[SetUp")
        kind = Kind::SetUp;
      else if (first == "[White" || first == "[Black")
        kind = Kind::Name;
    } else if (first == "[FEN") {
      kind = Kind::Fen;
    }
    if (!repaired_ && mayRepairTag(first.size())) repairStored(lines, first);
    switch (kind) {
      case Kind::SetUp: removeSetUp(lines); break;
      case Kind::Fen: removeOrMarkFen(lines); break;
      case Kind::Name: repairName(lines); break;
      case Kind::Other: break;
    }
  }

  // The preamble is written too, but counts as no game.
  void endGame(frame::GameBuffer& lines, std::size_t n, bool preamble) override {
    lines.writeTo(out_, n);
    if (!preamble) ++written;
  }

  std::int64_t written = 0;
  std::int64_t fixCounter = 0;

 private:
  // The line-end repairs.
  void repairEnd() {
    removeBackslashes();
    removeSpacesBeforeBracket();
  }

  // Whether one of the value repairs may change a tag line whose key has k
  // characters, or the value trim finds the line too short.
  bool mayRepairTag(std::size_t k) const {
    const std::size_t n = line_.size();
    const char* const at = line_.data();
    if (n > k + 1 && at[k] == ' ' && at[k + 1] == ' ') return true;
    if (n < 2 || at[n - 2] != '"' || at[n - 1] != ']') return false;
    if (k + 4 >= n) return true;  // too short, or an empty value
    return frame::isTrimmed(static_cast<unsigned char>(at[k + 2])) ||
           frame::isTrimmed(static_cast<unsigned char>(at[n - 3]));
  }

  // The value repairs on a tag line as it is read, if the buffer has room.
  void repairRead(const frame::GameBuffer& lines, std::string_view key) {
    repaired_ = true;
    if (!lines.full() && mayRepairTag(key.size())) repairTag(key);
  }

  // The value repairs on the stored line; a changed line replaces it.
  void repairStored(frame::GameBuffer& lines, std::string_view key) {
    const std::int64_t before = fixCounter;
    repairTag(key);
    if (fixCounter != before) lines.replaceLast(line_);
  }

  // The value repairs.
  void repairTag(std::string_view key) {
    // The key stays where it is while the line is rebuilt, unless it
    // already lies in the text the repairs rebuild.
    key_ = key;
    if (line_.data() == work_.data()) key_ = keyCopy_.assign(key);
    removeSpacesBeforeValue();
    if (line_.ends_with("\"]")) {
      trimValue();
      insertNullValue();
    }
  }

  // One fix line: the number of the input line, "  :  " and the fix text.
  void fix(std::string_view text) {
    entry_.clear();
    frame::appendLineNumber(entry_, lineNumber());
    entry_.append("  :  ");
    entry_.append(text);
    manifest_.writeLine(entry_);
    ++fixCounter;
  }

  // The line as a text of its own, to be changed in place.
  std::string& edit() {
    if (line_.data() != work_.data()) work_.assign(line_);
    return work_;
  }
  // The line has been changed: it is the one an error report shows.
  void edited() {
    line_ = work_;
    showInReports(line_);
  }
  // The line becomes the text built in the scratch string.
  void rebuilt() {
    work_.swap(scratch_);
    edited();
  }

  // Backslashes before a closing quote and bracket at the end are
  // removed, one after another.
  void removeBackslashes() {
    if (!line_.ends_with("\\\"]")) return;
    std::string& line = edit();
    while (line.ends_with("\\\"]")) line.erase(line.size() - 3, 1);
    edited();
    fix("remove backslash(es) at end of string");
  }

  // Blanks before a closing bracket at the end are removed.
  void removeSpacesBeforeBracket() {
    auto applies = [](std::string_view line) { return line.size() > 2 && line.ends_with(" ]"); };
    if (!applies(line_)) return;
    std::string& line = edit();
    while (applies(line)) line.erase(line.size() - 2, 1);
    edited();
    fix("remove space(s) before closing bracket");
  }

  // Two blanks right after the key: the line becomes the key, one
  // blank and the rest from position k + 2, trimmed.
  void removeSpacesBeforeValue() {
    const std::size_t k = key_.size();
    auto applies = [&] { return line_.size() > k + 1 && line_[k] == ' ' && line_[k + 1] == ' '; };
    if (!applies()) return;
    while (applies()) {
      scratch_.assign(key_);
      scratch_.push_back(' ');
      scratch_.append(frame::trim(line_.substr(k + 2)));
      rebuilt();
    }
    fix("remove space(s) before string");
  }

  // The value by position: from k + 2 up to the line's last two characters;
  // a line too short for it ends the run.
  std::string_view value() const {
    const std::size_t begin = key_.size() + 2;
    if (begin + 2 > line_.size()) frame::fail(frame::Failure::StringIndexOutOfBounds);
    return line_.substr(begin, line_.size() - 2 - begin);
  }

  // Blanks around a quoted value are trimmed and the line rebuilt;
  // the line ends in a quote and a bracket.
  void trimValue() {
    const std::string_view whole = value();
    if (whole.empty() || (!frame::isTrimmed(static_cast<unsigned char>(whole.front())) &&
                          !frame::isTrimmed(static_cast<unsigned char>(whole.back()))))
      return;
    const std::string_view trimmed = frame::trim(whole);
    scratch_.clear();
    frame::appendCanonicalTag(scratch_, key_, trimmed);
    rebuilt();
    fix("remove space(s) at front or end of string");
  }

  // An empty quoted value becomes the key's null value. The value
  // must really be empty: one that ends in an escaped quote stays. The
  // line ends in a quote and a bracket.
  void insertNullValue() {
    if (line_.size() < 3 || line_[line_.size() - 3] != '"' || !value().empty()) return;
    const std::string_view null = key_ == "[Date"     ? frame::kNullDate
                                  : key_ == "[Result" ? frame::kNullResult
                                                      : frame::kNullValue;
    scratch_.clear();
    frame::appendCanonicalTag(scratch_, key_, null);
    rebuilt();
    fix("insert null value for missing tag value");
  }

  // Every SetUp line leaves the game; only "[SetUp "0"]" is a fix.
  void removeSetUp(frame::GameBuffer& lines) {
    lines.popBack();
    if (line_ == kSetUpZero) fix("remove [SetUp \"0\"]");
  }

  // The FEN line of the standard opening position leaves the game;
  // any other gets "[SetUp "1"]" in front of it, silently.
  void removeOrMarkFen(frame::GameBuffer& lines) {
    if (line_ == frame::kStandardFenLine) {
      lines.popBack();
      fix("remove FEN with standard opening position");
    } else {
      lines.insert(lines.size() - 1, kSetUpOne);
    }
  }

  // Puts one character into the line at `at`.
  void insertAt(std::size_t at, char c) {
    edit().insert(at, 1, c);
    edited();
  }
  // Takes the character at `at` out of the line.
  void eraseAt(std::size_t at) {
    edit().erase(at, 1);
    edited();
  }

  // The name repairs: the punctuation of a player's name; a changed line
  // replaces the stored one.
  void repairName(frame::GameBuffer& lines) {
    const std::int64_t before = fixCounter;
    repairPunctuation();
    if (fixCounter != before) lines.replaceLast(line_);
  }

  void repairPunctuation() {
    if (line_.ends_with(",\"]")) {
      eraseAt(line_.size() - 3);
      fix("remove comma at end of string");
    }
    if (line_.ends_with(".\"]") && lastTokenLength(line_) > 4) {
      eraseAt(line_.size() - 3);
      fix("remove period at end of last token");
    }
    // A comma at one of the positions 8 to length - 3 enables the periods
    // after initials; the blank after a comma visits every such comma (a blank put in moves the
    // commas after it and the end alike). The scans run against the length
    // as it grows.
    constexpr auto npos = std::string_view::npos;
    bool flagComma = false;
    for (std::size_t i = line_.find(',', 8); i != npos && i + 2 < line_.size();
         i = line_.find(',', i + 1)) {
      flagComma = true;
      if (line_[i + 1] != ' ') {
        insertAt(i + 1, ' ');
        fix("insert space after comma");
      }
    }
    if (!flagComma) return;
    for (std::size_t i = line_.find(' ', 8); i != npos && i + 3 < line_.size();
         i = line_.find(' ', i + 1)) {
      if (isCapital(line_[i + 1]) && line_[i + 2] == ' ') {
        insertAt(i + 2, '.');
        fix("insert period after first initial");
      }
    }
    // The last initial: a blank at position i >= 8 and a capital right
    // before the closing quote and bracket.
    const std::size_t n = line_.size();
    if (n >= 12 && line_.ends_with("\"]") && line_[n - 4] == ' ' && isCapital(line_[n - 3])) {
      insertAt(n - 2, '.');
      fix("insert period after (last) initial");
    }
  }

  frame::Output& out_;
  frame::Output& manifest_;
  std::string_view line_;  // the line being repaired: as read, or work_
  std::string work_;       // the line once a repair has changed it
  std::string scratch_;    // a line being rebuilt
  std::string_view key_;   // the key of the tag line being repaired
  std::string keyCopy_;    // the key, when it lies in work_
  std::string entry_;      // a fix line
  bool marker_ = false;    // the line as read began with a utf-8 marker
  bool repaired_ = false;  // the value repairs have seen the line as it was read
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {1});
    run.clashTest(0, kOutputs);

    frame::CopyFiles files(kOutputs[0]);
    frame::Output manifest(kOutputs[1]);
    manifest.writeLine(kManifestHeader);
    files.open(run.arg(0));
    HeaderRepair tool(files.out, manifest);
    files.readAll(tool);
    manifest.close();
    files.saySummary(run.arg(0), tool.written,
                     {{"\nNumber of tag fixes in out7.pgn is ", tool.fixCounter}},
                     "out7.pgn, manifest-f");
  });
}
