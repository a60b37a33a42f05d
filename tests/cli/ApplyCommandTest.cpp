// `rosmer apply`: a document in `rosmer show`'s shape written back into a save, checked as strictly as
// the dialogs check values, whole or not at all.
#include "BlockComparison.h"
#include "DocumentApplier.h"
#include "FieldKey.h"
#include "ItemCatalogue.h"
#include "MemoryFile.h"
#include "PartySave.h"
#include "PassThroughFileSystem.h"
#include "SaveCommands.h"
#include "SaveSnapshot.h"
#include "SaveWriterLock.h"
#include "StandInProcess.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr GameTime kNow = 529957120; // 10 Apr 1172 2:25 PM
constexpr int kRing = 120;           // 1 x 1
constexpr int kBelt = 100;           // 2 x 1
constexpr int kPoleaxe = 28;         // 2 x 9

MemberNumber member(int number) {
    return *MemberNumber::fromNumber(number);
}

// A save with something in every part of the block, and values the dialogs could not write: a
// class no list holds, a skill word with stray bits, a spell stored as 5, an item in a slot no grid
// cell names, timed entries a tick either side of now, at now, and far in the future.
std::vector<std::uint8_t> richSave() {
    return partySave([](SaveDocument &d) {
        d.setGameTime(kNow);
        d.setFood(42);
        (void)d.setPartyBuff(PartyBuff::Haste, {{0, 2, 5}, 3, 2, 1});
        const MemberNumber zoe = member(4);
        (void)d.setName(zoe, "Zoë");
        d.setCharacterField(zoe, CharacterField::Class, 50);
        d.setSkill(zoe, Skill::Fire, SkillValue::compose(4, SkillValue::kExpert));
        d.setSkill(zoe, Skill::Air, SkillValue{0x7E05});
        SchoolSpells fire{};
        fire[0] = 1;
        fire[5] = 5;
        fire[10] = 1;
        d.setSchoolSpells(zoe, MagicSchool::Fire, fire);
        (void)d.setCondition(zoe, Condition::PoisonMild, true, {2, 5, 0});
        (void)d.setActiveSpell(zoe, ActiveSpell::Bless, {{0, 1, 0}, 10, 2});
        for (const auto &[spell, expiry] : std::initializer_list<std::pair<ActiveSpell, GameTime>>{
                 {ActiveSpell::Fate, kNow - 1},
                 {ActiveSpell::Haste, kNow},
                 {ActiveSpell::Heroism, kNow + 1},
                 {ActiveSpell::Shield, GameTime{1} << 62}})
            d.setActiveSpellField(zoe, spell, ActiveSpellField::Expiry, expiry);
        d.setAward(zoe, 0);
        d.setAward(zoe, 5);
        d.placeItem(zoe, ItemSlot{kBelt, 0, 0, 0, 3, ItemSlot::kIdentified, {}});
        d.placeItem(zoe, ItemSlot{kRing, 2, 1, 4, 0, ItemSlot::kStolen | 0x40, {0, 7, 0}});
        d.setItemSlot(zoe, 60, ItemSlot{kRing, 0, 0, 0, 0, 0, {}});
        // An inactive timed spell holding what no dialog types, enchantments outside the tables, and a
        // portrait's copy that differs from the portrait.
        d.setActiveSpellField(zoe, ActiveSpell::AirRes, ActiveSpellField::Skill, 21881);
        d.setActiveSpellField(zoe, ActiveSpell::AirRes, ActiveSpellField::Power, -3);
        d.placeItem(zoe, ItemSlot{kRing, 400, 0, 900, 0, 0, {}});
        d.setCharacterField(zoe, CharacterInternal::PortraitCopy, 23);
    });
}

// Edits of the rich save, each changing stored values that keys shown for reading are told from.
const struct {
    const char *name;
    void (*edit)(SaveDocument &);
} kEditsShownForReading[] = {
    {"the date: its parts, time left, time since",
     [](SaveDocument &d) { d.setGameTime(kNow + (3 * 24 + 7) * 60 * kTicksPerMinute); }},
    {"a skill word: its level and mastery",
     [](SaveDocument &d) {
         d.setSkill(member(1), Skill::Fire, SkillValue::compose(9, SkillValue::kMaster));
     }},
    {"a buff's expiry: whether it runs, its time left",
     [](SaveDocument &d) {
         (void)d.setPartyBuff(PartyBuff::Fly, {{0, 5, 0}, 2, 1, 1});
     }},
    {"a timed spell's expiry",
     [](SaveDocument &d) {
         (void)d.setActiveSpell(member(2), ActiveSpell::Bless, {{1, 0, 0}, 3, 1});
     }},
    {"a condition's onset: the time since",
     [](SaveDocument &d) {
         (void)d.setCondition(member(3), Condition::Weak, true, {1, 2, 0});
     }},
    {"the class: its name",
     [](SaveDocument &d) { d.setCharacterField(member(1), CharacterField::Class, 5); }},
    {"the portrait: its copy", [](SaveDocument &d) { d.setPortrait(member(2), 7); }},
    {"an item: its name and flags",
     [](SaveDocument &d) {
         d.placeItem(member(1), ItemSlot{kRing, 0, 0, 0, 0, ItemSlot::kIdentified | ItemSlot::kStolen, {}});
     }},
    {"an award: its text", [](SaveDocument &d) { d.setAward(member(1), 7); }},
};

// The platform's file system, with the save's write permission taken away: opening it for writing is
// refused as a read-only file's would be, even for a superuser, and each attempt is counted.
class ReadOnlySaves final : public PassThroughFileSystem {
public:
    int writeOpens = 0;

    std::unique_ptr<File> openExisting(const fs::path &path, FileSharing) override {
        ++writeOpens;
        throw FileError(path.string() + ": Permission denied");
    }
};

struct Outcome {
    int status = -1;
    std::string out;
    std::string errors;
};

class ApplyCommandTest : public QObject {
    Q_OBJECT

private:
    TempDir m_dir;
    fs::path m_save = m_dir / "Saves" / "save003.qel";
    fs::path m_backups = m_dir / "data" / "rosmer" / "backups";

    void writeSave(const std::vector<std::uint8_t> &bytes) {
        fs::create_directories(m_save.parent_path());
        writeFile(m_save, bytes);
        fs::remove_all(m_backups);
    }

    std::string shown(std::optional<MemberNumber> member = std::nullopt, const fs::path &save = {}) {
        std::ostringstream out, errors;
        if (runShow(save.empty() ? m_save : save, member, out, errors) != 0)
            qFatal("show failed: %s", errors.str().c_str());
        return out.str();
    }

    Outcome apply(const std::string &document, bool dryRun = false, std::optional<MemberNumber> into = {},
                  const fs::path &save = {}, FileSystem &fileSystem = FileSystem::native()) {
        std::istringstream input(document);
        std::ostringstream out, errors;
        const int status =
            runApply({save.empty() ? m_save : save, "-", dryRun, into}, input, out, errors, fileSystem);
        return {status, out.str(), errors.str()};
    }

    // The program itself, with `document` on its standard input; `setUp` may redirect its output.
    Outcome run(const QStringList &arguments, const QByteArray &document,
                const std::function<void(QProcess &)> &setUp = {}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "none");
        process.setProcessEnvironment(environment);
        if (setUp)
            setUp(process);
        process.start(ROSMER_PROGRAM, arguments);
        process.write(document);
        process.closeWriteChannel();
        if (!process.waitForFinished(60000))
            qFatal("rosmer apply did not end");
        // A program ended by a signal has no status of its own.
        return Outcome{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                       process.readAllStandardOutput().toStdString(),
                       process.readAllStandardError().toStdString()};
    }

    std::size_t backups() const {
        std::size_t count = 0;
        if (fs::exists(m_backups))
            for (const auto &entry : fs::recursive_directory_iterator(m_backups))
                count += entry.is_regular_file() ? 1 : 0;
        return count;
    }

private slots:
    void initTestCase() { qputenv("XDG_DATA_HOME", QByteArray::fromStdString((m_dir / "data").string())); }

    void showThenApplyChangesNothing_data() {
        QTest::addColumn<int>("fixture");
        QTest::newRow("every part of the block") << 0;
        QTest::newRow("a block of noise") << 1;
    }

    void showThenApplyChangesNothing() {
        QFETCH(int, fixture);
        writeSave(fixture == 0 ? richSave() : SaveFixture().bytes());
        const auto before = readFile(m_save);
        const Outcome outcome = apply(shown());
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.errors, std::string());
        QCOMPARE(outcome.out, std::string());
        QVERIFY(readFile(m_save) == before);
        QCOMPARE(backups(), std::size_t(0));
    }

    // A key shown for reading is checked against what show prints once the document's stored values
    // are written: show's document of an edited save, applied to the save before the edit, is taken
    // and makes it the edited save.
    void showOfAnEditedSaveMakesTheSaveBeforeItThatSave_data() {
        QTest::addColumn<int>("edit");
        for (std::size_t i = 0; i < std::size(kEditsShownForReading); ++i)
            QTest::newRow(kEditsShownForReading[i].name) << static_cast<int>(i);
    }

    void showOfAnEditedSaveMakesTheSaveBeforeItThatSave() {
        QFETCH(int, edit);
        writeSave(richSave());
        {
            SaveDocument document(FileSystem::native(), BackupStore(m_dir / "scratch"));
            QCOMPARE(document.open(m_save), OpenResult::Opened);
            kEditsShownForReading[static_cast<std::size_t>(edit)].edit(document);
            document.writeBack();
        }
        const auto edited = readFile(m_save);
        const std::string document = shown();
        writeSave(richSave());
        QVERIFY(readFile(m_save) != edited);
        const Outcome outcome = apply(document);
        QCOMPARE(outcome.errors, std::string());
        QCOMPARE(outcome.status, 0);
        QVERIFY(readFile(m_save) == edited);
    }

    void aPartialDocumentChangesExactlyItsFieldsAfterOneBackup() {
        writeSave(richSave());
        const auto before = readFile(m_save);
        const Outcome outcome =
            apply(R"({"party": {"gold": 99999}, "members": [{"member": 2, "might": 50}]})");
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.out, std::string("Party: Gold 1234 → 99999\nMember 2 (Brisel): Might 11 → 50\n"));
        const auto after = readFile(m_save);
        const std::size_t block = SaveSnapshot::fromBytes(before, "s").blockOffset();
        const std::size_t gold = block + kPartyAreaOffset + PartyField::Gold.offset;
        const std::size_t might = block + RecordAddress::ofMember(member(2)) + CharacterField::Might.offset;
        for (std::size_t i = 0; i < before.size(); ++i) {
            const bool field = (i >= gold && i < gold + 4) || (i >= might && i < might + 2);
            QVERIFY2(field || after[i] == before[i], qPrintable(QString("byte %1 changed").arg(i)));
        }
        QCOMPARE(backups(), std::size_t(1));

        // Written once, the same document changes nothing more and takes no second backup.
        QCOMPARE(apply(R"({"party": {"gold": 99999}})").out, std::string());
        QCOMPARE(backups(), std::size_t(1));
    }

    // A series of scripted edits never outlives the copy from before it: 23 runs, each taking a copy
    // of its own, keep the one the first run took beside the newest twenty, as the first of its day;
    // the save's first copy, from long before, stays too.
    void aSeriesOfRunsKeepsTheCopyFromBeforeTheFirst() {
        writeSave(richSave());
        const auto before = readFile(m_save);
        const auto longAgo = std::chrono::system_clock::now() - std::chrono::hours(24 * 60);
        MemoryFile old(SaveFixture().bytes());
        for (int i = 0; i < BackupStore::kKeptPerSave + 5; ++i)
            BackupStore(m_backups).backUp(old, m_save, longAgo + std::chrono::seconds(i),
                                          BackupStore::Pruning::None);

        constexpr int kRuns = 23;
        for (int run = 0; run < kRuns; ++run)
            QCOMPARE(apply(R"({"party": {"gold": )" + std::to_string(100 + run) + "}}").status, 0);

        const std::vector<BackupCopy> copies = BackupStore(m_backups).copiesOf(m_save);
        QVERIFY(copies.size() >= std::size_t(BackupStore::kKeptPerSave) + 2);
        QVERIFY(readFile(copies.back().path) == SaveFixture().bytes());
        QVERIFY(copies.back().firstCopy);
        const auto fromBeforeTheSeries =
            std::find_if(copies.begin(), copies.end(),
                         [&](const BackupCopy &copy) { return readFile(copy.path) == before; });
        QVERIFY(fromBeforeTheSeries != copies.end());
        QVERIFY(fromBeforeTheSeries->startOfDay);
        // The newest twenty are the last twenty runs'.
        QVERIFY(std::all_of(
            copies.begin(), copies.begin() + BackupStore::kKeptPerSave,
            [&](const BackupCopy &copy) { return copy.takenAt > longAgo + std::chrono::hours(1); }));
    }

    void aDryRunListsTheChangesAndWritesNothing() {
        writeSave(richSave());
        const auto before = readFile(m_save);
        const Outcome outcome = apply(R"({"members": [{"member": 1, "name": "Aldo"}]})", true);
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.out, std::string("Member 1 (Aldo): Name \"Ardan\" → \"Aldo\"\n"));
        QVERIFY(readFile(m_save) == before);
        QCOMPARE(backups(), std::size_t(0));
    }

    void everyRefusalNamesItsValueAndWritesNothing_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("problem");
        QTest::newRow("a number its field cannot hold")
            << R"({"members": [{"member": 2, "might": 70000}]})"
            << "/members/0/might: 70000 does not fit a 16-bit field";
        QTest::newRow("an unknown key") << R"({"party": {"gold": 1, "silver": 2}})"
                                        << "/party/silver: unknown key";
        QTest::newRow("a wrong type") << R"({"party": {"gold": "plenty"}})"
                                      << "/party/gold: a whole number is expected, not a text";
        QTest::newRow("a fraction") << R"({"party": {"food": 1.5}})"
                                    << "/party/food: 1.5 is not a whole number";
        QTest::newRow("a member outside 1 to 4") << R"({"members": [{"member": 5, "might": 1}]})"
                                                 << "/members/0/member: 5 is not a member number (1 to 4)";
        QTest::newRow("no member number") << R"({"members": [{"might": 1}]})"
                                          << "/members/0: names no member";
        QTest::newRow("a member twice") << R"({"members": [{"member": 1}, {"member": 1}]})"
                                        << "/members/1/member: member 1 is given twice";
        QTest::newRow("a name too long")
            << R"({"members": [{"member": 1, "name": "Abcdefghijklmnop"}]})"
            << "/members/0/name: \"Abcdefghijklmnop\" is longer than 15 characters";
        QTest::newRow("a name the code page cannot hold")
            << R"({"members": [{"member": 1, "name": "Łukasz"}]})"
            << "/members/0/name: \"Łukasz\" holds a character";
        QTest::newRow("a name the game would cut at its NUL")
            << R"({"members": [{"member": 1, "name": "Al\u0000x"}]})"
            << "/members/0/name: \"Al";
        QTest::newRow("a date the calendar does not hold")
            << R"({"party": {"date": {"ticks": -256}}})"
            << "/party/date/ticks: -256 is not a time the game's calendar holds";
        QTest::newRow("a casting skill past the list")
            << R"({"party": {"buffs": {"fly": {"skill": 5}}}})"
            << "/party/buffs/fly/skill: 5 is not a casting skill (0 to 4)";
        QTest::newRow("a buff ending before now")
            << R"({"party": {"buffs": {"fly": {"expiry": 256}}}})"
            << "/party/buffs/fly/expiry: 256 lies before the save's date";
        QTest::newRow("a class past the list") << R"({"members": [{"member": 1, "class": 36}]})"
                                               << "/members/0/class: 36 is not a class (0 to 35)";
        QTest::newRow("a portrait the game lacks") << R"({"members": [{"member": 1, "portrait": 22}]})"
                                                   << "/members/0/portrait: 22 is not a portrait";
        QTest::newRow("a skill word with stray bits")
            << R"({"members": [{"member": 1, "skills": {"fire": {"word": 1024}}}]})"
            << "/members/0/skills/fire/word: 1024 is no skill word";
        QTest::newRow("a spell of another school")
            << R"({"members": [{"member": 1, "spells": {"air": ["Fireball"]}}]})"
            << "/members/0/spells/air/0: \"Fireball\" is no spell of this school";
        QTest::newRow("an award the catalogue lacks")
            << R"({"members": [{"member": 1, "awards": [{"number": 104}]}]})"
            << "/members/0/awards/0/number: 104 is no award of the catalogue";
        QTest::newRow("a condition set without onset")
            << R"({"members": [{"member": 1, "conditions": {"weak": {}}}]})"
            << "/members/0/conditions/weak: a condition to set needs its onset";
        QTest::newRow("an item kind the catalogue lacks")
            << R"({"members": [{"member": 1, "items": [{"kind": 999}]}]})"
            << "/members/0/items/0/kind: 999 is no kind of item";
        QTest::newRow("an enchantment past the list")
            << R"({"members": [{"member": 1, "items": [{"kind": 2, "enchantment2": 73}]}]})"
            << "/members/0/items/0/enchantment2: 73 is no special enchantment (0 to 72)";
        QTest::newRow("items that do not fit")
            << R"({"members": [{"member": 1, "items": [{"kind": 28}, {"kind": 28}, {"kind": 28}, {"kind": 28}, {"kind": 28}, {"kind": 28}, {"kind": 28}, {"kind": 28}]}]})"
            << "/members/0/items/7: it does not fit in the backpack";
        QTest::newRow("a name shown for reading that disagrees")
            << R"({"members": [{"member": 1, "className": "Druid"}]})"
            << "/members/0/className: \"Druid\" is shown for reading only";
        QTest::newRow("time left that disagrees")
            << R"({"party": {"buffs": {"haste": {"remaining": {"days": 9, "hours": 0, "minutes": 0}}}}})"
            << "/party/buffs/haste/remaining: ";
        QTest::newRow("not a JSON document") << "{\"party\": "
                                             << "rosmer: standard input: not a JSON document";
        QTest::newRow("a list, not a document") << "[]"
                                                << "rosmer: standard input: not a JSON object";
        QTest::newRow("null") << "null"
                              << "rosmer: standard input: not a JSON object";
        QTest::newRow("a number") << " 42 "
                                  << "rosmer: standard input: not a JSON object";
        QTest::newRow("a text") << "\"x\""
                                << "rosmer: standard input: not a JSON object";
        QTest::newRow("a key twice in one object")
            << R"({"members": [{"member": 2, "might": 50, "member": 3}]})"
            << "rosmer: standard input: /members/0/member: the key is given twice in one object";
        QTest::newRow("a key twice, once escaped") << R"({"party": {"gold": 1, "g\u006fld": 2}})"
                                                   << "rosmer: standard input: /party/gold: the key is given";
        QTest::newRow("a lone surrogate")
            << R"({"members": [{"member": 1, "name": "Al\ud800"}]})"
            << "rosmer: standard input: not a JSON document (a lone surrogate at byte 38)";
        QTest::newRow("a lone low surrogate")
            << R"({"members": [{"member": 1, "name": "\udc00Al"}]})"
            << "rosmer: standard input: not a JSON document (a lone surrogate at byte 36)";
        QTest::newRow("2^63")
            << R"({"party": {"gold": 9223372036854775808}})"
            << "/party/gold: 9223372036854775808 is not a whole number a 64-bit field holds";
        QTest::newRow("a name with ESC") << "{\"members\": [{\"member\": 1, \"name\": \"A\\u001b[2J\"}]}"
                                         << "/members/0/name: \"A\\u001b[2J\" holds a control character";
        QTest::newRow("a name with a newline") << R"({"members": [{"member": 1, "name": "A\nB"}]})"
                                               << "/members/0/name: \"A\\u000aB\" holds a control character";
        QTest::newRow("a name with a C1 control")
            << R"({"members": [{"member": 1, "name": "A\u0081B"}]})"
            << "/members/0/name: \"A\\u0081B\" holds a control character";
        // A value shown for reading only agrees with the stored one only when it is that number.
        QTest::newRow("a skill's level as a fraction")
            << R"({"members": [{"member": 4, "skills": {"fire": {"level": 4.5}}}]})"
            << "/members/0/skills/fire/level: 4.5 is shown for reading only";
        QTest::newRow("a skill's level past 64 bits")
            << R"({"members": [{"member": 4, "skills": {"fire": {"level": 1e19}}}]})"
            << "/members/0/skills/fire/level: 10000000000000000000 is shown for reading only";
    }

    void everyRefusalNamesItsValueAndWritesNothing() {
        QFETCH(QString, document);
        QFETCH(QString, problem);
        writeSave(richSave());
        const auto before = readFile(m_save);
        const Outcome outcome = apply(document.toStdString());
        QCOMPARE(outcome.status, 2);
        QCOMPARE(outcome.out, std::string());
        QVERIFY2(QString::fromStdString(outcome.errors).startsWith(problem), outcome.errors.c_str());
        QVERIFY(readFile(m_save) == before);
        QCOMPARE(backups(), std::size_t(0));
    }

    void itemsReplaceTheBackpackAtTheirPlacesOrByFirstFit() {
        writeSave(richSave());
        const Outcome outcome = apply(
            R"({"members": [{"member": 1, "items": [{"kind": 120, "column": 5, "row": 2}, {"kind": 100, "identified": true, "flags": 1}]}]})");
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.out,
                 std::string("Member 1 (Ardan): Brass Ring added at column 5, row 2\n"
                             "Member 1 (Ardan): Leather Belt (identified) added at column 1, row 1\n"));
        // Taken back as it now is, the list changes nothing.
        const QJsonObject document = QJsonDocument::fromJson(QByteArray::fromStdString(shown())).object();
        const QJsonObject items{
            {"members", QJsonArray{QJsonObject{{"member", 1}, {"items", document["members"][0]["items"]}}}}};
        const auto before = readFile(m_save);
        QCOMPARE(apply(QJsonDocument(items).toJson().toStdString()).out, std::string());
        QVERIFY(readFile(m_save) == before);
    }

    // A character taken out of one save and put into another member of a save with another clock and
    // year: its timed spells keep their time left, its conditions the time since they began, its age;
    // nothing outside that member's described fields changes.
    void aCharacterMovesBetweenSavesWithItsTimesKept() {
        const fs::path source = m_dir / "source.qel";
        writeFile(source, partySave([](SaveDocument &d) {
                      d.setGameTime(kNow);
                      const MemberNumber brisel = member(2);
                      d.setNaturalAge(brisel, 25);
                      (void)d.setActiveSpell(brisel, ActiveSpell::Bless, {{0, 3, 0}, 10, 2});
                      (void)d.setCondition(brisel, Condition::Weak, true, {2, 0, 0});
                      d.setAward(brisel, 9);
                      d.placeItem(brisel, ItemSlot{kPoleaxe, 0, 0, 0, 0, ItemSlot::kIdentified, {}});
                  }));
        const GameTime later = *timeFromDate({9, 30, 3, 7, 1180});
        writeSave(partySave([later](SaveDocument &d) {
            d.setGameTime(later);
            d.placeItem(member(3), ItemSlot{kRing, 0, 0, 0, 0, 0, {}});
        }));
        const auto before = readFile(m_save);
        const std::string character = shown(member(2), source);
        QVERIFY(!QJsonDocument::fromJson(QByteArray::fromStdString(character))
                     .object()["party"]
                     .toObject()
                     .contains("gold"));

        const Outcome outcome = apply(character, false, member(3));
        QCOMPARE(outcome.errors, std::string());
        QCOMPARE(outcome.status, 0);
        SaveDocument target(FileSystem::native(), BackupStore(m_dir / "scratch"));
        QCOMPARE(target.open(m_save), OpenResult::Opened);
        const MemberNumber corwyn = member(3);
        QCOMPARE(target.name(corwyn), std::string("Brisel"));
        QCOMPARE(target.naturalAge(corwyn), 25);
        QCOMPARE(target.activeSpellTimeLeft(corwyn, ActiveSpell::Bless), std::optional(Duration{0, 3, 0}));
        QCOMPARE(target.condition(corwyn, Condition::Weak).elapsed, (Duration{2, 0, 0}));
        QCOMPARE(target.testAward(corwyn, 9) > 0, true);
        QCOMPARE(target.backpack(corwyn).items().size(), std::size_t(1));
        QCOMPARE(target.backpack(corwyn).items()[0].kind, kPoleaxe);

        // Only member 3's described fields changed: the party, the other members, and the record's
        // bytes no field describes (the skill words without a skill) are the target's own.
        const auto after = readFile(m_save);
        const std::size_t block = SaveSnapshot::fromBytes(before, "s").blockOffset();
        const std::size_t record = block + RecordAddress::ofMember(corwyn);
        for (std::size_t i = 0; i < before.size(); ++i) {
            const bool inRecord = i >= record && i < record + kCharacterRecordSize;
            const bool undescribed = i >= record + 318 && i < record + 322;
            QVERIFY2((inRecord && !undescribed) || after[i] == before[i],
                     qPrintable(QString("byte %1 changed").arg(i)));
        }
    }

    // Every member of a save rosmer reads goes into any member of another save, what the game stored
    // travelling as it is: exported again from a save of the same clock it is the same file, and taken
    // back from a save of another clock into its own save it changes nothing.
    void everyExportedMemberImportsIntoAnotherSave_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("sameClock");
        for (int from = 1; from <= MemberNumber::kCount; ++from)
            for (const bool sameClock : {true, false})
                QTest::addRow("member %d, %s", from, sameClock ? "the same clock" : "a later clock")
                    << from << sameClock;
    }

    void everyExportedMemberImportsIntoAnotherSave() {
        QFETCH(int, from);
        QFETCH(bool, sameClock);
        const fs::path source = m_dir / "source.qel";
        writeFile(source, richSave());
        const GameTime targetNow = sameClock ? kNow : *timeFromDate({9, 30, 3, 7, 1180});
        writeSave(partySave([targetNow](SaveDocument &d) {
            d.setGameTime(targetNow);
            d.placeItem(member(3), ItemSlot{kRing, 0, 0, 0, 0, 0, {}});
        }));
        const MemberNumber into = member(MemberNumber::kCount + 1 - from);
        const std::string character = shown(member(from), source);

        const Outcome outcome = apply(character, false, into);
        QCOMPARE(outcome.errors, std::string());
        QCOMPARE(outcome.status, 0);
        if (sameClock) {
            const auto memberOf = [](const std::string &json) {
                QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(json))
                                         .object()["members"][0]
                                         .toObject();
                object.remove("member");
                return object;
            };
            QCOMPARE(memberOf(shown(into)), memberOf(character));
        } else {
            const auto before = readFile(source);
            std::istringstream input(shown(into));
            std::ostringstream out, errors;
            QCOMPARE(runApply({source, "-", false, member(from)}, input, out, errors), 0);
            QCOMPARE(errors.str(), std::string());
            QCOMPARE(out.str(), std::string());
            QVERIFY(readFile(source) == before);
        }
    }

    // A character file's date is the clock its times are moved from: one outside the game's calendar
    // is refused, and a year no field holds is refused as given, without arithmetic that overflows.
    void aCharacterFileOutsideTheCalendarIsRefused_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("problem");
        QTest::newRow("a date past the calendar")
            << "ticks" << (qint64{1} << 62)
            << "/party/date/ticks: 4611686018427387904 is not a time the game's calendar holds";
        QTest::newRow("a date before it")
            << "ticks" << qint64{-1} << "/party/date/ticks: -1 is not a time the game's calendar holds";
        QTest::newRow("the largest birth year")
            << "birthYear" << std::numeric_limits<qint64>::max()
            << "/members/0/birthYear: 9223372036854775807 does not fit a 32-bit field";
        QTest::newRow("the smallest birth year")
            << "birthYear" << std::numeric_limits<qint64>::min()
            << "/members/0/birthYear: -9223372036854775808 does not fit a 32-bit field";
    }

    void aCharacterFileOutsideTheCalendarIsRefused() {
        QFETCH(QString, key);
        QFETCH(qint64, value);
        QFETCH(QString, problem);
        writeSave(partySave([](SaveDocument &d) { d.setGameTime(*timeFromDate({0, 0, 0, 0, 1300})); }));
        const fs::path source = m_dir / "source.qel";
        writeFile(source, richSave());
        QJsonObject character =
            QJsonDocument::fromJson(QByteArray::fromStdString(shown(member(2), source))).object();
        if (key == "ticks") {
            character["party"] = QJsonObject{{"date", QJsonObject{{"ticks", value}}}};
        } else {
            QJsonObject brisel = character["members"][0].toObject();
            brisel[key] = value;
            character["members"] = QJsonArray{brisel};
        }
        const auto before = readFile(m_save);
        const Outcome outcome = apply(QJsonDocument(character).toJson().toStdString(), false, member(1));
        QCOMPARE(outcome.status, 2);
        QVERIFY2(QString::fromStdString(outcome.errors).startsWith(problem), outcome.errors.c_str());
        QVERIFY(readFile(m_save) == before);
    }

    // A character file's date parts are shown for reading: each must be what show prints for the
    // file's own ticks, however far those lie from the target save's date.
    void aCharacterFileDatePartMustAgreeWithItsTicks_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("a year") << "year" << QJsonValue(1);
        QTest::newRow("an hour") << "hour" << QJsonValue(23);
        QTest::newRow("the text") << "text" << QJsonValue("1 Jan 1 12:00 AM");
    }

    void aCharacterFileDatePartMustAgreeWithItsTicks() {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        writeSave(partySave([](SaveDocument &d) { d.setGameTime(*timeFromDate({0, 0, 0, 0, 1300})); }));
        const fs::path source = m_dir / "source.qel";
        writeFile(source, richSave());
        const QJsonObject character =
            QJsonDocument::fromJson(QByteArray::fromStdString(shown(member(2), source))).object();
        // As show printed it, every part agrees.
        QCOMPARE(apply(QJsonDocument(character).toJson().toStdString(), true, member(1)).status, 0);

        QJsonObject changed = character;
        QJsonObject party = changed["party"].toObject();
        QJsonObject date = party["date"].toObject();
        QVERIFY(date.contains(key) && date[key] != value);
        date[key] = value;
        party["date"] = date;
        changed["party"] = party;
        const auto before = readFile(m_save);
        const Outcome outcome = apply(QJsonDocument(changed).toJson().toStdString(), false, member(1));
        QCOMPARE(outcome.status, 2);
        QVERIFY2(QString::fromStdString(outcome.errors).startsWith("/party/date/" + key + ": ") &&
                     outcome.errors.find("shown for reading only") != std::string::npos,
                 outcome.errors.c_str());
        QVERIFY(readFile(m_save) == before);
    }

    void aCharacterFileCarriesNoPartyData() {
        writeSave(richSave());
        const auto before = readFile(m_save);
        const Outcome outcome =
            apply(R"({"party": {"date": {"ticks": 529957120}, "gold": 5}, "members": [{"member": 1}]})",
                  false, member(2));
        QCOMPARE(outcome.status, 2);
        QVERIFY2(outcome.errors.starts_with("/party/gold: a character file carries no party data"),
                 outcome.errors.c_str());
        QVERIFY(readFile(m_save) == before);
    }

    // The program itself reads the document from standard input and sets its exit status.
    void theProgramReadsStandardInput() {
        writeSave(richSave());
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "none");
        process.setProcessEnvironment(environment);
        process.start(ROSMER_PROGRAM, {"apply", QString::fromStdString(m_save.string()), "-"});
        process.write(R"({"party": {"food": 7}})");
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardOutput(), QByteArray("Party: Food 42 → 7\n"));
    }

    // Two runs started together on one save take turns: both end with success, the save holds both
    // changes, and each took its backup. While another holds the turn past five seconds, a run is
    // refused with the holder's process number, and writes nothing.
    void twoRunsOnOneSaveTakeTurns() {
        writeSave(richSave());
        const QString save = QString::fromStdString(m_save.string());
        const auto start = [&](const QByteArray &document) {
            auto process = std::make_unique<QProcess>();
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("QT_QPA_PLATFORM", "none");
            process->setProcessEnvironment(environment);
            process->start(ROSMER_PROGRAM, {"apply", "--force", save, "-"});
            process->write(document);
            process->closeWriteChannel();
            return process;
        };
        const auto first = start(R"({"party": {"food": 7}})");
        const auto second = start(R"({"party": {"gold": 5}})");
        for (QProcess *process : {first.get(), second.get()}) {
            QVERIFY(process->waitForFinished(60000));
            QCOMPARE(process->exitCode(), 0);
            QCOMPARE(process->readAllStandardError(), QByteArray());
        }
        SaveDocument after;
        QCOMPARE(after.open(m_save), OpenResult::Opened);
        QCOMPARE(after.food(), 7);
        QCOMPARE(after.gold(), 5);
        QCOMPARE(backups(), std::size_t(2));

        const auto before = readFile(m_save);
        const SaveWriterLock held(m_save);
        const auto third = start(R"({"party": {"food": 9}})");
        QVERIFY(third->waitForFinished(60000));
        QCOMPARE(third->exitCode(), 2);
        const QString expected = QString("rosmer: Another rosmer (process %1) is writing %2. Nothing was "
                                         "written; try again when it has finished.\n")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(save);
        QCOMPARE(QString::fromUtf8(third->readAllStandardError()), expected);
        QVERIFY(readFile(m_save) == before);
    }

    // Past the first 100 problems, a last line counts the rest; nothing is written.
    void refusalsStopAfterTheFirstHundred() {
        writeSave(richSave());
        const auto before = readFile(m_save);
        std::string document = R"({"members": [)";
        for (int i = 0; i < 250; ++i)
            document += i == 0 ? "1" : ", 1";
        const Outcome outcome = apply(document + "]}");
        QCOMPARE(outcome.status, 2);
        const QStringList lines = QString::fromStdString(outcome.errors).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 101);
        QCOMPARE(lines[99], QString("/members/99: an object is expected, not a number"));
        QCOMPARE(lines[100], QString("… and 150 more"));
        QVERIFY(readFile(m_save) == before);

        // Each object and list costs far more to read than its text: past the limit, none is read.
        std::string lists = R"({"members": [)";
        for (std::uint64_t i = 0; i < kDocumentContainerLimit; ++i)
            lists += i == 0 ? "[]" : ",[]";
        const Outcome many = apply(lists + "]}");
        QCOMPARE(many.status, 2);
        QCOMPARE(many.errors, std::string("rosmer: standard input: the document holds more than 100000 "
                                          "objects and lists\n"));
    }

    // A dry run and a document that changes nothing only read the save: they work on a save that
    // cannot be written. The write permission is taken away in the file system the command uses,
    // since a superuser (as in CI) writes to a file whatever its mode.
    void onlyAWriteOpensTheSaveForWriting() {
        writeSave(richSave());
        const auto before = readFile(m_save);
        ReadOnlySaves readOnly;
        Outcome outcome = apply(R"({"party": {"food": 7}})", true, {}, {}, readOnly);
        QCOMPARE(outcome.errors, std::string());
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.out, std::string("Party: Food 42 → 7\n"));
        outcome = apply(shown(), false, {}, {}, readOnly);
        QCOMPARE(outcome.errors, std::string());
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.out, std::string());
        QCOMPARE(readOnly.writeOpens, 0);

        outcome = apply(R"({"party": {"food": 7}})", false, {}, {}, readOnly);
        QCOMPARE(outcome.status, 2);
        QCOMPARE(outcome.out, std::string());
        QVERIFY2(outcome.errors.ends_with("Permission denied\n"), outcome.errors.c_str());
        QCOMPARE(readOnly.writeOpens, 1);
        QVERIFY(readFile(m_save) == before);
        QCOMPARE(backups(), std::size_t(0));
    }

    // An item given a slot another item holds gets a free one; the other item stays.
    void anItemNamingATakenSlotGetsAFreeOne() {
        writeSave(richSave()); // member 4 holds a ring in slot 60, which no grid cell names
        const Outcome outcome =
            apply(R"({"members": [{"member": 4, "items": [{"kind": 100, "slot": 60}]}]})");
        QCOMPARE(outcome.errors, std::string());
        QCOMPARE(outcome.status, 0);
        SaveDocument saved(FileSystem::native(), BackupStore(m_dir / "scratch"));
        QCOMPARE(saved.open(m_save), OpenResult::Opened);
        const Backpack backpack = saved.backpack(member(4));
        QCOMPARE(backpack.slot(60).kind, kRing);
        QCOMPARE(backpack.items().size(), std::size_t(1));
        QCOMPARE(backpack.slot(backpack.items()[0].slot).kind, kBelt);
        QVERIFY(backpack.items()[0].slot != 60);
    }

    // A name a save already holds with control characters is printed with them escaped, by diff and
    // by apply's list of changes: one line each, and nothing a terminal would act on.
    void controlCharactersInASaveArePrintedEscaped() {
        const fs::path before = m_dir / "escape-before.qel";
        writeFile(before, partySave([](SaveDocument &d) { (void)d.setName(member(1), "A\x1b[2J\nB"); }));
        writeSave(readFile(before));
        const Outcome applied = apply(R"({"members": [{"member": 1, "might": 12}]})");
        QCOMPARE(applied.status, 0);
        QCOMPARE(applied.out, std::string("Member 1 (A\\u001b[2J\\u000aB): Might 11 → 12\n"));

        std::ostringstream out, errors;
        QCOMPARE(runDiff(before, m_save, false, out, errors), 1);
        QCOMPARE(out.str(), std::string("Member 1 (A\\u001b[2J\\u000aB): Might 11 → 12\n"));
        const Outcome renamed = apply(R"({"members": [{"member": 1, "name": "Bo"}]})");
        QCOMPARE(renamed.out, std::string("Member 1 (Bo): Name \"A\\u001b[2J\\u000aB\" → \"Bo\"\n"));
    }

#ifndef Q_OS_WIN
    // A document may come from any stream that can be read: a named pipe, /dev/stdin, a process
    // substitution. The save stays a regular file.
    void aDocumentMayBeAPipe() {
        writeSave(richSave());
        const fs::path pipe = m_dir / "document.pipe";
        fs::remove(pipe);
        QCOMPARE(mkfifo(pipe.c_str(), 0600), 0);
        std::thread writer([&] { std::ofstream(pipe) << R"({"party": {"food": 7}})"; });
        std::istringstream unused;
        std::ostringstream out, errors;
        const int status = runApply({m_save, pipe, false, {}}, unused, out, errors);
        writer.join();
        QCOMPARE(errors.str(), std::string());
        QCOMPARE(status, 0);
        QCOMPARE(out.str(), std::string("Party: Food 42 → 7\n"));

        const QString save = QString::fromStdString(m_save.string());
        Outcome outcome = run({"apply", save, "/dev/stdin"}, R"({"party": {"food": 8}})");
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.out, std::string("Party: Food 7 → 8\n"));
        QProcess shell;
        shell.start("bash",
                    {"-c", "\"$0\" apply \"$1\" <(echo '{\"party\": {\"food\": 9}}')", ROSMER_PROGRAM, save});
        QVERIFY(shell.waitForFinished(60000));
        QCOMPARE(shell.exitCode(), 0);
        QCOMPARE(shell.readAllStandardOutput(), QByteArray("Party: Food 8 → 9\n"));

        const auto saveBytes = readFile(m_save);
        outcome = run({"apply", QString::fromStdString(pipe.string()), "-"}, R"({"party": {"food": 10}})");
        QCOMPARE(outcome.status, 2);
        QVERIFY2(outcome.errors.find("not a regular file") != std::string::npos, outcome.errors.c_str());
        QVERIFY(readFile(m_save) == saveBytes);
    }

    // A save written is never reported with status 2, which says that nothing was written: when the
    // list of changes cannot be printed (a full disk, a closed pipe, no standard output at all) the
    // status is 3, and a closed pipe does not end the program by its signal.
    void aWrittenSaveWhoseChangesCannotBePrintedExitsThree_data() {
        QTest::addColumn<int>("output");
        QTest::newRow("a full disk") << 0;
        QTest::newRow("a pipe its reader closed") << 1;
        QTest::newRow("no standard output") << 2;
    }

    void aWrittenSaveWhoseChangesCannotBePrintedExitsThree() {
        QFETCH(int, output);
        writeSave(richSave());
        const auto before = readFile(m_save);
        const QString save = QString::fromStdString(m_save.string());
        const auto runRedirected = [&](const QStringList &arguments, const QByteArray &document) {
            int pipeEnds[2] = {-1, -1};
            if (output == 1 && pipe(pipeEnds) != 0)
                qFatal("no pipe");
            if (output == 1)
                close(pipeEnds[0]); // no one reads
            const Outcome outcome = run(arguments, document, [&](QProcess &process) {
                if (output == 0)
                    process.setStandardOutputFile("/dev/full");
                process.setChildProcessModifier([&] {
                    if (output == 1)
                        dup2(pipeEnds[1], STDOUT_FILENO);
                    if (output == 2)
                        close(STDOUT_FILENO);
                });
            });
            if (output == 1)
                close(pipeEnds[1]);
            return outcome;
        };
        const Outcome outcome = runRedirected({"apply", save, "-"}, R"({"party": {"food": 7}})");
        QCOMPARE(outcome.status, 3);
        QVERIFY2(outcome.errors.starts_with("rosmer: the save was written, but the list of its changes could "
                                            "not be printed: "),
                 outcome.errors.c_str());
        QVERIFY(readFile(m_save) != before);
        QCOMPARE(backups(), std::size_t(1));

        // Nothing written: the status stays 2.
        const auto written = readFile(m_save);
        const Outcome dryRun = runRedirected({"apply", "--dry-run", save, "-"}, R"({"party": {"food": 8}})");
        QCOMPARE(dryRun.status, 2);
        QVERIFY(readFile(m_save) == written);
    }
#endif

#ifndef Q_OS_WIN
    // The save lies in the game folder's Saves: while a program from that folder runs, apply writes
    // only with --force; a dry run still lists; once the game has ended it writes again.
    void whileTheGameRunsOnlyForceWrites() {
        writeSave(richSave());
        const auto before = readFile(m_save);
        auto running =
            std::make_unique<StandInProcess>(std::vector<std::string>{"Thornreach.exe", "30"},
                                             StandInProcess::copySleeperInto(m_dir.path()), m_dir.path());
        QVERIFY(running->started());
        const QString save = QString::fromStdString(m_save.string());
        const auto run = [&](const QStringList &arguments, const QByteArray &document) {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("QT_QPA_PLATFORM", "none");
            process.setProcessEnvironment(environment);
            process.start(ROSMER_PROGRAM, arguments);
            process.write(document);
            process.closeWriteChannel();
            if (!process.waitForFinished(60000))
                qFatal("rosmer apply did not end");
            return Outcome{process.exitCode(), process.readAllStandardOutput().toStdString(),
                           process.readAllStandardError().toStdString()};
        };

        Outcome outcome = run({"apply", save, "-"}, R"({"party": {"food": 7}})");
        QCOMPARE(outcome.status, 2);
        QCOMPARE(outcome.out, std::string());
        QCOMPARE(outcome.errors,
                 std::string("rosmer: Thornreach VII is running and may overwrite this change when "
                             "it next saves; nothing was written (--force writes anyway)\n"));
        QVERIFY(readFile(m_save) == before);
        QCOMPARE(backups(), std::size_t(0));
        // Through a link to its Saves folder or to itself, it is the same save of the same game.
        fs::create_directory_symlink(m_dir / "Saves", m_dir / "mysaves");
        fs::create_symlink(m_save, m_dir / "mine.qel");
        for (const fs::path &link : {m_dir / "mysaves" / "save003.qel", m_dir / "mine.qel"}) {
            outcome = run({"apply", QString::fromStdString(link.string()), "-"}, R"({"party": {"food": 7}})");
            QCOMPARE(outcome.status, 2);
            QVERIFY(readFile(m_save) == before);
        }

        outcome = run({"apply", "--dry-run", save, "-"}, R"({"party": {"food": 7}})");
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.out, std::string("Party: Food 42 → 7\n"));
        QVERIFY(readFile(m_save) == before);

        outcome = run({"apply", "--force", save, "-"}, R"({"party": {"food": 7}})");
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.out, std::string("Party: Food 42 → 7\n"));
        QCOMPARE(backups(), std::size_t(1));

        running->end();
        outcome = run({"apply", save, "-"}, R"({"party": {"food": 8}})");
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.out, std::string("Party: Food 7 → 8\n"));
    }
#endif
};

} // namespace

QTEST_GUILESS_MAIN(ApplyCommandTest)
#include "ApplyCommandTest.moc"
