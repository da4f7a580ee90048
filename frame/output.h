// Buffered output files and the console. Every line written ends with
// CR LF; a failed write or close ends the run with status 1.
#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "background.h"

namespace frame {

class Output {
 public:
  static constexpr std::size_t kBufferSize = std::size_t{1} << 20;

  // Creates the file, empty, overwriting an existing one; "File not found!"
  // when it cannot be created.
  explicit Output(std::string_view name);
  // Bytes of buffer that the outputs of one tool share beyond their first
  // buffers: an output that keeps filling its buffer takes a buffer twice
  // as large from them, up to kBufferSize.
  struct BufferBudget {
    std::size_t left = 0;
  };
  // The same with a buffer of `bufferSize` bytes (at least 1), for a tool
  // that keeps many outputs open at once, growing from `budget` if given.
  Output(std::string_view name, std::size_t bufferSize, BufferBudget* budget = nullptr);
  // An output that keeps what is written in memory, for bytes() to show:
  // the part of a file that one piece of the input makes.
  struct InMemory {};
  explicit Output(InMemory);
  // An output left open by an error stop keeps what was written so far.
  ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void writeLine(std::string_view text) {
    if (text.size() + 2 <= capacity_ - used_) {
      char* at = buffer_.get() + used_;
      if (!text.empty()) std::memcpy(at, text.data(), text.size());
      at[text.size()] = '\r';
      at[text.size() + 1] = '\n';
      used_ += text.size() + 2;
    } else {
      writeLong(text);
    }
  }
  void write(std::string_view bytes);
  // Writes what an output in memory holds, which is left empty: a large
  // buffer goes to the file as it is, in place of a copy.
  void writeFrom(Output& memory);

  // Flushes and closes the file; a write that failed on the way is
  // reported here at the latest.
  void close();
  // Hands what the buffer holds to the background writer without waiting
  // for it, so that the files of a set are written at once before they are
  // closed one by one; a failed write is left for close() to report.
  void flushAhead();

  const std::string& name() const { return name_; }
  // The writing thread of the output's file (see BackgroundIo), chosen
  // before anything is written.
  void setWriterLane(std::size_t lane) { lane_ = lane; }
  // What an output in memory holds.
  std::string_view bytes() const { return {buffer_.get(), used_}; }

 private:
  // Hands the full buffer to the background writer and goes on in the
  // other one; a failure of an earlier write is reported here.
  void flush();
  void writeLong(std::string_view text);
  // Writes bytes of the caller's straight to the file, after everything
  // handed over before them.
  void put(const char* data, std::size_t size);
  // Gives the buffer's bytes to the background writer and goes on in the
  // spare buffer, which nothing handed over still uses.
  void handOver();
  // Waits for the buffer handed over last; raises its write failure.
  void settle();
  // Room for `more` bytes in an output in memory.
  void reserve(std::size_t more);

  std::string name_;
  std::FILE* file_ = nullptr;
  std::unique_ptr<char[]> buffer_;
  std::unique_ptr<char[]> spare_;  // the buffer being written, once there is one
  std::unique_ptr<char[]> taken_;  // a buffer of an output in memory being written
  std::size_t takenCapacity_ = 0;
  std::size_t used_ = 0;
  std::size_t capacity_ = kBufferSize;
  bool inMemory_ = false;
  BackgroundIo* io_ = nullptr;
  BackgroundIo::Pending pending_;
  bool noted_ = false;  // the file is among the outputs' files
  std::size_t spareCapacity_ = 0;
  BufferBudget* budget_ = nullptr;
  std::size_t lane_ = 0;
};

// Whether an open file is one that an output of this run has created and
// not yet closed: the same device and inode. An input reached by a path the
// name tests cannot see through (a descriptor path such as /dev/fd/3) may
// turn out to be one.
bool isOutputFile(int fd);

// One console line: the text, then CR LF.
void say(std::string_view text);
// Writes what the console holds; done when the run ends.
void flushConsole();

}  // namespace frame
