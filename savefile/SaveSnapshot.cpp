#include "SaveSnapshot.h"

#include "SaveArchive.h"

SaveSnapshot SaveSnapshot::fromBytes(std::vector<std::uint8_t> bytes, const std::string &name) {
    const auto entry = findEntry(bytes, "party.bin");
    if (!entry)
        throw NotASaveError(name + ": Invalid save game file.");
    if (entry->dataOffset > bytes.size() || bytes.size() - entry->dataOffset < kPartyBlockSize)
        throw NotASaveError(name + ": the file ends before its party data");
    return SaveSnapshot(std::move(bytes), entry->dataOffset);
}

SaveSnapshot SaveSnapshot::read(FileSystem &fileSystem, const std::filesystem::path &path) {
    const auto file = fileSystem.openForReading(path);
    return fromBytes(readWholeFile(*file), path.filename().string());
}

PartyBlockView SaveSnapshot::block() const {
    return PartyBlockView(
        std::span<const std::uint8_t, kPartyBlockSize>(m_bytes.data() + m_blockOffset, kPartyBlockSize));
}
