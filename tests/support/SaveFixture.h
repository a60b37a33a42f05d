#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Builds the bytes of a save archive: a header area, a directory of 32-byte entries (name,
// data offset, filler), then each entry's data in directory order. Tests build the small file
// that shows a fault instead of carrying binary saves.
class SaveFixture {
public:
    struct Entry {
        std::string name;
        std::vector<std::uint8_t> data;
        std::optional<std::uint32_t> storedOffset; // overrides where the directory says the data is
    };

    // A save with "readme.txt", "header.bin" (named "Test save"), "party.bin" (32768 + 256
    // bytes of a fixed pseudo-random pattern) and "notes.bin".
    SaveFixture();

    SaveFixture &setHeaderSize(std::size_t bytes);
    SaveFixture &setSaveName(const std::string &rawBytes); // up to 32 bytes at header.bin + 288
    SaveFixture &setPartyData(std::vector<std::uint8_t> data);
    SaveFixture &setPartyLength(std::size_t bytes); // the fixed pattern at this length
    SaveFixture &setPartyOffset(std::uint32_t storedOffset);
    SaveFixture &removeEntry(const std::string &name);
    SaveFixture &addEntry(const std::string &name, std::vector<std::uint8_t> data);
    // The file ends after this many bytes (cutting off whatever lies beyond).
    SaveFixture &cutAt(std::size_t fileLength);

    std::vector<std::uint8_t> bytes() const;
    // Where the party data starts in bytes(), as the directory states it.
    std::uint32_t partyOffset() const;
    void writeTo(const std::filesystem::path &path) const;

    static std::vector<std::uint8_t> pattern(std::size_t length, std::uint32_t seed);

private:
    std::size_t directorySize() const;
    std::vector<std::uint32_t> dataOffsets() const;

    std::size_t m_headerSize = 64;
    std::vector<Entry> m_entries;
    std::optional<std::size_t> m_cut;
};
