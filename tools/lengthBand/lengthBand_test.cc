/*
 * Checks lengthBand from the outside with a table of runs, each giving the arguments, the input
 * files, the expected console text, the exit code and the expected output files. Small PGN pieces
 * are defined first and joined into inputs; the same pieces joined again spell out what outY.pgn
 * and excludeY.pgn must hold, so a game that is altered, lost or sent to the wrong file shows up.
 * The constants are built from one another at start-up in the order they stand here, so a piece
 * must stay above whatever uses it.
 */
#include "e2e.h"
#include "e2e_texts.h"

using namespace e2e;

namespace {

const e2e::Selection kFiles{"outY.pgn", "excludeY.pgn"};
// For runs that create both files but write no game: a stop at a PlyCount line, a bad bound, a
// missing input or an empty one.
const std::vector<e2e::File> kEmptyOutputs = kFiles.empty();

// The summary with the count of PlyCount lines read.
std::string summary(const std::string& input, int games, int plyCounts, int kept) {
  // The two counts are separate because the tool counts PlyCount lines, not games with one: a
  // single game with three such lines gives 1 and 3, and a PlyCount line in the preamble raises
  // only the second.
  return kFiles.summary(
      input, games, kept,
      e2e::say("\nNumber of PlyCount Tags in " + input + " is " + std::to_string(plyCounts)));
}

// Expected when the number of arguments is neither 2 nor 3. The tool checks that before it creates
// a file, so these cases expect no outputs.
const std::string kBanner = e2e::banner(
    "lengthBand.exe 1.57", "lengthBand filename.pgn minimum_ply [maximum_ply]",
    {"lengthBand alpha.pgn 41", "lengthBand alpha.pgn 41 120"}, "outY.pgn, excludeY.pgn");

// A game with the given PlyCount line, an empty line and its movetext.
std::string game(std::string_view plyCountLine) {
  return crlf({"[Event \"e\"]", "[Site \"s\"]", plyCountLine, "", "1. e4 e5 1-0", ""});
}
// The four values straddle the bounds 41 and 120: 40 just below the minimum, 41 and 120 on the
// bounds, 121 just above the maximum. Were >= changed to > or <= to <, k41 or k120 would land in
// the other file.
const std::string k40 = game("[PlyCount \"40\"]");
const std::string k41 = game("[PlyCount \"41\"]");
const std::string k120 = game("[PlyCount \"120\"]");
const std::string k121 = game("[PlyCount \"121\"]");
// With no PlyCount line nothing sets keep, so this game belongs in excludeY.pgn whatever the
// bounds are.
const std::string kNoPlyCount = crlf({"[Event \"n\"]", "[Site \"s\"]", "", "1. d4 1-0", ""});
// Five games with four PlyCount lines, hence the 5 and 4 in the summaries. Outputs keep the input
// order, so expected texts must join their pieces in this order too.
const std::string kBands = k40 + k41 + k120 + k121 + kNoPlyCount;
const std::string kFourPlyCounts = e2e::say("\nNumber of PlyCount Tags in in.pgn is 4");

// A run that stops at the PlyCount line of its only game.
e2e::Case stopsAt(std::string name, std::string_view message, std::string_view plyCountLine) {
  // The minimum is a valid 41, so only the PlyCount line can make the run fail. Both files exist
  // by then, but the game was still being read, so they stay empty.
  return {std::move(name),
          {"in.pgn", "41"},
          {{"in.pgn", game(plyCountLine)}},
          e2e::report(message, 3, plyCountLine),
          1,
          kEmptyOutputs};
}

// The band -10 to -2 keeps -3 and rejects 0. In the case with a blank before the bracket, the
// value token is "410" with its quotes; dropping one character in front and two behind leaves 41,
// which passes. [PlyCount"41"] has no blank after the name, so its first token differs and the
// game is neither counted nor kept. With none.pgn and x both arguments are bad, and the expected
// message proves that the input is opened before the bounds are read.
const e2e::Case kCases[] = {
    kFiles.routes(
        "a minimum keeps the games at or above it", {"in.pgn", "41"},
        {{k40, kExclude}, {k41, kOut}, {k120, kOut}, {k121, kOut}, {kNoPlyCount, kExclude}},
        kFourPlyCounts),
    kFiles.routes(
        "a band keeps the games within it, both bounds included", {"in.pgn", "41", "120"},
        {{k40, kExclude}, {k41, kOut}, {k120, kOut}, {k121, kExclude}, {kNoPlyCount, kExclude}},
        kFourPlyCounts),
    {"a band whose minimum exceeds its maximum keeps nothing",
     {"in.pgn", "120", "41"},
     {{"in.pgn", kBands}},
     summary("in.pgn", 5, 4, 0),
     0,
     {{"outY.pgn", ""}, {"excludeY.pgn", kBands}}},
    {"negative bounds are taken as read",
     {"in.pgn", "-10", "-2"},
     {{"in.pgn", game("[PlyCount \"-3\"]") + game("[PlyCount \"0\"]") + k40}},
     summary("in.pgn", 3, 3, 1),
     0,
     {{"outY.pgn", game("[PlyCount \"-3\"]")}, {"excludeY.pgn", game("[PlyCount \"0\"]") + k40}}},
    {"numbers are cut toward zero and read in the decimal form",
     {"in.pgn", " 41.7 ", "1.2e2d"},
     {{"in.pgn", kBands}},
     summary("in.pgn", 5, 4, 2),
     0,
     {{"outY.pgn", k41 + k120}, {"excludeY.pgn", k40 + k121 + kNoPlyCount}}},
    {"one passing PlyCount line of two keeps the game; both are counted",
     {"in.pgn", "41", "120"},
     {{"in.pgn", crlf({"[Event \"e\"]", "[PlyCount \"200\"]", "[PlyCount \"50\"]",
                       "[PlyCount \"7\"]", "1. e4"})}},
     summary("in.pgn", 1, 3, 1),
     0,
     {{"outY.pgn", crlf({"[Event \"e\"]", "[PlyCount \"200\"]", "[PlyCount \"50\"]",
                         "[PlyCount \"7\"]", "1. e4"})},
      {"excludeY.pgn", ""}}},
    {"a PlyCount line in the movetext counts like one in the tags",
     {"in.pgn", "41"},
     {{"in.pgn", crlf({"[Event \"e\"]", "", "1. e4", "[PlyCount \"41\"]", "", "", ""})}},
     summary("in.pgn", 1, 1, 1),
     0,
     {{"outY.pgn", crlf({"[Event \"e\"]", "", "1. e4", "[PlyCount \"41\"]", "", "", ""})},
      {"excludeY.pgn", ""}}},
    {"the value is trimmed of control characters inside the quotes; a blank before the bracket "
     "cuts a digit",
     {"in.pgn", "41"},
     {{"in.pgn", game("[PlyCount \"\v41\x01\"]") + game("[PlyCount \"410\" ]") +
                     game("[PlyCount  \"41\"]") + game("[PlyCount\"41\"]")}},
     summary("in.pgn", 4, 3, 3),
     0,
     {{"outY.pgn",
       game("[PlyCount \"\v41\x01\"]") + game("[PlyCount \"410\" ]") + game("[PlyCount  \"41\"]")},
      {"excludeY.pgn", game("[PlyCount\"41\"]")}}},
    {"a passing preamble still goes to the exclude file, its PlyCount counted",
     {"in.pgn", "41"},
     {{"in.pgn", crlf({"notes", "[PlyCount \"99\"]", ""}) + k41 + k40}},
     summary("in.pgn", 2, 3, 1),
     0,
     {{"outY.pgn", k41}, {"excludeY.pgn", crlf({"notes", "[PlyCount \"99\"]", ""}) + k40}}},
    {"an input without an Event line goes wholly to the exclude file",
     {"in.pgn", "41"},
     {{"in.pgn", crlf({"[Site \"s\"]", "[PlyCount \"99\"]", "", "1. e4"})}},
     summary("in.pgn", 0, 1, 0),
     0,
     {{"outY.pgn", ""},
      {"excludeY.pgn", crlf({"[Site \"s\"]", "[PlyCount \"99\"]", "", "1. e4"})}}},
    {"an empty input",
     {"in.pgn", "41"},
     {{"in.pgn", ""}},
     summary("in.pgn", 0, 0, 0),
     0,
     kEmptyOutputs},
    {"an unreadable PlyCount in the preamble stops the run",
     {"in.pgn", "41"},
     {{"in.pgn", crlf({"notes", "[PlyCount \"?\"]"}) + k41}},
     e2e::report("\nNumberFormat error!", 2, "[PlyCount \"?\"]"),
     1,
     kEmptyOutputs},
    stopsAt("an empty PlyCount value is no number", "\nNumberFormat error!", "[PlyCount \"\"]"),
    stopsAt("a plus sign is no number", "\nNumberFormat error!", "[PlyCount \"+41\"]"),
    stopsAt("a value beyond 32 bits is no number", "\nNumberFormat error!",
            "[PlyCount \"2147483648\"]"),
    stopsAt("a value token of two characters is cut outside the text",
            "String Index Out of Bounds error!", "[PlyCount \"]"),
    stopsAt("a PlyCount line without a value", "No such element error!", "[PlyCount"),
    {"a bad minimum is read after the outputs are created",
     {"in.pgn", "41x"},
     {{"in.pgn", kBands}, {"outY.pgn", "old"}, {"excludeY.pgn", "old"}},
     e2e::argumentNumberError(),
     1,
     kEmptyOutputs},
    {"a bad maximum is refused the same way",
     {"in.pgn", "41", "1,000"},
     {{"in.pgn", kBands}},
     e2e::argumentNumberError(),
     1,
     kEmptyOutputs},
    {"a missing input is found missing before the numbers are read",
     {"none.pgn", "x"},
     {},
     e2e::say("File not found!"),
     1,
     kEmptyOutputs},
    {"one argument: the usage banner, no file", {"in.pgn"}, {{"in.pgn", k41}}, kBanner, 1, {}},
    {"four arguments: the usage banner, no file",
     {"in.pgn", "1", "2", "3"},
     {{"in.pgn", k41}},
     kBanner,
     1,
     {}},
    {"the out file's name in other letter case is refused",
     {"OUTy.pgn", "x"},
     {{"OUTy.pgn", k41}},
     e2e::clashMessage(),
     1,
     {}},
    {"the exclude file through the current folder is refused",
     {"./EXCLUDEY.PGN", "41"},
     {{"excludeY.pgn", k41}},
     e2e::clashMessage(),
     1,
     {}},
};

}  // namespace

E2E_CASES(lengthBand, kCases);
