/*
 * Tests the rosmer command line from outside: argument parsing through CommandLine::parse, and the
 * diff, show, apply and list commands run as a child process in a controlled environment. Each
 * test builds saves with the partySave and fullSave fixtures and writeFile, then checks the exit
 * status, the standard output text or JSON, and the standard error lines. Several tests also call
 * compareSaves, saveJson or the party dialog in-process and hold the program's output to the same
 * results. Other tests check the language of messages and that no command leaves a write behind.
 * All tests share one temporary folder and one data home.
 */
#include "AwardCatalogue.h"
#include "CommandLine.h"
#include "FieldKey.h"
#include "PartyBuffEditor.h"
#include "PartyDataDialog.h"
#include "PartySave.h"
#include "SaveArchive.h"
#include "SaveComparison.h"
#include "SaveFixture.h"
#include "SaveJson.h"
#include "SaveSnapshot.h"
#include "ShownTimeLeft.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// An expiry above 2^53, so a value passed through a double would lose its low bits;
// showPrintsEveryFieldAsJson writes it raw into a save and expects show to print it unchanged.
constexpr GameTime kFarFuture = 0x7FFFFFFFFFFFFF00;

// Converts a filesystem path to the QString form that QProcess arguments and the expected messages
// use.
QString qs(const fs::path &path) {
    return QString::fromStdString(path.string());
}

// What one run of the program left behind, filled in by rosmer().
struct Run {
    // The exit code, or -1 when the process timed out or did not exit normally.
    int status = -1;
    // Standard output decoded as UTF-8; empty when it was redirected to a file.
    QString out;
    // Standard error split into lines, with empty ones dropped so a trailing newline adds no
    // entry.
    QStringList errorLines;
};

// The program itself, as a script would run it: no display, and a platform that does not exist,
// so constructing an application object would fail; its language is that of `locale` (English
// unless one is given). Its standard output goes to outputFile when one is given. One that hangs is
// ended, with status -1.
Run rosmer(const QStringList &arguments, const fs::path &dataHome, const QString &outputFile = {},
           const QString &locale = "C.UTF-8") {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These take precedence over LANG when a language is chosen, so any left over from the
    // caller's environment would override the locale argument.
    for (const char *setting : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(setting);
    environment.insert("LANG", locale);
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    // With both display variables gone and a platform plugin name that matches none, only code
    // paths that need no window can succeed.
    environment.insert("QT_QPA_PLATFORM", "none");
    // Points the program's data folder into the test's directory, so anything it stores there
    // lands where nothingIsWritten can look.
    environment.insert("XDG_DATA_HOME", qs(dataHome));
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    // Arguments go straight to the program with no shell in between, so paths with spaces need no
    // quoting.
    process.start(ROSMER_PROGRAM, arguments);
    // Waits up to 60 seconds; a hung run is killed, and the second wait reaps it so its output can
    // still be read.
    const bool finished = process.waitForFinished(60000);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    Run run;
    // After a crash or a kill the exit code means nothing, so only a normal exit passes its code
    // through.
    run.status = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.errorLines = QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return run;
}

// A save with something in every kind of field, so `show` has values to report.
std::vector<std::uint8_t> fullSave() {
    return partySave([](SaveDocument &d) {
        d.setGameTime(529957120); // 10 Apr 1172 2:25 PM
        d.setFood(42);
        (void)d.setPartyBuff(PartyBuff::Haste, {{0, 2, 5}, 3, 2, 1});
        // Member 4 gets a name with a non-ASCII letter, so the UTF-8 output of show and diff is
        // exercised.
        const MemberNumber zoe = *MemberNumber::fromNumber(4);
        (void)d.setName(zoe, "Zoë");
        d.setSkill(zoe, Skill::Fire, SkillValue::compose(4, SkillValue::kExpert));
        // Entry 5 of the fire school is marked known; showPrintsEveryFieldAsJson expects it listed
        // by its spell name.
        SchoolSpells fire{};
        fire[5] = 1;
        d.setSchoolSpells(zoe, MagicSchool::Fire, fire);
        (void)d.setCondition(zoe, Condition::PoisonMild, true, {2, 5, 0});
        (void)d.setActiveSpell(zoe, ActiveSpell::Bless, {{0, 1, 0}, 10, 2});
        // Award 5 is expected back together with its text from AwardCatalogue.
        d.setAward(zoe, 5);
        // A single item with charges and the identified flag, so show's item list has one entry
        // with a name and flags.
        d.placeItem(zoe, ItemSlot{100, 0, 0, 0, 3, ItemSlot::kIdentified, {}});
    });
}

} // namespace

// Each private slot is one QtTest test function, run in declaration order; all of them share m_dir
// and m_dataHome.
class SaveCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void commandWordsAreParsedFirst();
    void diffStatusesAreThoseOfDiff();
    void diffJsonListsPathNameAndBothValues();
    void showPrintsEveryFieldAsJson();
    void unreadableOrNonSaveFilesAreOneLineAndStatusTwo();
    void outputThatCannotBeWrittenIsAnError();
    void onlyAFileIsOpenedDirectly();
    void nothingIsWritten();
    void farFutureTimesAreShownWhole();
    void everyDifferencePathResolvesInShowsDocument();
    void showDiffAndTheMarksAgreeWhetherABuffRuns();
    void whatPeopleReadIsInTheirLanguageWhatScriptsReadIsNot();
    void helpAndRefusalsAreInTheUsersLanguage();
    // Supplies the locale rows for the test below; QtTest runs that function once for each row.
    void applysRefusalsAndStatusAreInEachLanguage_data();
    void applysRefusalsAndStatusAreInEachLanguage();
    void listPrintsTheSlotsForPeopleAndScripts();

private:
    // A temporary folder shared by all tests; they reuse names such as a.qel and overwrite those
    // files.
    TempDir m_dir;
    // Passed to every child run as XDG_DATA_HOME.
    fs::path m_dataHome = m_dir / "data-home";
};

// Parses argument lists without running anything and checks the chosen action, the files kept and
// the --json flag; a refused line keeps no files.
void SaveCommandsTest::commandWordsAreParsedFirst() {
    using Action = CommandLine::Action;
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        std::vector<fs::path> files;
        bool json;
    };
    // The cases cover where options may stand, -- letting a file name start with a dash, /? as
    // help only before --, wrong file counts for each command, and options a command does not
    // take.
    const std::vector<Case> cases = {
        {{"diff", "a.qel", "b.qel"}, Action::Diff, {"a.qel", "b.qel"}, false},
        {{"diff", "--json", "a.qel", "b.qel"}, Action::Diff, {"a.qel", "b.qel"}, true},
        {{"diff", "a.qel", "--", "-b.qel"}, Action::Diff, {"a.qel", "-b.qel"}, false},
        {{"show", "a.qel"}, Action::Show, {"a.qel"}, false},
        {{"show", "--help"}, Action::ShowHelp, {}, false},
        {{"/?"}, Action::ShowHelp, {}, false},
        {{"diff", "/?"}, Action::ShowHelp, {}, false},
        {{"--", "/?"}, Action::Refuse, {}, false},
        {{"diff", "a.qel"}, Action::Refuse, {}, false},
        {{"diff", "a.qel", "b.qel", "c.qel"}, Action::Refuse, {}, false},
        {{"show"}, Action::Refuse, {}, false},
        {{"list", "Games/Thornreach"}, Action::List, {"Games/Thornreach"}, false},
        {{"list", "--json", "g"}, Action::List, {"g"}, true},
        {{"list"}, Action::Refuse, {}, false},
        {{"list", "--member", "1", "g"}, Action::Refuse, {}, false},
        {{"diff", "--bogus", "a.qel", "b.qel"}, Action::Refuse, {}, false},
        // A file named like a command is not one when it is not the first word.
        {{"--", "diff"}, Action::Refuse, {}, false},
    };
    for (const Case &test : cases) {
        const CommandLine parsed = CommandLine::parse(test.arguments);
        QCOMPARE(parsed.action, test.action);
        QVERIFY(parsed.files == test.files);
        QCOMPARE(parsed.json, test.json);
    }
    // After --, the word diff is looked up as a save file in the working folder, and none exists
    // there, so the refusal names it.
    QCOMPARE(CommandLine::parse({"--", "diff"}).error, std::string("no such save file: diff"));

    // A real file named diff opens when given by its full path, because that path is not the bare
    // command word.
    const TempDir here;
    writeFile(here / "diff", partySave());
    const CommandLine opened = CommandLine::parse({(here / "diff").string()});
    QCOMPARE(opened.action, Action::OpenSave);
    // The usage text must carry each command's synopsis exactly as written here.
    QVERIFY(CommandLine::usage().find("rosmer diff [--json]") != std::string::npos);
    QVERIFY(CommandLine::usage().find("rosmer show [--member N] SAVE-FILE") != std::string::npos);
    QVERIFY(CommandLine::usage().find("rosmer apply [--dry-run] [--force] [--member N] SAVE-FILE DOCUMENT") !=
            std::string::npos);
}

// Mirrors the statuses of the diff utility: 0 for equal, 1 for different and 2 for trouble, with
// differences on standard output and trouble on standard error.
void SaveCommandsTest::diffStatusesAreThoseOfDiff() {
    const fs::path a = m_dir / "a.qel", same = m_dir / "same.qel", b = m_dir / "b.qel";
    writeFile(a, partySave());
    auto outside = partySave();
    // Flips byte 10, which the expected output shows lies outside the party data.
    outside[10] ^= 0xFF;
    writeFile(same, outside);
    writeFile(b, partySave([](SaveDocument &d) {
                  d.setGold(99999);
                  d.setCharacterField(*MemberNumber::fromNumber(2), CharacterField::Might, 50);
              }));

    const Run equal = rosmer({"diff", qs(a), qs(a)}, m_dataHome);
    QCOMPARE(equal.status, 0);
    QCOMPARE(equal.out, QString());
    QVERIFY(equal.errorLines.isEmpty());

    // Bytes outside the party data differ too: a restore would put them back, so they are told.
    const Run outsideOnly = rosmer({"diff", qs(a), qs(same)}, m_dataHome);
    QCOMPARE(outsideOnly.status, 1);
    QCOMPARE(outsideOnly.out,
             QString("The rest of the game data differs (both %1 bytes)\n").arg(qsizetype(outside.size())));
    QVERIFY(outsideOnly.errorLines.isEmpty());

    const Run different = rosmer({"diff", qs(a), qs(b)}, m_dataHome);
    QCOMPARE(different.status, 1);
    // Gold 1234 and Brisel's Might of 11 are the partySave() defaults; each change is one line,
    // the party first and then the members by number.
    QCOMPARE(different.out, QString("Party: Gold 1234 → 99999\nMember 2 (Brisel): Might 11 → 50\n"));
    QVERIFY(different.errorLines.isEmpty());

    // A missing second file counts as trouble, not as a difference: status 2, no output, and one
    // error line naming the full path.
    const Run missing = rosmer({"diff", qs(a), qs(m_dir / "missing.qel")}, m_dataHome);
    QCOMPARE(missing.status, 2);
    QCOMPARE(missing.errorLines,
             QStringList{"rosmer: " + qs(m_dir / "missing.qel") + ": no such file or folder"});
    QCOMPARE(missing.out, QString());
}

// Checks that --json prints an array of objects, each with a JSON Pointer path, a display name and
// both values; numbers stay numbers and names are UTF-8 strings.
void SaveCommandsTest::diffJsonListsPathNameAndBothValues() {
    const fs::path a = m_dir / "a.qel", b = m_dir / "b.qel";
    writeFile(a, partySave());
    writeFile(b, partySave([](SaveDocument &d) {
                  d.setGold(99999);
                  (void)d.setName(*MemberNumber::fromNumber(1), "Ardanë");
              }));
    const Run run = rosmer({"diff", "--json", qs(a), qs(b)}, m_dataHome);
    QCOMPARE(run.status, 1);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Members are indexed from 0 in the path, so member 1 is /members/0; the array is compared in
    // order, with gold before the name.
    QCOMPARE(json.array(),
             (QJsonArray{
                 QJsonObject{{"path", "/party/gold"}, {"name", "Gold"}, {"before", 1234}, {"after", 99999}},
                 QJsonObject{{"path", "/members/0/name"},
                             {"name", "Name"},
                             {"before", "Ardan"},
                             {"after", QString::fromUtf8("Ardanë")}},
             }));

    // Equal saves still print an empty array that parses, with status 0.
    const Run equal = rosmer({"diff", "--json", qs(a), qs(a)}, m_dataHome);
    QCOMPARE(equal.status, 0);
    QCOMPARE(QJsonDocument::fromJson(equal.out.toUtf8()).array(), QJsonArray());
}

// Builds fullSave(), patches in a huge expiry, runs show, and checks representative values from
// every section of its JSON.
void SaveCommandsTest::showPrintsEveryFieldAsJson() {
    auto bytes = fullSave();
    const fs::path save = m_dir / "full.qel";
    writeFile(save, bytes);
    // An expiry far beyond what a double holds exactly must come out exactly.
    {
        // The document is opened only to learn where the data block starts; the patch goes into
        // the byte vector, which is then written over the file.
        SaveDocument document(FileSystem::native(), BackupStore(m_dir / "scratch-backups"));
        document.open(save);
        // Offset of member 1's Fate expiry: the block start, plus the member record, plus the
        // spell's offset within it.
        const std::size_t at = document.blockOffset() +
                               RecordAddress::ofMember(*MemberNumber::fromNumber(1)) +
                               RecordAddress::ofActiveSpell(ActiveSpell::Fate);
        // Writes the 64-bit value little-endian, lowest byte first, one shifted byte at a time.
        for (std::size_t i = 0; i < 8; ++i)
            bytes[at + i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(kFarFuture) >> (8 * i));
        writeFile(save, bytes);
    }

    const Run run = rosmer({"show", qs(save)}, m_dataHome);
    QCOMPARE(run.status, 0);
    QVERIFY(run.errorLines.isEmpty());
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);

    const QJsonObject party = json["party"].toObject();
    QCOMPARE(party["gold"].toInteger(), 1234);
    QCOMPARE(party["food"].toInteger(), 42);
    QCOMPARE(party["bankGold"].toInteger(), 0);
    QCOMPARE(party["date"]["ticks"].toInteger(), 529957120);
    QCOMPARE(party["date"]["text"].toString(), QString("10 Apr 1172 2:25 PM"));
    // Every buff is listed whether or not it runs, so the count is fixed; a buff that does not
    // run, such as fly, has a null remaining.
    QCOMPARE(party["buffs"].toObject().size(), 20);
    const QJsonObject haste = party["buffs"]["haste"].toObject();
    // The remaining time is split into days, hours and minutes, matching the duration given to
    // setPartyBuff.
    QCOMPARE(haste["remaining"].toObject(), (QJsonObject{{"days", 0}, {"hours", 2}, {"minutes", 5}}));
    QCOMPARE(haste["power"].toInteger(), 3);
    QCOMPARE(haste["skill"].toInteger(), 2);
    QCOMPARE(haste["caster"].toInteger(), 1);
    QVERIFY(party["buffs"]["fly"]["remaining"].isNull());

    const QJsonArray members = json["members"].toArray();
    QCOMPARE(members.size(), 4);
    QCOMPARE(members[1]["name"].toString(), QString("Brisel"));
    QCOMPARE(members[1]["might"].toInteger(), 11);
    // Compared as an integer, because a double on either side would round this value.
    QCOMPARE(members[0]["activeSpells"]["fate"]["expiry"].toInteger(), kFarFuture);
    const QJsonObject zoe = members[3].toObject();
    QCOMPARE(zoe["member"].toInteger(), 4);
    QCOMPARE(zoe["name"].toString(), QString::fromUtf8("Zoë"));
    // These fields must be JSON numbers; isDouble is how QJsonValue reports any number.
    for (const char *number : {"experience", "class", "portrait", "acModifier", "baseLevel", "levelBonus",
                               "ageBonus", "fireResistance", "bodyResistance", "portraitCopy", "skillPoints",
                               "currentHitPoints", "currentSpellPoints", "birthYear"})
        QVERIFY2(zoe[number].isDouble(), number);
    QCOMPARE(zoe["className"].toString(), QString("Knight"));
    QCOMPARE(zoe["skills"].toObject().size(), 35);
    // A skill is shown both split into level and mastery and as the stored word.
    QCOMPARE(zoe["skills"]["fire"].toObject(),
             (QJsonObject{{"level", 4}, {"mastery", "Expert"}, {"word", 0x44}}));
    // A skill that was never set still reports a mastery.
    QCOMPARE(zoe["skills"]["idMonster"]["mastery"].toString(), QString("Novice"));
    QCOMPARE(zoe["spells"]["fire"].toArray(), QJsonArray{"Fireball"});
    QCOMPARE(zoe["spells"]["dark"].toArray(), QJsonArray());
    QCOMPARE(zoe["conditions"].toObject().size(), 18);
    QCOMPARE(zoe["conditions"]["poisonMild"]["elapsed"].toObject(),
             (QJsonObject{{"days", 2}, {"hours", 5}, {"minutes", 0}}));
    // A condition that is not set is null, while the set one carries its elapsed time.
    QVERIFY(zoe["conditions"]["poisonSevere"].isNull());
    QCOMPARE(zoe["activeSpells"].toObject().size(), 24);
    QCOMPARE(zoe["activeSpells"]["bless"]["power"].toInteger(), 10);
    QCOMPARE(zoe["awards"].toArray(),
             (QJsonArray{QJsonObject{
                 {"number", 5}, {"text", QString::fromUtf8(AwardCatalogue::instance().label(5)->data())}}}));
    const QJsonArray items = zoe["items"].toArray();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0]["slot"].toInteger(), 1);
    QCOMPARE(items[0]["column"].toInteger(), 1);
    QCOMPARE(items[0]["row"].toInteger(), 1);
    QCOMPARE(items[0]["kind"].toInteger(), 100);
    QCOMPARE(items[0]["name"].toString(), QString("Leather Belt"));
    QCOMPARE(items[0]["charges"].toInteger(), 3);
    QCOMPARE(items[0]["identified"].toBool(), true);
    QCOMPARE(items[0]["stolen"].toBool(), false);
    // The only item is placed in a cell, so the list of unplaced items is empty.
    QCOMPARE(zoe["unplacedItems"].toArray(), QJsonArray());
}

// Five kinds of bad input, each given as show's file, as diff's second file and as diff --json's
// first file; every run must give status 2, nothing on standard output, and the same single error
// line.
void SaveCommandsTest::unreadableOrNonSaveFilesAreOneLineAndStatusTwo() {
    const fs::path good = m_dir / "good.qel";
    writeFile(good, partySave());
    // A save archive that lacks its party.bin entry.
    writeFile(m_dir / "nosave.qel", SaveFixture().removeEntry("party.bin").bytes());
    SaveFixture cut;
    // Truncated 10 bytes into the party data.
    cut.cutAt(cut.partyOffset() + 10);
    writeFile(m_dir / "cut.qel", cut.bytes());
    // A folder with a save-like name.
    fs::create_directories(m_dir / "folder.qel");
    // A pipe no one writes to would block a reader that opened it.
    QCOMPARE(mkfifo((m_dir / "pipe.qel").c_str(), 0600), 0);

    const std::vector<std::pair<QString, QString>> cases = {
        {qs(m_dir / "missing.qel"), "no such file or folder"},
        {qs(m_dir / "nosave.qel"), "Invalid save game file."},
        {qs(m_dir / "cut.qel"), "the file ends before its party data"},
        {qs(m_dir / "folder.qel"), "this is a folder, not a file"},
        {qs(m_dir / "pipe.qel"), "not a regular file (a device, a pipe or a socket), so it was not read"},
    };
    for (const auto &[path, message] : cases) {
        for (const QStringList &arguments : {QStringList{"show", path}, QStringList{"diff", qs(good), path},
                                             QStringList{"diff", "--json", path, qs(good)}}) {
            const Run run = rosmer(arguments, m_dataHome);
            QCOMPARE(run.status, 2);
            // One line naming the file's whole path and the reason.
            QCOMPARE(run.errorLines, QStringList{"rosmer: " + path + ": " + message});
            QCOMPARE(run.out, QString());
        }
    }
}

// Sends standard output to /dev/full, where every write fails as if the disk were full, for each
// command that prints, help included; each one must notice and exit with status 2.
void SaveCommandsTest::outputThatCannotBeWrittenIsAnError() {
    const fs::path a = m_dir / "a.qel", b = m_dir / "b.qel";
    writeFile(a, partySave());
    writeFile(b, partySave([](SaveDocument &d) { d.setGold(99999); }));
    // A disk that is full: every write fails, whatever the buffer held.
    for (const QStringList &arguments :
         {QStringList{"show", qs(a)}, QStringList{"diff", qs(a), qs(b)},
          QStringList{"diff", "--json", qs(a), qs(b)}, QStringList{"--help"}}) {
        const Run run = rosmer(arguments, m_dataHome, "/dev/full");
        QCOMPARE(run.status, 2);
        QCOMPARE(run.errorLines, QStringList{"rosmer: cannot write the output: the disk is full"});
    }
    // Equal saves print nothing, so nothing is lost.
    QCOMPARE(rosmer({"diff", qs(a), qs(a)}, m_dataHome, "/dev/full").status, 0);
}

// Checks how CommandLine::parse judges a single name to open: symlinks are followed to their
// targets, but a refusal names the link as it was typed.
void SaveCommandsTest::onlyAFileIsOpenedDirectly() {
    using Action = CommandLine::Action;
    const TempDir here;
    writeFile(here / "save.qel", partySave());
    fs::create_directories(here / "Saves");
    QCOMPARE(mkfifo((here / "pipe").c_str(), 0600), 0);
    fs::create_symlink(here / "save.qel", here / "to-save");
    fs::create_symlink(here / "Saves", here / "to-folder");
    fs::create_symlink(here / "pipe", here / "to-pipe");
    fs::create_symlink(here / "gone", here / "dangling");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"save.qel", ""},
        {"to-save", ""},
        {"Saves", "Saves is a folder, not a save file"},
        {"to-folder", "to-folder is a folder, not a save file"},
        {"pipe", "pipe is a device, a pipe or a socket, not a save file"},
        {"to-pipe", "to-pipe is a device, a pipe or a socket, not a save file"},
        {"dangling", "no such save file: dangling"},
        {"missing.qel", "no such save file: missing.qel"},
    };
    // The names are relative, so the working folder is moved into the scratch folder for the cases
    // and set back afterwards.
    const fs::path before = fs::current_path();
    fs::current_path(here.path());
    for (const auto &[name, error] : cases) {
        const CommandLine parsed = CommandLine::parse({name});
        QCOMPARE(parsed.action, error.empty() ? Action::OpenSave : Action::Refuse);
        QCOMPARE(QString::fromStdString(parsed.error), QString::fromStdString(error));
    }
    fs::current_path(before);
    // A device given by its absolute path is refused in the same way.
    QCOMPARE(CommandLine::parse({"/dev/null"}).error,
             std::string("/dev/null is a device, a pipe or a socket, not a save file"));
}

// Runs diff both ways and show, then checks that the saves' bytes and b's modification time are
// unchanged, the data home is still empty, and the folder holds only the two saves, so no backup
// or temporary file was left.
void SaveCommandsTest::nothingIsWritten() {
    const TempDir folder, dataHome;
    const fs::path a = folder / "a.qel", b = folder / "b.qel";
    writeFile(a, fullSave());
    writeFile(b, partySave());
    // a is made read-only for its owner, so any attempt to open it for writing would fail.
    fs::permissions(a, fs::perms::owner_read);
    const auto time = fs::last_write_time(b);

    QCOMPARE(rosmer({"diff", qs(a), qs(b)}, dataHome.path()).status, 1);
    QCOMPARE(rosmer({"diff", "--json", qs(b), qs(a)}, dataHome.path()).status, 1);
    QCOMPARE(rosmer({"show", qs(a)}, dataHome.path()).status, 0);
    QVERIFY(readFile(a) == fullSave());
    QVERIFY(readFile(b) == partySave());
    QCOMPARE(fs::last_write_time(b), time);
    QVERIFY(fs::is_empty(dataHome.path()));
    QCOMPARE(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

// The value a JSON Pointer names in a document; undefined when it names nothing.
QJsonValue resolve(const QJsonObject &document, const QString &pointer) {
    // Walks the pointer's tokens from the root, as RFC 6901 defines them; the empty pointer names
    // the whole document.
    QJsonValue at = document;
    if (pointer.isEmpty())
        return at;
    // A pointer that is not empty must begin with a slash, or it names nothing.
    if (!pointer.startsWith('/'))
        return QJsonValue(QJsonValue::Undefined);
    for (QString token : pointer.mid(1).split('/')) {
        // ~1 is unescaped before ~0, as the standard requires: a~01 must become a~1, but doing ~0
        // first would give a~1 and then a/.
        token.replace("~1", "/").replace("~0", "~");
        // An object step needs its key to be present; a missing key falls through to the last
        // branch and gives undefined.
        if (at.isObject() && at.toObject().contains(token)) {
            at = at.toObject().value(token);
        } else if (at.isArray()) {
            bool number = false;
            // An array step needs a whole number within the array's size.
            const int index = token.toInt(&number);
            if (!number || index < 0 || index >= at.toArray().size())
                return QJsonValue(QJsonValue::Undefined);
            at = at.toArray().at(index);
        } else {
            return QJsonValue(QJsonValue::Undefined);
        }
    }
    return at;
}

// Every kind of difference the comparison tells, and its path walked in `show`'s document of the save
// that has the value: the second save's, or the first's for something removed.
void SaveCommandsTest::everyDifferencePathResolvesInShowsDocument() {
    // Builds two saves that differ in every kind of field compareSaves reports, then checks that
    // each difference's path resolves in saveJson's document and that the value found agrees with
    // the difference.
    const MemberNumber ardan = *MemberNumber::fromNumber(1), corwyn = *MemberNumber::fromNumber(3);
    const auto before = partySave([&](SaveDocument &d) {
        d.setGameTime(529957120);
        (void)d.setCondition(ardan, Condition::Weak, true, {1, 0, 0});
        d.setAward(ardan, 7);
        SchoolSpells fire{};
        fire[0] = 1;
        fire[3] = 1;
        d.setSchoolSpells(ardan, MagicSchool::Fire, fire);
        d.placeItem(corwyn, ItemSlot{100, 0, 0, 0, 0, 0, {}}); // a belt, to be removed
        d.placeItem(corwyn, ItemSlot{120, 0, 0, 0, 0, 0, {}}); // a ring, to be changed
    });
    std::vector<std::uint8_t> after;
    {
        TempDir scratch;
        writeFile(scratch / "a.qel", before);
        SaveDocument d(FileSystem::native(), BackupStore(scratch / "backups"));
        d.open(scratch / "a.qel");
        // Adds 15360 ticks (256 * 60); with 256 ticks a minute, as farFutureTimesAreShownWhole
        // divides, that is one hour.
        d.setGameTime(529957120 + 256 * 60);
        d.setGold(99);
        (void)d.setPartyBuff(PartyBuff::Fly, {{1, 0, 0}, 4, 2, 1});
        d.setCharacterField(ardan, CharacterField::Might, 50);
        d.setCharacterField(ardan, CharacterField::Class, 3);
        (void)d.setName(corwyn, "Cor");
        d.setSkill(ardan, Skill::Fire, SkillValue::compose(5, SkillValue::kMaster));
        (void)d.setCondition(ardan, Condition::Weak, false, {});
        (void)d.setCondition(ardan, Condition::Drunk, true, {0, 2, 0});
        (void)d.setActiveSpell(ardan, ActiveSpell::Bless, {{0, 1, 0}, 3, 1});
        // Award 7 is removed and award 40 added, so one of the award differences is a removal.
        d.clearAward(ardan, 7);
        d.setAward(ardan, 40);
        SchoolSpells fire{};
        // Compared with the before save, entry 3 changes value, entry 8 is added and entry 0 is
        // removed.
        fire[3] = 5;
        fire[8] = 1;
        d.setSchoolSpells(ardan, MagicSchool::Fire, fire);
        // The belt in cell 0 is removed and a new item placed, giving one removed and one added
        // item.
        d.removeItemAtCell(corwyn, 0);
        d.placeItem(corwyn, ItemSlot{2, 0, 2, 0, 0, ItemSlot::kIdentified, {}});
        (void)d.writeBack();
        // The written file becomes the after bytes, which the raw patches below change further.
        after = readFile(scratch / "a.qel");
    }
    // A changed charge on the ring, a word in a slot no cell names, bytes no field covers in the party
    // area, a member's record and before the party area, another save name and other game data.
    const SaveSnapshot base = SaveSnapshot::fromBytes(after, "b.qel");
    const std::size_t block = base.blockOffset();
    // Byte offset of a field in a member's record, counted from the start of the file.
    const auto record = [&](int member, std::size_t offset) {
        return block + RecordAddress::ofMember(*MemberNumber::fromNumber(member)) + offset;
    };
    after[record(3, RecordAddress::ofItemSlot(2) + ItemSlotField::Charges.offset)] = 9;
    after[record(2, RecordAddress::ofItemSlot(30))] = 120;
    after[block + kPartyAreaOffset + 1000] ^= 1;
    after[record(4, 318)] ^= 1;
    after[block + 5] ^= 1;
    {
        BytesFile file(after);
        // Finds where the save name is stored, clears the whole field, and writes the new name,
        // leaving the rest zero.
        std::uint32_t name = *saveNameOffset(file);
        std::fill_n(after.begin() + name, kSaveNameBytes, 0);
        for (const char c : std::string_view("Renamed"))
            after[name++] = static_cast<std::uint8_t>(c);
    }
    // Three extra bytes at the end change the file's length.
    after.insert(after.end(), {1, 2, 3});

    BytesFile first(before);
    BytesFile second(after);
    const std::vector<Difference> differences = compareSaves(first, second, "a.qel", "b.qel");
    const QJsonObject beforeDocument = saveJson(SaveSnapshot::fromBytes(before, "a.qel"));
    const QJsonObject afterDocument = saveJson(SaveSnapshot::fromBytes(after, "b.qel"));
    // The exact count pins down the set of difference kinds: a new or a lost difference changes
    // it.
    QCOMPARE(differences.size(), std::size_t(24));
    for (const Difference &difference : differences) {
        // Removed: absent after, or a listed award or spell no longer held.
        const bool removed = std::holds_alternative<std::monostate>(difference.after) ||
                             difference.after == Difference::Value(false);
        const QJsonValue found =
            resolve(removed ? beforeDocument : afterDocument, QString::fromStdString(difference.path));
        QVERIFY2(!found.isUndefined(),
                 qPrintable(QString::fromStdString(difference.path + ": " + difference.text)));
        // A number is found as itself; a listed spell, award or item by its name.
        if (const auto *number = std::get_if<std::int64_t>(removed ? &difference.before : &difference.after);
            number && found.isDouble())
            QCOMPARE(found.toInteger(), *number);
        if (found.isString())
            QVERIFY2(found.toString() == QString::fromStdString(difference.name) ||
                         QString::fromStdString(difference.text).contains(found.toString()),
                     qPrintable(QString::fromStdString(difference.path)));
        if (found.isObject() && found.toObject().contains("name") &&
            difference.path.find("/items/") != std::string::npos)
            QCOMPARE(found["name"].toString(), QString::fromStdString(difference.name));
        if (found.isObject() && difference.path.find("/awards/") != std::string::npos)
            QCOMPARE(found["text"].toString(), QString::fromStdString(difference.name));
    }
}

// One rule says whether a timed entry runs: its expiry is set and lies after now. `show`, `diff` and the
// party dialog's marks agree at each boundary: a tick before now, now itself, a tick after, and 0.
void SaveCommandsTest::showDiffAndTheMarksAgreeWhetherABuffRuns() {
    constexpr GameTime kNow = 529957120;
    // Each case writes a raw expiry for one buff; running is what show should report, and diff is
    // the line expected against a save with no buffs. A tick after now runs, but for less than a
    // minute, so it reads 0 min left.
    const struct {
        PartyBuff buff;
        GameTime expiry;
        bool running;
        const char *diff; // "" for no difference
    } cases[] = {
        {PartyBuff::AirRes, kNow - 1, false, "Party buff Air Res: none → expired"},
        {PartyBuff::BodyRes, kNow, false, "Party buff Body Res: none → expired"},
        {PartyBuff::DayOfTheGods, kNow + 1, true, "Party buff Day of the Gods: none → 0 min left"},
        {PartyBuff::DetectLife, 0, false, ""},
    };
    const auto none = partySave([](SaveDocument &d) { d.setGameTime(kNow); });
    std::vector<std::uint8_t> bytes = none;
    const std::uint32_t block = SaveSnapshot::fromBytes(bytes, "s.qel").blockOffset();
    // Writes each expiry little-endian straight into the party area, bypassing setPartyBuff so the
    // boundary values are set exactly.
    for (const auto &c : cases)
        for (std::size_t i = 0; i < 8; ++i)
            bytes[block + kPartyAreaOffset + partyBuffOffset(c.buff) + i] =
                static_cast<std::uint8_t>(static_cast<std::uint64_t>(c.expiry) >> (8 * i));
    const fs::path save = m_dir / "boundaries.qel";
    writeFile(save, bytes);

    const QJsonObject shown = saveJson(SaveSnapshot::fromBytes(bytes, "s.qel"));
    const QJsonObject buffs = shown["party"]["buffs"].toObject();
    BytesFile before(none), after(bytes);
    QStringList lines;
    // compareSaves runs in-process; only the texts are kept, so each expected line can be looked
    // up.
    for (const Difference &difference : compareSaves(before, after, "a", "b"))
        lines << QString::fromStdString(difference.text);
    // The party dialog is built on the boundary save and its buff editor's buttons are read, so
    // the window's marks are held to the same rule.
    auto document =
        std::make_unique<SaveDocument>(FileSystem::native(), BackupStore(m_dir / "boundary-backups"));
    QCOMPARE(document->open(save), OpenResult::Opened);
    PartyDataDialog dialog(std::move(document));
    const auto *editor = dialog.findChild<PartyBuffEditor *>();
    QVERIFY(editor);
    for (const auto &c : cases) {
        // show's buff keys come from the buff's display name, passed through fieldKey.
        const QString key = QString::fromStdString(fieldKey(partyBuffName(c.buff)));
        QCOMPARE(buffs[key]["running"].toBool(), c.running);
        QCOMPARE(buffs[key]["remaining"].isNull(), !c.running);
        // A case with an expected line needs that line among the differences; for the case with an
        // empty string, this only asserts that no difference text is empty.
        QCOMPARE(lines.contains(QString::fromUtf8(c.diff)), *c.diff != 0);
        const QPushButton *button = editor->buffButton(c.buff);
        // shownTimeLeft gives the time left that the button shows; an empty result means the buff
        // is not marked as running.
        QCOMPARE(shownTimeLeft(button, button->text()).isEmpty(), !c.running);
    }
}

// diff's lines follow the user's language (here German); diff --json and show print the same in
// every language, so a script reads them anywhere.
void SaveCommandsTest::whatPeopleReadIsInTheirLanguageWhatScriptsReadIsNot() {
    const fs::path a = m_dir / "a.qel", b = m_dir / "b.qel", full = m_dir / "full.qel";
    writeFile(a, partySave());
    writeFile(b, partySave([](SaveDocument &d) {
                  d.setGold(99999);
                  d.setCharacterField(*MemberNumber::fromNumber(2), CharacterField::Might, 50);
              }));
    writeFile(full, fullSave());
    // A German locale for the child; the default runs use C.UTF-8.
    const QString german = "de_DE.UTF-8";

    const Run diff = rosmer({"diff", qs(a), qs(b)}, m_dataHome, {}, german);
    QCOMPARE(diff.status, 1);
    // The section words and field names are translated, while the numbers, names and arrow stay as
    // they are.
    QCOMPARE(diff.out, QString("Gruppe: Gold 1234 → 99999\nMitglied 2 (Brisel): Kraft 11 → 50\n"));

    // Each script-facing command runs in both languages and must give identical, non-empty output
    // and the same status.
    for (const QStringList &command :
         {QStringList{"diff", "--json", qs(a), qs(full)}, QStringList{"show", qs(full)},
          QStringList{"show", "--member", "4", qs(full)}}) {
        const Run english = rosmer(command, m_dataHome);
        const Run translated = rosmer(command, m_dataHome, {}, german);
        QVERIFY2(!english.out.isEmpty(), qPrintable(command.join(' ')));
        QCOMPARE(translated.out, english.out);
        QCOMPARE(translated.status, english.status);
    }
}

// --help and the refusals of a command line in the user's language (here German); the commands,
// options and files they name as they were typed.
void SaveCommandsTest::helpAndRefusalsAreInTheUsersLanguage() {
    const QString german = "de_DE.UTF-8";
    const fs::path a = m_dir / "a.qel";
    writeFile(a, partySave());
    const fs::path notASave = m_dir / "notes.qel";
    // 64 bytes of 'x', which is not a save archive.
    writeFile(notASave, std::vector<std::uint8_t>(64, 'x'));
    const fs::path document = m_dir / "stronger.json";
    // 70000 is above what any 16-bit field holds, so apply refuses the value.
    const std::string stronger = R"({"members": [{"member": 2, "might": 70000}]})";
    writeFile(document, std::vector<std::uint8_t>(stronger.begin(), stronger.end()));
    const struct {
        QStringList arguments;
        QString error;
    } refusals[] = {
        {{"--bogus"}, "rosmer: unbekannte Option „--bogus“ (siehe rosmer --help)"},
        {{"show", "--bogus", qs(a)}, "rosmer: unbekannte Option „--bogus“ für show (siehe rosmer --help)"},
        {{"diff", qs(a)}, "rosmer: diff erwartet zwei Spielstanddateien (siehe rosmer --help)"},
        {{"show", "--member", "5", qs(a)},
         "rosmer: --member erwartet die Nummer eines Mitglieds, 1 bis 4 (siehe rosmer --help)"},
        {{qs(a), qs(a)},
         "rosmer: es kann nur eine Spielstanddatei auf einmal geöffnet werden (siehe rosmer --help)"},
        {{qs(m_dir.path())}, "rosmer: " + qs(m_dir.path()) + " ist ein Ordner, keine Spielstanddatei"},
        {{qs(m_dir / "missing.qel")}, "rosmer: Spielstanddatei nicht gefunden: " + qs(m_dir / "missing.qel")},
        // The file layer's and apply's sentences, made where no language is known.
        {{"show", qs(notASave)}, "rosmer: " + qs(notASave) + ": Ungültige Spielstanddatei."},
        {{"apply", qs(a), qs(document)}, "/members/0/might: 70000 passt nicht in ein 16-Bit-Feld"},
    };
    // Each German refusal must be one error line, with status 2 and nothing on standard output.
    for (const auto &refusal : refusals) {
        const Run run = rosmer(refusal.arguments, m_dataHome, {}, german);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.errorLines, QStringList{refusal.error});
        QCOMPARE(run.out, QString());
    }

    // The help text keeps the command syntax and SAVE-FILE untranslated, while the words around
    // them are German.
    const Run help = rosmer({"--help"}, m_dataHome, {}, german);
    QCOMPARE(help.status, 0);
    QVERIFY2(
        help.out.startsWith("Aufruf: rosmer [SAVE-FILE]\n        rosmer diff [--json] SAVE-FILE SAVE-FILE\n"),
        qPrintable(help.out));
    QVERIFY2(help.out.contains("Befehle, die kein Fenster öffnen:"), qPrintable(help.out));
    QVERIFY2(help.out.contains("Sicherungen..."), qPrintable(help.out));
}

// Each row is a locale and its expected lines, by index: 0 to 5 match the six documents of the
// next test, 6 is the size limit, 7 is the start of the message after a write whose list could not
// be printed, and 8 is a sentence of the help. A line beginning with %1 refuses the whole document
// and gets the file filled in.
void SaveCommandsTest::applysRefusalsAndStatusAreInEachLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("lines"); // as the documents below are refused, then the rest
    // French puts a no-break space before a colon, so the French lines carry one.
    const QString nbsp = QString(QChar(0xA0));
    QTest::newRow("German") << "de_DE.UTF-8"
                            << QStringList{
                                   "/members/0/name: \"A\\u001bB\" enthält ein Steuerzeichen",
                                   "%1: kein JSON-Objekt",
                                   "%1: /party/gold: der Schlüssel steht zweimal in einem Objekt",
                                   "%1: kein JSON-Dokument (ein einzelnes Surrogat bei Byte 7)",
                                   "%1: das Dokument enthält mehr als 100000 Objekte und Listen",
                                   "… und 1 weitere",
                                   "%1: das Dokument ist größer als 64 MiB",
                                   "rosmer: der Spielstand wurde geschrieben, aber die Liste seiner "
                                   "Änderungen konnte nicht ausgegeben werden: ",
                                   "apply liest DOC aus einer Datei, einer Pipe oder, bei -, von der"};
    QTest::newRow("French")
        << "fr_FR.UTF-8"
        << QStringList{"/members/0/name" + nbsp + ": \"A\\u001bB\" contient un caractère de contrôle",
                       "%1" + nbsp + ": ce n'est pas un objet JSON",
                       "%1" + nbsp + ": /party/gold" + nbsp +
                           ": la clé est indiquée deux fois dans un même objet",
                       "%1" + nbsp +
                           ": ce n'est pas un document JSON (un demi-codet "
                           "d'indirection isolé à l'octet 7)",
                       "%1" + nbsp + ": le document contient plus de 100000 objets et listes",
                       "… et 1 de plus",
                       "%1" + nbsp + ": le document dépasse 64" + nbsp + "Mio",
                       "rosmer: la sauvegarde a été écrite, mais la liste de ses "
                       "modifications n'a pas pu être affichée" +
                           nbsp + ": ",
                       "apply lit DOC dans un fichier, un tube ou, avec -, l'entrée standard."};
    QTest::newRow("Spanish") << "es_ES.UTF-8"
                             << QStringList{
                                    "/members/0/name: \"A\\u001bB\" contiene un carácter de control",
                                    "%1: no es un objeto JSON",
                                    "%1: /party/gold: la clave aparece dos veces en un mismo objeto",
                                    "%1: no es un documento JSON (un sustituto suelto en el byte 7)",
                                    "%1: el documento contiene más de 100000 objetos y listas",
                                    "… y 1 más",
                                    "%1: el documento ocupa más de 64 MiB",
                                    "rosmer: la partida se escribió, pero no se pudo mostrar la lista "
                                    "de sus cambios: ",
                                    "apply lee DOC de un archivo, una tubería o, con -, la entrada "
                                    "estándar."};
}

// apply's refusals of a document, its limits and its status after a write whose list could not be
// printed, in each language the program speaks; a document file is named as it was given.
void SaveCommandsTest::applysRefusalsAndStatusAreInEachLanguage() {
    // Writes each document in turn over the same file and runs apply, expecting status 2 and the
    // locale's refusal as the last error line.
    QFETCH(QString, locale);
    QFETCH(QStringList, lines);
    const fs::path save = m_dir / "each-language.qel";
    writeFile(save, partySave());
    const fs::path document = m_dir / "document.json";
    std::string tooMany = R"({"members": [)";
    // The loop runs 100001 times, so with the members list and the outer object the document holds
    // 100003 objects and lists, over the 100000 limit.
    for (int i = 0; i <= 100000; ++i)
        tooMany += i == 0 ? "[]" : ",[]";
    // A one followed by a hundred more makes 101 number entries where member objects are expected.
    std::string hundredAndOne = R"({"members": [1)";
    for (int i = 0; i < 100; ++i)
        hundredAndOne += ",1";
    const std::string documents[] = {
        R"({"members": [{"member": 1, "name": "A\u001bB"}]})",
        "42",
        R"({"party": {"gold": 1, "gold": 2}})",
        R"({"a": "\ud800"})",
        tooMany + "]}",
        hundredAndOne + "]}",
    };
    for (std::size_t i = 0; i < std::size(documents); ++i) {
        writeFile(document, std::vector<std::uint8_t>(documents[i].begin(), documents[i].end()));
        const Run run = rosmer({"apply", qs(save), qs(document)}, m_dataHome, {}, locale);
        QCOMPARE(run.status, 2);
        // A document refused whole is named; a value refused is named by its place in the document.
        const QString &line = lines[static_cast<qsizetype>(i)];
        // Only the last error line is compared, so a document refused value by value is checked by
        // its closing line alone.
        QCOMPARE(run.errorLines.last(), line.startsWith("%1") ? "rosmer: " + line.arg(qs(document)) : line);
    }
    // /dev/zero never ends, so the 64 MiB limit must stop the read; the refusal names the path as
    // it was given.
    const Run endless = rosmer({"apply", qs(save), "/dev/zero"}, m_dataHome, {}, locale);
    QCOMPARE(endless.status, 2);
    QCOMPARE(endless.errorLines, QStringList{"rosmer: " + lines[6].arg("/dev/zero")});

    const std::string stronger = R"({"party": {"food": 9}})";
    writeFile(document, std::vector<std::uint8_t>(stronger.begin(), stronger.end()));
    // The change is written, but its list of changes goes to /dev/full; status 3 sets this apart
    // from a refusal's 2, and the one error line begins with the locale's sentence.
    const Run full = rosmer({"apply", qs(save), qs(document)}, m_dataHome, "/dev/full", locale);
    QCOMPARE(full.status, 3);
    QCOMPARE(full.errorLines.size(), 1);
    QVERIFY2(full.errorLines[0].startsWith(lines[7]), qPrintable(full.errorLines[0]));

    // The help is checked for the sentence about where apply reads its document.
    const Run help = rosmer({"--help"}, m_dataHome, {}, locale);
    QVERIFY2(help.out.contains(lines[8]), qPrintable(help.out));
}

// Lists a game folder holding one sound slot and one damaged slot, as tab-separated lines and as
// JSON, checks the file times and the language of each part, then confirms that listing changed
// neither file.
void SaveCommandsTest::listPrintsTheSlotsForPeopleAndScripts() {
    const fs::path game = m_dir / "listed game";
    const fs::path saves = game / "Saves";
    fs::create_directories(saves);
    writeFile(saves / "save000.qel", fullSave());
    // A second slot with a tab in its save name and a party length of 100, which list reports as
    // damaged.
    SaveFixture().setSaveName("Cut\tshort").setPartyLength(100).writeTo(saves / "save012.qel");
    // Turns seconds since the Unix epoch into a file time, for setting and checking modification
    // times.
    const auto writtenAt = [](int seconds) {
        return std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(seconds)));
    };
    // The two times are 86400 seconds, one day, apart.
    fs::last_write_time(saves / "save000.qel", writtenAt(1'700'000'000));
    fs::last_write_time(saves / "save012.qel", writtenAt(1'700'086'400));
    // The bytes are kept so the end of the test can prove that listing changed neither file.
    const auto sound = readFile(saves / "save000.qel");
    const auto damaged = readFile(saves / "save012.qel");
    // ISO 8601, read back to the second it stands for.
    const auto secondsOf = [](const QString &iso) {
        // A string that does not parse gives -1, which fails any comparison with a real time.
        const QDateTime time = QDateTime::fromString(iso, Qt::ISODate);
        return time.isValid() ? time.toSecsSinceEpoch() : -1;
    };

    // For people: one line a slot, its parts apart by tabs, a control character escaped.
    const Run plain = rosmer({"list", qs(game)}, m_dataHome);
    QCOMPARE(plain.status, 0);
    QVERIFY(plain.errorLines.isEmpty());
    // One line for each slot; slots 0 and 12 match save000 and save012.
    const QStringList lines = plain.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    const QStringList first = lines[0].split('\t');
    const QStringList second = lines[1].split('\t');
    QCOMPARE(first.mid(0, 4),
             (QStringList{"0", "save000.qel", "Before the Sunken Vault", "10 Apr 1172 2:25 PM"}));
    QCOMPARE(second.mid(0, 4), (QStringList{"12", "save012.qel", "Cut\\u0009short", "damaged"}));
    QCOMPARE(first.size(), 5);
    // The fifth part is when the file was written, in ISO 8601.
    QCOMPARE(secondsOf(first[4]), 1'700'000'000);
    QCOMPARE(secondsOf(second[4]), 1'700'086'400);
    // The words are the reader's; the calendar's stay the game's.
    const Run german = rosmer({"list", qs(game)}, m_dataHome, {}, "de_DE.UTF-8");
    // Only the word damaged is translated; the game date keeps its English month.
    QCOMPARE(german.out.split('\n', Qt::SkipEmptyParts).value(1).split('\t').value(3), QString("beschädigt"));
    QCOMPARE(german.out.split('\n').value(0).split('\t').value(3), QString("10 Apr 1172 2:25 PM"));

    // For scripts: a JSON list with show's keys, a date that cannot be read null.
    const Run json = rosmer({"list", "--json", qs(game)}, m_dataHome);
    QCOMPARE(json.status, 0);
    QJsonParseError error;
    const QJsonArray list = QJsonDocument::fromJson(json.out.toUtf8(), &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(list.size(), 2);
    const QJsonObject one = list[0].toObject();
    // QJsonObject keeps its keys sorted, so this checks the set of keys, not the order in which
    // they were printed.
    QCOMPARE(one.keys(), (QStringList{"date", "file", "saveName", "saved", "slot"}));
    QCOMPARE(one["slot"].toInteger(), 0);
    QCOMPARE(one["file"].toString(), QString("save000.qel"));
    QCOMPARE(one["saveName"].toString(), QString("Before the Sunken Vault"));
    QCOMPARE(one["date"].toObject(), (QJsonObject{{"ticks", 529957120}, {"text", "10 Apr 1172 2:25 PM"}}));
    QCOMPARE(secondsOf(one["saved"].toString()), 1'700'000'000);
    const QJsonObject two = list[1].toObject();
    QCOMPARE(two["slot"].toInteger(), 12);
    // The JSON output carries the real tab, unescaped.
    QCOMPARE(two["saveName"].toString(), QString("Cut\tshort"));
    // The damaged slot has no readable date, so its date is null.
    QVERIFY(two["date"].isNull());
    QCOMPARE(secondsOf(two["saved"].toString()), 1'700'086'400);

    // A folder that is none is refused; a game folder with no saves lists nothing.
    const Run missing = rosmer({"list", qs(m_dir / "no such folder")}, m_dataHome);
    QCOMPARE(missing.status, 2);
    QCOMPARE(missing.errorLines.size(), 1);
    fs::create_directories(m_dir / "empty game");
    const Run empty = rosmer({"list", "--json", qs(m_dir / "empty game")}, m_dataHome);
    QCOMPARE(empty.status, 0);
    QCOMPARE(QJsonDocument::fromJson(empty.out.toUtf8()).array(), QJsonArray());

    // Listing wrote nothing.
    QVERIFY(readFile(saves / "save000.qel") == sound);
    QVERIFY(readFile(saves / "save012.qel") == damaged);
    // The modification times are unchanged too, compared with the exact values set above.
    QVERIFY(fs::last_write_time(saves / "save000.qel") == writtenAt(1'700'000'000));
    QVERIFY(fs::last_write_time(saves / "save012.qel") == writtenAt(1'700'086'400));
}

// Generates main for the test class; the moc include supplies the code behind Q_OBJECT.
QTEST_MAIN(SaveCommandsTest)
#include "SaveCommandsTest.moc"

// A buff expiring at 2^62 ticks lies some 12 trillion days away: the time left is told whole, never
// cut to 32 bits and never negative.
void SaveCommandsTest::farFutureTimesAreShownWhole() {
    constexpr GameTime kNow = 529957120;
    constexpr GameTime kExpiry = GameTime{1} << 62;
    const fs::path none = m_dir / "none.qel", far = m_dir / "far.qel";
    const auto save = [](GameTime expiry) {
        return partySave([expiry](SaveDocument &d) {
            d.setGameTime(kNow);
            (void)d.setPartyBuff(PartyBuff::Haste, {{0, 1, 0}, 0, 0, 0});
            auto bytes = std::vector<std::uint8_t>(d.block().begin(), d.block().end());
            (void)bytes;
        });
    };
    (void)save;
    // A save with no buff set; its bytes are the base for the far one.
    auto bytes = partySave([](SaveDocument &d) { d.setGameTime(kNow); });
    writeFile(none, bytes);
    {
        // Opened only for the block offset; the expiry is patched into the vector little-endian.
        SaveDocument document(FileSystem::native(), BackupStore(m_dir / "scratch-backups"));
        document.open(none);
        const std::size_t at = document.blockOffset() + kPartyAreaOffset + partyBuffOffset(PartyBuff::Haste);
        for (std::size_t i = 0; i < 8; ++i)
            bytes[at + i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(kExpiry) >> (8 * i));
    }
    writeFile(far, bytes);

    // With 256 ticks a minute, (2^62 - 529957120) / 256 = 2^54 - 2070145 = 18014398507411839
    // minutes, which is 12509998963480 days, 10 hours and 39 minutes; the days alone exceed what
    // 32 bits hold.
    const std::int64_t minutes = (kExpiry - kNow) / 256;
    const Duration left{minutes / 1440, static_cast<std::int32_t>(minutes % 1440 / 60),
                        static_cast<std::int32_t>(minutes % 60)};
    const Run shown = rosmer({"show", qs(far)}, m_dataHome);
    QCOMPARE(shown.status, 0);
    const QJsonObject document = QJsonDocument::fromJson(shown.out.toUtf8()).object();
    const QJsonObject haste = document["party"]["buffs"]["haste"].toObject();
    QCOMPARE(haste["remaining"]["days"].toInteger(), left.days);
    QCOMPARE(haste["remaining"]["hours"].toInteger(), left.hours);
    // Still running despite the huge span, because the expiry lies after now.
    QCOMPARE(haste["running"].toBool(), true);

    // The expected text is built with durationText from the same split, so any cut in the days
    // would change it.
    const Run diff = rosmer({"diff", qs(none), qs(far)}, m_dataHome);
    QCOMPARE(diff.status, 1);
    QCOMPARE(diff.out,
             QString("Party buff Haste: none → %1 left\n").arg(QString::fromStdString(durationText(left))));
    QVERIFY(!diff.out.contains('-'));
}
