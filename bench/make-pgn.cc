// make-pgn: writes a large, realistic PGN file (or a side file) for the
// benchmark. The output depends only on the arguments: the same size and seed
// give the same bytes on every machine (own PRNG, integer arithmetic only).
//
//   make-pgn --size 500M [--seed N] OUTFILE      games up to that size
//   make-pgn --pairs N [--seed N] OUTFILE        "changes": N old/new name pairs
//   make-pgn --side KIND [--seed N] OUTFILE      KIND: list, group, pairs,
//                                                elovals, rating.txt, rating.dat
//
// With --size it prints "games G bytes B" on standard output.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

constexpr const char* kVersion = "make-pgn 3";

// splitmix64: small, fast, and the same everywhere.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    // The state steps by an odd constant modulo 2^64, so it passes through every 64-bit value
    // before it repeats; the shifts and multiplications below scramble only a copy.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Uniform in [0, n).
  std::uint32_t below(std::uint32_t n) {
    // Scales the upper 32 bits of a draw by n and keeps the top half of the 64-bit product: with n
    // = 1000 a draw of 0x80000000 gives 500. Each call uses up one draw, whatever n is.
    return static_cast<std::uint32_t>(((next() >> 32) * n) >> 32);
  }
  // Uniform in [lo, hi].
  int range(int lo, int hi) {
    // hi must not be less than lo, because the span is turned into an unsigned number: range(1,
    // 12) is 1 + below(12).
    return lo + static_cast<int>(below(static_cast<std::uint32_t>(hi - lo + 1)));
  }
  // True with probability num/1000.
  bool chance(std::uint32_t perMille) { return below(1000) < perMille; }
  // Skewed towards 0: index of a popular item among n.
  std::uint32_t skewed(std::uint32_t n) {
    // Squaring a 32-bit fraction pulls it towards 0, and the square still fits in 64 bits. With n
    // = 6000 a draw at half the range gives index 1500, so half of the draws land in the first
    // quarter.
    std::uint64_t u = next() >> 32;
    std::uint64_t v = (u * u) >> 32;
    return static_cast<std::uint32_t>((v * n) >> 32);
  }

 private:
  std::uint64_t state_;
};

// N comes from the array itself, so a list can change without a count to keep in step. A change of
// length does alter what a given seed picks, and so the output.
template <std::size_t N>
std::string_view pick(Rng& rng, const std::string_view (&a)[N]) {
  return a[rng.below(static_cast<std::uint32_t>(N))];
}

// ---------------------------------------------------------------- word lists
// "\xE9" is é in ISO-8859-1; "\xC3..." sequences are UTF-8.

constexpr std::string_view kSurnames[] = {
    "Abramov", "Adams", "Agdestein", "Akopian", "Alekseev", "Anand",
    "Andersson", "Aronian", "Bacrot", "Balogh", "Bareev", "Beliavsky",
    "Benjamin", "Berg", "Bologan", "Brandel", "Bruzon", "Carlsen", "Caruana",
    "Chernin", "Christiansen", "Cifuentes", "Dautov", "de Firmian", "Dolmatov",
    "Dominguez", "Dreev", "Ehlvest", "Eljanov", "Epishin", "Fedorov", "Fier",
    "Fressinet", "Ftacnik", "Gashimov", "Gelfand", "Georgiev", "Giri",
    "Gonz\xC3\xA1lez", "Grischuk", "Gulko", "Gurevich", "Hansen", "Harikrishna",
    "Hebden", "Hellers", "Hjartarson", "H\xC3\xBC" "bner", "Ivanchuk", "Ivanov",
    "Jakovenko", "Jobava", "Jussupow", "Kamsky", "Karjakin", "Kasimdzhanov",
    "Khalifman", "Kir\xE9" "ev", "Korchnoi", "Kortschnoj", "Kramnik", "Krasenkow",
    "Kudrin", "Lautier", "Lef\xE8vre", "Leko", "Lputian", "Lupulescu",
    "Malakhov", "Mamedyarov", "Markowski", "McShane", "Meier", "Miles",
    "Morozevich", "Motylev", "M\xC3\xBCller", "Najer", "Naiditsch", "Nakamura",
    "Navara", "Negi", "Nielsen", "Nikolic", "Nisipeanu", "Nunn", "Oll",
    "Onischuk", "Pelletier", "Petrosian", "Pigusov", "Polgar", "Ponomariov",
    "Popov", "Psakhis", "Radjabov", "Rapport", "Ribli", "Rodriguez",
    "Romanishin", "Rozentalis", "Rublevsky", "Sadler", "Sakaev", "Salov",
    "Sargissian", "Sasikiran", "Seirawan", "Serper", "Shirov", "Short",
    "Smirin", "Smyslov", "So", "Sokolov", "Speelman", "Spassky", "Stefansson",
    "Stohl", "Sutovsky", "Svidler", "Tal", "Timman", "Tiviakov", "Tkachiev",
    "Topalov", "Tregubov", "Tseshkovsky", "Vaganian", "Vallejo", "van Wely",
    "Volokitin", "Wang", "Wojtaszek", "Yudasin", "Yusupov", "Zvjaginsev",
    "B\xE9nard", "Dupr\xE9", "Mor\xE9", "Ren\xE9" "e", "Th\xE9ret", "L\xE9vy",
    "Andr\xE9s", "Fr\xE9" "chet", "\xC5\x81ukaszewicz", "Dvo\xC5\x99\xC3\xA1k",
    "Gr\xC3\xBCnfeld", "J\xC3\xB3nsson", "Sch\xC3\xB6n", "Erd\xC5\x91s",
    "Smith", "Brown", "Taylor", "Wilson", "Clarke", "Walker", "Wright",
    "Green", "Hall", "King", "Baker", "Lopez", "Garcia", "Martin", "Bernard",
    "Petit", "Richter", "Schulz", "Wagner", "Becker", "Hoffmann", "Kowalski"};

// A \x escape swallows every hex digit that follows it, so a literal is split in two where the
// next letter is one of a to f, as in "Fr\xE9" "d\xE9ric".
constexpr std::string_view kFirstNames[] = {
    "Alexander", "Alexei", "Anatoly", "Andras", "Anish", "Anna", "Arkadij",
    "Artur", "Bent", "Boris", "Carlos", "Christian", "Daniel", "David",
    "Dmitry", "Eduard", "Emil", "Etienne", "Evgeny", "Ferenc", "Gata",
    "Georg", "Gilberto", "Hikaru", "Igor", "Ilya", "Ivan", "Jan", "Jesus",
    "Joel", "John", "Jonathan", "Jose", "Judit", "Julio", "Kiril", "Konstantin",
    "Lajos", "Larry", "Levon", "Liviu", "Loek", "Luke", "Magnus", "Maia",
    "Margeir", "Matthew", "Maxime", "Michael", "Mikhail", "Murray", "Nigel",
    "Nikolai", "Oleg", "Paul", "Peter", "Predrag", "Rafael", "Ruslan",
    "Sergei", "Shakhriyar", "Smbat", "Stuart", "Susan", "Tamas", "Teimour",
    "Uwe", "Vadim", "Valery", "Vasily", "Veselin", "Viktor", "Viswanathan",
    "Vladimir", "Vladislav", "Wesley", "Yasser", "Zoltan", "Zurab",
    "Ren\xE9", "Andr\xE9", "J\xE9r\xF4me", "St\xE9phane", "Fr\xE9" "d\xE9ric",
    "H\xE9l\xE8ne", "Jos\xE9", "\xC5\x81ukasz", "J\xC3\xBCrgen",
    "Bj\xC3\xB6rn", "S\xC3\xB8ren", "Ma\xC3\xABl", "Ra\xC3\xBAl", "Eva",
    "Maria", "Olga", "Pia", "Nana", "Ketevan", "Elisabeth", "Kateryna"};

constexpr std::string_view kEvents[] = {
    "Hoogovens", "Tata Steel Masters", "Linares", "Dortmund Sparkassen",
    "Wijk aan Zee", "Olympiad", "European Team Ch", "World Cup", "Biel GM",
    "Bundesliga", "4NCL", "Reykjavik Open", "Gibraltar Masters", "Aeroflot Open",
    "Corus B", "Capablanca Memorial", "Tal Memorial", "Chigorin Memorial",
    "Sigeman & Co", "Hastings Premier", "Politiken Cup", "Rilton Cup",
    "Zonal", "National Ch", "Club Ch", "Rapid Open", "Blitz Arena",
    "Candidates", "Interzonal", "Grand Prix", "Cap d'Agde", "Bad W\xF6rishofen",
    "Op\xE9n de Paris", "Lyon Masters", "M\xC3\xBCnchen Open", "Sarajevo Bosna",
    "Pula Open", "Budapest First Saturday", "Elista Ch", "Casual Games"};

constexpr std::string_view kSites[] = {
    "Wijk aan Zee NED", "Linares ESP", "Dortmund GER", "Moscow RUS",
    "Biel SUI", "Reykjavik ISL", "Gibraltar", "Hastings ENG", "London ENG",
    "Copenhagen DEN", "Stockholm SWE", "Budapest HUN", "Paris FRA",
    "Lyon FRA", "M\xC3\xBCnchen GER", "Bad W\xF6rishofen GER", "Sarajevo BIH",
    "Pula CRO", "Elista RUS", "Havana CUB", "New York USA", "Saint Louis USA",
    "Amsterdam NED", "Bled SLO", "Istanbul TUR", "Baku AZE", "Tbilisi GEO",
    "Yerevan ARM", "Kiev UKR", "Warsaw POL", "Prague CZE", "Vienna AUT",
    "Zurich SUI", "Madrid ESP", "Lisbon POR", "Athens GRE", "Sofia BUL",
    "Bucharest ROU", "Belgrade SRB", "?"};

// No word holds a brace, so a comment ends only at the '}' that comment() adds.
constexpr std::string_view kWords[] = {
    "a", "the", "is", "better", "worse", "interesting", "idea", "threat",
    "with", "and", "move", "White", "Black", "attack", "defence", "pawn",
    "centre", "initiative", "compensation", "unclear", "winning", "draw",
    "only", "strong", "weak", "plan", "knight", "bishop", "rook", "queen",
    "king", "side", "endgame", "sacrifice", "blunder", "novelty", "theory",
    "known", "book", "of", "for", "in", "on", "this", "that", "was", "played",
    "deserved", "attention", "here", "now", "then", "after", "before", "time",
    "trouble", "mate", "threatens", "zugzwang", "pressure"};

// build() reads the side to move and the last field, the move number, back out of these; the
// number must therefore stay at the very end of the string.
constexpr std::string_view kFens[] = {
    "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
    "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3",
    "8/8/4k3/8/2K5/8/3P4/8 w - - 0 50",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 30",
    "r3k2r/ppp2ppp/2n1bn2/3pp3/3PP3/2N1BN2/PPP2PPP/R3K2R b KQkq - 4 9",
    "4r1k1/pp3ppp/8/3q4/8/1P3Q2/P4PPP/4R1K1 b - - 1 24",
    "rnbqkb1r/pp2pppp/3p1n2/8/3NP3/8/PPP2PPP/RNBQKB1R w KQkq - 1 5",
    "8/5k2/8/8/8/8/1K6/R7 w - - 0 60"};

constexpr std::string_view kStartFen =
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// These are glued to the end of a move, while the $ codes below are written as tokens of their
// own.
constexpr std::string_view kGlyphs[] = {"!?", "?!", "!", "?",
                                                     "!!", "??"};
constexpr std::string_view kNags[] = {"$1", "$2", "$3", "$4",
                                                   "$6", "$10", "$14", "$18"};
constexpr std::string_view kTimeControls[] = {
    "40/7200:3600", "40/6000+30:1800+30", "5400+30", "900+10", "180+2", "-"};

// ---------------------------------------------------------------- players

struct Player {
  std::string name;
  // Base rating: build() shifts it by up to 40 points either way for each game, while the side
  // files use it as it is.
  int elo;
};

// The pool is the same for every seed, so that side files written with any
// seed name players of any benchmark file.
std::vector<Player> makePool() {
  // writeSide() reads the pool by fixed steps, up to index 5998 for "elovals", so the pool must
  // not become smaller than 5999.
  constexpr std::uint32_t kPoolSize = 6000;
  Rng rng(0x5EEDBA5EULL);
  std::vector<Player> pool;
  std::unordered_set<std::string> seen;
  pool.reserve(kPoolSize);
  while (pool.size() < kPoolSize) {
    std::string_view last = pick(rng, kSurnames);
    std::string_view first = pick(rng, kFirstNames);
    std::string name(last);
    // Shares in 1000 names: 820 with the full first name, 120 with an initial, 20 with a second
    // initial, 15 without the period, 15 without the blank and 10 with the surname alone.
    std::uint32_t form = rng.below(1000);
    if (form < 820) {
      name += ", ";
      name += first;
    } else if (form < 940) {
      name += ", ";
      name += first.substr(0, 1);
      name += '.';
    } else if (form < 960) {
      name += ", ";
      name += first;
      name += ' ';
      name += pick(rng, kFirstNames).substr(0, 1);
      name += '.';
    } else if (form < 975) {
      name += ", ";
      name += first.substr(0, 1);  // initial without its period
    } else if (form < 990) {
      name += ",";
      name += first;  // no blank after the comma
    }  // else: surname alone
    // A repeated name is dropped and drawn anew, so names are unique and the index below counts
    // accepted players only. The set keeps its own copy, which leaves name free to be moved into
    // the pool.
    if (!seen.insert(name).second) continue;
    // Popular players (low index) are the strong ones.
    auto idx = static_cast<int>(pool.size());
    // The base falls by about 1200 points over the pool, with up to 120 points of scatter: index 0
    // gets 2660 to 2900, index 3000 gets 2060 to 2300.
    int elo = 2780 - idx * 1200 / static_cast<int>(kPoolSize) + rng.range(-120, 120);
    pool.push_back({std::move(name), elo});
  }
  return pool;
}

// ---------------------------------------------------------------- output

// Writes to PATH.part and renames it to PATH when closed, so that a reader
// of PATH never sees a file half written.
class Out {
 public:
  // Each initializer uses the one before it, so path_, part_ and f_ must stay declared in this
  // order. Binary mode keeps the mixed line ends exactly as they were built.
  explicit Out(const char* path)
      : path_(path), part_(path_ + ".part"), f_(std::fopen(part_.c_str(), "wb")) {
    if (f_ == nullptr) {
      std::fprintf(stderr, "make-pgn: cannot create %s\n", part_.c_str());
      std::exit(1);
    }
    // The extra megabyte takes the record that carries the buffer past the flush mark, since
    // maybeFlush() is called only after the record was added.
    buf_.reserve(kFlushAt + (1 << 20));
  }
  // Does nothing after an explicit close(), which leaves f_ null; without one, it flushes and
  // renames here.
  ~Out() { close(); }
  Out(const Out&) = delete;
  Out& operator=(const Out&) = delete;

  // Callers append here directly. flush() clears this same string rather than replacing it, so a
  // reference stays good across flushes.
  std::string& buf() { return buf_; }
  void maybeFlush() {
    if (buf_.size() >= kFlushAt) flush();
  }
  void flush() {
    if (!buf_.empty() && std::fwrite(buf_.data(), 1, buf_.size(), f_) != buf_.size()) {
      std::fprintf(stderr, "make-pgn: write failed\n");
      // std::exit does not destroy local objects, so close() is not run from the destructor: PATH
      // stays as it was and the .part file remains.
      std::exit(1);
    }
    written_ += buf_.size();
    buf_.clear();
  }
  void close() {
    if (f_ == nullptr) return;
    flush();
    // stdio may still hold bytes that reach the disk only now, so a write error can first show
    // here; the rename has to wait until this has succeeded.
    if (std::fclose(f_) != 0) {
      std::fprintf(stderr, "make-pgn: close failed\n");
      std::exit(1);
    }
    f_ = nullptr;
    if (std::rename(part_.c_str(), path_.c_str()) != 0) {
      std::fprintf(stderr, "make-pgn: cannot rename %s\n", part_.c_str());
      std::exit(1);
    }
  }
  // Includes the bytes still in the buffer, so that writePgn() can check its limit without forcing
  // a flush.
  std::uint64_t written() const { return written_ + buf_.size(); }

 private:
  static constexpr std::size_t kFlushAt = 8u << 20;
  std::string path_;
  std::string part_;
  std::FILE* f_;
  std::string buf_;
  std::uint64_t written_ = 0;
};

void appendInt(std::string& s, long long v) {
  // The longest value, -9223372036854775808, takes 20 characters and the closing null, which fits.
  char tmp[24];
  int n = std::snprintf(tmp, sizeof tmp, "%lld", v);
  s.append(tmp, static_cast<std::size_t>(n));
}

// v must lie in 0 to 99, as each digit is computed on its own: 7 gives "07".
void append2(std::string& s, int v) {
  s += static_cast<char>('0' + v / 10);
  s += static_cast<char>('0' + v % 10);
}

// ---------------------------------------------------------------- movetext

// Collects tokens into lines of at most 80 columns.
class Wrapper {
 public:
  explicit Wrapper(std::string& out) : out_(out) {}
  void token(std::string_view t) {
    // The 1 is the blank before the token. At column 76 a token of 3 bytes just fits, and one of 4
    // starts a new line. A token is never split.
    if (col_ > 0 && col_ + 1 + t.size() > 80) {
      out_ += '\n';
      col_ = 0;
    }
    if (col_ > 0) {
      out_ += ' ';
      ++col_;
    }
    out_ += t;
    col_ += t.size();
  }
  void end() {
    if (col_ > 0) out_ += '\n';
    col_ = 0;
  }

 private:
  std::string& out_;
  std::size_t col_ = 0;
};

class MoveMaker {
 public:
  explicit MoveMaker(Rng& rng) : rng_(rng) {}

  // Has to run before each game; otherwise castling in one game would rule it out in the next.
  void newGame() { castled_[0] = castled_[1] = false; }

  // One SAN-looking move (not necessarily legal).
  void move(std::string& m, bool white, int moveNo) {
    m.clear();
    int side = white ? 0 : 1;
    // One draw picks the kind of move. While castling is possible, the shares in 1000 are 90
    // castling, 330 pawn moves and 580 piece moves; otherwise the 90 fall through to the pawn
    // moves.
    std::uint32_t k = rng_.below(1000);
    if (!castled_[side] && moveNo >= 5 && moveNo <= 16 && k < 90) {
      castled_[side] = true;
      m = rng_.chance(800) ? "O-O" : "O-O-O";
    } else if (k < 420) {  // pawn move
      char file = static_cast<char>('a' + rng_.below(8));
      if (rng_.chance(250)) {
        // A pawn captures onto a neighbouring file. The a and h files have just one neighbour, so
        // only the files between them use a draw to choose.
        char to = static_cast<char>(file == 'a' ? 'b' : file == 'h' ? 'g'
                                    : (rng_.chance(500) ? file - 1 : file + 1));
        m += file;
        m += 'x';
        m += to;
      } else {
        m += file;
      }
      if (moveNo > 35 && rng_.chance(30)) {
        m += white ? '8' : '1';
        m += '=';
        // Picks a letter by its index in the literal, so half of the promotions are to a queen.
        m += "QQQRNB"[rng_.below(6)];
      } else {
        // White's pawns land on ranks 3 to 7 and Black's on 2 to 6: none ends on its own starting
        // rank, and the last rank is left to promotions.
        m += static_cast<char>(white ? '3' + rng_.below(5) : '2' + rng_.below(5));
      }
    } else {  // piece move
      // Repeated letters act as weights: in ten piece moves, on average three are by a knight,
      // three by a bishop, two by a rook and one each by queen and king.
      static constexpr std::string_view kPieces = "NNNBBBRRQK";
      m += kPieces[rng_.below(static_cast<std::uint32_t>(kPieces.size()))];
      // A file letter ahead of the target square, as a move needs when two like pieces could go
      // there: Nbd7, or Nbxd7 with the capture below.
      if (rng_.chance(40)) m += static_cast<char>('a' + rng_.below(8));
      if (rng_.chance(300)) m += 'x';
      m += static_cast<char>('a' + rng_.below(8));
      m += static_cast<char>('1' + rng_.below(8));
    }
    if (rng_.chance(70)) m += '+';
  }

 private:
  Rng& rng_;
  bool castled_[2] = {false, false};
};

// Gives "12." for White and "12..." for Black, replacing what t held.
void moveNumber(std::string& t, int n, bool white) {
  t.clear();
  appendInt(t, n);
  t += white ? "." : "...";
}

// Builds one game at a time: build() writes the tags and then movetext() the moves into game,
// which the next build() clears. tok and tok2 are scratch strings shared by the methods, so a call
// to comment() or variation() overwrites them. The generator and the pool are only referred to and
// must outlive this object.
struct GameWriter {
  Rng& rng;
  std::vector<Player>& pool;
  MoveMaker moves;
  std::string game;  // the game with bare LF line ends
  std::string tok, tok2;

  GameWriter(Rng& r, std::vector<Player>& p) : rng(r), pool(p), moves(r) {}

  void comment(Wrapper& w) {
    int n = rng.range(1, 10);
    for (int i = 0; i < n; ++i) {
      tok.clear();
      // The braces are glued to the first and last words, which are the same word when n is 1.
      // Each word goes out as its own token, so a line may break inside a comment.
      if (i == 0) tok += '{';
      tok += pick(rng, kWords);
      if (i == n - 1) tok += '}';
      w.token(tok);
    }
  }

  // A side line of a few plies, starting with the move to be replaced.
  void variation(Wrapper& w, int moveNo, bool white, int depth) {
    int plies = rng.range(1, 8);
    for (int i = 0; i < plies; ++i) {
      tok.clear();
      if (i == 0) tok += '(';
      // White's moves carry a number, and so does the first move whoever plays it, so a line
      // replacing Black's 12th move opens with "(12...".
      if (white || i == 0) {
        moveNumber(tok2, moveNo, white);
        tok += tok2;
        if (!compact_) {
          w.token(tok);
          tok.clear();
        }
      }
      // Side lines share the castling flags with the main line, so castling here uses it up for
      // that side for the rest of the game.
      moves.move(tok2, white, moveNo);
      tok += tok2;
      bool last = i == plies - 1;
      // One top-level line in ten keeps its parenthesis open at the last move, to take a nested
      // line there. The depth test stops the nesting at one level.
      if (last && !(depth == 0 && rng.chance(100))) tok += ')';
      w.token(tok);
      if (!last && rng.chance(30)) comment(w);
      // tok still holds the last move, since comment() runs only after earlier plies, and a move
      // never ends in ')'. The nested line starts from this same move, because moveNo and white
      // have not advanced yet; then the outer line is closed.
      if (last && tok.back() != ')') {
        variation(w, moveNo, white, depth + 1);
        w.token(")");
      }
      if (!white) ++moveNo;
      white = !white;
    }
  }

  // Writes the movetext of a game and returns its main-line ply count.
  int movetext(int plies, int moveNo, bool white, std::string_view result) {
    Wrapper w(game);
    moves.newGame();
    // Chosen once per game and kept in a member, so that variation() writes its numbers in the
    // same style.
    compact_ = rng.chance(300);  // "12.e4" instead of "12. e4"
    if (rng.chance(20)) comment(w);
    // True when a Black move must repeat its number: at the start of the game and after a comment
    // or side line has interrupted the moves, as in "12... Nf6".
    bool needNumber = true;
    for (int i = 0; i < plies; ++i) {
      if (white || needNumber) {
        moveNumber(tok, moveNo, white);
        // In compact style the number and the move form one token, which no line break can part;
        // otherwise the number goes out alone and tok is reused for the move.
        if (compact_) {
          moves.move(tok2, white, moveNo);
          tok += tok2;
        } else {
          w.token(tok);
          moves.move(tok, white, moveNo);
        }
      } else {
        moves.move(tok, white, moveNo);
      }
      needNumber = false;
      // Each branch above leaves the move in tok, not yet written, so that the glyph can be joined
      // to it without a blank.
      if (rng.chance(30)) tok += pick(rng, kGlyphs);
      w.token(tok);
      if (rng.chance(20)) w.token(pick(rng, kNags));
      if (rng.chance(30)) {
        comment(w);
        needNumber = true;
      }
      if (rng.chance(15)) {
        variation(w, moveNo, white, 0);
        needNumber = true;
      }
      if (!white) ++moveNo;
      white = !white;
    }
    w.token(result);
    w.end();
    return plies;
  }

  // A tag line; `open` and `close` stand around the value (a few games have
  // tag lines in need of repair).
  static void tag(std::string& g, std::string_view key, std::string_view value,
                  std::string_view open = " \"", std::string_view close = "\"]\n") {
    // The defaults give lines such as [Round "3"]. The value is copied without escaping, so it
    // must not contain a quote or a backslash; the lists above have none.
    g += '[';
    g += key;
    g += open;
    g += value;
    g += close;
  }

  void build() {
    game.clear();
    // Runs from 2024 back to 1960, with recent years the most frequent.
    int year = 2024 - static_cast<int>(rng.skewed(65));
    std::string date;
    appendInt(date, year);
    std::uint32_t dk = rng.below(1000);
    if (dk < 10) {
      // Only the tag loses the year: the variable keeps it for the event name and for the choice
      // of ratings below.
      date = "????.??.??";
    } else if (dk < 40) {
      date += ".??.??";
    } else {
      date += '.';
      append2(date, rng.range(1, 12));
      date += '.';
      // Stopping at 28 keeps the date valid in every month.
      append2(date, rng.range(1, 28));
    }
    std::string event(pick(rng, kEvents));
    if (rng.chance(600)) {
      event += ' ';
      appendInt(event, year);
    }
    std::string_view site = pick(rng, kSites);
    std::string round;
    std::uint32_t rk = rng.below(1000);
    if (rk < 30) {
      round = "?";
    } else if (rk < 45) {
      round = "-";
    } else {
      appendInt(round, rng.range(1, 13));
      // About 149 games in 1000 get a second number, as in "7.3".
      if (rk > 850) {
        round += '.';
        appendInt(round, rng.range(1, 6));
      }
    }
    auto np = static_cast<std::uint32_t>(pool.size());
    const Player& wp = pool[rng.skewed(np)];
    const Player* bp = &pool[rng.skewed(np)];
    if (bp == &wp) bp = &pool[rng.below(np)];
    std::uint32_t rr = rng.below(1000);
    // In 1000 games about 380 are won by White, 320 drawn, 280 won by Black and 20 left open.
    std::string_view result = rr < 380 ? "1-0" : rr < 700 ? "1/2-1/2" : rr < 980 ? "0-1" : "*";
    std::string eco;
    eco += "ABBCCCDDE"[rng.below(9)];
    append2(eco, static_cast<int>(rng.below(100)));
    bool oldGame = year < 1971;
    // Games before 1971 carry no ratings. In later ones each player's rating is missing 70 times
    // in 1000, independently of the other's.
    bool whiteElo = !oldGame && !rng.chance(70);
    bool blackElo = !oldGame && !rng.chance(70);
    std::string we, be;
    appendInt(we, wp.elo + rng.range(-40, 40));
    appendInt(be, bp->elo + rng.range(-40, 40));

    // Set-up games start from another position.
    std::uint32_t sk = rng.below(1000);
    std::string_view fen;
    // 5 games in 1000 start from one of the listed positions and 2 from the ordinary one spelled
    // out as a FEN; for the rest fen stays empty, which means no set-up tags.
    if (sk < 5) {
      fen = pick(rng, kFens);
    } else if (sk < 7) {
      fen = kStartFen;
    }
    int moveNo = 1;
    bool white = true;
    if (!fen.empty()) {
      // The letter after the first blank is the side to move, and the text after the last blank
      // the move number: "... b KQkq - 4 9" starts with Black at move 9. atoi stops at the null
      // that ends the literal, so fen must reach the end of its string.
      std::size_t sp = fen.find(' ');
      white = fen[sp + 1] == 'w';
      moveNo = std::atoi(fen.data() + fen.rfind(' ') + 1);
    }
    int plies = rng.range(20, 140);

    // Tag section.
    bool malformed = rng.chance(6);
    bool twoBlanks = malformed && rng.chance(300);
    tag(game, "Event", event, twoBlanks ? "  \"" : " \"");
    bool blankBeforeBracket = malformed && rng.chance(400);
    tag(game, "Site", site, " \"", blankBeforeBracket ? "\" ]\n" : "\"]\n");
    std::string tail;  // tags that a few games put out of order
    bool shuffled = rng.chance(20);
    // In 20 games of 1000 the Date line is held in tail and comes after the other tags, with only
    // PlyCount possibly behind it.
    tag(shuffled ? tail : game, "Date", date);
    if (malformed && rng.chance(300)) {
      game += "[Round \"\"]\n";
    } else {
      tag(game, "Round", round);
    }
    tag(game, "White", wp.name);
    tag(game, "Black", bp->name);
    tag(game, "Result", result);
    if (whiteElo) tag(game, "WhiteElo", we);
    if (blackElo) tag(game, "BlackElo", be);
    if (rng.chance(20)) tag(game, "WhiteTitle", "GM");
    tag(game, "ECO", eco);
    if (rng.chance(50)) tag(game, "EventDate", date);
    if (rng.chance(80)) tag(game, "TimeControl", pick(rng, kTimeControls));
    if (rng.chance(30)) tag(game, "Annotator", pool[rng.below(np)].name);
    if (rng.chance(20)) tag(game, "Termination", rng.chance(800) ? "normal" : "time forfeit");
    if (!fen.empty()) {
      tag(game, "SetUp", "1");
      tag(game, "FEN", fen);
    }
    game += tail;
    if (rng.chance(100)) {
      // The count is known before the moves are made, because movetext() writes exactly this many
      // main-line plies; side lines do not count.
      tag(game, "PlyCount", std::to_string(plies));
    }
    // PGN separates the tags from the moves with an empty line; the one added after the moves sets
    // off the next game.
    game += '\n';
    movetext(plies, moveNo, white, result);
    game += '\n';
  }

 private:
  bool compact_ = false;
};

// Appends `text` (bare LF line ends) to `out` with the given line end.
void appendWithEnds(std::string& out, const std::string& text, std::string_view eol) {
  if (eol == "\n") {
    out += text;
    return;
  }
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t nl = text.find('\n', start);
    if (nl == std::string::npos) {
      // Text after the last line feed is copied without a line end being added.
      out.append(text, start);
      break;
    }
    out.append(text, start, nl - start);
    out += eol;
    start = nl + 1;
  }
}

// Gives 0 when there are no digits or when anything follows the one suffix letter, so "5MB" is
// refused; main() treats 0 as an error. "500M" becomes 500 * 1048576 = 524288000.
std::uint64_t parseSize(const char* s) {
  char* end = nullptr;
  unsigned long long v = std::strtoull(s, &end, 10);
  if (end == s) return 0;
  std::uint64_t mult = 1;
  if (*end == 'K' || *end == 'k') {
    mult = 1ULL << 10;
    ++end;
  } else if (*end == 'M' || *end == 'm') {
    mult = 1ULL << 20;
    ++end;
  } else if (*end == 'G' || *end == 'g') {
    mult = 1ULL << 30;
    ++end;
  }
  if (*end != '\0') return 0;
  return v * mult;
}

int writePgn(const char* path, std::uint64_t size, std::uint64_t seed) {
  std::vector<Player> pool = makePool();
  // Multiplying by an odd constant is one-to-one modulo 2^64, so different seeds start from
  // different states.
  Rng rng(seed * 0x2545F4914F6CDD1DULL + 1);
  GameWriter gw(rng, pool);
  Out out(path);
  std::string ended;
  std::uint64_t games = 0;
  for (;;) {
    gw.build();
    std::uint32_t e = rng.below(1000);
    // Drawn for each game, so one file mixes line ends: of 1000 games about 945 have CRLF, 50 LF
    // and 5 a bare CR.
    std::string_view eol = e < 50 ? "\n" : e < 55 ? "\r" : "\r\n";
    ended.clear();
    appendWithEnds(ended, gw.game, eol);
    // The size is tested after the line ends are in place, as CRLF makes a game longer. The first
    // game that does not fit ends the file, so none is cut short; a limit below the first game's
    // size gives an empty file.
    if (out.written() + ended.size() > size) break;
    out.buf() += ended;
    ++games;
    out.maybeFlush();
  }
  std::uint64_t bytes = out.written();
  out.close();
  std::printf("games %llu bytes %llu\n", static_cast<unsigned long long>(games),
              static_cast<unsigned long long>(bytes));
  return 0;
}

// A name that is not in the pool: two surnames and a first name.
std::string strangerName(Rng& rng) {
  std::string name(pick(rng, kSurnames));
  // No name in the lists has a hyphen, so this one is enough to keep the result out of the pool.
  name += '-';
  name += pick(rng, kSurnames);
  name += ", ";
  name += pick(rng, kFirstNames);
  if (rng.chance(500)) {
    name += ' ';
    name += static_cast<char>('A' + rng.below(26));
    name += '.';
  }
  return name;
}

// "changes": record = prior name line, new name line.
int writePairs(const char* path, std::uint64_t count, std::uint64_t seed) {
  std::vector<Player> pool = makePool();
  Rng rng(seed ^ 0xC4A4E5ULL);
  Out out(path);
  auto np = static_cast<std::uint32_t>(pool.size());
  for (std::uint64_t i = 0; i < count; ++i) {
    std::string& b = out.buf();
    // One record in a hundred starts from a pool name, which games may contain; the old names of
    // the others cannot match a player.
    if (rng.chance(10)) {
      const std::string& old = pool[rng.below(np)].name;
      b += old;
      b += "\r\n";
      // The new name: full stop added or taken away, or another spelling.
      if (!old.empty() && old.back() == '.') {
        b.append(old, 0, old.size() - 1);
      } else if (rng.chance(500)) {
        b += old;
        b += " Jr.";
      } else {
        b += strangerName(rng);
      }
    } else {
      b += strangerName(rng);
      b += "\r\n";
      b += strangerName(rng);
    }
    b += "\r\n";
    out.maybeFlush();
  }
  out.close();
  return 0;
}

void padTo(std::string& s, std::size_t col) {
  // Only adds blanks: a string that already reaches col is left whole.
  if (s.size() < col) s.append(col - s.size(), ' ');
}

int writeSide(const char* path, std::string_view kind, std::uint64_t seed) {
  std::vector<Player> pool = makePool();
  Rng rng(seed ^ 0x51DEF11EULL);
  Out out(path);
  // One reference serves the whole function; the text is small enough to stay in the buffer until
  // close() writes it.
  std::string& b = out.buf();
  auto np = static_cast<std::uint32_t>(pool.size());
  if (kind == "list" || kind == "group") {
    // Popular players, so that many games match.
    std::uint32_t n = kind == "list" ? 60 : 25;
    for (std::uint32_t i = 0; i < n; ++i) {
      // Limits the draw to the first 1500 of the 6000 players, and skews it to the front of those.
      // A name can come up more than once.
      b += pool[rng.skewed(np / 4)].name;
      b += "\r\n";
    }
  } else if (kind == "pairs") {
    for (int i = 0; i < 300; ++i) {
      b += pool[rng.skewed(np / 8)].name;
      b += "\r\n";
      b += pool[rng.skewed(np / 8)].name;
      b += "\r\n";
    }
  } else if (kind == "elovals") {
    for (std::uint32_t i = 0; i < 3000; ++i) {
      // Takes every second player, from index 0 to 5998, so no name appears twice.
      const Player& p = pool[i * 2];
      b += p.name;
      b += "\r\n";
      appendInt(b, p.elo);
      b += "\r\n";
    }
  } else if (kind == "rating.txt" || kind == "rating.dat") {
    bool txt = kind == "rating.txt";
    b += "\r\n";
    if (txt) {
      b += "Rank Name                           Rating  Games\r\n";
    } else {
      b += "Rating list\r\n";
      b += "===========\r\n";
      b += "Rank Name                           Elo   Games\r\n";
    }
    std::string row;
    for (int rank = 1; rank <= 1500; ++rank) {
      // Every third player, up to index 4497. Ranks follow the pool order, so the ratings fall as
      // a trend but not strictly from row to row.
      const Player& p = pool[static_cast<std::size_t>(rank - 1) * 3];
      row.clear();
      char num[16];
      // Ranks from 1000 on are one character wider and push the name along; padTo() below brings
      // the colon back to the same column.
      std::snprintf(num, sizeof num, rank > 999 ? "%4d" : "%3d", rank);
      row += num;
      row += ' ';
      row += p.name;
      padTo(row, 35);
      row += ": ";
      // Integer tenths avoid floating point: 2710 with a draw of 4 is 27104 and prints as 2710.4.
      // "rating.dat" drops the digit but still makes the draw, so both kinds show the same game
      // counts for a seed.
      int tenths = p.elo * 10 + rng.range(0, 9);
      if (txt) {
        std::snprintf(num, sizeof num, "%4d.%d ", tenths / 10, tenths % 10);
        row += num;
      } else {
        appendInt(row, p.elo);
      }
      row += txt ? "  " : "   ";
      appendInt(row, rng.range(20, 3000));
      b += row;
      b += "\r\n";
    }
    if (txt) b += "\r\nEnd of list\r\n";
  } else {
    std::fprintf(stderr, "make-pgn: unknown side file kind\n");
    return 2;
  }
  out.close();
  return 0;
}

int usage() {
  std::fprintf(stderr,
               "usage: make-pgn --size SIZE[K|M|G] [--seed N] OUTFILE\n"
               "       make-pgn --pairs N [--seed N] OUTFILE\n"
               "       make-pgn --side list|group|pairs|elovals|rating.txt|rating.dat"
               " [--seed N] OUTFILE\n"
               "       make-pgn --version\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t size = 0, pairs = 0, seed = 1;
  std::string_view side;
  const char* path = nullptr;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // An option in last place without its value matches none of the branches below and ends in
    // usage().
    bool hasValue = i + 1 < argc;
    if (a == "--version") {
      std::printf("%s\n", kVersion);
      return 0;
    } else if (a == "--size" && hasValue) {
      size = parseSize(argv[++i]);
      if (size == 0) return usage();
    } else if (a == "--pairs" && hasValue) {
      // The suffixes work here too: 2K asks for 2048 pairs.
      pairs = parseSize(argv[++i]);
      if (pairs == 0) return usage();
    } else if (a == "--side" && hasValue) {
      side = argv[++i];
    } else if (a == "--seed" && hasValue) {
      char* end = nullptr;
      seed = std::strtoull(argv[++i], &end, 10);
      if (*end != '\0') return usage();
    } else if (!a.empty() && a[0] != '-' && path == nullptr) {
      path = argv[i];
    } else {
      return usage();
    }
  }
  // A given size or pair count cannot be 0, as that was refused above, so nonzero means the option
  // was present. Exactly one mode must be chosen.
  int modes = (size != 0) + (pairs != 0) + !side.empty();
  if (path == nullptr || modes != 1) return usage();
  if (size != 0) return writePgn(path, size, seed);
  if (pairs != 0) return writePairs(path, pairs, seed);
  return writeSide(path, side, seed);
}
