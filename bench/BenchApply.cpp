// `rosmer apply` of `show`'s whole document of a save, against parsing the same text with
// QJsonDocument and the bare system calls of writing the block back.
#include "BlockComparison.h"
#include "DocumentApplier.h"
#include "DocumentKeys.h"
#include "SaveCommands.h"
#include "SaveDocument.h"
#include "SaveFixture.h"
#include "SaveJson.h"
#include "SaveSnapshot.h"

#include "BareWrite.h"
#include "Figures.h"

#include <QJsonDocument>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
MemberNumber member(int number) {
    return *MemberNumber::fromNumber(number);
}

void writeBytes(const fs::path &path, const std::vector<std::uint8_t> &bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> readBytes(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A party well into the game: every member with a class, statistics, skills, spells, items in the
// backpack and awards, a party buff, a condition and a timed spell.
void play(SaveDocument &doc) {
    const char *names[] = {"Sir Aldric", "Brena Quickhand", "Corvin the Pale", "Dalla"};
    doc.setGameTime(*timeFromDate({23, 59, 27, 11, 1173}));
    doc.setFood(26);
    doc.setGold(99871);
    doc.setBankGold(33290);
    (void)doc.setPartyBuff(PartyBuff::TorchLight, {{0, 3, 20}, 5, 2, 3});
    for (const MemberNumber m : MemberNumber::all()) {
        const int level = 52 + m.row();
        (void)doc.setName(m, names[m.row()]);
        doc.setPortrait(m, 1 + 5 * m.row());
        doc.setCharacterField(m, CharacterField::Class, 2 + 8 * m.row());
        doc.setCharacterField(m, CharacterField::BaseLevel, level);
        doc.setEffectiveLevel(m, level);
        doc.setNaturalAge(m, 20 + 3 * m.number());
        doc.setEffectiveAge(m, 20 + 3 * m.number());
        doc.setCharacterField(m, CharacterField::Experience, level * level * 500);
        int stat = 10 + level / 2;
        for (const auto field : {CharacterField::Might, CharacterField::Intelligence,
                                 CharacterField::Perception, CharacterField::Endurance, CharacterField::Speed,
                                 CharacterField::Accuracy, CharacterField::Luck})
            doc.setCharacterField(m, field, stat++);
        doc.setCharacterField(m, CharacterField::CurrentHitPoints, 20 + 8 * level);
        doc.setCharacterField(m, CharacterField::CurrentSpellPoints, 5 * level);
        doc.setSkill(m, Skill::Sword, SkillValue::compose(7, SkillValue::kExpert));
        doc.setSkill(m, Skill::Leather, SkillValue::compose(5, SkillValue::kNovice));
        doc.setSkill(m, Skill::Fire, SkillValue::compose(6, SkillValue::kMaster));
        SchoolSpells fire{};
        for (std::size_t k = 0; k < 9; ++k)
            fire[k] = 1;
        doc.setSchoolSpells(m, MagicSchool::Fire, fire);
        for (const int kind : {9, 66, 15, 120, 222, 197, 100, 121, 230})
            doc.placeItem(
                m, ItemSlot{kind, kind == 222 || kind == 230 ? 12 : 0, 0, 0, 0, ItemSlot::kIdentified, {}});
        doc.setAward(m, m.number());
        doc.setAward(m, 9 + 2 * m.row());
    }
    (void)doc.setCondition(member(2), Condition::Weak, true, {0, 5, 0});
    (void)doc.setActiveSpell(member(1), ActiveSpell::Bless, {{0, 1, 0}, 10, 2});
}

// The same party some days later: a change in every part of the block.
void playOn(SaveDocument &doc) {
    doc.setGameTime(doc.gameTime() + 3 * 24 * 60 * kTicksPerMinute);
    doc.setFood(12);
    doc.setGold(12044);
    (void)doc.setPartyBuff(PartyBuff::Haste, {{0, 1, 0}, 4, 3, 2});
    for (const MemberNumber m : MemberNumber::all()) {
        doc.setCharacterField(m, CharacterField::BaseLevel,
                              doc.characterField(m, CharacterField::BaseLevel) + 1);
        for (const AnyField field : {AnyField(CharacterField::Might), AnyField(CharacterField::Speed),
                                     AnyField(CharacterField::Luck), AnyField(CharacterField::Experience),
                                     AnyField(CharacterField::CurrentHitPoints)})
            doc.setCharacterField(m, field, doc.characterField(m, field) + 7);
        doc.setSkill(m, Skill::Sword, SkillValue::compose(8, SkillValue::kMaster));
        doc.setSkill(m, Skill::Bow, SkillValue::compose(3, SkillValue::kNovice));
        SchoolSpells air{};
        air[0] = 1;
        doc.setSchoolSpells(m, MagicSchool::Air, air);
        doc.removeItemAtCell(m, 0);
        doc.placeItem(m, ItemSlot{101, 3, 0, 0, 0, ItemSlot::kIdentified, {}});
        doc.setAward(m, 30 + m.row());
    }
    (void)doc.setName(member(4), "Dalla the Bold");
    (void)doc.setCondition(member(2), Condition::Weak, false, {});
    (void)doc.setActiveSpell(member(3), ActiveSpell::Haste, {{0, 2, 0}, 6, 3});
}

// `show`'s document of the save after `edit`, applied to the save as it was: the command's steps as
// runApply takes them, but for two costs of a write whatever the document: the backup before the
// first write, taken untimed as in "open + write back", and the look for the save's game running,
// left out (the save lies in no game folder). Reports it against parsing the same text and the bare
// write back.
void measure(const fs::path &save, const fs::path &backups, const std::vector<std::uint8_t> &before,
             const std::function<void(SaveDocument &)> &edit, const char *what) {
    writeBytes(save, before);
    std::string text;
    {
        SaveDocument doc(FileSystem::native(), BackupStore(backups));
        doc.open(save);
        edit(doc);
        doc.writeBack([](const Sentence &) { return true; });
        std::ostringstream out, errors;
        if (runShow(save, std::nullopt, out, errors) != 0)
            std::abort();
        text = out.str();
    }
    const QByteArray json = QByteArray::fromStdString(text);

    const auto bytes = SaveFixture().bytes();
    const std::string_view all(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    const auto nameAt = all.find(std::string_view("party.bin\0", 10));
    const auto bareApply = [&] {
        if (QJsonDocument::fromJson(json).isNull())
            std::abort();
        bareOpenAndWrite(save, nameAt, backups.parent_path() / "floor.lock");
    };

    // Runs alternate with the floor's, so that a busy moment of the machine (or of its disk, which
    // both sides sync to) weighs on both sides alike.
    std::size_t changed = 0;
    std::vector<double> runs, floorRuns;
    for (int i = 0; i < runsOf(101); ++i) {
        writeBytes(save, before);
        fs::remove_all(backups);
        SaveDocument document(FileSystem::native(), BackupStore(backups));
        const auto start = Clock::now();
        QJsonParseError parsing{};
        const QJsonDocument parsed = QJsonDocument::fromJson(json, &parsing);
        const SaveSnapshot snapshot = SaveSnapshot::read(FileSystem::native(), save);
        if (parsing.error != QJsonParseError::NoError || !parsed.isObject() ||
            document.open(save) != OpenResult::Opened)
            std::abort();
        const auto opened = Clock::now();
        document.writeBack([](const Sentence &) { return true; });
        const auto applyStart = Clock::now();
        const std::vector<std::uint8_t> was(document.block().begin(), document.block().end());
        ApplyOptions options;
        options.file = fileJson(snapshot);
        if (!applyDocument(parsed.object(), document, options).empty())
            std::abort();
        changed =
            compareBlocks(
                PartyBlockView(std::span<const std::uint8_t, kPartyBlockSize>(was.data(), kPartyBlockSize)),
                document.view())
                .size();
        document.writeBack();
        const auto end = Clock::now();
        runs.push_back(std::chrono::duration<double>(opened - start + (end - applyStart)).count());
        floorRuns.push_back(seconds(bareApply));
    }
    if (changed == 0)
        std::abort();
    const double ours = median(runs);
    const double floor = median(floorRuns);
    char figure[64];
    std::snprintf(figure, sizeof figure, "apply show's document, %s", what);
    report(figure, ours, floor, "time ≤2×");
}
// The time and the peak resident memory (KiB) of `work` run in a process of its own, which it must
// end with status 0.
struct ProcessFigures {
    double seconds = 0;
    long peakKib = 0;
};

ProcessFigures inOwnProcess(const std::function<bool()> &work) {
    std::fflush(nullptr);
    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0)
        std::_Exit(work() ? 0 : 1);
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        std::abort();
    return {std::chrono::duration<double>(Clock::now() - start).count(), usage.ru_maxrss};
}

// The median time and the highest peak of a few runs.
ProcessFigures medianOf(int runs, const std::function<bool()> &work) {
    std::vector<double> times;
    long peak = 0;
    for (int i = 0; i < runsOf(runs); ++i) {
        const ProcessFigures figures = inOwnProcess(work);
        times.push_back(figures.seconds);
        peak = std::max(peak, figures.peakKib);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], peak};
}

// The largest document apply takes in, refused: 64 MiB of {"members": [1, 1, ...]}, some 33 million
// problems of which 100 are told. Against parsing the same text with QJsonDocument, in a process of
// its own each, for the time and the peak memory.
void measureLargestRefusal(const fs::path &save, const fs::path &work) {
    const fs::path document = work / "apply" / "largest.json";
    const std::size_t size = inputSize(kDocumentSizeLimit, std::size_t{1} << 20);
    {
        std::string text = R"({"members":[1)";
        text.reserve(size);
        while (text.size() + 4 <= size)
            text += ",1";
        text += "]}";
        std::ofstream(document, std::ios::binary) << text;
    }
    const ProcessFigures ours = medianOf(3, [&] {
        std::istringstream unused;
        std::ostringstream out, errors;
        return runApply({save, document, false, {}, false}, unused, out, errors) == kTroubleStatus &&
               errors.str().find("… and ") != std::string::npos;
    });
    const ProcessFigures floor = medianOf(3, [&] {
        std::ifstream in(document, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        return QJsonDocument::fromJson(
                   QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())))
            .isObject();
    });
    report("apply the largest refused document", ours.seconds, floor.seconds, "time ≤2×");
    const double bound = 16.0 * static_cast<double>(size) / 1024 + 64 * 1024;
    std::printf("| %-34s | %9.1f MiB | %9.1f MiB | %6.2f× | peak ≤%.0f MiB |\n", "  its peak memory",
                static_cast<double>(ours.peakKib) / 1024, static_cast<double>(floor.peakKib) / 1024,
                static_cast<double>(ours.peakKib) / static_cast<double>(floor.peakKib), bound / 1024);
    fs::remove(document);
}
} // namespace

int main(int argc, char **argv) {
    const fs::path work = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "rosmer-bench";
    const fs::path save = work / "apply" / "save005.qel";
    const fs::path backups = work / "apply" / "backups";
    fs::create_directories(save.parent_path());

    // A save well into the game, whose document is some 80 KiB.
    SaveFixture().setPartyData(std::vector<std::uint8_t>(SaveDocument::kBlockSize + 512, 0)).writeTo(save);
    {
        SaveDocument doc(FileSystem::native(), BackupStore(backups));
        doc.open(save);
        play(doc);
        doc.writeBack([](const Sentence &) { return true; });
    }
    const std::vector<std::uint8_t> before = readBytes(save);

    // The usual round: `show`, a few values changed by hand, `apply`.
    measure(
        save, backups, before,
        [](SaveDocument &doc) {
            doc.setGold(500000);
            doc.setCharacterField(member(2), CharacterField::Might, 60);
            (void)doc.setName(member(4), "Dalla the Bold");
        },
        "3 edits");
    // Another save of the same party, days later: changes in every part of the block.
    measure(save, backups, before, playOn, "later save");
    measureLargestRefusal(save, work);
    fs::remove_all(work / "apply");
    return 0;
}
