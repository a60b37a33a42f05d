#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// File names as UTF-8 text, the same on every platform: a path's native form is UTF-16 on Windows,
// where a narrow string given to a path is read in another encoding.
std::filesystem::path pathFromUtf8(std::string_view text);
// Never throws: a name that is not valid UTF-16 on Windows (a lone surrogate) or text that is not
// valid UTF-8 shows U+FFFD there (see Utf8.h).
std::string utf8FromPath(const std::filesystem::path &path);
// A name or path as the system compares file names: on Windows without regard to case, by the
// system's own upper-case mapping; elsewhere as it is.
std::string fileNameKey(std::string_view utf8);
