/*
 * Runs a tool as a child process for one case and compares what it leaves behind. check() places
 * the fixtures in a fresh folder, works out the expected listing, runs the tool there and lists
 * the folder again, so the expected entries must be complete before the run. The captured output
 * goes to a second folder, which keeps it out of that listing. The parameterised test at the end
 * takes the tool's name from its suite name.
 */
#include "e2e.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace e2e {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << "cannot write fixture " << path;
}

fs::path makeTempDir(const char* stem) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern =
      std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/" + stem + ".XXXXXX";
  // mkdtemp writes the final name over the X characters, so it needs a writable copy that ends
  // with a null character.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) return {};
  return fs::path(name.data());
}

// What bytes holds depends on the kind: a regular file's content, a symlink's target, and nothing
// for a directory or a fifo.
struct Entry {
  File::Kind kind;
  std::string bytes;
  bool operator==(const Entry&) const = default;
};

std::map<std::string, Entry> listFolder(const fs::path& root) {
  std::map<std::string, Entry> entries;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const fs::path& path = it->path();
    // Names are relative with forward slashes, as "sub/a.pgn", to match the keys that check()
    // makes from the fixture names.
    const std::string name = path.lexically_relative(root).generic_string();
    // Links are tested first because is_directory() follows them: a link to a folder would
    // otherwise be listed as a folder.
    if (it->is_symlink()) {
      entries[name] = Entry{File::Kind::Symlink, fs::read_symlink(path).string()};
      it.disable_recursion_pending();
    } else if (it->is_directory()) {
      entries[name] = Entry{File::Kind::Directory, ""};
    } else if (it->is_fifo()) {
      // A fifo is recorded without being opened, since reading it would wait for a writer.
      entries[name] = Entry{File::Kind::Fifo, ""};
    } else {
      entries[name] = Entry{File::Kind::Regular, readFile(path)};
    }
  }
  return entries;
}

void placeFile(const fs::path& root, const File& file) {
  const fs::path path = root / file.name;
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  switch (file.kind) {
    case File::Kind::Regular: writeFile(path, file.bytes); break;
    // For a symlink, bytes is the target; it need not exist, so a case can place a dangling link.
    case File::Kind::Symlink: fs::create_symlink(file.bytes, path); break;
    case File::Kind::Directory: fs::create_directories(path); break;
    case File::Kind::Fifo:
      ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << "cannot make fifo " << path;
      break;
  }
}

std::string expand(const std::string& arg, const fs::path& dir) {
  std::string result = arg;
  const std::string mark = "{dir}";
  // The search starts again at the front after each replacement, so it relies on the folder's path
  // not containing the mark itself.
  for (std::size_t at = result.find(mark); at != std::string::npos; at = result.find(mark))
    result.replace(at, mark.size(), dir.string());
  return result;
}

// An entry without "=" is its own name, since substr then takes everything.
std::string_view entryName(std::string_view entry) { return entry.substr(0, entry.find('=')); }

// The test's own environment, with the case's entries added or put in place
// of those of the same name.
std::vector<std::string> toolEnvironment(const std::vector<std::string>& extra,
                                         const fs::path& dir) {
  std::vector<std::string> entries;
  for (char** at = environ; *at != nullptr; ++at) {
    const std::string_view entry(*at);
    // Names are compared, not whole entries: an added "TMPDIR={dir}" removes an inherited
    // "TMPDIR=/tmp", and is expanded and appended below.
    const bool replaced = std::any_of(extra.begin(), extra.end(), [&](const std::string& added) {
      return entryName(added) == entryName(entry);
    });
    if (!replaced) entries.emplace_back(entry);
  }
  for (const std::string& added : extra) entries.push_back(expand(added, dir));
  return entries;
}

// The pointers that execve takes, ending with a null one.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  // The pointers lead into the strings' own buffers, so the vector passed in must stay alive and
  // unchanged as long as they are used.
  std::vector<char*> result;
  for (std::string& text : strings) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

// Runs the tool in `dir` with its output captured in `capture`; gives the
// exit status, or -1 when the tool did not exit normally.
int runTool(const std::string& tool, const Case& c, const fs::path& dir, const fs::path& capture) {
  const std::string program = std::string(TOOL_BIN_DIR) + "/" + tool;
  const std::string outPath = (capture / "stdout").string();
  const std::string errPath = (capture / "stderr").string();
  std::vector<std::string> argv{program};
  for (const std::string& arg : c.args) argv.push_back(expand(arg, dir));
  std::vector<std::string> env = toolEnvironment(c.env, dir);
  const std::vector<char*> cargv = pointers(argv);
  const std::vector<char*> cenv = pointers(env);

  // The argument and environment arrays are built before the fork, so the child only has to make
  // system calls on memory that is ready.
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int in = open("/dev/null", O_RDONLY);
    // The capture files are opened before the change of folder, so a relative path to them still
    // holds. _exit leaves without flushing the output buffers copied from the test process; status
    // 125 marks a failed set-up and 126 a failed execve.
    if (out < 0 || err < 0 || in < 0 || chdir(dir.c_str()) != 0) _exit(125);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // No descriptor but the three standard ones reaches the tool.
    const long limit = sysconf(_SC_OPEN_MAX);
    // This also closes the originals of the three descriptors duplicated above. A limit of 1024
    // closes 3 to 1023; an unknown limit, or one of 65536 or more, closes 3 to 65535.
    for (int fd = 3; fd < (limit > 0 && limit < 65536 ? limit : 65536); ++fd) close(fd);
    // A pending alarm survives execve, so a tool that hangs is ended by the signal after 120
    // seconds, unless it handles it, and the run gives -1.
    alarm(120);
    execve(program.c_str(), cargv.data(), cenv.data());
    _exit(126);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  // An exit status lies between 0 and 255, so -1 cannot be mistaken for one.
  if (!WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

const char* kindName(File::Kind kind) {
  switch (kind) {
    case File::Kind::Regular: return "file";
    case File::Kind::Symlink: return "symlink";
    case File::Kind::Directory: return "directory";
    case File::Kind::Fifo: return "fifo";
  }
  return "?";
}

}  // namespace

std::string escape(std::string_view bytes) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string shown;
  for (char ch : bytes) {
    // Where char is signed, a high byte would be negative and give a wrong index into kHex. As
    // unsigned, 0xE9 gives 14 and 9, shown as \xE9.
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == '\r') {
      shown += "\\r";
    } else if (c == '\n') {
      // The escape is followed by a real line break, so that differences are reported line by
      // line.
      shown += "\\n\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c == '\\') {
      // Doubling the backslash keeps a literal backslash and r apart from a carriage return.
      shown += "\\\\";
    } else if (c < 0x20 || c > 0x7E) {
      shown += "\\x";
      shown += kHex[c >> 4];
      shown += kHex[c & 15];
    } else {
      shown += ch;
    }
  }
  return shown;
}

std::string say(std::string_view text) {
  std::string line(text);
  line += "\r\n";
  return line;
}

std::string crlf(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string repeat(std::string_view line, std::size_t n, std::string_view end) {
  std::string text;
  text.reserve((line.size() + end.size()) * n);
  for (std::size_t i = 0; i < n; ++i) {
    text += line;
    text += end;
  }
  return text;
}

// GoogleTest wants unique names of letters, digits and underscores. Each run of other characters
// becomes one underscore, and none stays at either end; the index keeps equal names apart. "drops
// both Elo tags" at index 0 becomes drops_both_Elo_tags_0.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (char c : info.param.name) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (word) {
      name += c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  if (name.empty()) name = "case";
  return name + "_" + std::to_string(info.index);
}

void check(const std::string& tool, const Case& c) {
  const fs::path dir = makeTempDir("e2e-work");
  const fs::path capture = makeTempDir("e2e-capture");
  ASSERT_FALSE(dir.empty() || capture.empty()) << "cannot make a temporary folder";

  std::map<std::string, Entry> expected;
  for (const File& file : c.given) {
    placeFile(dir, file);
    expected[fs::path(file.name).lexically_normal().generic_string()] =
        Entry{file.kind, file.bytes};
  }
  // Folders that the fixtures' paths make.
  for (const auto& [name, entry] : listFolder(dir))
    if (entry.kind == File::Kind::Directory) expected.emplace(name, entry);
  // Assignment replaces a given entry of the same name, so a file changed in place is expected
  // with its new bytes. A given file can't be expected to vanish, and a folder that the tool
  // itself makes must be listed as an entry of its own.
  for (const File& file : c.expect)
    expected[fs::path(file.name).lexically_normal().generic_string()] =
        Entry{file.kind, file.bytes};

  const int status = runTool(tool, c, dir, capture);
  // Expectations from here on do not stop the function, so one run reports all differences and
  // still reaches the clean-up.
  EXPECT_EQ(status, c.status) << "exit status";
  const std::string out = readFile(capture / "stdout");
  // Both sides are escaped so that a report shows line ends and control bytes.
  EXPECT_EQ(escape(out), escape(c.out)) << "standard output";
  const std::string err = readFile(capture / "stderr");
  if (c.stderrExpected)
    EXPECT_FALSE(err.empty()) << "standard error should name the failure";
  else
    EXPECT_EQ(err, "") << "standard error";

  const std::map<std::string, Entry> found = listFolder(dir);
  for (const auto& [name, entry] : expected) {
    auto it = found.find(name);
    if (it == found.end()) {
      ADD_FAILURE() << "missing " << kindName(entry.kind) << " " << name;
    } else if (it->second.kind != entry.kind) {
      ADD_FAILURE() << name << " is a " << kindName(it->second.kind) << ", expected a "
                    << kindName(entry.kind);
    } else {
      EXPECT_EQ(escape(it->second.bytes), escape(entry.bytes)) << "content of " << name;
    }
  }
  // The loop above finds what is missing or different; this one finds what the tool left behind
  // without being asked to.
  for (const auto& [name, entry] : found)
    if (expected.find(name) == expected.end())
      ADD_FAILURE() << "unexpected " << kindName(entry.kind) << " " << name << ":\n"
                    << escape(entry.bytes);

  std::error_code ec;
  // With an error code, a failed removal neither throws nor fails the case.
  fs::remove_all(dir, ec);
  fs::remove_all(capture, ec);
}

}  // namespace e2e

TEST_P(ToolCase, Runs) {
  const std::string suite =
      ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
  // "ratingDrop/ToolCase", or "ratingDrop_frame/ToolCase" for the frame's cases.
  const std::string prefix = suite.substr(0, suite.find('/'));
  // Cutting at the first underscore gives "ratingDrop" for both suite names, so a tool's own name
  // must not contain one.
  e2e::check(prefix.substr(0, prefix.find('_')), GetParam());
}
