#include "frame/taglines.h"
#include "frame/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace std::string_literals;

namespace frame {
namespace {

using Tags = std::vector<std::pair<std::string, std::string>>;

// The (line, first token) pairs a pass over the bytes hands on.
Tags tagsOf(const std::string& bytes) {
  const std::string path = testing::tempPath("taglines_test_", "in");
  testing::writeFile(path, bytes);
  Tags tags;
  readTagPass(path, Passes::One, [&](std::string_view line, std::string_view first) {
    tags.emplace_back(line, first);
  });
  std::filesystem::remove(path);
  return tags;
}

TEST(TagLinesTest, OnlyTheTagLinesTrimmed) {
  EXPECT_EQ(tagsOf("  [Event \"a\"]  \r\n\r\n1. e4 e5 *\r\n\t[White \"b\"]\r\n{ [x] }\r\n"),
            (Tags{{"[Event \"a\"]", "[Event"}, {"[White \"b\"]", "[White"}}));
}

// The utf-8 marker is cut after the trim: what it leaves in front of the
// first token stays. A separator before "[" keeps the line a tag line; any
// other byte, a control character too, heads its first token.
TEST(TagLinesTest, WhatTheMarkerCutLeaves) {
  EXPECT_EQ(
      tagsOf("\xEF\xBB\xBF[Event \"a\"]\n"
             "\xEF\xBB\xBF [Site \"b\"]\n"
             "\xEF\xBB\xBF\t\f[Date \"c\"]\n"
             "\xEF\xBB\xBF\x0B[Round \"d\"]\n"
             "\xEF\xBB\xBF\x01[White \"e\"]\n"
             "\xEF\xBB\xBF\x1F[Black \"f\"]\n"
             "\xEF\xBB\xBF x [Result \"g\"]\n"s),
      (Tags{
          {"[Event \"a\"]", "[Event"}, {" [Site \"b\"]", "[Site"}, {"\t\f[Date \"c\"]", "[Date"}}));
}

}  // namespace
}  // namespace frame
