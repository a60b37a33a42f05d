#pragma once

#include "File.h"
#include "PartyLayout.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The two entries the editor reads.
inline constexpr std::string_view kPartyEntryName = "party.bin";
inline constexpr std::string_view kHeaderEntryName = "header.bin";
// Saves reach hundreds of MiB; a file beyond this is no save and is never read whole.
inline constexpr std::uint64_t kSaveSizeLimit = std::uint64_t{1} << 30;

// A file that holds no party block: no "party.bin" entry, or one whose data the file cuts short.
class NotASaveError : public FileError {
public:
    using FileError::FileError;
};

// Why a file is no save, for the file's name: "%1: Invalid save game file." when it holds no party
// data, "%1: the file ends before its party data" when it holds too little.
extern const Sentence kNotASave;
extern const Sentence kEndsBeforePartyData;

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

// The one way the party block is found: where the party entry says it lies, read into `into`; the
// block's offset. Empty when the file holds no party entry. Throws NotASaveError (naming the file by
// `name`) when the file ends inside the block: the block is written back whole, so such a file
// would grow.
std::optional<std::uint32_t> readPartyBlock(File &file, std::span<std::uint8_t, kPartyBlockSize> into,
                                            const std::string &name);

// The party's date (stored ticks) alone, from where the party entry says the block lies, without
// reading the block whole. Nothing when the file holds no whole party block, as one that would not
// open, or cannot be read.
std::optional<std::int64_t> readPartyDate(File &file);

// Whether the scan still finds `name` in the same chunk with the same data offset once `bytes` are
// written at `offset`: a damaged save may keep its directory inside the data written back.
bool entryStaysAfterWrite(File &file, std::string_view name, std::uint64_t offset,
                          std::span<const std::uint8_t> bytes);

// The save's display name is kSaveNameBytes bytes at header.bin's data offset + 288; empty when
// the file holds no header.bin.
inline constexpr std::size_t kSaveNameBytes = 32;
std::optional<std::uint32_t> saveNameOffset(File &file);

// The save's display name (UTF-8): 32 bytes at header.bin's data offset + 288, up to the
// first NUL. Empty when the file holds no header.bin or the name cannot be read.
std::string readSaveName(File &file);
