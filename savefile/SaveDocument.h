#pragma once

#include "Backpack.h"
#include "BackupStore.h"
#include "BitSet.h"
#include "CharacterLayout.h"
#include "File.h"
#include "GameTime.h"
#include "MemberNumber.h"
#include "PartyBlockView.h"
#include "PartyLayout.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class AwardCatalogue;
class ItemCatalogue;

// Another program changed, replaced, truncated or deleted the save since this program last read
// or wrote it; nothing was written.
class SaveChangedError : public FileError {
public:
    SaveChangedError()
        : FileError(ROSMER_SENTENCE("FileError",
                                    "The save file was changed by another program after it was "
                                    "opened. Your changes were not written; open the save again to "
                                    "edit it.")) {}
};

// The save's party data overlaps its directory in a way the edit would change; nothing was written.
class DamagedSaveError : public FileError {
public:
    explicit DamagedSaveError(const std::filesystem::path &path);
};

// A write of the block failed and putting the old bytes back failed too: the save may hold part of
// each. The message names the backup copy to restore.
class SaveMayBeDamagedError : public FileError {
public:
    SaveMayBeDamagedError(const std::filesystem::path &save, const Sentence &reason,
                          const std::filesystem::path &backupCopy);
};

enum class OpenResult {
    Opened,
    NotASave, // the file holds no "party.bin" entry
};

// The one open save: the file, kept open, and its 32768-byte party block in memory. Every
// typed operation works on the block only; writeBack() puts the whole block back where it
// was read and writes nothing else.
class SaveDocument {
public:
    static constexpr std::size_t kBlockSize = kPartyBlockSize;

    explicit SaveDocument(FileSystem &fileSystem = FileSystem::native(),
                          BackupStore backups = BackupStore::forCurrentUser());
    ~SaveDocument();
    SaveDocument(const SaveDocument &) = delete;
    SaveDocument &operator=(const SaveDocument &) = delete;

    // Throws FileError when the file cannot be opened or read, or ends before the whole block.
    OpenResult open(const std::filesystem::path &path);
    // Asked, with a message naming the folder and the reason, when the backup before the first
    // write cannot be made; true writes without it.
    using BackupFailureHandler = std::function<bool(const Sentence &message)>;

    // Writes the block back where it was read, in place, and syncs the file. Before the first write
    // after opening, the whole file is copied to the backup store. The block on disk ends either as
    // it was or as the document holds it: when the write or the sync fails, the old bytes are put
    // back (and synced) before FileError tells the failure. Throws SaveChangedError when another
    // program changed the save (the file at the path, the entry's offset or the block's bytes on
    // disk), SaveMayBeDamagedError when even the old bytes could not be put back; returns false,
    // with nothing written, when the backup failed and the handler (if any) declined to go on.
    bool writeBack(const BackupFailureHandler &onBackupFailure = {});
    // Puts a block edited aside (or kept from before an edit) in place of the one in memory.
    void setBlock(std::span<const std::uint8_t, kBlockSize> block);

    const std::filesystem::path &path() const { return m_path; }
    std::uint32_t blockOffset() const { return m_blockOffset; }
    std::span<const std::uint8_t, kBlockSize> block() const {
        return std::span<const std::uint8_t, kBlockSize>(m_block);
    }
    // Every read below goes through this view of the block.
    PartyBlockView view() const { return PartyBlockView(block()); }

    // Party-wide values.
    std::int32_t food() const;
    void setFood(std::int32_t food);
    std::int32_t gold() const;
    void setGold(std::int32_t gold);
    std::int32_t bankGold() const;
    void setBankGold(std::int32_t gold);
    GameTime gameTime() const;
    void setGameTime(GameTime time);
    // One of the party's plain numbers (PartyField::kNumbers).
    void setPartyField(const AnyField &field, std::int64_t value);
    // One stored field of a buff's entry as it is, the expiry a time rather than a duration.
    void setPartyBuffField(PartyBuff buff, const AnyField &field, std::int64_t value);
    std::int32_t currentYear() const;

    // Whether a timed entry's write sets its expiry from the duration given, or keeps the stored one:
    // an entry nobody touched in a dialog keeps it to the tick, however far away it lies.
    enum class Expiry { FromDuration, Kept };

    // Buffs read relative to the current game time; an unset or expired buff reads as zeros.
    BuffValues partyBuff(PartyBuff buff) const;
    // False, with nothing written, when the duration's minute count does not fit 32 bits.
    [[nodiscard]] bool setPartyBuff(PartyBuff buff, const BuffValues &values,
                                    Expiry expiry = Expiry::FromDuration);
    // Empty when the buff is not running: never set, or its expiry is not after the game time.
    std::optional<Duration> partyBuffTimeLeft(PartyBuff buff) const;

    // Plain character numbers (the CharacterField declarations).
    template <std::signed_integral Stored>
    std::int32_t characterField(MemberNumber member, Field<Stored> field) const {
        return view().characterField(member, field);
    }
    template <std::signed_integral Stored>
    void setCharacterField(MemberNumber member, Field<Stored> field, std::int32_t value) {
        field.write(record(member), value);
    }
    std::int64_t characterField(MemberNumber member, const AnyField &field) const {
        return field.read(view().record(member));
    }
    void setCharacterField(MemberNumber member, const AnyField &field, std::int64_t value) {
        field.write(record(member), value);
    }

    // The name as UTF-8; a name without terminator reads as its 16 bytes, never more.
    std::string name(MemberNumber member) const;
    // Stores at most 15 characters and a terminator. False, with nothing written, when the
    // name holds a character the save's code page cannot hold.
    [[nodiscard]] bool setName(MemberNumber member, std::string_view name);

    std::int32_t portrait(MemberNumber member) const;
    void setPortrait(MemberNumber member, std::int32_t portrait);

    std::int32_t effectiveLevel(MemberNumber member) const;
    void setEffectiveLevel(MemberNumber member, std::int32_t level);
    std::int32_t naturalAge(MemberNumber member) const;
    void setNaturalAge(MemberNumber member, std::int32_t age);
    std::int32_t effectiveAge(MemberNumber member) const;
    void setEffectiveAge(MemberNumber member, std::int32_t age);

    SkillValue skill(MemberNumber member, Skill skill) const;
    void setSkill(MemberNumber member, Skill skill, SkillValue value);

    ConditionState condition(MemberNumber member, Condition condition) const;
    // The stored onset as it is; 0 clears the condition.
    void setConditionOnset(MemberNumber member, Condition condition, GameTime onset);
    // False, with nothing written, when the duration's minute count does not fit 32 bits.
    [[nodiscard]] bool setCondition(MemberNumber member, Condition condition, bool present,
                                    const Duration &elapsed);

    ActiveSpellValues activeSpell(MemberNumber member, ActiveSpell spell) const;
    [[nodiscard]] bool setActiveSpell(MemberNumber member, ActiveSpell spell, const ActiveSpellValues &values,
                                      Expiry expiry = Expiry::FromDuration);
    // Empty when the spell is not running: never set, or its expiry is not after the game time.
    std::optional<Duration> activeSpellTimeLeft(MemberNumber member, ActiveSpell spell) const;
    // One stored field of a timed spell's entry as it is.
    void setActiveSpellField(MemberNumber member, ActiveSpell spell, const AnyField &field,
                             std::int64_t value);

    SchoolSpells schoolSpells(MemberNumber member, MagicSchool school) const;
    void setSchoolSpells(MemberNumber member, MagicSchool school, const SchoolSpells &spells);

    // -1 outside 0 to 103; otherwise the masked byte (0 when the award is not held).
    int testAward(MemberNumber member, int award) const;
    void setAward(MemberNumber member, int award);
    void clearAward(MemberNumber member, int award);

    // The backpack (items placed by first fit in row order).
    ItemAtCell itemAtCell(MemberNumber member, int cell) const;
    // The anchor cell, or -1 when no slot is free or the footprint fits nowhere.
    int placeItem(MemberNumber member, const ItemSlot &item);
    void removeItemAtCell(MemberNumber member, int cell);
    // The member's grid cells and item slots as stored, read into one snapshot.
    Backpack backpack(MemberNumber member) const;
    // Writes the 126 grid cells and nothing else.
    void setBackpackCells(MemberNumber member, const BackpackCells &cells);
    // Writes one slot's nine words and nothing else (slots are numbered from 1).
    void setItemSlot(MemberNumber member, int slot, const ItemSlot &item);

    const ItemCatalogue &itemCatalogue() const;
    const AwardCatalogue &awardCatalogue() const;

private:
    // The writable areas, found by the same address rules as the view's.
    std::span<std::uint8_t> partyArea();
    std::span<std::uint8_t> record(MemberNumber member);
    std::span<std::uint8_t> partyBuffEntry(PartyBuff buff);
    std::span<std::uint8_t> activeSpellEntry(MemberNumber member, ActiveSpell spell);
    // The block as the file holds it now, once it is known to be the one this document last saw.
    std::array<std::uint8_t, kBlockSize> checkUnchangedOnDisk();
    void writeBlockAndSync(std::span<const std::uint8_t, kBlockSize> block);
    void putBack(std::span<const std::uint8_t, kBlockSize> old);

    FileSystem &m_fileSystem;
    std::unique_ptr<File> m_file;
    std::filesystem::path m_path;
    std::uint32_t m_blockOffset = 0;
    std::array<std::uint8_t, kBlockSize> m_block{};
    // What this program last read from or wrote to the block on disk, and which file it was.
    std::array<std::uint8_t, kBlockSize> m_onDisk{};
    FileIdentity m_identity;
    bool m_onDiskKnown = false; // false after a failed write: the disk may hold part of ours
    BackupStore m_backups;
    bool m_backedUp = false;
    std::filesystem::path m_backupCopy; // the copy taken before the first write, if one was
};
