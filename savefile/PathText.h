#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// File names as UTF-8 text, the same on every platform: a path's native form is UTF-16 on Windows,
// where a narrow string given to a path is read in another encoding.
std::filesystem::path pathFromUtf8(std::string_view text);
// Never throws: a Windows name that is not valid UTF-16 (a lone surrogate) shows U+FFFD there.
std::string utf8FromPath(const std::filesystem::path &path);

#ifdef _WIN32
// Between UTF-8 and the UTF-16 of the Windows API; NULs inside are kept, and what is not valid
// UTF-16 becomes U+FFFD.
std::wstring wideFromUtf8(std::string_view text);
std::string utf8FromWide(std::wstring_view text);
#endif
