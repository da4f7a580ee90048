/*
 * Reads the test switches from the environment and wraps the reading of inputs so that a chosen
 * read or close can fail on purpose. With no read fault set, readBlock() goes to fread without
 * taking a lock. With one set, each stream has an entry in a shared table, which inputOpened()
 * restarts and readBlock() advances under positionsMutex. The sizes and the fault are parsed once,
 * at first use, so a later change of the environment does not reach them; setTestFault() replaces
 * the fault and clears both counts.
 */
#include "settings.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <vector>

namespace frame {

namespace {

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

// The failure the tests asked for, if any.
struct Fault {
  enum class Kind { None, Read, Close };
  Kind kind = Kind::None;
  std::uint64_t at = 0;  // the byte of a read fault, the number of a close fault
};

Fault parseFault(std::string_view text) {
  Fault fault;
  if (text.starts_with("read:")) {
    fault.kind = Fault::Kind::Read;
    text.remove_prefix(5);
  } else if (text.starts_with("close:")) {
    fault.kind = Fault::Kind::Close;
    text.remove_prefix(6);
  } else {
    return Fault{};
  }
  // Without this, "read:" with no number would become a fault at byte 0.
  if (text.empty()) return Fault{};
  for (char c : text) {
    if (c < '0' || c > '9') return Fault{};
    fault.at = fault.at * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return fault;
}

Fault& fault() {
  static Fault kFault = parseFault(environment("PGNTOOLS_TEST_FAULT"));
  return kFault;
}

std::atomic<std::uint64_t> closes{0};

// The bytes read so far of each input open while a read fault is set: a
// pipe's position cannot be asked for.
struct Position {
  std::FILE* file;
  std::uint64_t read;
  bool failed;  // the fault has been met: the later reads are not touched
};
std::mutex positionsMutex;
std::vector<Position> positions;

// The caller holds positionsMutex. The reference is good only until the next new entry, which may
// move the vector's storage.
Position& positionOf(std::FILE* file) {
  for (Position& position : positions)
    if (position.file == file) return position;
  return positions.emplace_back(Position{file, 0, false});
}

BlockRead readPlainly(std::FILE* file, char* into, std::size_t size) {
  // fread need not set errno, so a stale value must not pass for its error; EIO stands in when it
  // set none.
  errno = 0;
  const std::size_t got = std::fread(into, 1, size, file);
  if (!std::ferror(file)) return BlockRead{got, 0};
  const int error = errno != 0 ? errno : EIO;
  std::clearerr(file);
  return BlockRead{got, error};
}

}  // namespace

const ReadSizes& readSizes() {
  static const ReadSizes kSizes =
      environment("PGNTOOLS_TEST_SIZES") == "small"
          ? ReadSizes{61, 1021, 2048, 61, 61}
          : ReadSizes{std::size_t{1} << 20, std::size_t{1} << 20, std::size_t{32} << 20,
                      std::size_t{1} << 19, std::size_t{1} << 18};
  return kSizes;
}

std::size_t testThreads() {
  const std::string_view text = environment("PGNTOOLS_TEST_THREADS");
  if (text.empty() || text.size() > 3) return kMachineThreads;
  std::size_t count = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return kMachineThreads;
    count = count * 10 + static_cast<std::size_t>(c - '0');
  }
  return count;
}

void setTestFault(std::string_view text) {
  fault() = parseFault(text);
  closes = 0;
  const std::lock_guard<std::mutex> lock(positionsMutex);
  positions.clear();
}

void inputOpened(std::FILE* file) {
  if (fault().kind != Fault::Kind::Read) return;
  const std::lock_guard<std::mutex> lock(positionsMutex);
  // A new stream may get the address of a closed one, so an entry already there is overwritten,
  // not continued.
  positionOf(file) = Position{file, 0, false};
}

BlockRead readBlock(std::FILE* file, char* into, std::size_t size) {
  if (fault().kind != Fault::Kind::Read) return readPlainly(file, into, size);
  const std::lock_guard<std::mutex> lock(positionsMutex);
  Position& position = positionOf(file);
  const std::uint64_t failAt = fault().at;
  // The middle test keeps the unsigned subtraction from wrapping. With failAt 100, 61 bytes read
  // and a size of 61, 39 is less than 61, so 39 bytes are read and then EIO is reported.
  if (!position.failed && position.read <= failAt && failAt - position.read < size) {
    const auto before = static_cast<std::size_t>(failAt - position.read);
    BlockRead read = before > 0 ? readPlainly(file, into, before) : BlockRead{0, 0};
    position.read += read.got;
    // After a short read or a real error the fault stays pending, so an input that ends before
    // byte N does not meet it.
    if (read.error == 0 && read.got == before) {
      read.error = EIO;
      position.failed = true;
    }
    return read;
  }
  const BlockRead read = readPlainly(file, into, size);
  position.read += read.got;
  return read;
}

bool closeFaultDue() {
  if (fault().kind != Fault::Kind::Close) return false;
  // The increment is atomic, so closes on several threads get different numbers. The first is 1.
  return ++closes == fault().at;
}

}  // namespace frame
