#include "SaveSnapshot.h"

#include "PathText.h"
#include "SaveArchive.h"

namespace {
[[noreturn]] void refuse(const std::string &name) {
    throw NotASaveError(name + ": Invalid save game file.");
}
[[noreturn]] void refuseShort(const std::string &name) {
    throw NotASaveError(name + ": the file ends before its party data");
}
} // namespace

SaveSnapshot SaveSnapshot::fromBytes(std::span<const std::uint8_t> bytes, const std::string &name) {
    const auto entry = findEntry(bytes, kPartyEntryName);
    if (!entry)
        refuse(name);
    if (entry->dataOffset > bytes.size() || bytes.size() - entry->dataOffset < kPartyBlockSize)
        refuseShort(name);
    const auto block = bytes.subspan(entry->dataOffset, kPartyBlockSize);
    return SaveSnapshot(std::vector<std::uint8_t>(block.begin(), block.end()), entry->dataOffset);
}

SaveSnapshot SaveSnapshot::read(FileSystem &fileSystem, const std::filesystem::path &path) {
    const auto file = fileSystem.openForReading(path, kSaveSizeLimit);
    const std::string name = utf8FromPath(path);
    const auto entry = findEntry(*file, kPartyEntryName);
    if (!entry)
        refuse(name);
    std::vector<std::uint8_t> block(kPartyBlockSize);
    if (file->readAt(entry->dataOffset, block) < kPartyBlockSize)
        refuseShort(name);
    return SaveSnapshot(std::move(block), entry->dataOffset);
}

PartyBlockView SaveSnapshot::block() const {
    return PartyBlockView(std::span<const std::uint8_t, kPartyBlockSize>(m_block.data(), kPartyBlockSize));
}
