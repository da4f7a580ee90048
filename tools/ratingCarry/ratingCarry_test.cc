/*
 * Runs ratingCarry end to end, first over a table of cases and then once with a pipe as its input.
 * The builders make input and expected games from the same tag lines, so that the two differ
 * mainly in the Elo lines put in, and the manifest texts are built by the same column rules as the
 * tool's. The table compares screen text, exit status and both output files. The pipe test starts
 * the program itself with fork and exec, because it has to set up the standard input that the
 * program inherits.
 */
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "e2e.h"
#include "e2e_copy.h"
#include "e2e_texts.h"

using namespace e2e;

namespace {

// Here the heading has the name with .exe and the syntax line has it without; the text is compared
// as a whole, so both forms matter.
const std::string kBanner =
    e2e::banner("ratingCarry.exe 1.24", "ratingCarry filename.pgn", {}, "out8.pgn, manifest-8");
// The rows that expect this give no input file, so the clash must be found before the input is
// opened; otherwise they would end with "File not found!". An input named out8.txt is accepted, so
// sharing the stem of an output is no clash.
const std::string kClash = e2e::clashMessage();

// The last count is of tags, not games: one game that lacks both Elo lines adds 2. It equals the
// number of manifest lines below the header. In the rows games and written agree, because only the
// preamble is dropped and it is counted in neither.
std::string summary(int games, int written, int added, const std::string& input = "in.pgn") {
  return e2e::copySummary(input, games, "out8.pgn", written,
                          say("\nNumber of Elo tags added is " + std::to_string(added)),
                          "out8.pgn, manifest-8");
}

// The header: its own line feed, then the line end.
const std::string kHeader = "        name                  elo      game\n\r\n";

// A manifest line: the name in 29 columns, the mean, three blanks and the
// game number in 7 columns.
std::string listed(std::string name, std::string_view mean, std::string_view game) {
  // The test keeps a longer name whole, since resize alone would cut it. A name of exactly 29
  // characters gets no blank, so its mean follows at once, as in "abc987".
  if (name.size() < 29) name.resize(29, ' ');
  std::string number(game);
  // The size is unsigned, so without the test a number of more than seven digits would make 7 -
  // size wrap to a huge count. "11" gets five blanks in front.
  if (number.size() < 7) number.insert(0, 7 - number.size(), ' ');
  // The mean is not padded, so the game number after 987 stands one column further left than after
  // 2400.
  return name + std::string(mean) + "   " + number;
}

// The value is text so that rows can give what is no rating, such as "?" or nothing. An empty
// value adds nothing to the sums, yet the line still counts as the game's own tag and keeps a new
// one out.
std::string elo(std::string_view side, std::string_view value) {
  return "[" + std::string(side) + "Elo \"" + std::string(value) + "\"]";
}

// Starts a game and makes the tool forget the players of the game before. Lines ahead of the first
// one are the preamble, so rows leave this out to test that part.
const std::string kEvent = "[Event \"e\"]";
// Adams is White in the usual game. Rows that need him as Black, or another White beside him,
// bring in Clark, which shows that a mean belongs to the player and not to the colour.
const std::string kWhiteA = "[White \"Adams\"]";
const std::string kBlackB = "[Black \"Brown\"]";
// New Elo lines are expected straight after this one, White's before Black's.
const std::string kResult = "[Result \"1-0\"]";

std::string game(std::initializer_list<std::string_view> tags) {
  // The tags keep the order given, so a row can put an Elo line before its player or leave a
  // player out. The views may point into temporary strings from elo(), which live until the
  // caller's full expression ends; the result holds its own copy of the bytes.
  return crlf(tags) + crlf({"", "1. e4 e5 1-0", ""});
}
// A game of Adams and Brown with the given lines after its result, and
// its movetext.
std::string played(std::initializer_list<std::string_view> after,
                   std::string_view movetext = "1. e4 e5 1-0\r\n") {
  std::string bytes = crlf({kEvent, kWhiteA, kBlackB, kResult});
  for (std::string_view line : after) bytes += std::string(line) + "\r\n";
  // The movetext brings its own line end. With the default one, the bytes are the same as those of
  // game() given the same tags.
  return bytes + "\r\n" + std::string(movetext) + "\r\n";
}
// More than 4 KB of movetext: no place to cut the input in it.
const std::string kLongMovetext =
    e2e::repeat("1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6", 110) + "1-0\r\n";

// Games 1 to 11 between "Adams" and a long-named Black, rated in game 1 only.
std::string elevenGames() {
  // The Black name is 29 letters long and fills its manifest column exactly, while 987 is a mean
  // of three digits. Since only this game is rated, the means are these very values.
  std::string bytes = game({kEvent, kWhiteA, "[Black \"Abcdefghijklmnopqrstuvwxyzabc\"]", kResult,
                            elo("White", "2400"), elo("Black", "987")});
  for (int i = 2; i <= 11; ++i)
    bytes += game({kEvent, kWhiteA, "[Black \"Abcdefghijklmnopqrstuvwxyzabc\"]", kResult});
  return bytes;
}
std::string elevenOut() {
  std::string bytes = game({kEvent, kWhiteA, "[Black \"Abcdefghijklmnopqrstuvwxyzabc\"]", kResult,
                            elo("White", "2400"), elo("Black", "987")});
  // The later games end up with the same text as the first, which kept its own lines.
  for (int i = 2; i <= 11; ++i)
    bytes += game({kEvent, kWhiteA, "[Black \"Abcdefghijklmnopqrstuvwxyzabc\"]", kResult,
                   elo("White", "2400"), elo("Black", "987")});
  return bytes;
}
std::string elevenManifest() {
  std::string lines = kHeader;
  // Starts at 2 because game 1 lacks no tag. Ten games with two lines each make the 20 tags of the
  // summary, and games 10 and 11 test the alignment of two-digit numbers.
  for (int i = 2; i <= 11; ++i)
    lines += crlf({listed("Adams", "2400", std::to_string(i)),
                   listed("Abcdefghijklmnopqrstuvwxyzabc", "987", std::to_string(i))});
  return lines;
}

// 200000 distinct players, then one more.
std::string manyPlayers() {
  std::string bytes;
  // The letters w and b keep the names of the two colours apart, so 100000 rounds give 200000
  // distinct players, the limit set by kPlayers in the tool.
  for (int i = 0; i < 100000; ++i)
    bytes += "[White \"w" + std::to_string(i) + "\"]\r\n[Black \"b" + std::to_string(i) + "\"]\r\n";
  return bytes + "[White \"w0\"]\r\n[Black \"one more\"]\r\n";
}

// Several megabytes of games, read in pieces on several threads: every
// second game gets both tags, numbered through the whole file.
const std::string kManyIn =
    e2e::repeat(played({elo("White", "2400"), elo("Black", "2300")}) + played({}), 20000, "");
// Once the gaps are filled, the two games of a pair are the same, so 20000 pairs become 40000
// copies of one game.
const std::string kManyOut =
    e2e::repeat(played({elo("White", "2400"), elo("Black", "2300")}), 40000, "");
std::string manyManifest() {
  std::string lines = kHeader;
  // Odd games have their own tags, so only even numbers are listed: 20000 games with two lines
  // each, 40000 tags. The tool counts games from 1 within a piece and adds the games of the pieces
  // before it; a wrong offset would show here from the first piece it touched.
  for (int game = 2; game <= 40000; game += 2)
    lines += crlf({listed("Adams", "2400", std::to_string(game)),
                   listed("Brown", "2300", std::to_string(game))});
  return lines;
}

// Expected means are worked out over the whole input, later games included. Adams with 2400 and
// 2401 has 4801 / 2 = 2400.5, which becomes 2401; Brown with 2300, 2 and 3 has 2305 / 3, which
// becomes 768. Runs that fail while reading leave out8.pgn empty and the manifest with its header,
// because both are created before the input is opened. Banner and clash rows expect no files, as
// those checks come earlier still.
const Case kCases[] = {
    {"no argument prints the banner", {}, {}, kBanner, 1, {}},
    {"two arguments print the banner", {"in.pgn", "x"}, {}, kBanner, 1, {}},
    {"the input may not be an output", {"OUT8.PGN"}, {}, kClash, 1, {}},
    {"nor the manifest", {"Manifest-8"}, {}, kClash, 1, {}},
    {"a player's Elo tag goes into the games that lack it, listed in the manifest",
     {"out8.txt"},
     {{"out8.txt", played({elo("White", "2400"), elo("Black", "2300")}) + played({})}},
     summary(2, 2, 2, "out8.txt"),
     0,
     {{"out8.pgn", played({elo("White", "2400"), elo("Black", "2300")}) +
                       played({elo("White", "2400"), elo("Black", "2300")})},
      {"manifest-8",
       kHeader + crlf({listed("Adams", "2400", "2"), listed("Brown", "2300", "2")})}}},
    {"means are rounded half up; a mean of 0 gives no tag",
     {"in.pgn"},
     {{"in.pgn",
       played({elo("White", "2400"), elo("Black", "0")}) +
           played({elo("White", "2401"), elo("Black", "0")}) +
           game({kEvent, "[White \"Clark\"]", "[Black \"Adams\"]", kResult, elo("White", "2400"),
                 elo("Black", "")}) +
           game({kEvent, "[White \"Clark\"]", "[Black \"Adams\"]", kResult, elo("White", "0")}) +
           played({})}},
     summary(5, 5, 2),
     0,
     {{"out8.pgn", played({elo("White", "2400"), elo("Black", "0")}) +
                       played({elo("White", "2401"), elo("Black", "0")}) +
                       game({kEvent, "[White \"Clark\"]", "[Black \"Adams\"]", kResult,
                             elo("White", "2400"), elo("Black", "")}) +
                       game({kEvent, "[White \"Clark\"]", "[Black \"Adams\"]", kResult,
                             elo("White", "0"), elo("Black", "2401")}) +
                       played({elo("White", "2401")})},
      {"manifest-8",
       kHeader + crlf({listed("Adams", "2401", "4"), listed("Adams", "2401", "5")})}}},
    {"sums beyond 32 bits keep their mean",
     {"in.pgn"},
     {{"in.pgn", played({elo("White", "2147483647"), elo("Black", "-2147483648")}) +
                     played({elo("White", "2147483647"), elo("Black", "-2147483648")}) +
                     played({})}},
     summary(3, 3, 2),
     0,
     {{"out8.pgn", played({elo("White", "2147483647"), elo("Black", "-2147483648")}) +
                       played({elo("White", "2147483647"), elo("Black", "-2147483648")}) +
                       played({elo("White", "2147483647"), elo("Black", "-2147483647")})},
      // The half-up integer lifts a negative mean's half toward zero.
      {"manifest-8",
       kHeader + crlf({listed("Adams", "2147483647", "3"), listed("Brown", "-2147483647", "3")})}}},
    {"own Elo lines stay, White's first after the result, and keep their colour's tag out",
     {"in.pgn"},
     {{"in.pgn", played({elo("White", "2400"), elo("Black", "2300")}) +
                     played({elo("White", ""), "[Site \"s\"]", "[Round \"1\"]"}) +
                     game({kEvent, "[Site \"s\"]", "[Date \"d\"]", "[Round \"1\"]", kWhiteA,
                           elo("White", "1"), kBlackB, elo("Black", "2"), kResult}) +
                     played({elo("Black", "3"), elo("White", "4")})}},
     summary(4, 4, 1),
     0,
     {{"out8.pgn",
       played({elo("White", "2400"), elo("Black", "2300")}) +
           played({elo("White", ""), elo("Black", "768"), "[Site \"s\"]", "[Round \"1\"]"}) +
           game({kEvent, "[Site \"s\"]", "[Date \"d\"]", "[Round \"1\"]", kWhiteA,
                 elo("White", "1"), kBlackB, elo("Black", "2"), kResult}) +
           played({elo("White", "4"), elo("Black", "3")})},
      {"manifest-8", kHeader + crlf({listed("Brown", "768", "2")})}}},
    {"game numbers align and a long name runs into the mean",
     {"in.pgn"},
     {{"in.pgn", elevenGames()}},
     summary(11, 11, 20),
     0,
     {{"out8.pgn", elevenOut()}, {"manifest-8", elevenManifest()}}},
    {"an Elo line without a player of its colour in its game counts for nobody",
     {"in.pgn"},
     {{"in.pgn",
       "\xEF\xBB\xBF" +
           game({kEvent, elo("White", "1000"), kWhiteA, kBlackB, kResult, elo("White", "2400")}) +
           game({kEvent, kResult, elo("White", "1"), elo("Black", "1")}) + played({})}},
     summary(3, 3, 1),
     0,
     {{"out8.pgn",
       game({kEvent, elo("White", "1000"), kWhiteA, kBlackB, kResult, elo("White", "2400")}) +
           game({kEvent, kResult, elo("White", "1"), elo("Black", "1")}) +
           played({elo("White", "2400")})},
      {"manifest-8", kHeader + crlf({listed("Adams", "2400", "3")})}}},
    {"a tag line with a blank behind its utf-8 marker counts in the sums",
     {"in.pgn"},
     {{"in.pgn", played({"\xEF\xBB\xBF " + elo("White", "2400")}) + played({})}},
     summary(2, 2, 1),
     0,
     {{"out8.pgn", played({" " + elo("White", "2400")}) + played({elo("White", "2400")})},
      {"manifest-8", kHeader + crlf({listed("Adams", "2400", "2")})}}},
    {"the manifest names the player whose mean a new line holds",
     {"in.pgn"},
     {{"in.pgn", played({elo("White", "2400"), elo("Black", "")}) +
                     game({kEvent, "[White \"Clark\"]", kResult, elo("White", "1200")}) +
                     game({kEvent, kWhiteA, kResult, "[White \"Clark\"]"})}},
     summary(3, 3, 1),
     0,
     {{"out8.pgn", played({elo("White", "2400"), elo("Black", "")}) +
                       game({kEvent, "[White \"Clark\"]", kResult, elo("White", "1200")}) +
                       game({kEvent, kWhiteA, kResult, elo("White", "2400"), "[White \"Clark\"]"})},
      {"manifest-8", kHeader + crlf({listed("Adams", "2400", "3")})}}},
    {"inputs of several megabytes: the manifest numbers the games through the file",
     {"in.pgn"},
     {{"in.pgn", kManyIn}},
     summary(40000, 40000, 40000),
     0,
     {{"out8.pgn", kManyOut}, {"manifest-8", manyManifest()}}},
    {"games after a stretch of several KB without a cut keep their numbers in the manifest",
     {"in.pgn"},
     {{"in.pgn", played({elo("White", "2400"), elo("Black", "2300")}) + played({}) +
                     played({}, kLongMovetext) + played({}) + played({elo("White", "2500")})}},
     summary(5, 5, 7),
     0,
     {{"out8.pgn", played({elo("White", "2400"), elo("Black", "2300")}) +
                       played({elo("White", "2450"), elo("Black", "2300")}) +
                       played({elo("White", "2450"), elo("Black", "2300")}, kLongMovetext) +
                       played({elo("White", "2450"), elo("Black", "2300")}) +
                       played({elo("White", "2500"), elo("Black", "2300")})},
      {"manifest-8", kHeader + crlf({listed("Adams", "2450", "2"), listed("Brown", "2300", "2"),
                                     listed("Adams", "2450", "3"), listed("Brown", "2300", "3"),
                                     listed("Adams", "2450", "4"), listed("Brown", "2300", "4"),
                                     listed("Brown", "2300", "5")})}}},
    {"the preamble takes part in the sums but is not written",
     {"in.pgn"},
     {{"in.pgn", crlf({kWhiteA, elo("White", "2000"), kResult}) + played({})}},
     summary(1, 1, 1),
     0,
     {{"out8.pgn", played({elo("White", "2000")})},
      {"manifest-8", kHeader + crlf({listed("Adams", "2000", "1")})}}},
    {"a value such as ? stops the run in the second pass",
     {"in.pgn"},
     {{"in.pgn", played({elo("White", "2400")}) + played({elo("Black", "?")})}},
     report("\nNumberFormat error!", 13, elo("Black", "?")),
     1,
     {{"out8.pgn", ""}, {"manifest-8", kHeader}}},
    {"a short player line anywhere is reported before a value that is no number",
     {"in.pgn"},
     {{"in.pgn", played({elo("Black", "?")}) + crlf({kEvent, "[White x]"})}},
     report("String Index Out of Bounds error!", 10, "[White x]"),
     1,
     {{"out8.pgn", ""}, {"manifest-8", kHeader}}},
    {"an Elo line without a value",
     {"in.pgn"},
     {{"in.pgn", crlf({kEvent, kWhiteA, "[WhiteElo"})}},
     report("No such element error!", 3, "[WhiteElo"),
     1,
     {{"out8.pgn", ""}, {"manifest-8", kHeader}}},
    {"the 200001st player is refused in the first pass",
     {"in.pgn"},
     {{"in.pgn", manyPlayers()}},
     report("Array Index Out of Bounds error!", 200002, "[Black \"one more\"]"),
     1,
     {{"out8.pgn", ""}, {"manifest-8", kHeader}}},
    {"an input without games",
     {"in.pgn"},
     {{"in.pgn", crlf({kWhiteA, elo("White", "1")})}},
     summary(0, 0, 0),
     0,
     {{"out8.pgn", ""}, {"manifest-8", kHeader}}},
    {"a missing input",
     {"none.pgn"},
     {},
     say("File not found!"),
     1,
     {{"out8.pgn", ""}, {"manifest-8", kHeader}}},
};

}  // namespace

E2E_CASES(ratingCarry, kCases);

namespace {

// The input is read three times: a pipe, which gives its bytes once, is
// refused before it is read.
TEST(ratingCarryPipe, APipeIsNotFound) {
  // mkdtemp writes the folder's final name over the X's, so this has to be a writable array and
  // not a pointer to a literal.
  char folderName[] = "/tmp/ratingCarry-pipe.XXXXXX";
  ASSERT_NE(mkdtemp(folderName), nullptr);
  const std::filesystem::path folder(folderName);
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const std::string bytes = played({});
  // Nobody reads the pipe yet, so the bytes must fit in its buffer. One short game does; an input
  // larger than the buffer would block here for good, before the child is started.
  ASSERT_EQ(write(pipeEnds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  // Closed before the fork so that the child does not inherit a write end. A reader sees the end
  // of a pipe only when no write end is left open.
  close(pipeEnds[1]);

  const pid_t pid = fork();
  if (pid == 0) {
    // The folder's path is absolute, so these names would hold on either side of the chdir below.
    const std::string out = (folder / "stdout").string();
    const std::string err = (folder / "stderr").string();
    const int outFile = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // _exit ends the child without the exit handlers and buffered output it copied from the test
    // process. 125 marks a failed set-up and 126 below a failed exec, so neither can pass for the
    // expected status 1.
    if (outFile < 0 || errFile < 0 || chdir(folderName) != 0) _exit(125);
    // Puts the read end where /dev/stdin looks for it. The two calls after it send the tool's
    // output and messages to files that the parent reads later.
    dup2(pipeEnds[0], 0);
    dup2(outFile, 1);
    dup2(errFile, 2);
    // The arguments are variadic, so the closing null needs its pointer type spelt out. On success
    // this call does not return.
    execl(TOOL_BIN_DIR "/ratingCarry", "ratingCarry", "/dev/stdin", static_cast<char*>(nullptr));
    _exit(126);
  }
  // The child has its own copy of the read end, so the parent can drop this one once the fork is
  // done.
  close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // The exit status below has a meaning only if the child ended by itself and not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);

  const auto contents = [&folder](const char* name) {
    const std::filesystem::path path = folder / name;
    // A file that is not there makes file_size throw, which fails the test instead of passing for
    // an empty text.
    std::string text(static_cast<std::size_t>(std::filesystem::file_size(path)), '\0');
    // Binary mode keeps CR LF as written, which the comparison with kHeader relies on.
    std::ifstream in(path, std::ios::binary);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
  };
  EXPECT_EQ(contents("stdout"), say("File not found!"));
  // Only the presence of a message is checked, not its wording.
  EXPECT_NE(contents("stderr"), "");
  // The outputs are created, and the header written, before the input is opened, so a refused pipe
  // leaves the same files as a missing input.
  EXPECT_EQ(contents("out8.pgn"), "");
  EXPECT_EQ(contents("manifest-8"), kHeader);
  // The EXPECT checks above let the test go on after a mismatch, so the folder is removed in that
  // case too.
  std::filesystem::remove_all(folder);
}

}  // namespace
