/*
 * Runs setupSplit on games with and without a FEN line and checks which of the two output files
 * each game ends up in. The sample games differ only in that line or in lacking it, so a row
 * mostly pairs games with a destination. Rows about the preamble, error stops and odd FEN lines
 * spell out their files in full.
 */
#include "e2e.h"
#include "e2e_texts.h"

using namespace e2e;

namespace {

const e2e::Selection kFiles{"out6.pgn", "exclude6.pgn"};
// games counts the Event lines and kept the games sent to out6.pgn. The preamble is in neither
// number, though its text is written to exclude6.pgn.
std::string summary(const std::string& input, int games, int kept) {
  return kFiles.summary(input, games, kept);
}

// The list of examples is empty because this tool's banner has only a syntax and an output line.
const std::string kBanner =
    e2e::banner("setupSplit.exe 1.10", "setupSplit filename.pgn", {}, "out6.pgn, exclude6.pgn");
const std::string kClash = e2e::clashMessage();

// The value between the quotes must equal frame::kStandardFen byte for byte. A different move
// number or a doubled blank is enough to send a game to exclude6.pgn.
const std::string kStandard = "[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\"]";

// A game with the given tag line after its Event line.
std::string game(std::string_view tag) {
  return crlf({"[Event \"e\"]", "[Site \"s\"]", tag, "", "1. e4 e5 1-0", ""});
}
const std::string kPlain = crlf({"[Event \"p\"]", "[Site \"s\"]", "", "1. d4 d5 1-0", ""});
const std::string kStandardGame = game(kStandard);
// One such line settles the game: onLine() only clears keep and does not set it again, so a
// standard FEN line further down cannot bring the game back.
const std::string kSetUp = game("[FEN \"8/8/8/8/8/8/8/K6k w - - 0 1\"]");

using e2e::kExclude;
using e2e::kOut;

// routes() takes games paired with a destination. The value of a FEN line is what is left after
// its first 6 and last 2 characters, so 8 characters give an empty value and 7 are too few. The
// same cut lets single quotes pass, while a second blank after the key pushes the opening quote
// into the value and a trailing " x" leaves the closing quote and bracket in it. At an error stop
// the games before it are already in their files; the one being read is in neither.
const Case kCases[] = {
    kFiles.routes("games without a FEN line or with the standard one go to out6.pgn", {"in.pgn"},
                  {{kPlain, kOut},
                   {kSetUp, kExclude},
                   {kStandardGame, kOut},
                   {kSetUp, kExclude},
                   {kPlain, kOut}}),
    kFiles.routes(
        "any difference from the standard position excludes the game", {"in.pgn"},
        {{game("[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 2\"]"), kExclude},
         {game("[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -  0 1\"]"), kExclude},
         {game("[FEN  \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\"]"), kExclude},
         {game(kStandard + " x"), kExclude},
         {game("[FEN \"\"]"), kExclude}}),
    {"the value is cut by position, so other quote and bracket characters pass",
     {"in.pgn"},
     {{"in.pgn", game("[FEN 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1')")}},
     summary("in.pgn", 1, 1),
     0,
     {{"out6.pgn", game("[FEN 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1')")},
      {"exclude6.pgn", ""}}},
    {"a set-up FEN line followed by a standard one still excludes",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"e\"]", "[FEN \"8/8/8/8/8/8/8/K6k w - - 0 1\"]", kStandard, "",
                       "1. Kb2 1-0"})}},
     summary("in.pgn", 1, 0),
     0,
     {{"out6.pgn", ""},
      {"exclude6.pgn", crlf({"[Event \"e\"]", "[FEN \"8/8/8/8/8/8/8/K6k w - - 0 1\"]", kStandard,
                             "", "1. Kb2 1-0"})}}},
    {"a FEN line after the movetext counts too",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"e\"]", "", "1. e4 1-0", "[FEN \"x\"]", ""}) + kPlain}},
     summary("in.pgn", 2, 1),
     0,
     {{"out6.pgn", kPlain},
      {"exclude6.pgn", crlf({"[Event \"e\"]", "", "1. e4 1-0", "[FEN \"x\"]", ""})}}},
    {"only the exact FEN key makes a FEN line",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"e\"]", "[fen \"x\"]", "[FENx \"x\"]", "[FEN\"x\"]", "FEN \"x\"",
                       "1. e4 [FEN"})}},
     summary("in.pgn", 1, 1),
     0,
     {{"out6.pgn", crlf({"[Event \"e\"]", "[fen \"x\"]", "[FENx \"x\"]", "[FEN\"x\"]", "FEN \"x\"",
                         "1. e4 [FEN"})},
      {"exclude6.pgn", ""}}},
    {"the preamble goes to exclude6.pgn uncounted, a standard FEN line or not",
     {"in.pgn"},
     {{"in.pgn", crlf({"notes", kStandard, ""}) + kPlain}},
     summary("in.pgn", 1, 1),
     0,
     {{"out6.pgn", kPlain}, {"exclude6.pgn", crlf({"notes", kStandard, ""})}}},
    {"an input without any Event line goes wholly to exclude6.pgn",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Site \"s\"]", kStandard, "", "1. e4 1-0"})}},
     summary("in.pgn", 0, 0),
     0,
     {{"out6.pgn", ""}, {"exclude6.pgn", crlf({"[Site \"s\"]", kStandard, "", "1. e4 1-0"})}}},
    {"an empty input leaves both files empty",
     {"in.pgn"},
     {{"in.pgn", ""}},
     summary("in.pgn", 0, 0),
     0,
     kFiles.empty()},
    {"a FEN line of 8 characters has an empty value; one of 7 is an error stop",
     {"in.pgn"},
     {{"in.pgn", game("[FEN \"\"]") + kPlain + game("[FEN \"]")}},
     e2e::report("String Index Out of Bounds error!", 14, "[FEN \"]"),
     1,
     {{"out6.pgn", kPlain}, {"exclude6.pgn", game("[FEN \"\"]")}}},
    {"a FEN key alone on its line is an error stop",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"e\"]", "  [FEN  "})}},
     e2e::report("String Index Out of Bounds error!", 2, "[FEN"),
     1,
     {{"out6.pgn", ""}, {"exclude6.pgn", ""}}},
    {"a short FEN line in the preamble is an error stop too",
     {"in.pgn"},
     {{"in.pgn", crlf({"notes", "[FEN \"x"}) + kPlain}},
     e2e::report("String Index Out of Bounds error!", 2, "[FEN \"x"),
     1,
     kFiles.empty()},
    {"no argument: usage banner, no file", {}, {}, kBanner, 1, {}},
    {"two arguments: usage banner, no file", {"in.pgn", "x"}, {{"in.pgn", kPlain}}, kBanner, 1, {}},
    {"the out file's name in any letter case is refused",
     {"OUT6.pgn"},
     {{"OUT6.pgn", kPlain}},
     kClash,
     1,
     {}},
    {"the exclude file's name in any letter case is refused",
     {"Exclude6.PGN"},
     {{"Exclude6.PGN", kPlain}},
     kClash,
     1,
     {}},
    {"a missing input: both outputs are created, File not found!",
     {"none.pgn"},
     {},
     say("File not found!"),
     1,
     kFiles.empty()},
};

}  // namespace

E2E_CASES(setupSplit, kCases);
