// personRelabel: copies a PGN file to outC.pgn, renaming the players of the
// "[White" and "[Black" lines by the pairs of prior and new names in the
// side file "changes", and lists each renamed line in manifest-c.
#include <array>
#include <string>
#include <string_view>

#include "frame/copy.h"
#include "frame/fields.h"
#include "frame/keytable.h"
#include "frame/output.h"
#include "frame/pairfile.h"
#include "frame/run.h"
#include "frame/tags.h"
#include "frame/text.h"

namespace {

const frame::Banner kBanner{
    "personRelabel",
    "1.34",
    true,
    {"\nsyntax: personRelabel changes filename.pgn", "\nexample: personRelabel changes alpha.pgn",
     "\noutput: outC.pgn, manifest-c"}};

// The outputs, in the order they are created.
constexpr std::array<std::string_view, 2> kOutputs = {"outC.pgn", "manifest-c"};

constexpr std::string_view kManifestHeader =
    "    Line         Prior Name                   New Name\n";

// Prior names, each with the new name of the last pair that gives it.
using NameTable = frame::KeyTable<std::string_view, std::string_view>;
constexpr std::size_t kNames = 1000000;

// Every two lines of "changes", blank ones included, are a prior name and
// its new name; an odd last line is dropped. A 1000001st prior name ends
// the run with the report of the pair's second line, its text not shown.
void readChanges(frame::PairReader& changes, NameTable& names) {
  std::string_view prior;
  std::string_view newName;
  while (changes.next(prior, newName)) names.insert(prior).row = names.keep(newName);
}

class PersonRelabel final : public frame::CopyHandler {
 public:
  PersonRelabel(frame::Output& out, frame::Output& manifest, const NameTable& names)
      : CopyHandler(out), manifest_(manifest), names_(names) {}

  // A "[White" or "[Black" line whose trimmed player value is a prior name
  // gets the new name, the preamble's lines too.
  void onLine(frame::GameBuffer& lines, std::string_view line, std::string_view first) override {
    if (first != "[White" && first != "[Black") return;
    const std::string_view prior = frame::trim(frame::playerValue(line));
    const std::string_view* newName = names_.find(prior);
    if (newName == nullptr) return;

    text_.clear();
    frame::appendCanonicalTag(text_, first, *newName);
    lines.replaceLast(text_);
    ++changes;

    text_.clear();
    frame::appendLineNumber(text_, lineNumber());
    text_.append("   :   ");
    frame::appendLeft(text_, prior, 22);
    text_.append("   :   ");
    text_.append(*newName);
    manifest_.writeLine(text_);
  }

  std::int64_t changes = 0;

 private:
  frame::Output& manifest_;
  const NameTable& names_;
  std::string text_;
};

}  // namespace

int main(int argc, char** argv) {
  return frame::runTool(argc, argv, [](frame::Run& run) {
    run.expectArgs(kBanner, {2});
    run.sideFileWord(0, "changes", frame::Run::WordCase::Exact);
    run.clashTest(1, kOutputs);
    run.sideFileClashTest(run.arg(0), kOutputs);

    frame::CopyFiles files(kOutputs[0]);
    frame::Output manifest(kOutputs[1]);
    manifest.writeLine(kManifestHeader);
    NameTable names(kNames);
    frame::PairReader changes;
    changes.open(run.arg(0));
    readChanges(changes, names);
    changes.close();

    files.open(run.arg(1));
    PersonRelabel tool(files.out, manifest, names);
    files.readAll(tool);
    manifest.close();
    files.saySummary(run.arg(1), tool.written(),
                     {{"\nNumber of name changes performed is ", tool.changes}},
                     "outC.pgn and manifest-c");
  });
}
