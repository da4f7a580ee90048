// Counting the games of a file without reading it line by line: the lines
// whose first token is "[Event", as the reader hands them to every tool
// (trimmed, cut of a utf-8 marker), found by a search for the tag itself.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

// The lines of `text`, all of them whole, that start a game. The text ends
// at a line end or at the end of its file.
std::int64_t countGameStarts(std::string_view text);

// Reads a file opened with openInput() to its end and counts the lines
// that start a game; a read failure ends the run. The file stays open.
std::int64_t countGameStarts(std::FILE* file, const std::string& path);

// Opens the files in turn for several passes (openInput) and counts the
// lines that start a game in each, the counting on a thread of its own per
// file while the next ones are opened; the counts, in the order of the
// files, and the files in `opened`, open. A file that cannot be opened or
// read ends the run as it would if each were counted before the next is
// opened.
std::vector<std::int64_t> countGameStartsOf(const std::vector<std::string>& paths,
                                            std::vector<std::FILE*>& opened);

}  // namespace frame
