// Counting the games of a file without reading it line by line: the lines
// whose first token is "[Event", as the reader hands them to every tool
// (trimmed, cut of a utf-8 marker), found by a search for the tag itself.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace frame {

// The lines of `text`, all of them whole, that start a game. The text ends
// at a line end or at the end of its file.
std::int64_t countGameStarts(std::string_view text);

// Reads a file opened with openInput() to its end and counts the lines
// that start a game; a read failure ends the run. The file stays open.
std::int64_t countGameStarts(std::FILE* file, const std::string& path);

}  // namespace frame
