#pragma once

#include <cstddef>
#include <cstdint>

// Launcher files are a few kilobytes; anything near this is no file a launcher wrote.
inline constexpr std::uint64_t kLauncherFileSizeLimit = std::uint64_t{1} << 20;

// Launchers nest three or four levels. Deeper files are refused as soon as a reader gets there:
// nesting is where parsers spend time out of proportion to a file's size.
inline constexpr std::size_t kLauncherFileNestingLimit = 64;
