#pragma once

#include "File.h"
#include "PartyBlockView.h"
#include "SaveArchive.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// A save's party block as it was read once, with where it lies in the file, the save's name and the
// file's size: what comparisons and `rosmer show` work on. Nothing is kept open and nothing is ever
// written through it.
class SaveSnapshot {
public:
    // Reads the directory, the block and the name only. Throws FileError when the file cannot be
    // read, NotASaveError when it is no save; `name` names the file in the messages.
    static SaveSnapshot read(File &file, const std::string &name);
    static SaveSnapshot read(FileSystem &fileSystem, const std::filesystem::path &path);
    // From a whole file already in memory.
    static SaveSnapshot fromBytes(std::span<const std::uint8_t> bytes, const std::string &name);

    std::uint32_t blockOffset() const { return m_blockOffset; }
    PartyBlockView block() const;
    // The name the game shows for the save (UTF-8), and where its bytes lie; empty without header.bin.
    const std::string &saveName() const { return m_saveName; }
    std::uint64_t fileSize() const { return m_fileSize; }

private:
    SaveSnapshot() = default;

    std::vector<std::uint8_t> m_block; // kPartyBlockSize bytes
    std::uint32_t m_blockOffset = 0;
    std::string m_saveName;
    std::uint64_t m_fileSize = 0;
};
