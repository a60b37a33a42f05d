#pragma once

#include "File.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A named entry of a save archive's directory, as far as the editor reads it.
struct ArchiveEntry {
    std::uint64_t nameOffset = 0; // where the matching 16-byte name chunk starts
    std::uint32_t dataOffset = 0; // the stored position of the entry's data
};

// Scans the file in 16-byte steps from its first byte for a chunk holding exactly `name`
// and a NUL; the first match wins. A match with no room left for its data offset counts
// as no match.
std::optional<ArchiveEntry> findEntry(File &file, std::string_view name);
// The same scan over a whole file already in memory.
std::optional<ArchiveEntry> findEntry(std::span<const std::uint8_t> bytes, std::string_view name);

// The save's display name (UTF-8): 32 bytes at header.bin's data offset + 288, up to the
// first NUL. Empty when the file holds no header.bin or the name cannot be read.
std::string readSaveName(File &file);
