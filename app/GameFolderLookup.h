#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The game folder as the game's installer recorded it in the registry, UTF-8; empty when there is
// none, or the value is no string (REG_SZ, REG_EXPAND_SZ) or does not fit the game's buffer. On
// Windows the registry itself, as it answers a 32-bit program, an expandable string expanded;
// elsewhere the game runs under Wine, so the registry file of the Wine prefix ($WINEPREFIX, or
// ~/.wine), answered as Wine answers a 32-bit program, with the folder turned into this system's path.
std::string findGameFolder();

// The prefix Wine would use for these values of $WINEPREFIX and $HOME (null when unset); empty
// when there is none.
std::filesystem::path defaultWinePrefix(const char *winePrefix, const char *home);

// The game folder recorded in the registry of the Wine prefix at `prefix`, as a path of this
// system; empty when the prefix, key or value is missing or unreadable, or the folder does not exist.
std::string findGameFolderInPrefix(const std::filesystem::path &prefix);

// The path a Windows path ("X:\dir\...") names in a Wine prefix: through the prefix's drive links,
// then matching each component without regard to case. Empty when some part is missing.
std::optional<std::filesystem::path> unixPathInPrefix(const std::filesystem::path &prefix,
                                                      std::string_view windowsPath);
