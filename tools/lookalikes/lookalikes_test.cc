/*
 * Checks lookalikes by comparing outSimilar, the console text and the exit code with expected
 * values for small sets of player names. Inputs are mostly made of White and Black lines alone,
 * which is enough because the tool counts names from those lines and games from Event lines
 * separately. The expected file is the header followed by name lines in sorted order, with empty
 * lines where a run of similar names ends before the last name.
 */
#include "e2e.h"
#include "e2e_texts.h"

using namespace e2e;

namespace {

// The example list is empty because this tool's banner has only a syntax and an output line.
const std::string kBanner =
    e2e::banner("lookalikes.exe 1.19", "lookalikes filename.pgn", {}, "outSimilar");
const std::string kClash = e2e::clashMessage();
// The tool hands a text that already ends in a line feed to writeLine, which adds its own line
// end, hence "\n\r\n". It is written only after the whole input is read, so a run that fails while
// reading leaves the file empty.
const std::string kHeader = "\n         Name                   #Games\n\r\n";

std::string summary(std::string_view input, int games, int similar) {
  // The second number counts the names written, not the runs: runs of 2, 4 and 3 names give 9.
  return e2e::gamesIn(input, games) +
         say("\nNumber of similar names in " + std::string(input) + " is " +
             std::to_string(similar)) +
         e2e::finished("outSimilar");
}

// A name count line: the name in 28 columns, 3 blanks, the count in 5.
std::string line(std::string_view name, int count) {
  // Building from the view keeps its full length, so a name with a NUL byte inside is not cut. A
  // name over 28 bytes is not shortened either; it pushes the count to the right. For "Zed" and 2
  // the line is Zed, 25 blanks, 3 more, then 4 blanks and the 2.
  std::string text(name);
  if (text.size() < 28) text.append(28 - text.size(), ' ');
  const std::string number = std::to_string(count);
  text += "   " + std::string(number.size() < 5 ? 5 - number.size() : 0, ' ') + number;
  return text + "\r\n";
}

// White and Black lines naming each player once.
std::string players(std::initializer_list<std::string_view> names) {
  std::string text;
  // Each call starts again with White. The side does not affect the result, as the tool counts
  // both kinds of line alike.
  bool white = true;
  for (std::string_view name : names) {
    text += (white ? "[White \"" : "[Black \"") + std::string(name) + "\"]\r\n";
    white = !white;
  }
  return text;
}

// In the first case the lower-case "vantorp, a." sorts after all the capitals, so it stays apart
// from the Vantorp names and, as the last name, makes the Zed run end with an empty line. "Oxa,
// C." follows "Ox, B." but is not similar to it, so it ends that run and is not listed. In the
// byte case the length 78 is given because the literal holds NUL bytes, and \xC9 must sort after
// Z, which a signed comparison would reverse.
const Case kCases[] = {
    {"runs of similar neighbours, an empty line after each but a last one",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]"}) +
                     players({"Vantorp, A.", "Vantorp, B.", "Vanik, D.", "Ox, A.", "Ox, B.",
                              "Oxa, C.", "vantorp, a.", "Vantorp-Elm, C.", "Zed"}) +
                     crlf({"[Event \"b\"]"}) + players({"Ox, A.", "Zed", "Zedan", "Zedd, Q."})}},
     summary("in.pgn", 2, 9),
     0,
     {{"outSimilar", kHeader + line("Ox, A.", 2) + line("Ox, B.", 1) + "\r\n" +
                         line("Vanik, D.", 1) + line("Vantorp, A.", 1) + line("Vantorp, B.", 1) +
                         line("Vantorp-Elm, C.", 1) + "\r\n" + line("Zed", 2) + line("Zedan", 1) +
                         line("Zedd, Q.", 1) + "\r\n"}}},
    {"a run ending with the last name has no empty line after it",
     {"in.pgn"},
     {{"in.pgn", players({"Ab", "Smith, J.", "Smithe, K."})}},
     summary("in.pgn", 0, 2),
     0,
     {{"outSimilar", kHeader + line("Smith, J.", 1) + line("Smithe, K.", 1)}}},
    {"the empty name sorts first and is similar to a key that is empty too",
     {"in.pgn"},
     {{"in.pgn", crlf({"[White \"\"]", "[Black \" \"]", "[White \"-Ox\"]", "[Black \"Ab\"]"})}},
     summary("in.pgn", 0, 2),
     0,
     {{"outSimilar", kHeader + line("", 2) + line("-Ox", 1) + "\r\n"}}},
    {"long names are written whole; a name on both sides counts twice",
     {"in.pgn"},
     {{"in.pgn", players({"Abcdefghijklmnopqrstuvwxyz0123, A", "Abcdefghijklmnopqrstuvwxyz0123, A",
                          "Abcdefghijklmnopqrstuvwxyz0123, B", "Q"})}},
     summary("in.pgn", 0, 2),
     0,
     {{"outSimilar", kHeader + "Abcdefghijklmnopqrstuvwxyz0123, A       2\r\n" +
                         "Abcdefghijklmnopqrstuvwxyz0123, B       1\r\n" + "\r\n"}}},
    {"bytes sort unsigned, NUL bytes pass through, any line end is read",
     {"in.pgn"},
     {{"in.pgn", std::string("[White \"\xC9tienne, A\"]\r[Black \"\xC9tienne, B\"]\n"
                             "[White \"Zo\0e, A\"]\r\n[Black \"Zo\0e, B\"]",
                             78)}},
     summary("in.pgn", 0, 4),
     0,
     {{"outSimilar", kHeader + line(std::string("Zo\0e, A", 7), 1) +
                         line(std::string("Zo\0e, B", 7), 1) + "\r\n" + line("\xC9tienne, A", 1) +
                         line("\xC9tienne, B", 1)}}},
    {"no similar names: the header alone",
     {"in.pgn"},
     {{"in.pgn", players({"Ab", "Cd", "Ef, G"})}},
     summary("in.pgn", 0, 0),
     0,
     {{"outSimilar", kHeader}}},
    {"an empty input",
     {"in.pgn"},
     {{"in.pgn", ""}},
     summary("in.pgn", 0, 0),
     0,
     {{"outSimilar", kHeader}}},
    {"a short player line is a report",
     {"in.pgn"},
     {{"in.pgn", crlf({"[Event \"a\"]", "[White \"\""})}},
     report("String Index Out of Bounds error!", 2, "[White \"\""),
     1,
     {{"outSimilar", ""}}},
    {"no argument: usage banner", {}, {}, kBanner, 1, {}},
    {"two arguments: usage banner", {"in.pgn", "in.pgn"}, {}, kBanner, 1, {}},
    {"outsimilar is refused", {"OUTSIMILAR"}, {{"outSimilar", "keep"}}, kClash, 1, {}},
    {"a missing input leaves outSimilar empty",
     {"none.pgn"},
     {},
     say("File not found!"),
     1,
     {{"outSimilar", ""}}},
    {"one pass: a pipe is read",
     {"/dev/stdin"},
     {},
     summary("/dev/stdin", 0, 0),
     0,
     {{"outSimilar", kHeader}}},
};

}  // namespace

E2E_CASES(lookalikes, kCases);
