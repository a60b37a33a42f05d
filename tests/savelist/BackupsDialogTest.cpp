/*
 * Drives the backup dialog through Qt Test against real files: each test builds a Slot with a save
 * and a backup store in a temporary folder, takes copies at set offsets from a fixed past time,
 * opens the dialog and finds its widgets by object name. Message boxes go through a
 * MessageBox::Recorder, whose queued answers are used in order, one per question. The helpers turn
 * the list rows, the comparison pane and the save box into plain strings, so each test compares
 * whole lists of text. After each action a test checks the texts asked, the bytes of the save and
 * the copies the store holds.
 */
#include "BackupsDialog.h"
#include "ControlFinder.h"
#include "HeldByAnotherProgram.h"
#include "MemoryFile.h"
#include "MessageBox.h"
#include "PartySave.h"
#include "SaveFixture.h"
#include "StandInProcess.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// In the past: the backup a restore takes now must sort as the newest.
const auto kStart = std::chrono::system_clock::from_time_t(1'600'000'000);

// A slot file and a backup store of its own.
struct Slot {
    // dir is declared first because save and store are built from it; moving it below them would
    // build paths from an unset folder.
    TempDir dir;
    fs::path save = dir / "Saves" / "save003.qel";
    // The store lies beside the Saves folder, not inside it, so copies never show up as saves.
    BackupStore store{dir / "backups"};

    Slot() {
        fs::create_directories(save.parent_path());
        // The unchanged party save is the base every comparison is measured against, as with "Gold
        // 1234 → 7" below.
        writeFile(save, partySave());
    }
    fs::path backUp(const std::vector<std::uint8_t> &bytes, int seconds) {
        return backUp(save, bytes, seconds);
    }
    // The copy is taken from bytes in memory, so it can differ from the save on disk; its time is
    // kStart plus the given seconds, which orders copies however late they are made.
    fs::path backUp(const fs::path &of, const std::vector<std::uint8_t> &bytes, int seconds) {
        MemoryFile file(bytes);
        return store.backUp(file, of, kStart + std::chrono::seconds(seconds));
    }
    QString taken(int seconds) const {
        // Uses the dialog's own formatting, so expected texts follow the time zone and locale of
        // the run.
        return BackupsDialog::localTime(kStart + std::chrono::seconds(seconds));
    }
    // A copy's row as the list shows it: where the party was, and when the copy was taken.
    QString row(int seconds, const QString &date = "1 Jan 1168 12:00 AM") const {
        // The default date is the party date of the unchanged save; a copy whose game time was
        // changed passes its own.
        return date + " · Before the Sunken Vault · taken " + taken(seconds);
    }
};

QTreeWidget *backupList(const BackupsDialog &dialog) {
    // Lookups are by object name; if the dialog renames a widget, findChild returns null and the
    // test dereferences it.
    return dialog.findChild<QTreeWidget *>("backups");
}

// Each row is column 0, what the copy is, then " | ", then column 1, what differs from the save.
QStringList rows(const BackupsDialog &dialog) {
    QStringList result;
    for (int i = 0; i < backupList(dialog)->topLevelItemCount(); ++i)
        result << backupList(dialog)->topLevelItem(i)->text(0) + " | " +
                      backupList(dialog)->topLevelItem(i)->text(1);
    return result;
}

void select(const BackupsDialog &dialog, int row) {
    // Makes the row the current item, which is the copy Restore acts on.
    backupList(dialog)->setCurrentItem(backupList(dialog)->topLevelItem(row));
}

QString comparison(const BackupsDialog &dialog) {
    return dialog.findChild<QPlainTextEdit *>("comparison")->toPlainText();
}

QPushButton *restoreButton(const BackupsDialog &dialog) {
    return dialog.findChild<QPushButton *>("restore");
}

QString question(const QString &taken) {
    // Must match the dialog's text exactly, since the recorder's texts are compared as whole
    // strings.
    return QString("Restore the copy of %1? The save as it is now is backed up first.").arg(taken);
}

QString questionAfterAChange(const QString &taken) {
    // The question asked in place of the first when the save changed on disk since the comparison
    // was made.
    return QString("The save changed since its copies were compared; the comparison now shows what it "
                   "holds. Restore the copy of %1 anyway? The save as it is now is backed up first.")
        .arg(taken);
}

QComboBox *saveBox(const BackupsDialog &dialog) {
    return dialog.findChild<QComboBox *>("save");
}

QStringList entries(const QComboBox *box) {
    QStringList result;
    for (int i = 0; i < box->count(); ++i)
        result << box->itemText(i);
    return result;
}

} // namespace

class BackupsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void saysWhenThereAreNone();
    void listsNewestFirstWithWhatDiffers();
    void restoringTheOldestOfTwentyPutsItBackAndBacksUpTheSave();
    void answeringNoChangesNothing();
    void aLockedSaveRefusesAndStaysAsItWas();
    void aSaveChangedOnDiskIsComparedAgainAndAskedAgain();
    void aMissingSaveIsRestored();
    void aSingleCopyIsChosenAtOnce();
    void theSaveBoxReachesSavesWhoseFilesAreGone();
    void restoringWhileTheGameRunsAsksFirst();
    void marksTheCopiesKeptByAge();
};

void BackupsDialogTest::saysWhenThereAreNone() {
    Slot slot;
    BackupsDialog dialog(slot.save, slot.store, FileSystem::native());
    dialog.show();
    QVERIFY(dialog.findChild<QLabel *>("none")->isVisible());
    // With an empty store the label shows, the list is hidden and Restore stays disabled.
    QCOMPARE(dialog.findChild<QLabel *>("none")->text(), QString("No backups of this save yet."));
    QVERIFY(!backupList(dialog)->isVisible());
    QVERIFY(!restoreButton(dialog)->isEnabled());
}

void BackupsDialogTest::listsNewestFirstWithWhatDiffers() {
    Slot slot;
    // Copies are taken at seconds 0, 10, 20 and then 5, so the expected order proves the list
    // sorts by time, not by the order taken.
    slot.backUp(partySave([](SaveDocument &d) { d.setGold(99999); }), 0);
    slot.backUp(partySave(), 10);
    slot.backUp(partySave([](SaveDocument &d) {
                    d.setGold(5);
                    d.setGameTime(529957120);
                    for (const MemberNumber member : MemberNumber::all())
                        d.setCharacterField(member, CharacterField::Might, 50);
                }),
                20);
    // A copy whose party data are cut short is listed in the save list's words for such a slot.
    slot.backUp(SaveFixture().setPartyLength(100).bytes(), 5);
    // An empty file named as a copy of another save lies in the same folder; it must not appear
    // among this save's four rows.
    std::ofstream(slot.store.folderFor(slot.save) / "save004.qel.2020-01-01T00-00-00Z.bak");

    BackupsDialog dialog(slot.save, slot.store, FileSystem::native());
    dialog.show();
    QVERIFY(!dialog.findChild<QLabel *>("none")->isVisible());
    // The copy at 20 differs in date, gold and four members' might, six fields: the first two are
    // named and the other four counted, giving "Date, Gold and 4 more".
    QCOMPARE(rows(dialog), (QStringList{
                               slot.row(20, "10 Apr 1172 2:25 PM") + " | Date, Gold and 4 more",
                               slot.row(10) + " | Same as the save now",
                               "damaged · taken " + slot.taken(5) + " | Not a valid save game file.",
                               slot.row(0) + " | Gold",
                           }));
    // The newest is chosen at once: its comparison shows, Restore is ready, and Down goes on
    // to the next older copy.
    QCOMPARE(backupList(dialog)->currentItem(), backupList(dialog)->topLevelItem(0));
    QCOMPARE(backupList(dialog)->selectedItems(), QList{backupList(dialog)->topLevelItem(0)});
    QVERIFY(restoreButton(dialog)->isEnabled());
    // Each line reads save now → copy, so restoring would turn gold 1234 into 5.
    QCOMPARE(comparison(dialog), QString("Party: Date 1 Jan 1168 12:00 AM → 10 Apr 1172 2:25 PM\n"
                                         "Party: Gold 1234 → 5\n"
                                         "Member 1 (Ardan): Might 11 → 50\n"
                                         "Member 2 (Brisel): Might 11 → 50\n"
                                         "Member 3 (Corwyn): Might 11 → 50\n"
                                         "Member 4 (Dalia): Might 11 → 50"));
    backupList(dialog)->setFocus();
    // Down moves to row 1, the copy at second 10, whose bytes equal the save.
    QTest::keyClick(backupList(dialog), Qt::Key_Down);
    QCOMPARE(backupList(dialog)->selectedItems(), QList{backupList(dialog)->topLevelItem(1)});
    QCOMPARE(comparison(dialog), QString("Same as the save now"));
    QCOMPARE(spokenName(backupList(dialog)), QString("Backups, newest first:"));
}

void BackupsDialogTest::restoringTheOldestOfTwentyPutsItBackAndBacksUpTheSave() {
    Slot slot;
    std::vector<fs::path> copies;
    // Fills the store to its limit, copy i holding gold i and taken at second i, so copies.front()
    // is the oldest.
    for (int i = 0; i < BackupStore::kKeptPerSave; ++i)
        copies.push_back(slot.backUp(partySave([i](SaveDocument &d) { d.setGold(i); }), i));
    const auto before = readFile(slot.save);

    BackupsDialog dialog(slot.save, slot.store, FileSystem::native());
    // The list is newest first, so the last row is the copy taken at second 0.
    select(dialog, BackupStore::kKeptPerSave - 1);
    MessageBox::Recorder recorder;
    recorder.queueAnswer(true);
    QTest::mouseClick(restoreButton(dialog), Qt::LeftButton);

    QCOMPARE(recorder.texts(), QStringList{question(slot.taken(0))});
    // The save now holds the oldest copy's bytes.
    QCOMPARE(readFile(slot.save), readFile(copies.front()));
    // A restore deletes no copy: the save as it was joins the twenty.
    const auto kept = slot.store.copiesOf(slot.save);
    // One more than the limit: the backup taken before the restore removed none of the older
    // copies.
    QCOMPARE(kept.size(), std::size_t(BackupStore::kKeptPerSave) + 1);
    // copiesOf lists newest first: front is the save as it was before the restore, back the oldest
    // copy.
    QVERIFY(readFile(kept.front().path) == before);
    QCOMPARE(kept.back().path, copies.front());
    // The list shows the new backup first, and the restored copy is now the same as the save.
    QCOMPARE(backupList(dialog)->topLevelItemCount(), BackupStore::kKeptPerSave + 1);
    // The new backup holds gold 1234 and the save now holds gold 0, so only Gold differs.
    QCOMPARE(backupList(dialog)->topLevelItem(0)->text(1), QString("Gold"));
    // The last row is the copy just restored, now equal to the save.
    QCOMPARE(backupList(dialog)->topLevelItem(BackupStore::kKeptPerSave)->text(1),
             QString("Same as the save now"));
    QCOMPARE(dialog.findChild<QLabel *>("status")->text(),
             QString("The copy of %1 was restored.").arg(slot.taken(0)));
}

void BackupsDialogTest::answeringNoChangesNothing() {
    Slot slot;
    slot.backUp(partySave([](SaveDocument &d) { d.setGold(7); }), 0);
    const auto before = readFile(slot.save);
    BackupsDialog dialog(slot.save, slot.store, FileSystem::native());
    select(dialog, 0);
    MessageBox::Recorder recorder;
    // No answer is queued, yet save and store must stay as they were after the one question, so an
    // unqueued answer counts as no.
    QTest::mouseClick(restoreButton(dialog), Qt::LeftButton);
    QCOMPARE(recorder.messages().size(), 1);
    QCOMPARE(recorder.messages()[0].kind, MessageBox::Recorder::Kind::Question);
    QVERIFY(readFile(slot.save) == before);
    // Still one copy: the backup of the save is only taken after a yes.
    QCOMPARE(slot.store.copiesOf(slot.save).size(), std::size_t(1));
}

void BackupsDialogTest::aLockedSaveRefusesAndStaysAsItWas() {
    Slot slot;
    slot.backUp(partySave([](SaveDocument &d) { d.setGold(7); }), 0);
    const auto before = readFile(slot.save);
    BackupsDialog dialog(slot.save, slot.store, FileSystem::native());
    select(dialog, 0);

    // Another program holds the save for the length of the click; the reset releases it before the
    // file is read back.
    auto locked = std::make_unique<HeldByAnotherProgram>(slot.save);
    QVERIFY(locked->held());
    MessageBox::Recorder recorder;
    recorder.queueAnswer(true);
    QTest::mouseClick(restoreButton(dialog), Qt::LeftButton);
    locked.reset();

    // The question, answered yes, then the warning that the restore was refused.
    QCOMPARE(recorder.messages().size(), 2);
    QCOMPARE(recorder.messages()[1].kind, MessageBox::Recorder::Kind::Warning);
    const QString refusal = recorder.messages()[1].text;
    QVERIFY2(
        refusal.startsWith("The copy was not restored: the save is read-only or in use by another program"),
        qPrintable(refusal));
    QVERIFY2(refusal.endsWith("Nothing was changed."), qPrintable(refusal));
    QVERIFY(readFile(slot.save) == before);
    // The refused restore kept no backup of the save either.
    QCOMPARE(slot.store.copiesOf(slot.save).size(), std::size_t(1));
}

void BackupsDialogTest::aSaveChangedOnDiskIsComparedAgainAndAskedAgain() {
    Slot slot;
    const auto copy = slot.backUp(partySave([](SaveDocument &d) { d.setGold(7); }), 0);
    BackupsDialog dialog(slot.save, slot.store, FileSystem::native());
    select(dialog, 0);
    // The comparison is made once, when the copy is chosen; the write below makes it stale.
    QCOMPARE(comparison(dialog), QString("Party: Gold 1234 → 7"));

    // The game writes the save while the dialog is open.
    writeFile(slot.save, partySave([](SaveDocument &d) { d.setGold(500); }));
    MessageBox::Recorder recorder;
    recorder.queueAnswer(true);
    recorder.queueAnswer(false);
    // The yes to the first question lets the dialog notice the change; it compares again and asks
    // the second question, and the no leaves the save at gold 500.
    QTest::mouseClick(restoreButton(dialog), Qt::LeftButton);
    QCOMPARE(recorder.texts(), (QStringList{question(slot.taken(0)), questionAfterAChange(slot.taken(0))}));
    // The comparison now starts from what the save holds on disk.
    QCOMPARE(comparison(dialog), QString("Party: Gold 500 → 7"));
    QVERIFY(readFile(slot.save) == partySave([](SaveDocument &d) { d.setGold(500); }));

    recorder.queueAnswer(true);
    // The comparison is current now, so one queued yes is enough and the copy is written.
    QTest::mouseClick(restoreButton(dialog), Qt::LeftButton);
    QVERIFY(readFile(slot.save) == readFile(copy));
}

void BackupsDialogTest::aMissingSaveIsRestored() {
    Slot slot;
    const auto copy = slot.backUp(partySave([](SaveDocument &d) { d.setGold(7); }), 0);
    // The save is removed before the dialog opens, so the row says the file is missing.
    fs::remove(slot.save);
    BackupsDialog dialog(slot.save, slot.store, FileSystem::native());
    QCOMPARE(rows(dialog), QStringList{slot.row(0) + " | The save file is missing."});
    select(dialog, 0);
    MessageBox::Recorder recorder;
    recorder.queueAnswer(true);
    QTest::mouseClick(restoreButton(dialog), Qt::LeftButton);
    QVERIFY(readFile(slot.save) == readFile(copy));
    // Still one copy: a missing save has nothing to back up.
    QCOMPARE(slot.store.copiesOf(slot.save).size(), std::size_t(1));
    // The list is refreshed after the restore and compares against the file brought back.
    QCOMPARE(rows(dialog), QStringList{slot.row(0) + " | Same as the save now"});
}

void BackupsDialogTest::aSingleCopyIsChosenAtOnce() {
    Slot slot;
    const auto copy = slot.backUp(partySave([](SaveDocument &d) { d.setGold(7); }), 0);
    BackupsDialog dialog(slot.save, slot.store, FileSystem::native());
    dialog.show();
    // No select() here: with one copy, it is current as soon as the dialog shows.
    QCOMPARE(comparison(dialog), QString("Party: Gold 1234 → 7"));

    // Nothing chosen by hand: Restore takes the one copy.
    MessageBox::Recorder recorder;
    recorder.queueAnswer(true);
    QTest::mouseClick(restoreButton(dialog), Qt::LeftButton);
    QCOMPARE(recorder.texts(), QStringList{question(slot.taken(0))});
    QVERIFY(readFile(slot.save) == readFile(copy));
}

void BackupsDialogTest::theSaveBoxReachesSavesWhoseFilesAreGone() {
    Slot slot;
    // save005 has copies in the store but no file on disk.
    const fs::path gone = slot.save.parent_path() / "save005.qel";
    slot.backUp(gone, partySave([](SaveDocument &d) { d.setGold(1); }), 0);
    const auto newer = slot.backUp(gone, partySave([](SaveDocument &d) { d.setGold(2); }), 10);
    // A save of another folder is not offered.
    fs::create_directories(slot.dir / "Other");
    // A copy of a save in another folder; the box must not offer it.
    slot.backUp(slot.dir / "Other" / "save001.qel", partySave(), 0);

    BackupsDialog dialog(slot.save, slot.store, FileSystem::native());
    dialog.show();
    QComboBox *box = saveBox(dialog);
    // The box lists the dialog's own save and save005, whose copies share its folder in the store.
    QCOMPARE(entries(box), (QStringList{"save003.qel", "save005.qel"}));
    QCOMPARE(box->currentText(), QString("save003.qel"));
    QCOMPARE(spokenName(box), QString("Save:"));
    // save003 itself has no copies, so the dialog starts empty and Restore is disabled.
    QVERIFY(dialog.findChild<QLabel *>("none")->isVisible());
    QVERIFY(!restoreButton(dialog)->isEnabled());

    box->setFocus();
    // Down picks save005; the title, save() and the rows follow it.
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(dialog.windowTitle(), QString("Backups of save005.qel"));
    QCOMPARE(dialog.save(), gone);
    QCOMPARE(rows(dialog), (QStringList{slot.row(10) + " | The save file is missing.",
                                        slot.row(0) + " | The save file is missing."}));
    QVERIFY(restoreButton(dialog)->isEnabled());

    // Restoring brings the file back, with the newest copy's bytes.
    MessageBox::Recorder recorder;
    recorder.queueAnswer(true);
    QTest::mouseClick(restoreButton(dialog), Qt::LeftButton);
    QCOMPARE(recorder.texts(), QStringList{question(slot.taken(10))});
    // The newest of save005's two copies, taken at second 10, becomes the file.
    QVERIFY(readFile(gone) == readFile(newer));
    QCOMPARE(rows(dialog), (QStringList{slot.row(10) + " | Same as the save now", slot.row(0) + " | Gold"}));
    // The first save was never touched.
    QVERIFY(readFile(slot.save) == partySave());
}

// The slot's Saves folder lies in the game folder: a program from it running makes Restore ask,
// after its own question, whether to write anyway.
void BackupsDialogTest::restoringWhileTheGameRunsAsksFirst() {
    Slot slot;
    const auto copy = partySave([](SaveDocument &d) { d.setGold(7); });
    slot.backUp(copy, 0);
    const auto before = readFile(slot.save);
    // A process started from a program copied into the slot's folder runs while Restore is
    // clicked.
    StandInProcess running({"Thornreach.exe", "30"}, StandInProcess::copySleeperInto(slot.dir.path()),
                           slot.dir.path());
    QVERIFY(running.started());
    BackupsDialog dialog(slot.save, slot.store, FileSystem::native());
    select(dialog, 0);
    const QString runs =
        "Thornreach VII is running and may overwrite this change when it next saves. Write anyway?";

    MessageBox::Recorder recorder;
    recorder.queueAnswer(true);
    // Yes to the restore, no to writing while the game runs: nothing is written and no backup is
    // kept.
    recorder.queueAnswer(false);
    QTest::mouseClick(restoreButton(dialog), Qt::LeftButton);
    QCOMPARE(recorder.texts(), (QStringList{question(slot.taken(0)), runs}));
    QVERIFY(readFile(slot.save) == before);
    QCOMPARE(slot.store.copiesOf(slot.save).size(), std::size_t(1));

    recorder.clear();
    // Both yes: the save takes the copy's bytes.
    recorder.queueAnswer(true);
    recorder.queueAnswer(true);
    QTest::mouseClick(restoreButton(dialog), Qt::LeftButton);
    QCOMPARE(recorder.texts(), (QStringList{question(slot.taken(0)), runs}));
    QVERIFY(readFile(slot.save) == copy);
}

namespace {
// Midnight of a day of January 2027 on the player's clock (day -20 is 11 December).
std::chrono::system_clock::time_point localMidnight(int dayOfJanuary) {
    std::tm date{};
    date.tm_year = 2027 - 1900;
    date.tm_mday = dayOfJanuary;
    // Zeroed fields with an out-of-range day let mktime carry the date into earlier months; -1
    // lets it decide daylight saving itself.
    date.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&date));
}
} // namespace

// The column "Kept as" names what keeps a copy beyond the newest twenty, as of the store's clock:
// the first copy for good, the first of each day for 30 days.
void BackupsDialogTest::marksTheCopiesKeptByAge() {
    using namespace std::chrono;
    Slot slot;
    system_clock::time_point clock;
    // The store's clock reads clock by reference, so each backUp records whatever time it holds at
    // that call.
    const BackupStore store(slot.dir / "backups", FileSystem::native(), [&clock] { return clock; });
    struct Taken {
        system_clock::time_point at;
        QString keptAs; // as listed with the clock at day 21, 9:00
    };
    // Counting day 21 as the first day, day -8 is the 30th and day -20 lies outside, so only its
    // very first copy keeps a mark.
    const std::vector<Taken> taken = {
        {localMidnight(-20) + 12h, "first copy"},
        {localMidnight(-20) + 13h, ""},           // a start of day more than 30 days ago
        {localMidnight(-8) + 8h, "start of day"}, // the 30th day
        {localMidnight(20) + 23h + 30min, "start of day"},
        {localMidnight(20) + 23h + 45min, ""},
        {localMidnight(21) + 30min, "start of day"},
        {localMidnight(21) + 31min, ""},
    };
    for (const Taken &copy : taken) {
        clock = copy.at;
        MemoryFile file(partySave());
        store.backUp(file, slot.save);
    }
    // The dialog judges every copy's age from day 21, 9:00.
    clock = localMidnight(21) + 9h;
    BackupsDialog dialog(slot.save, store, FileSystem::native());
    QCOMPARE(backupList(dialog)->headerItem()->text(2), QString("Kept as"));
    QStringList expected, shown;
    // The list is newest first, so the expected marks are the taken list reversed.
    for (auto copy = taken.rbegin(); copy != taken.rend(); ++copy)
        expected << copy->keptAs;
    for (int row = 0; row < backupList(dialog)->topLevelItemCount(); ++row)
        shown << backupList(dialog)->topLevelItem(row)->text(2);
    QCOMPARE(shown, expected);

    // A first copy taken on a recent day is both.
    Slot recent;
    // A first copy made on the same day the dialog judges from.
    clock = localMidnight(21) + 8h;
    MemoryFile file(partySave());
    const BackupStore recentStore(recent.dir / "backups", FileSystem::native(), [&clock] { return clock; });
    recentStore.backUp(file, recent.save);
    const BackupsDialog recentDialog(recent.save, recentStore, FileSystem::native());
    // Both marks of one copy are joined with ", ".
    QCOMPARE(backupList(recentDialog)->topLevelItem(0)->text(2), QString("first copy, start of day"));
}

// Creates the application and runs each private slot of the class as a test.
QTEST_MAIN(BackupsDialogTest)
#include "BackupsDialogTest.moc"
