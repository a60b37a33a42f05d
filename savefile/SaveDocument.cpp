#include "SaveDocument.h"

#include "AwardCatalogue.h"
#include "ItemCatalogue.h"
#include "PathText.h"
#include "SaveArchive.h"
#include "SaveWriterLock.h"

namespace {
const Sentence kNoSaveOpen = ROSMER_SENTENCE("FileError", "No save file is open.");
} // namespace

SaveDocument::SaveDocument(FileSystem &fileSystem, BackupStore backups)
    : m_fileSystem(fileSystem)
    , m_backups(std::move(backups)) {}

SaveDocument::~SaveDocument() = default;

OpenResult SaveDocument::open(const std::filesystem::path &path) {
    m_file.reset();
    auto file = m_fileSystem.openExisting(path, FileSharing::Shared);
    const auto offset = readPartyBlock(*file, m_block, utf8FromPath(path));
    if (!offset)
        return OpenResult::NotASave;
    m_file = std::move(file);
    m_path = path;
    m_blockOffset = *offset;
    m_identity = m_file->identity();
    m_backedUp = false;
    m_onDisk = m_block;
    m_onDiskKnown = true;
    return OpenResult::Opened;
}

DamagedSaveError::DamagedSaveError(const std::filesystem::path &path)
    : FileError(ROSMER_SENTENCE("FileError",
                                "%1: the save is damaged: its party data overlaps the list of its "
                                "contents, and writing this change would move where the game finds "
                                "them. Nothing was written.")
                    .arg(utf8FromPath(path))) {}

SaveMayBeDamagedError::SaveMayBeDamagedError(const std::filesystem::path &save, const Sentence &reason,
                                             const std::filesystem::path &backupCopy)
    : FileError(backupCopy.empty()
                    ? ROSMER_SENTENCE("FileError",
                                      "The change could not be written (%1), and the save's old contents "
                                      "could not be put back either: %2 may be damaged. No backup copy "
                                      "was taken before this write.")
                          .arg(reason)
                          .arg(utf8FromPath(save))
                    : ROSMER_SENTENCE("FileError",
                                      "The change could not be written (%1), and the save's old contents "
                                      "could not be put back either: %2 may be damaged. Restore the "
                                      "backup copy %3 (Backups... in the list of saves).")
                          .arg(reason)
                          .arg(utf8FromPath(save))
                          .arg(utf8FromPath(backupCopy))) {}

std::array<std::uint8_t, SaveDocument::kBlockSize> SaveDocument::checkUnchangedOnDisk() {
    // The game writes a save by renaming a new file over the old one; then the path names
    // another file than the one this document holds open.
    if (m_fileSystem.identityOf(m_path) != m_identity)
        throw SaveChangedError();
    const auto entry = findEntry(*m_file, kPartyEntryName);
    if (!entry || entry->dataOffset != m_blockOffset)
        throw SaveChangedError();
    // A file that no longer holds the whole block was truncated by someone else.
    std::array<std::uint8_t, kBlockSize> onDisk;
    if (m_file->readAt(m_blockOffset, onDisk) < kBlockSize)
        throw SaveChangedError();
    if (m_onDiskKnown && onDisk != m_onDisk)
        throw SaveChangedError();
    return onDisk;
}

void SaveDocument::writeBlockAndSync(std::span<const std::uint8_t, kBlockSize> block) {
    m_file->writeAt(m_blockOffset, block);
    m_file->flush();
}

void SaveDocument::putBack(std::span<const std::uint8_t, kBlockSize> old) {
    // Only the bytes that differ from the old ones go back: the failed write put them on the disk a
    // moment ago, so their room is there, where a hole the write never reached may have none.
    std::array<std::uint8_t, kBlockSize> now;
    bool readable = false;
    try {
        readable = m_file->readAt(m_blockOffset, now) == kBlockSize;
    } catch (const FileError &) {
    }
    if (!readable) {
        writeBlockAndSync(old);
        return;
    }
    std::size_t at = 0;
    while (at < kBlockSize) {
        if (now[at] == old[at]) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < kBlockSize && now[end] != old[end])
            ++end;
        m_file->writeAt(m_blockOffset + at, old.subspan(at, end - at));
        at = end;
    }
    m_file->flush();
}

bool SaveDocument::writeBack(const BackupFailureHandler &onBackupFailure) {
    if (!m_file)
        throw FileError(kNoSaveOpen);
    // Another rosmer writing the same save finishes first; then the check below sees its bytes.
    const SaveWriterLock turn(m_path);
    const std::array<std::uint8_t, kBlockSize> old = checkUnchangedOnDisk();
    // A damaged save may keep its directory inside the party data; a write that changed where the
    // game finds its entries would leave a save that opens on other data, or not at all.
    for (const std::string_view entry : {kPartyEntryName, kHeaderEntryName})
        if (!entryStaysAfterWrite(*m_file, entry, m_blockOffset, m_block))
            throw DamagedSaveError(m_path);
    if (!m_backedUp) {
        try {
            m_backupCopy = m_backups.backUp(*m_file, m_path);
        } catch (const FileError &error) {
            if (!onBackupFailure || !onBackupFailure(error.message()))
                return false;
        }
        m_backedUp = true;
    }
    // A disk without room for the block refuses here, before a byte of it changed.
    m_file->reserve(m_blockOffset, kBlockSize);
    try {
        writeBlockAndSync(m_block);
    } catch (const FileError &failure) {
        try {
            putBack(old);
        } catch (const FileError &) {
            m_onDiskKnown = false;
            throw SaveMayBeDamagedError(m_path, failure.message(), m_backupCopy);
        }
        m_onDisk = old;
        m_onDiskKnown = true;
        throw;
    }
    m_onDisk = m_block;
    m_onDiskKnown = true;
    return true;
}

void SaveDocument::setBlock(std::span<const std::uint8_t, kBlockSize> block) {
    std::copy(block.begin(), block.end(), m_block.begin());
}

std::span<std::uint8_t> SaveDocument::partyArea() {
    return std::span<std::uint8_t>(m_block).subspan(kPartyAreaOffset,
                                                    kFirstCharacterOffset - kPartyAreaOffset);
}

std::span<std::uint8_t> SaveDocument::record(MemberNumber member) {
    return std::span<std::uint8_t>(m_block).subspan(RecordAddress::ofMember(member), kCharacterRecordSize);
}

std::span<std::uint8_t> SaveDocument::partyBuffEntry(PartyBuff buff) {
    return partyArea().subspan(partyBuffOffset(buff), kPartyBuffSize);
}

std::span<std::uint8_t> SaveDocument::activeSpellEntry(MemberNumber member, ActiveSpell spell) {
    return record(member).subspan(RecordAddress::ofActiveSpell(spell), CharacterInternal::kActiveSpellSize);
}

const ItemCatalogue &SaveDocument::itemCatalogue() const {
    return ItemCatalogue::instance();
}

const AwardCatalogue &SaveDocument::awardCatalogue() const {
    return AwardCatalogue::instance();
}
