#include "SaveDocument.h"

#include "AwardCatalogue.h"
#include "ItemCatalogue.h"
#include "SaveArchive.h"

namespace {
constexpr std::string_view kPartyEntry = "party.bin";
} // namespace

SaveDocument::SaveDocument(FileSystem &fileSystem) : m_fileSystem(fileSystem) {}

SaveDocument::~SaveDocument() = default;

OpenResult SaveDocument::open(const std::filesystem::path &path)
{
    m_file.reset();
    auto file = m_fileSystem.openExisting(path, FileSharing::Shared);
    const auto entry = FindEntry(*file, kPartyEntry);
    if (!entry)
        return OpenResult::NotASave;
    m_file = std::move(file);
    m_path = path;
    m_blockOffset = entry->dataOffset;
    readBlock();
    return OpenResult::Opened;
}

void SaveDocument::readBlock()
{
    // The block is written back at its full length, so a file that ends inside it would grow;
    // such a file is refused rather than extended.
    const std::string refusal = m_path.filename().string() +
                                ": the file ends before its party data; it was not opened and nothing was written";
    if (m_file->size() < std::uint64_t{m_blockOffset} + kBlockSize)
        throw FileError(refusal);
    if (m_file->readAt(m_blockOffset, m_block) < kBlockSize)
        throw FileError(refusal);
}

void SaveDocument::writeBack()
{
    if (!m_file)
        throw FileError("No save file is open.");
    if (m_file->size() < std::uint64_t{m_blockOffset} + kBlockSize)
        throw FileError(m_path.filename().string() +
                        ": the file no longer holds the whole party data (another program may have changed it); "
                        "nothing was written");
    m_file->writeAt(m_blockOffset, m_block);
}

void SaveDocument::readAgain()
{
    if (!m_file)
        throw FileError("No save file is open.");
    readBlock();
}

std::span<std::uint8_t> SaveDocument::partyArea()
{
    return std::span<std::uint8_t>(m_block).subspan(kPartyAreaOffset, kFirstCharacterOffset - kPartyAreaOffset);
}

std::span<const std::uint8_t> SaveDocument::partyArea() const
{
    return std::span<const std::uint8_t>(m_block).subspan(kPartyAreaOffset, kFirstCharacterOffset - kPartyAreaOffset);
}

std::span<std::uint8_t> SaveDocument::record(MemberNumber member)
{
    return std::span<std::uint8_t>(m_block).subspan(
        kFirstCharacterOffset + static_cast<std::size_t>(member.row()) * kCharacterRecordSize, kCharacterRecordSize);
}

std::span<const std::uint8_t> SaveDocument::record(MemberNumber member) const
{
    return std::span<const std::uint8_t>(m_block).subspan(
        kFirstCharacterOffset + static_cast<std::size_t>(member.row()) * kCharacterRecordSize, kCharacterRecordSize);
}

const ItemCatalogue &SaveDocument::itemCatalogue() const
{
    return ItemCatalogue::instance();
}

const AwardCatalogue &SaveDocument::awardCatalogue() const
{
    return AwardCatalogue::instance();
}

std::optional<std::string_view> SaveDocument::GetAwardLabel(int award) const
{
    return awardCatalogue().label(award);
}
