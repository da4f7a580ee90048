// Files for the frame's unit tests: names in the temporary folder, whole
// contents written and read back as bytes.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace frame::testing {

// A name in the temporary folder of this test process and test: two runs
// of the tests at once do not share it.
inline std::string tempPath(std::string_view prefix, std::string_view what) {
  const ::testing::UnitTest& test = *::testing::UnitTest::GetInstance();
  return (std::filesystem::temp_directory_path() /
          (std::string(prefix) + std::to_string(getpid()) + "_" + test.current_test_info()->name() +
           "_" + std::string(what)))
      .string();
}

inline std::string fileContents(const std::string& path) {
  std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(path)), '\0');
  std::ifstream in(path, std::ios::binary);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

inline void writeFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace frame::testing
