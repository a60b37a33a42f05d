#pragma once

#include "RegistryValueCache.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
// The game folder as the game's installer recorded it in the registry, UTF-8, as the registry answers
// a 32-bit program, an expandable string expanded; empty when there is none, or the value is no
// string (REG_SZ, REG_EXPAND_SZ) or does not fit the game's buffer.
std::string findGameFolder();
#endif

// The game folder recorded in the registry of the Wine prefix at `prefix`, answered as Wine answers a
// 32-bit program, as a path of this system; empty when the prefix, key or value is missing or
// unreadable, the value does not fit the game's buffer, or the folder does not exist. (Which prefixes
// to look in is the discovery's to say.)
// The registry's answer is remembered between runs (RegistryValueCache::forCurrentUser()).
std::string findGameFolderInPrefix(const std::filesystem::path &prefix);
std::string findGameFolderInPrefix(const std::filesystem::path &prefix, RegistryValueCache &cache);

// The path a Windows path ("X:\dir\...") names in a Wine prefix: through the prefix's drive links,
// then matching each component without regard to case. Empty when some part is missing.
std::optional<std::filesystem::path> unixPathInPrefix(const std::filesystem::path &prefix,
                                                      std::string_view windowsPath);

// Whether a file name (or path) is a Windows program's: it ends in ".exe", in any case.
bool isWindowsProgram(std::string_view name);

// Whether a program run from `folder` may be the game: the folder holds a Windows program of its
// own, not in a subfolder, or the registry records
// it as the game's folder (on Windows the system's; elsewhere that of one of the Wine prefixes
// given). Folders are compared as they really are, through links. A folder that merely holds a
// Saves folder, such as a home folder, is none.
bool isGameFolder(const std::filesystem::path &folder, const std::vector<std::string> &prefixes);
