/*
 * Runs personPick from end to end on small PGN texts and compares its messages, exit code and
 * output files with those each case expects. Small functions build single games, and the cases
 * join the same strings once into an input and again into the expected outputs, so a game has to
 * come out just as it was built. Where an input line starts with an extra blank, the expected text
 * is the trimmed line. The constants are strings built in order of definition at start-up, so each
 * must stand below the ones it uses.
 */
#include "e2e.h"
#include "e2e_texts.h"

using namespace e2e;

namespace {

// Expected with one argument and with three. The argument count is tested before the clash tests
// and before any output is created, so these cases pair the text with exit code 1 and an empty
// list of files. The wording repeats the banner in main.cc, so a new version or usage line has to
// be entered in both.
const std::string kBanner =
    say("\npersonPick.exe 1.17") + say("\nsyntax: personPick filename.pgn name_search-string") +
    say("\nexample: personPick alpha.pgn \"Brandel, A.\"") +
    say("\noutput: outPlayer.pgn, excludePlayer.pgn, outWhite.pgn, outBlack.pgn,") +
    say("\n        outWin.pgn, outDraw.pgn, outLose.pgn, outNoRes.pgn");

// Filled by position, in the order the summary prints the numbers, which is not the order of
// Outputs. {7, 5, 2, 3, 2, 2, 1, 1, 1} means seven games, five of the player's and two others;
// three as White, two as Black; two wins, a draw, a loss and one unfinished.
struct Counts {
  // The last four need not add up to player. A game whose result is not recognised counts under
  // player and its colour only: {4, 4, 0, 3, 1, 1, 0, 0, 0} has four games of the player but a
  // single result.
  int games, player, exclude, white, black, wins, draws, losses, noResult;
};

// Takes the counts as given and does not check them against each other. The preamble is part of
// excludePlayer.pgn but of no count, so an input without an Event line expects nine zeros beside a
// file that is not empty.
std::string summary(const std::string& input, const Counts& c) {
  const auto line = [](std::string text, int count) { return say(text + std::to_string(count)); };
  return line("\nNumber of games in " + input + " = ", c.games) +
         line("\nNumber of games in outPlayer.pgn  = ", c.player) +
         line("\nNumber of games in excludePlayer.pgn = ", c.exclude) +
         line("\n\nNumber of games in outWhite.pgn = ", c.white) +
         line("\nNumber of games in outBlack.pgn = ", c.black) +
         line("\n\nNumber of games in outWin.pgn   = ", c.wins) +
         line("\nNumber of games in outDraw.pgn  = ", c.draws) +
         line("\nNumber of games in outLose.pgn  = ", c.losses) +
         line("\nNumber of games in outNoRes.pgn = ", c.noResult) +
         say("\n\nfinished: be sure to rename/copy outPlayer.pgn, excludePlayer.pgn "
             "outWhite.pgn,") +
         say("            outBlack.pgn, outWin.pgn, outDraw.pgn, outLose.pgn, and outNoRes.pgn");
}

// The eight outputs, named by what each holds.
struct Outputs {
  // Filled by position, in the order the tool creates its files. A game of the player's with a
  // known result has to be entered three times: kBlackDraws stands under draw, player and black.
  std::string win, draw, lose, noResult, player, white, black, exclude;
  // All eight files are listed even where a string is empty, so an empty string expects a file
  // without content, not a missing file.
  std::vector<e2e::File> files() const {
    return {{"outWin.pgn", win},        {"outDraw.pgn", draw},         {"outLose.pgn", lose},
            {"outNoRes.pgn", noResult}, {"outPlayer.pgn", player},     {"outWhite.pgn", white},
            {"outBlack.pgn", black},    {"excludePlayer.pgn", exclude}};
  }
};
// For runs that create the outputs but write no game: an empty input, a missing one, or an error
// stop inside the first game. The outputs are created before the input is opened, hence eight
// empty files even when there is no input. Usage and clash cases give {} instead, because they
// stop before anything is created.
const std::vector<e2e::File> kEmpty = Outputs{}.files();

// A game between two players with the tag lines given after them.
std::string game(std::string_view white, std::string_view black,
                 std::initializer_list<std::string_view> after) {
  // White and Black come first because the tool looks for the player only on a tag line that
  // follows both. With no line in after, the game would count as one of the others, whoever plays
  // it.
  std::string text = crlf({"[Event \"e\"]", "[White \"" + std::string(white) + "\"]",
                           "[Black \"" + std::string(black) + "\"]"});
  for (std::string_view line : after) text += crlf({line});
  // The moves end without a result, so the outcome can come only from the tag lines.
  return text + crlf({"", "1. e4 e5", ""});
}
// The value goes between the quotes unchecked, so a text with a quote of its own changes the shape
// of the line, as kBlankBeforeBracket does.
std::string result(std::string_view value) { return "[Result \"" + std::string(value) + "\"]"; }
// The single Result line does two jobs: it is the tag line on which the player is found, and it
// gives the outcome. Names are passed on untouched, with their blanks and ISO-8859-1 bytes, which
// the whole-value cases depend on.
std::string played(std::string_view white, std::string_view black, std::string_view value) {
  return game(white, black, {result(value)});
}

// Outcomes are seen from the side of the player searched for, not from White's: 0-1 makes
// kWhiteLoses a loss but kBlackWins a win.
const std::string kWhiteWins = played("Brandel, A.", "Roe, J.", "1-0");
const std::string kWhiteLoses = played("Brandel, A.", "Roe, J.", "0-1");
const std::string kBlackDraws = played("Roe, J.", "Brandel, A.", "1/2-1/2");
const std::string kBlackWins = played("Roe, J.", "Brandel, A.", "0-1");
// The star is a result the tool knows, so this game goes to outNoRes.pgn besides the player and
// White files.
const std::string kWhiteUnfinished = played("Brandel, A.", "Roe, J.", "*");
const std::string kOthers = played("Roe, J.", "Doe, K.", "*");
const std::string kOthersWon = played("Roe, J.", "Doe, K.", "1-0");
// Sixty-one games whose Event lines are indented by a blank, one of the
// player's in their middle: each still starts a game, but none is a place
// where the input is cut, so that the 4 KB from the game before them on
// hold no cut.
const std::string kIndented =
    repeat(" " + kOthers, 30, "") + " " + kWhiteLoses + repeat(" " + kOthers, 30, "");

// The player's games without a result the test recognises.
const std::string kNoResultLine = game("Brandel, A.", "Roe, J.", {"[WhiteElo \"2400\"]"});
// The line becomes [Result "1-0" ]"], with a blank after the closing quote. Its value token is not
// recognised as a result, so the game, otherwise a loss for Black, goes to no result file.
const std::string kBlankBeforeBracket = played("Roe, J.", "Brandel, A.", "1-0\" ]");
// Unlike the star, a question mark leaves no result read. The line still finds the player, so the
// game reaches outPlayer.pgn and outWhite.pgn, but not outNoRes.pgn.
const std::string kQuestionMark = played("Brandel, A.", "Roe, J.", "?");

// Long games, and the same read from a file where each "[Event" line
// begins with a blank: still a game start, but no place to cut the file,
// so that in small mode the reading goes past the piece limit in jobs of
// about a game each. The lines are written trimmed.
std::string longGame(std::string_view white, std::string_view black, std::string_view value) {
  // Twelve move lines of 51 characters give each game more than 600 bytes.
  return crlf({"[Event \"e\"]", "[White \"" + std::string(white) + "\"]",
               "[Black \"" + std::string(black) + "\"]", result(value), ""}) +
         repeat("1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7", 12) + "\r\n";
}
const std::string kLongWins = longGame("Brandel, A.", "Roe, J.", "1-0");
const std::string kLongOthers = longGame("Roe, J.", "Doe, K.", "1-0");
const std::string kLongDraws = longGame("Doe, K.", "Brandel, A.", "1/2-1/2");
const std::string kLongUnfinished = longGame("Doe, K.", "Roe, J.", "*");
// Five games three times over, fifteen in all. The player's are the second and fourth of each
// five, so six are picked and nine excluded, and wins and draws must alternate in outPlayer.pgn,
// which would show a game written out of turn.
const std::string kIndentedGames =
    repeat(" " + kLongOthers + " " + kLongWins + " " + kLongUnfinished + " " + kLongDraws + " " +
               kLongOthers,
           3, "");

// Some cases hold rules that are easy to lose. With the player on both sides, Black is tested only
// when White is not the player, so 0-1 is one loss; with both colours set it would be judged a
// win. Of the games a and b with an early Result line, a has an Elo line after its players and
// counts, while b has no such tag line and is excluded. In the carry-over case, the Result line of
// b would find the White player of a if the state were not cleared between games.
const Case kCases[] = {
    {"games before, in and after a stretch of several KB without a cut",
     {"in.pgn", "Brandel, A."},
     {{"in.pgn", kWhiteWins + kOthers + kIndented + kBlackDraws + kOthersWon}},
     summary("in.pgn", {65, 3, 62, 2, 1, 1, 1, 1, 0}),
     0,
     Outputs{kWhiteWins, kBlackDraws, kWhiteLoses, "", kWhiteWins + kWhiteLoses + kBlackDraws,
             kWhiteWins + kWhiteLoses, kBlackDraws, repeat(kOthers, 61, "") + kOthersWon}
         .files()},
    {"the player's games by colour and by result, in any letter case",
     {"in.pgn", "brandel, a."},
     {{"in.pgn", kWhiteWins + kOthers + kWhiteLoses + kBlackDraws + kBlackWins + kWhiteUnfinished +
                     kOthersWon}},
     summary("in.pgn", {7, 5, 2, 3, 2, 2, 1, 1, 1}),
     0,
     Outputs{kWhiteWins + kBlackWins, kBlackDraws, kWhiteLoses, kWhiteUnfinished,
             kWhiteWins + kWhiteLoses + kBlackDraws + kBlackWins + kWhiteUnfinished,
             kWhiteWins + kWhiteLoses + kWhiteUnfinished, kBlackDraws + kBlackWins,
             kOthers + kOthersWon}
         .files()},
    {"a game of the player without a recognised result goes to outPlayer.pgn and its colour "
     "file only",
     {"in.pgn", "Brandel, A."},
     {{"in.pgn", kNoResultLine + kBlankBeforeBracket + kQuestionMark + kWhiteWins}},
     summary("in.pgn", {4, 4, 0, 3, 1, 1, 0, 0, 0}),
     0,
     Outputs{kWhiteWins, "", "", "",
             kNoResultLine + kBlankBeforeBracket + kQuestionMark + kWhiteWins,
             kNoResultLine + kQuestionMark + kWhiteWins, kBlankBeforeBracket, ""}
         .files()},
    {"whole values only: no prefix, no trimming, no blank before the name",
     {"in.pgn", "Brandel"},
     {{"in.pgn", played("Brandel, A.", "x", "1-0") + played(" Brandel", "x", "1-0") +
                     played("Brandel ", "x", "1-0") + played("x", "BRANDEL", "1-0")}},
     summary("in.pgn", {4, 1, 3, 0, 1, 0, 0, 1, 0}),
     0,
     Outputs{"", "", played("x", "BRANDEL", "1-0"), "", played("x", "BRANDEL", "1-0"), "",
             played("x", "BRANDEL", "1-0"),
             played("Brandel, A.", "x", "1-0") + played(" Brandel", "x", "1-0") +
                 played("Brandel ", "x", "1-0")}
         .files()},
    {"a name with a blank before it matches only a value with one; ISO-8859-1 letters fold",
     {"in.pgn", " \xE9lie \xDF"},
     {{"in.pgn", played(" \xC9LIE \xDF", "x", "1-0") + played("\xC9LIE \xDF", "x", "1-0") +
                     played(" \xC9LIE SS", "x", "1-0")}},
     summary("in.pgn", {3, 1, 2, 1, 0, 1, 0, 0, 0}),
     0,
     Outputs{played(" \xC9LIE \xDF", "x", "1-0"), "", "", "", played(" \xC9LIE \xDF", "x", "1-0"),
             played(" \xC9LIE \xDF", "x", "1-0"), "",
             played("\xC9LIE \xDF", "x", "1-0") + played(" \xC9LIE SS", "x", "1-0")}
         .files()},
    {"the player on both sides is White only",
     {"in.pgn", "Brandel, A."},
     {{"in.pgn", played("Brandel, A.", "brandel, a.", "0-1")}},
     summary("in.pgn", {1, 1, 0, 1, 0, 0, 0, 1, 0}),
     0,
     Outputs{"", "", played("Brandel, A.", "brandel, a.", "0-1"), "",
             played("Brandel, A.", "brandel, a.", "0-1"),
             played("Brandel, A.", "brandel, a.", "0-1"), "", ""}
         .files()},
    {"a Result line before the player lines counts once a later tag line finds the player",
     {"in.pgn", "Brandel, A."},
     {{"in.pgn",
       crlf({"[Event \"a\"]", "[Result \"0-1\"]", "[White \"Roe\"]", "[Black \"Brandel, A.\"]",
             "[WhiteElo \"1\"]", "[Event \"b\"]", "[Result \"0-1\"]", "[White \"Roe\"]",
             "[Black \"Brandel, A.\"]", "", "1. e4 0-1"})}},
     summary("in.pgn", {2, 1, 1, 0, 1, 1, 0, 0, 0}),
     0,
     Outputs{crlf({"[Event \"a\"]", "[Result \"0-1\"]", "[White \"Roe\"]",
                   "[Black \"Brandel, A.\"]", "[WhiteElo \"1\"]"}),
             "", "", "",
             crlf({"[Event \"a\"]", "[Result \"0-1\"]", "[White \"Roe\"]",
                   "[Black \"Brandel, A.\"]", "[WhiteElo \"1\"]"}),
             "",
             crlf({"[Event \"a\"]", "[Result \"0-1\"]", "[White \"Roe\"]",
                   "[Black \"Brandel, A.\"]", "[WhiteElo \"1\"]"}),
             crlf({"[Event \"b\"]", "[Result \"0-1\"]", "[White \"Roe\"]",
                   "[Black \"Brandel, A.\"]", "", "1. e4 0-1"})}
         .files()},
    {"nothing carries over from one game to the next",
     {"in.pgn", "Brandel, A."},
     {{"in.pgn", crlf({"[Event \"a\"]", "[White \"Brandel, A.\"]", "[Black \"Roe\"]",
                       "[Event \"b\"]", "[Result \"1-0\"]"})}},
     summary("in.pgn", {2, 0, 2, 0, 0, 0, 0, 0, 0}),
     0,
     Outputs{"", "", "", "", "", "", "",
             crlf({"[Event \"a\"]", "[White \"Brandel, A.\"]", "[Black \"Roe\"]", "[Event \"b\"]",
                   "[Result \"1-0\"]"})}
         .files()},
    {"the preamble goes to excludePlayer.pgn uncounted; the last game is written whole",
     {"in.pgn", "Brandel, A."},
     {{"in.pgn", crlf({"notes", "[White \"Brandel, A.\"]", "[Black \"x\"]", "[Result \"1-0\"]"}) +
                     kOthers + kWhiteWins + "\r\n\r\n"}},
     summary("in.pgn", {2, 1, 1, 1, 0, 1, 0, 0, 0}),
     0,
     Outputs{
         kWhiteWins + "\r\n\r\n", "", "", "", kWhiteWins + "\r\n\r\n", kWhiteWins + "\r\n\r\n", "",
         crlf({"notes", "[White \"Brandel, A.\"]", "[Black \"x\"]", "[Result \"1-0\"]"}) + kOthers}
         .files()},
    {"game starts after a blank: every game goes where it would in one pass",
     {"in.pgn", "Brandel, A."},
     {{"in.pgn", kIndentedGames}},
     summary("in.pgn", {15, 6, 9, 3, 3, 3, 3, 0, 0}),
     0,
     Outputs{repeat(kLongWins, 3, ""), repeat(kLongDraws, 3, ""), "", "",
             repeat(kLongWins + kLongDraws, 3, ""), repeat(kLongWins, 3, ""),
             repeat(kLongDraws, 3, ""), repeat(kLongOthers + kLongUnfinished + kLongOthers, 3, "")}
         .files()},
    {"an input without an Event line goes whole to excludePlayer.pgn",
     {"in.pgn", "Brandel, A."},
     {{"in.pgn", crlf({"[White \"Brandel, A.\"]", "[Black \"x\"]", "[Result \"1-0\"]"})}},
     summary("in.pgn", {0, 0, 0, 0, 0, 0, 0, 0, 0}),
     0,
     Outputs{"", "", "", "", "", "", "",
             crlf({"[White \"Brandel, A.\"]", "[Black \"x\"]", "[Result \"1-0\"]"})}
         .files()},
    {"an empty input",
     {"in.pgn", "x"},
     {{"in.pgn", ""}},
     summary("in.pgn", {0, 0, 0, 0, 0, 0, 0, 0, 0}),
     0,
     kEmpty},
    {"a failed read ends the run: the games before it are written, the game it cuts is not",
     {"in.pgn", "Brandel, A."},
     {{"in.pgn", kWhiteWins + kOthers + kBlackDraws}},
     "",
     1,
     Outputs{kWhiteWins, "", "", "", kWhiteWins, kWhiteWins, "", kOthers}.files(),
     true,
     {"PGNTOOLS_TEST_FAULT=read:" + std::to_string(kWhiteWins.size() + kOthers.size() + 40)}},
    {"a Result line without a value token is an error stop",
     {"in.pgn", "Brandel, A."},
     {{"in.pgn", crlf({"[Event \"b\"]", "[Site \"s\"]", "[Result", "[Event \"c\"]"})}},
     report("No such element error!", 3, "[Result"),
     1,
     kEmpty},
    {"a short player line is an error stop",
     {"in.pgn", "Brandel, A."},
     {{"in.pgn", crlf({"[Event \"b\"]", "[Black \"\""})}},
     report("String Index Out of Bounds error!", 2, "[Black \"\""),
     1,
     kEmpty},
    {"one argument: usage banner", {"in.pgn"}, {{"in.pgn", kOthers}}, kBanner, 1, {}},
    {"three arguments: usage banner", {"in.pgn", "a", "b"}, {}, kBanner, 1, {}},
    {"every output is guarded against the input",
     {"./outnores.PGN", "x"},
     {},
     e2e::clashMessage(),
     1,
     {}},
    {"excludePlayer.pgn too", {"EXCLUDEPLAYER.pgn", "x"}, {}, e2e::clashMessage(), 1, {}},
    {"a missing input: the outputs are created, File not found!",
     {"in.pgn", "x"},
     {},
     say("File not found!"),
     1,
     kEmpty},
};

}  // namespace

// A further case is one more entry in kCases; nothing changes here.
E2E_CASES(personPick, kCases);
