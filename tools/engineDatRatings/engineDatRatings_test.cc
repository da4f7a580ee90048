/*
 * Runs engineDatRatings on a small rating list and a few games, and compares the printed text, the
 * exit code and outE.pgn. One set of helpers lays out the list by fixed columns, another builds a
 * game whose lines after the result are either its own Elo tags or the ones expected in their
 * place. The same builder thus serves input and output, and the difference between the two calls
 * is what the tool has to do.
 */
#include "e2e.h"
#include "e2e_copy.h"
#include "e2e_texts.h"

using namespace e2e;

namespace {

// The name carries ".exe" here because the third field of the tool's banner in main.cc is true.
const std::string kBanner = e2e::banner(
    "engineDatRatings.exe 1.39", "engineDatRatings rating.dat filename.pgn [keep]",
    {"engineDatRatings rating.dat alpha.pgn", "engineDatRatings rating.dat alpha.pgn keep"},
    "outE.pgn");
const std::string kClash = e2e::clashMessage();

std::string summary(int games, int written, int inserted) {
  // Only tags taken from the list are counted as inserted. In the keep case the first game keeps
  // both of its own lines and adds nothing, the second gets one for Adams, so the count is 1.
  return e2e::copySummary("in.pgn", games, "outE.pgn", written,
                          say("\nNumber of Elo tags inserted is " + std::to_string(inserted)));
}

// Rank, name from column 4, colon in column 30, the 4 rating characters
// two columns after it.
std::string datRow(std::string_view rank, std::string_view name, std::string_view field) {
  std::string line(rank);
  // Pads a short rank but would also cut one longer than four characters; the name has to start at
  // column 4, counted from 0.
  line.resize(4, ' ');
  line += name;
  line.resize(30, ' ');
  return line + ": " + std::string(field);
}
// An empty line and three heading lines, then the rows.
std::string datList(std::initializer_list<std::string> rows) {
  std::string bytes = crlf({"", "Rating list", "===========", "Rank Name      Elo   Games"});
  for (const std::string& r : rows) bytes += r + "\r\n";
  return bytes;
}
// The fields show that the rating is copied and not parsed: "987 " keeps its space, and "987x" and
// "abc?" are accepted.
const std::string kList = datList({datRow("1", "Adams", "2500   12"), datRow("2", "Brown", "987 "),
                                   datRow("3", "Clark", "987x"), datRow("4", "Dunn", "abc?")});

std::string game(std::string_view white, std::string_view black,
                 std::initializer_list<std::string_view> after = {}) {
  // White and black are whole tag lines, not names. The tags in "after" follow the result
  // directly, where the tool puts its new ones.
  std::string bytes = crlf({"[Event \"e\"]", white, black, "[Result \"0-1\"]"});
  for (std::string_view line : after) bytes += std::string(line) + "\r\n";
  return bytes + crlf({"", "1. d4 0-1", ""});
}

// Bad arguments and clashes leave no new file, while an error in the list leaves an empty
// outE.pgn: the output is created before the list is read.
const Case kCases[] = {
    {"one argument prints the banner", {"rating.dat"}, {}, kBanner, 1, {}},
    {"the side-file word is exact",
     {"rating.DAT", "in.pgn"},
     {},
     say("\n\"rating.dat\" missing"),
     1,
     {}},
    {"the input may not be the output", {"rating.dat", "oute.PGN"}, {}, kClash, 1, {}},
    {"the side file may not be a link to the output",
     {"rating.dat", "in.pgn"},
     {{"outE.pgn", "old"}, e2e::symlink("rating.dat", "./outE.pgn"), {"in.pgn", "x"}},
     kClash,
     1,
     {}},
    {"a keep argument in another letter case is refused",
     {"rating.dat", "in.pgn", "Keep"},
     {},
     say("\nIncorrect \"keep\" parameter"),
     1,
     {}},
    {"the four rating characters go into the tags as they stand",
     {"rating.dat", "in.pgn"},
     {{"rating.dat", kList},
      {"in.pgn", game("[White \"Adams\"]", "[Black \"Brown\"]", {"[BlackElo \"1\"]"}) +
                     game("[White \"Clark\"]", "[Black \"Dunn\"]") +
                     game("[White \"Eve\"]", "[Black \"Fox\"]", {"[WhiteElo \"2\"]"})}},
     summary(3, 3, 4),
     0,
     {{"outE.pgn", game("[White \"Adams\"]", "[Black \"Brown\"]",
                        {"[WhiteElo \"2500\"]", "[BlackElo \"987 \"]"}) +
                       game("[White \"Clark\"]", "[Black \"Dunn\"]",
                            {"[WhiteElo \"987x\"]", "[BlackElo \"abc?\"]"}) +
                       game("[White \"Eve\"]", "[Black \"Fox\"]")}}},
    {"keep mode keeps the games' own lines, White's first",
     {"rating.dat", "in.pgn", "keep"},
     {{"rating.dat", kList},
      {"in.pgn",
       game("[White \"Eve\"]", "[Black \"Adams\"]", {"[BlackElo \"1\"]", "[WhiteElo \"2\"]"}) +
           game("[White \"Eve\"]", "[Black \"Adams\"]", {"[WhiteElo \"2\"]"})}},
     summary(2, 2, 1),
     0,
     {{"outE.pgn",
       game("[White \"Eve\"]", "[Black \"Adams\"]", {"[WhiteElo \"2\"]", "[BlackElo \"1\"]"}) +
           game("[White \"Eve\"]", "[Black \"Adams\"]",
                {"[WhiteElo \"2\"]", "[BlackElo \"2500\"]"})}}},
    {"every empty line hides the three lines after it; the list ends only with the file",
     {"rating.dat", "in.pgn"},
     {{"rating.dat",
       datList({datRow("1", "Adams", "2500"), "", "x", "y", "z", datRow("2", "Brown", "2400"),
                datRow("3", "Clark", "2300"), "", "only one"})},
      {"in.pgn", game("[White \"Adams\"]", "[Black \"Brown\"]") +
                     game("[White \"Clark\"]", "[Black \"x\"]")}},
     summary(2, 2, 3),
     0,
     {{"outE.pgn", game("[White \"Adams\"]", "[Black \"Brown\"]",
                        {"[WhiteElo \"2500\"]", "[BlackElo \"2400\"]"}) +
                       game("[White \"Clark\"]", "[Black \"x\"]", {"[WhiteElo \"2300\"]"})}}},
    {"a heading on the first line is taken as a row",
     {"rating.dat", "in.pgn"},
     {{"rating.dat", "Rating list\r\n"}, {"in.pgn", "x"}},
     report("\nNumberFormat error!", 1, "Rating list"),
     1,
     {{"outE.pgn", ""}}},
    {"a row too short for its four characters, counted after a skip",
     {"rating.dat", "in.pgn"},
     {{"rating.dat", datList({datRow("1", "Adams", "250")})}, {"in.pgn", "x"}},
     report("String Index Out of Bounds error!", 5, datRow("1", "Adams", "250")),
     1,
     {{"outE.pgn", ""}}},
};

}  // namespace

E2E_CASES(engineDatRatings, kCases);
