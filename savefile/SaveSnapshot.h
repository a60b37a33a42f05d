#pragma once

#include "File.h"
#include "PartyBlockView.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A file that holds no party block: no "party.bin" entry, or one whose data the file cuts short.
class NotASaveError : public FileError {
public:
    using FileError::FileError;
};

// A save file read whole into memory, with its party block found: what comparisons, `rosmer show`
// and a restore work on. Nothing is kept open and nothing is ever written through it.
class SaveSnapshot {
public:
    // Throws NotASaveError when the bytes hold no whole party block; `name` names the file in
    // its message.
    static SaveSnapshot fromBytes(std::vector<std::uint8_t> bytes, const std::string &name);
    // Throws FileError when the file cannot be read, NotASaveError when it is no save.
    static SaveSnapshot read(FileSystem &fileSystem, const std::filesystem::path &path);

    const std::vector<std::uint8_t> &bytes() const { return m_bytes; }
    std::uint32_t blockOffset() const { return m_blockOffset; }
    PartyBlockView block() const;

private:
    SaveSnapshot(std::vector<std::uint8_t> bytes, std::uint32_t blockOffset)
        : m_bytes(std::move(bytes))
        , m_blockOffset(blockOffset) {}

    std::vector<std::uint8_t> m_bytes;
    std::uint32_t m_blockOffset;
};
