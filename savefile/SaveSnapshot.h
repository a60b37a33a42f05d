#pragma once

#include "File.h"
#include "PartyBlockView.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// A file that holds no party block: no "party.bin" entry, or one whose data the file cuts short.
class NotASaveError : public FileError {
public:
    using FileError::FileError;
};

// A save's party block as it was read once, with where it lies in the file: what comparisons and
// `rosmer show` work on. Nothing is kept open and nothing is ever written through it.
class SaveSnapshot {
public:
    // From a whole file already in memory. Throws NotASaveError when the bytes hold no whole
    // party block; `name` names the file in its message.
    static SaveSnapshot fromBytes(std::span<const std::uint8_t> bytes, const std::string &name);
    // Reads the directory and the block only. Throws FileError when the file cannot be read,
    // NotASaveError when it is no save.
    static SaveSnapshot read(FileSystem &fileSystem, const std::filesystem::path &path);

    std::uint32_t blockOffset() const { return m_blockOffset; }
    PartyBlockView block() const;

private:
    SaveSnapshot(std::vector<std::uint8_t> block, std::uint32_t blockOffset)
        : m_block(std::move(block))
        , m_blockOffset(blockOffset) {}

    std::vector<std::uint8_t> m_block; // kPartyBlockSize bytes
    std::uint32_t m_blockOffset;
};
