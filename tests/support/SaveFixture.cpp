/*
 * Builds a save archive in memory and can write it to disk. The constructor sets up four default
 * entries, and the chained setters edit that entry list. bytes() then lays the file out in this
 * order: a header area of 'H' bytes, one 32-byte directory record per entry plus an empty closing
 * record, and each entry's data in list order. The offsets in the directory come from
 * dataOffsets(), unless an entry has a storedOffset, which replaces only the stated offset and
 * never moves the data. cutAt then truncates the finished file.
 */
#include "SaveFixture.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {
// Each directory record holds the name in bytes 0 to 15, the data offset at byte 16, the data size
// at byte 20, and zero in the remaining bytes.
constexpr std::size_t kEntrySize = 32;
// This offset is counted from the start of header.bin's data, not from the start of the file.
constexpr std::size_t kSaveNameOffset = 288;

// Writes the lowest byte first, so 0x00000258 (600) is stored as 58 02 00 00.
void putLittleEndian32(std::vector<std::uint8_t> &bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}
} // namespace

// The output depends only on seed and length, so the same seed always gives the same bytes. A
// shorter run is a prefix of a longer one: pattern(100, 2) equals the first 100 bytes of the
// default party.bin data.
std::vector<std::uint8_t> SaveFixture::pattern(std::size_t length, std::uint32_t seed) {
    std::vector<std::uint8_t> bytes(length);
    std::uint32_t state = seed * 2654435761u + 1;
    for (auto &b : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // After three shift-and-xor steps on the state, each output byte takes bits 11 to 18 of
        // the state.
        b = static_cast<std::uint8_t>(state >> 11);
    }
    return bytes;
}

// The data is laid out in this list order. header.bin is 288 + 32 + 16 = 336 zero bytes, which
// leaves room for the 32-byte name field and 16 more bytes.
SaveFixture::SaveFixture() {
    m_entries.push_back({"readme.txt", pattern(40, 1), std::nullopt});
    m_entries.push_back(
        {"header.bin", std::vector<std::uint8_t>(kSaveNameOffset + 32 + 16, 0), std::nullopt});
    m_entries.push_back({"party.bin", pattern(32768 + 256, 2), std::nullopt});
    m_entries.push_back({"notes.bin", pattern(100, 3), std::nullopt});
    // This must come after header.bin is pushed, because setSaveName writes only into an existing
    // header.bin entry.
    setSaveName("Test save");
}

SaveFixture &SaveFixture::setHeaderSize(std::size_t bytes) {
    m_headerSize = bytes;
    return *this;
}

// Clears all 32 name bytes before copying, so a shorter name leaves no tail from the old one.
// Input longer than 32 bytes is cut, and a 32-byte name has no terminating zero. Without a
// header.bin entry this call does nothing.
SaveFixture &SaveFixture::setSaveName(const std::string &rawBytes) {
    for (auto &entry : m_entries) {
        if (entry.name != "header.bin")
            continue;
        std::fill_n(entry.data.begin() + kSaveNameOffset, 32, 0);
        std::copy_n(rawBytes.begin(), std::min<std::size_t>(rawBytes.size(), 32),
                    entry.data.begin() + kSaveNameOffset);
    }
    return *this;
}

SaveFixture &SaveFixture::setPartyData(std::vector<std::uint8_t> data) {
    for (auto &entry : m_entries)
        if (entry.name == "party.bin")
            entry.data = std::move(data);
    return *this;
}

// Seed 2 is the constructor's seed, so a shorter party is a prefix of the default party data.
SaveFixture &SaveFixture::setPartyLength(std::size_t bytes) {
    return setPartyData(pattern(bytes, 2));
}

// Only the directory's claim changes, so a test can point the directory away from where the data
// really lies.
SaveFixture &SaveFixture::setPartyOffset(std::uint32_t storedOffset) {
    for (auto &entry : m_entries)
        if (entry.name == "party.bin")
            entry.storedOffset = storedOffset;
    return *this;
}

SaveFixture &SaveFixture::removeEntry(const std::string &name) {
    std::erase_if(m_entries, [&](const Entry &entry) { return entry.name == name; });
    return *this;
}

SaveFixture &SaveFixture::addEntry(const std::string &name, std::vector<std::uint8_t> data) {
    m_entries.push_back({name, std::move(data), std::nullopt});
    return *this;
}

SaveFixture &SaveFixture::cutAt(std::size_t fileLength) {
    m_cut = fileLength;
    return *this;
}

// With the four default entries this is (4 + 1) * 32 = 160 bytes.
std::size_t SaveFixture::directorySize() const {
    // One empty entry closes the directory, as archives do.
    return (m_entries.size() + 1) * kEntrySize;
}

// The offsets assume the data follows the header and directory with no gaps. With the defaults:
// readme.txt at 64 + 160 = 224, header.bin at 264, party.bin at 600, and notes.bin at 600 + 33024
// = 33624.
std::vector<std::uint32_t> SaveFixture::dataOffsets() const {
    std::vector<std::uint32_t> offsets;
    std::size_t at = m_headerSize + directorySize();
    for (const auto &entry : m_entries) {
        offsets.push_back(static_cast<std::uint32_t>(at));
        at += entry.data.size();
    }
    return offsets;
}

std::uint32_t SaveFixture::partyOffset() const {
    const auto offsets = dataOffsets();
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].name == "party.bin")
            return m_entries[i].storedOffset.value_or(offsets[i]);
    throw std::logic_error("the fixture has no party.bin");
}

std::vector<std::uint8_t> SaveFixture::bytes() const {
    const auto offsets = dataOffsets();
    // The whole directory, including the closing record, starts as zero. Unwritten name bytes and
    // record bytes 24 to 31 therefore stay zero.
    std::vector<std::uint8_t> file(m_headerSize + directorySize(), 0);
    // A header that never spells an entry name: 'H' bytes with a version word.
    std::fill_n(file.begin(), m_headerSize, std::uint8_t{'H'});
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const std::size_t at = m_headerSize + i * kEntrySize;
        const auto &name = m_entries[i].name;
        // Names longer than 16 bytes are cut to 16. Shorter names are padded with the zeros
        // already present.
        std::copy_n(name.begin(), std::min<std::size_t>(name.size(), 16),
                    file.begin() + static_cast<std::ptrdiff_t>(at));
        putLittleEndian32(file, at + 16, m_entries[i].storedOffset.value_or(offsets[i]));
        putLittleEndian32(file, at + 20, static_cast<std::uint32_t>(m_entries[i].data.size()));
    }
    for (const auto &entry : m_entries)
        file.insert(file.end(), entry.data.begin(), entry.data.end());
    // cutAt only ever shortens the file. A length at or beyond the file's size leaves it whole.
    if (m_cut && *m_cut < file.size())
        file.resize(*m_cut);
    return file;
}

void SaveFixture::writeTo(const std::filesystem::path &path) const {
    const auto data = bytes();
    // The file is truncated first, so no bytes from an earlier longer file remain. A failed open
    // or write throws instead of leaving a test with a short fixture.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!out)
        throw std::runtime_error("cannot write fixture " + path.string());
}
