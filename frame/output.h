// Buffered output files and the console. Every line written ends with
// CR LF; a failed write or close ends the run with status 1.
#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace frame {

class Output {
 public:
  static constexpr std::size_t kBufferSize = std::size_t{1} << 20;

  // Creates the file, empty, overwriting an existing one; "File not found!"
  // when it cannot be created.
  explicit Output(std::string_view name);
  // An output left open by an error stop keeps what was written so far.
  ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void writeLine(std::string_view text) {
    if (text.size() + 2 <= kBufferSize - used_) {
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

  // Flushes and closes the file.
  void close();

  const std::string& name() const { return name_; }

 private:
  void flush();
  void writeLong(std::string_view text);
  void put(const char* data, std::size_t size);

  std::string name_;
  std::FILE* file_ = nullptr;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
};

// One console line: the text, then CR LF.
void say(std::string_view text);
// Writes what the console holds; done when the run ends.
void flushConsole();

}  // namespace frame
