// Writes a demo installation for `./dev run` when no game folder is registered: a Wine-style
// prefix whose registry names a generated game folder holding a handful of varied saves.
//   make_demo DEMO-FOLDER    prints the prefix to use, or nothing when a game folder is known
//   make_demo --always DEMO-FOLDER   writes it and prints the prefix even then (for the README's pictures)
#include "InstallationDiscovery.h"
#include "SaveDocument.h"
#include "SaveFixture.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string_view>

namespace fs = std::filesystem;

namespace {
// One party member's name, class, level and portrait, written into the save as raw numbers.
struct DemoMember {
    const char *name;
    int classNumber;
    int level;
    int portrait;
};

// The slot gives the file name and the food amount; the title becomes the save's name.
struct DemoSave {
    int slot;
    const char *title;
    GameDate date;
    int gold;
    std::array<DemoMember, 4> members;
};

// Five saves at slots 0, 1, 4, 7 and 12, whose gold and levels grow with the slot so the list
// shows progress.
const DemoSave kSaves[] = {
    {0,
     "Autosave",
     {9, 30, 2, 0, 1168},
     200,
     {{{"Aldric", 0, 1, 0}, {"Brena", 4, 1, 5}, {"Corvin", 32, 1, 9}, {"Dalla", 24, 1, 14}}}},
    {1,
     "Before the Sunken Vault",
     {21, 5, 17, 3, 1169},
     4120,
     {{{"Aldric", 1, 12, 0}, {"Brena", 5, 11, 5}, {"Corvin", 33, 12, 9}, {"Dalla", 25, 13, 14}}}},
    {4,
     "Hollow Crown quest done",
     {6, 45, 9, 8, 1171},
     25310,
     {{{"Aldric", 2, 31, 1}, {"Brena", 7, 29, 6}, {"Corvin", 34, 33, 10}, {"Dalla", 26, 30, 15}}}},
    {7,
     "Ferry across the Greywater",
     {14, 10, 21, 5, 1172},
     61044,
     {{{"Aldric", 2, 42, 1}, {"Brena", 7, 40, 6}, {"Corvin", 35, 44, 11}, {"Dalla", 27, 41, 16}}}},
    {12,
     "Last stand at Ashford",
     {23, 59, 27, 11, 1173},
     99871,
     {{{"Sir Aldric", 2, 54, 1},
       {"Brena Quickhand", 7, 52, 6},
       {"Corvin the Pale", 35, 57, 11},
       {"Dalla", 27, 55, 16}}}},
};

// Writes a bare fixture first, then fills it through SaveDocument's setters, so the values pass
// the same code the program uses; nothing reaches the file until writeBack.
void writeSave(const fs::path &path, const DemoSave &save) {
    SaveFixture fixture;
    // A zeroed party block of kBlockSize + 512 bytes, which the setters below fill in.
    fixture.setSaveName(save.title)
        .setPartyData(std::vector<std::uint8_t>(SaveDocument::kBlockSize + 512, 0));
    fixture.writeTo(path);
    // The document's backups go to a hidden folder beside the save, which is removed once the save
    // is written.
    SaveDocument doc(FileSystem::native(), BackupStore(path.parent_path() / ".demo-backups"));
    doc.open(path);
    doc.setGameTime(*timeFromDate(save.date));
    doc.setFood(14 + save.slot);
    doc.setGold(save.gold);
    doc.setBankGold(save.gold / 3);
    (void)doc.setPartyBuff(PartyBuff::TorchLight, {{0, 3, 20}, 5, 2, 3});
    for (const MemberNumber member : MemberNumber::all()) {
        // row() picks the member's entry in the save's four-member array.
        const DemoMember &m = save.members[static_cast<std::size_t>(member.row())];
        (void)doc.setName(member, m.name);
        doc.setPortrait(member, m.portrait);
        doc.setCharacterField(member, CharacterField::Class, m.classNumber);
        doc.setCharacterField(member, CharacterField::BaseLevel, m.level);
        doc.setEffectiveLevel(member, m.level);
        doc.setNaturalAge(member, 20 + 3 * member.number());
        doc.setEffectiveAge(member, 20 + 3 * member.number());
        // Grows with the square of the level, e.g. level 12 gives 72000.
        doc.setCharacterField(member, CharacterField::Experience, m.level * m.level * 500);
        // The seven stats count up from 10 + level/2, e.g. level 12 gives 16 to 22.
        int stat = 10 + m.level / 2;
        for (const auto field : {CharacterField::Might, CharacterField::Intelligence,
                                 CharacterField::Perception, CharacterField::Endurance, CharacterField::Speed,
                                 CharacterField::Accuracy, CharacterField::Luck})
            doc.setCharacterField(member, field, stat++);
        doc.setCharacterField(member, CharacterField::CurrentHitPoints, 20 + 8 * m.level);
        doc.setCharacterField(member, CharacterField::CurrentSpellPoints, 5 * m.level);
        doc.setCharacterField(member, CharacterField::SkillPoints, m.level / 3);
        doc.setSkill(member, Skill::Sword, SkillValue::compose(2 + m.level / 10, SkillValue::kExpert));
        doc.setSkill(member, Skill::Leather, SkillValue::compose(1 + m.level / 12, SkillValue::kNovice));
        doc.setSkill(member, Skill::Fire, SkillValue::compose(m.level / 8, SkillValue::kMaster));
        SchoolSpells fire{};
        // Learns the first level/6 + 1 Fire spells, at most 11; e.g. level 1 learns one, level 54
        // learns ten.
        for (int k = 0; k < 11 && k <= m.level / 6; ++k)
            fire[static_cast<std::size_t>(k)] = 1;
        doc.setSchoolSpells(member, MagicSchool::Fire, fire);
        for (const int kind : {9, 66, 15, 120, 222, 197})
            doc.placeItem(member, ItemSlot{kind, kind == 222 ? 12 : 0, 0, 0, 0, ItemSlot::kIdentified, {}});
        doc.setAward(member, member.number());
        // Only the saves at slots 4, 7 and 12 have members above level 20, so only they get this
        // second award.
        if (m.level > 20)
            doc.setAward(member, 9 + 2 * member.row());
    }
    (void)doc.setCondition(*MemberNumber::fromNumber(2), Condition::Weak, true, {0, 5, 0});
    (void)doc.setActiveSpell(*MemberNumber::fromNumber(1), ActiveSpell::Bless, {{0, 1, 0}, 10, 2});
    // Must follow every setter, since the changes reach the file only here.
    doc.writeBack();
    std::error_code ignored;
    fs::remove_all(path.parent_path() / ".demo-backups", ignored);
}
} // namespace

int main(int argc, char **argv) {
    // "--always" counts only as the first argument; shifting past it leaves the folder in argv[1]
    // either way.
    const bool always = argc > 1 && std::string_view(argv[1]) == "--always";
    if (always) {
        --argc;
        ++argv;
    }
    // With a game folder known, nothing is printed, so the caller runs with the real installation.
    if (!always && !findInstallations().empty())
        return 0;
    // Made absolute so the printed prefix still holds when used from another directory.
    const fs::path demo = fs::absolute(argc > 1 ? argv[1] : "demo");
    const fs::path prefix = demo / "wine-prefix";
    const fs::path saves = prefix / "drive_c" / "Games" / "Thornreach VII" / "Saves";
    // save012.qel is the last save written, so its presence means an earlier run finished and the
    // demo is reused as it stands.
    if (!fs::exists(saves / "save012.qel")) {
        fs::create_directories(saves);
        fs::create_directories(prefix / "dosdevices");
        std::error_code ignored;
        // A failure such as an existing link is ignored.
        fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:", ignored);
        // AppPath names C:\Games\Thornreach VII, which the dosdevices link resolves to the drive_c
        // folder holding the saves.
        std::ofstream(prefix / "system.reg")
            << "WINE REGISTRY Version 2\n"
               ";; All keys relative to \\\\Machine\n\n"
               "#arch=win32\n\n"
               "[Software\\\\Brasswell\\\\Thornreach VII\\\\1.0] 1765500000\n"
               "\"AppPath\"=\"C:\\\\Games\\\\Thornreach VII\"\n";
        // Saved some two days apart, the further in the game the later, so that the list has times
        // to show and sort by, the same on every machine.
        std::chrono::sys_seconds saved =
            std::chrono::sys_days(std::chrono::year(2026) / 11 / 20) + std::chrono::hours(19);
        for (const DemoSave &save : kSaves) {
            char name[32];
            // Three-digit slot, e.g. 12 gives save012.qel.
            std::snprintf(name, sizeof name, "save%03d.qel", save.slot);
            writeSave(saves / name, save);
            // The time advances before each save, so the first is stamped 50h37m after the start
            // and the fifth 253h5m after it.
            saved += std::chrono::hours(50) + std::chrono::minutes(37);
            fs::last_write_time(saves / name, std::chrono::file_clock::from_sys(saved));
        }
    }
    std::cout << prefix.string() << '\n';
    return 0;
}
