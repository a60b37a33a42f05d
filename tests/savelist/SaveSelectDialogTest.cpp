/*
 * Drives SaveSelectDialog through its child widgets, found by object name or by the label text
 * beside them. It checks how the dialog lists slots from a game folder's Saves subfolder, opens
 * one through an injected editor factory, reports bad files, reaches backups, shows About, fills
 * the Path drop-down with installations and remembered folders, follows the running game, and
 * sorts and selects rows. Saves come from SaveFixture inside TempDir folders. TempSettings gives
 * each test that uses it empty settings, so no remembered folder or sort order leaks between
 * tests. EditorProbe replaces the editor: it records each open and returns a dialog that rejects
 * itself, so opening never blocks.
 */
#include "SaveSelectDialog.h"
#include "AboutDialog.h"
#include "BackupsDialog.h"
#include "BlockAddress.h"
#include "ControlFinder.h"
#include "FileBytes.h"
#include "FolderBox.h"
#include "FolderHistory.h"
#include "FolderPicker.h"
#include "HeldByAnotherProgram.h"
#include "MemoryFile.h"
#include "MessageBox.h"
#include "SaveDocument.h"
#include "SaveFixture.h"
#include "SaveSlotList.h"
#include "StandInProcess.h"
#include "TempDir.h"
#include "TempSettings.h"
#include "Utf8Text.h"
#include "Version.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// fromStdString reads the bytes as UTF-8, so the paths the test compares are built the same way
// each time.
QString qs(const fs::path &path) {
    return QString::fromStdString(path.string());
}

// The parent folders are created first, because writeTo is given only the file path.
void writeSave(const fs::path &path, const std::string &name) {
    fs::create_directories(path.parent_path());
    SaveFixture().setSaveName(name).writeTo(path);
}

// A slot whose party is at `ticks` in the game and whose file was written `written` seconds after
// the epoch; or, with no ticks, one whose party data the file cuts short.
void writeSlot(const fs::path &path, const std::string &name, std::optional<std::int64_t> ticks,
               int written) {
    fs::create_directories(path.parent_path());
    SaveFixture save;
    save.setSaveName(name);
    if (ticks) {
        // The game time goes into a 32768-byte party block as eight bytes, lowest first, starting
        // at BlockAddress::kGameTime. For example, ticks 256 puts 1 in the second byte and 0 in
        // all the others.
        std::vector<std::uint8_t> block(32768);
        for (std::size_t i = 0; i < 8; ++i)
            block[BlockAddress::kGameTime + i] =
                static_cast<std::uint8_t>(static_cast<std::uint64_t>(*ticks) >> (8 * i));
        save.setPartyData(block);
    } else {
        // A 100-byte party entry, which the dialog is expected to list with "damaged" in the In
        // game column.
        save.setPartyLength(100);
    }
    save.writeTo(path);
    // The write time is set after writing, because writing resets it. The Saved column, the date
    // sort and the newest-first selection all read this time.
    fs::last_write_time(
        path, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(written))));
}

QString savedText(int written) {
    // The expected Saved text is built with the system locale's short format, the same as the
    // dialog, so the comparison holds in any locale.
    return QLocale::system().toString(QDateTime::fromSecsSinceEpoch(written), QLocale::ShortFormat);
}

// The slots' files, top to bottom.
QStringList fileColumn(const SaveSelectDialog &dialog) {
    auto *list = dialog.findChild<QTreeWidget *>("slots");
    QStringList result;
    // Column 0 holds the slot's file name as shown, always in lower case in these tests.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        result << list->topLevelItem(i)->text(0);
    return result;
}

QStringList rows(const SaveSelectDialog &dialog) {
    auto *list = dialog.findChild<QTreeWidget *>("slots");
    QStringList result;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        result << list->topLevelItem(i)->text(0) + " " + list->topLevelItem(i)->text(1);
    return result;
}

QTreeWidget *slotList(const SaveSelectDialog &dialog) {
    return dialog.findChild<QTreeWidget *>("slots");
}

QPushButton *button(const SaveSelectDialog &dialog, const char *name) {
    return dialog.findChild<QPushButton *>(name);
}

void select(const SaveSelectDialog &dialog, int row) {
    slotList(dialog)->setCurrentItem(slotList(dialog)->topLevelItem(row));
}

QComboBox *pathBox(const SaveSelectDialog &dialog) {
    // The combo box is looked up through control, given its label text "Path:", rather than by
    // object name.
    return control<QComboBox>(&dialog, "Path:");
}

// The folders of the box's entries, or another role of theirs.
QStringList entries(const QComboBox *box, int role = Qt::EditRole) {
    QStringList result;
    // EditRole gives each entry's folder. DisplayRole gives the label with the where-found text,
    // and ToolTipRole or AccessibleDescriptionRole give what screen readers and tooltips receive.
    for (int i = 0; i < box->count(); ++i)
        result << box->itemData(i, role).toString();
    return result;
}

// Picks an entry from the open drop-down, as the player does with the keyboard.
void choose(QComboBox *box, int row) {
    // Opening the popup and pressing Return on its view picks the row the way a player does. That
    // counts as a choice even when the row is already the current one, which the refresh tests
    // rely on.
    box->showPopup();
    QAbstractItemView *view = box->view();
    view->setCurrentIndex(view->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

// Stands in for the party data dialog: closes as soon as it runs and reports what it was given.
struct EditorProbe {
    // openedFiles records the path of each document handed over, in order. alive counts the Editor
    // objects that exist at the moment. whileOpen, if set, runs just before the editor rejects
    // itself.
    QStringList openedFiles;
    int alive = 0;
    std::function<void()> whileOpen;

    SaveSelectDialog::EditorFactory factory() {
        // The lambda captures this, so the probe must outlive every open made through the factory.
        return [this](std::unique_ptr<SaveDocument> document, QWidget *parent) -> std::unique_ptr<QDialog> {
            openedFiles << qs(document->path());
            auto editor = std::make_unique<Editor>(std::move(document), parent, alive);
            // The timer uses the editor as its context, so it is dropped if the editor is
            // destroyed first. It fires once the caller's exec starts its event loop, and the
            // reject ends that exec.
            QTimer::singleShot(0, editor.get(), [this, dialog = editor.get()] {
                if (whileOpen)
                    whileOpen();
                dialog->reject();
            });
            return editor;
        };
    }

    // Owns the document for as long as it lives and counts itself in alive. An alive of 0 after an
    // open shows that the caller destroyed the editor, and with it the document.
    class Editor : public QDialog {
    public:
        Editor(std::unique_ptr<SaveDocument> document, QWidget *parent, int &alive)
            : QDialog(parent)
            , m_document(std::move(document))
            , m_alive(alive) {
            // alive is a reference into the probe, so the probe must still exist when any Editor
            // is destroyed.
            ++m_alive;
        }
        ~Editor() override { --m_alive; }

    private:
        std::unique_ptr<SaveDocument> m_document;
        int &m_alive;
    };
};

} // namespace

class SaveSelectDialogTest : public QObject {
    Q_OBJECT
private slots:
    void looksAsDesigned();
    void listsOpenableSlotsInOrder();
    void findsSavesWithoutRegardToCase();
    void rebuildsOnEveryKeystroke();
    void openWithNothingSelectedDoesNothing();
    void opensTheListedFileAndKeepsTheList();
    void enterAndDoubleClickOpen();
    void fileErrorKeepsTheList();
    void invalidSaveEndsWithStatusOne();
    void escapeEndsTheProgramNormally();
    void backupsFollowTheSelectionAndARestoreRefreshesTheList();
    void backupsReachASaveWhoseFileIsGone();
    void aboutShowsTheReadme();
    void listsInstallationsThenFoldersUsedBefore();
    void foldersUsedJoinTheDropDownAtOnce();
    void entriesOfLongFoldersSayWhereTheyWereFound();
    void startsOnTheLastFolderElseTheFirstInstallation();
    void remembersTenFoldersNewestFirst();
    void remembersTheFolderOfAnOpenedSlot();
    void browseStartsInThePathsFolderAndRemembersTheChoice();
    void aFolderThatIsGoneGivesUpItsPlace();
    void aLineSaysWhileTheGameRuns();
    void columnsShowTheDateInTheGameAndWhenSaved();
    void sortsByEveryColumnAndRemembersIt();
    void theNewestSaveIsSelectedAfterEveryRefresh();
};

void SaveSelectDialogTest::looksAsDesigned() {
    // The empty folder gives an empty list, so only fixed parts of the dialog are checked here.
    SaveSelectDialog dialog("");
    QCOMPARE(dialog.windowTitle(), QString("rosmer"));
    QVERIFY(!dialog.windowIcon().isNull());
    QTreeWidget *list = slotList(dialog);
    QCOMPARE(list->headerItem()->text(0), QString("Savegame"));
    QCOMPARE(list->headerItem()->text(1), QString("Name"));
    QCOMPARE(list->headerItem()->text(2), QString("In game"));
    QCOMPARE(list->headerItem()->text(3), QString("Saved"));
    // At least as wide as designed, and wider where a header and its sort indicator need it.
    QVERIFY(list->columnWidth(0) >= 90);
    QVERIFY(list->columnWidth(1) >= 229);
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    // Open is the default button, so Enter pressed in other controls reaches it.
    QVERIFY(button(dialog, "open")->isDefault());
    QCOMPARE(button(dialog, "browse")->text(), QString("Browse..."));
    QCOMPARE(dialog.findChild<QLineEdit *>("folder")->accessibleName(), QString("Path:"));
    QCOMPARE(dialog.findChild<QComboBox *>("sortBy")->accessibleName(), QString("Sort by:"));
}

void SaveSelectDialogTest::listsOpenableSlotsInOrder() {
    TempDir game;
    const fs::path saves = game / "Saves";
    writeSave(saves / "save012.qel", "Castle gate");
    writeSave(saves / "save000.qel", "Start");
    // Numbers 040 and above, a name without three digits, a folder named like a save, a read-only
    // file and a file held open elsewhere are all left out of the list. A file missing header.bin
    // is still listed, with an empty name.
    writeSave(saves / "save040.qel", "Past the last slot");
    writeSave(saves / "save5.qel", "Not a slot name");
    fs::create_directories(saves / "save020.qel");
    SaveFixture().removeEntry("header.bin").writeTo(saves / "save039.qel");
    writeSave(saves / "save003.qel", "Read-only");
    fs::permissions(saves / "save003.qel", fs::perms::owner_read | fs::perms::group_read);
    writeSave(saves / "save007.qel", "Locked");
    // The lock is held while the dialog is built, which is when the list is read. It is released
    // only afterwards.
    auto locked = std::make_unique<HeldByAnotherProgram>(saves / "save007.qel");
    QVERIFY(locked->held());

    SaveSelectDialog dialog(qs(game.path()));
    locked.reset();

    QCOMPARE(rows(dialog), (QStringList{"save000.qel Start", "save012.qel Castle gate", "save039.qel "}));
    // One row is selected as soon as the list is built.
    QCOMPARE(slotList(dialog)->selectedItems().size(), 1);
}

void SaveSelectDialogTest::findsSavesWithoutRegardToCase() {
    TempDir game;
    // The folder is named saves here, not Saves, and is still found. OtherSaves is never read.
    writeSave(game / "saves" / "SAVE003.QEL", "Upper");
    writeSave(game / "saves" / "Save003.qel", "Mixed");
    writeSave(game / "saves" / "save004.QEL", "Four");
    writeSave(game / "OtherSaves" / "save005.qel", "Elsewhere");

    // SAVE003.QEL and Save003.qel are the same slot, so only one of them is kept. That makes two
    // slots, 3 and 4.
    const std::vector<SaveSlot> found = listSaveSlots(game.path());
    QCOMPARE(found.size(), std::size_t(2));
    QCOMPARE(found[0].fileName, std::string("save003.qel"));
    QCOMPARE(found[0].saveName, std::string("Upper")); // "SAVE003.QEL" sorts before "Save003.qel"
    QCOMPARE(found[0].path, game / "saves" / "SAVE003.QEL");
    QCOMPARE(found[1].path, game / "saves" / "save004.QEL");

    // The exact spelling wins over an earlier match, for the folder and for the file.
    writeSave(game / "SAVES" / "save001.qel", "Wrong folder");
    // There are now saves, SAVES and Saves folders. Only Saves, the exact spelling, is read, and
    // within it save002.qel beats SAVE002.QEL. The result is one slot, number 2.
    writeSave(game / "Saves" / "SAVE002.QEL", "Near");
    writeSave(game / "Saves" / "save002.qel", "Exact");
    const std::vector<SaveSlot> exact = listSaveSlots(game.path());
    QCOMPARE(exact.size(), std::size_t(1));
    QCOMPARE(exact[0].fileName, std::string("save002.qel"));
    QCOMPARE(exact[0].saveName, std::string("Exact"));
    QCOMPARE(exact[0].path, game / "Saves" / "save002.qel");
    QCOMPARE(exact[0].slot, 2);

    // The folder is taken as typed, a trailing separator included.
    QCOMPARE(listSaveSlots(game.path().string() + "/").size(), std::size_t(1));
}

void SaveSelectDialogTest::rebuildsOnEveryKeystroke() {
    TempDir root;
    writeSave(root / "a" / "Saves" / "save000.qel", "One");
    writeSave(root / "ab" / "Saves" / "save000.qel", "One");
    writeSave(root / "ab" / "Saves" / "save001.qel", "Two");

    SaveSelectDialog dialog("");
    QVERIFY(rows(dialog).isEmpty());
    auto *folder = dialog.findChild<QLineEdit *>("folder");
    // Each keystroke rebuilds the list. root/a gives 1 row, root/ab gives 2, Backspace returns to
    // 1 row, and root/ac gives none.
    QTest::keyClicks(folder, qs(root.path()) + "/a");
    QCOMPARE(rows(dialog).size(), 1);
    select(dialog, 0);

    QTest::keyClicks(folder, "b");
    QCOMPARE(rows(dialog).size(), 2);
    // After the rebuild, one row is selected again.
    QCOMPARE(slotList(dialog)->selectedItems().size(), 1);
    QTest::keyClick(folder, Qt::Key_Backspace);
    QCOMPARE(rows(dialog).size(), 1);
    QTest::keyClicks(folder, "c");
    QVERIFY(rows(dialog).isEmpty());
}

void SaveSelectDialogTest::openWithNothingSelectedDoesNothing() {
    TempDir game;
    writeSave(game / "Saves" / "save000.qel", "Start");
    SaveSelectDialog dialog(qs(game.path()));
    EditorProbe editor;
    dialog.setEditorFactory(editor.factory());
    MessageBox::Recorder messages;

    // With no row selected, Open must neither call the factory nor show a message.
    slotList(dialog)->clearSelection();
    QTest::mouseClick(button(dialog, "open"), Qt::LeftButton);
    QVERIFY(editor.openedFiles.isEmpty());
    QVERIFY(messages.messages().isEmpty());
}

void SaveSelectDialogTest::opensTheListedFileAndKeepsTheList() {
    TempDir game;
    writeSave(game / "Saves" / "save000.qel", "Start");
    writeSave(game / "Saves" / "SAVE012.QEL", "Castle gate");
    SaveSelectDialog dialog(qs(game.path()));
    EditorProbe editor;
    dialog.setEditorFactory(editor.factory());
    // Removing a slot while the editor runs must not show in the list afterwards.
    editor.whileOpen = [&] { fs::remove(game / "Saves" / "save000.qel"); };

    select(dialog, 1);
    QTest::mouseClick(button(dialog, "open"), Qt::LeftButton);
    QCOMPARE(editor.openedFiles, QStringList{qs(game / "Saves" / "SAVE012.QEL")});
    QCOMPARE(editor.alive, 0); // destroyed, so the file is closed again

    // The list is not re-read after the editor closes, so the removed save000.qel still shows. Row
    // 1 still opens SAVE012.QEL a second time.
    QCOMPARE(rows(dialog), (QStringList{"save000.qel Start", "save012.qel Castle gate"}));
    editor.whileOpen = nullptr;
    select(dialog, 1);
    QTest::mouseClick(button(dialog, "open"), Qt::LeftButton);
    QCOMPARE(editor.openedFiles.size(), 2);
}

void SaveSelectDialogTest::enterAndDoubleClickOpen() {
    TempSettings settings;
    TempDir game;
    writeSave(game / "Saves" / "save000.qel", "Start");
    SaveSelectDialog dialog(qs(game.path()));
    EditorProbe editor;
    dialog.setEditorFactory(editor.factory());
    // The window is shown and exposed so that key and mouse events reach real widgets.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget *list = slotList(dialog);

    select(dialog, 0);
    list->setFocus();
    // Return on the focused list opens the selected slot.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(editor.openedFiles.size(), 1);

    // Enter in the Path box opens the selected slot too, and adds nothing to its list but the
    // folder used, once.
    QComboBox *path = pathBox(dialog);
    path->setFocus();
    QTest::keyClick(path->lineEdit(), Qt::Key_Return);
    QCOMPARE(editor.openedFiles.size(), 2);
    QCOMPARE(entries(path), QStringList{qs(game.path())});
    QCOMPARE(path->currentText(), qs(game.path()));

    // The centre of the first row, in viewport coordinates, for the mouse events below.
    const QPoint row = list->visualItemRect(list->topLevelItem(0)).center();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The view takes a double-click only on the row its last press hit.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    // A single click only selects the row, so the count stays at 2 until the double-click.
    QCOMPARE(editor.openedFiles.size(), 2);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
    QCOMPARE(editor.openedFiles.size(), 3);
    // The selection dialog stays open after each edit.
    QVERIFY(dialog.isVisible());
}

void SaveSelectDialogTest::fileErrorKeepsTheList() {
    TempDir game;
    SaveFixture().setPartyLength(100).writeTo(
        (fs::create_directories(game / "Saves"), game / "Saves" / "save001.qel"));
    writeSave(game / "Saves" / "save002.qel", "Gone soon");
    SaveSelectDialog dialog(qs(game.path()));
    EditorProbe editor;
    dialog.setEditorFactory(editor.factory());
    dialog.show();
    MessageBox::Recorder messages;

    select(dialog, 0);
    QTest::mouseClick(button(dialog, "open"), Qt::LeftButton);
    // The file is removed after the list is built, so opening it fails when it is read.
    fs::remove(game / "Saves" / "save002.qel");
    select(dialog, 1);
    QTest::mouseClick(button(dialog, "open"), Qt::LeftButton);

    QCOMPARE(messages.texts().size(), 2);
    // Each message names the file's whole path.
    const QString saves = QString::fromStdU16String((game / "Saves").u16string());
    QVERIFY2(messages.texts()[0].startsWith(saves + "/save001.qel: the file ends before its party data"),
             qPrintable(messages.texts()[0]));
    // The second message is checked only for its path prefix, because its wording for a missing
    // file is not fixed here.
    QVERIFY2(messages.texts()[1].startsWith(saves + "/save002.qel: "), qPrintable(messages.texts()[1]));
    QVERIFY(editor.openedFiles.isEmpty());
    QVERIFY(dialog.isVisible());
    // A file error shows a message but leaves the exit status at 0 and the dialog open. This
    // differs from an invalid save, below.
    QCOMPARE(dialog.exitStatus(), 0);
    QCOMPARE(rows(dialog).size(), 2);
}

void SaveSelectDialogTest::invalidSaveEndsWithStatusOne() {
    TempDir game;
    fs::create_directories(game / "Saves");
    SaveFixture().removeEntry("party.bin").writeTo(game / "Saves" / "save004.qel");
    SaveSelectDialog dialog(qs(game.path()));
    EditorProbe editor;
    dialog.setEditorFactory(editor.factory());
    MessageBox::Recorder messages;

    // The select and the click are queued so they happen inside exec. exec returns only because
    // the dialog ends itself after the message.
    QTimer::singleShot(0, &dialog, [&] {
        select(dialog, 0);
        QTest::mouseClick(button(dialog, "open"), Qt::LeftButton);
    });
    dialog.exec();

    QCOMPARE(messages.texts(), QStringList{"Invalid save game file."});
    // A file that is no save at all ends the dialog with status 1, and the editor is never built.
    QCOMPARE(dialog.exitStatus(), 1);
    QVERIFY(editor.openedFiles.isEmpty());
}

void SaveSelectDialogTest::escapeEndsTheProgramNormally() {
    SaveSelectDialog dialog("");
    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    // Escape rejects the dialog and still gives exit status 0.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(dialog.exitStatus(), 0);
}

void SaveSelectDialogTest::backupsFollowTheSelectionAndARestoreRefreshesTheList() {
    TempDir game;
    const fs::path save = game / "Saves" / "save003.qel";
    writeSave(save, "Before the vault");
    BackupStore store(game / "backups");
    MemoryFile older(SaveFixture().setSaveName("At the gate").bytes());
    // The backup holds a save named "At the gate", so a restore shows up as a new name in the
    // list.
    store.backUp(older, save);

    SaveSelectDialog dialog(qs(game.path()));
    slotList(dialog)->clearSelection();
    // Without copies in the folder, the button waits for a slot.
    dialog.setBackupStore(BackupStore(game / "no-backups"));
    QVERIFY(!button(dialog, "backups")->isEnabled());
    // This store holds copies of save003.qel. With no row selected, its button state is not
    // checked here, only after a row is chosen.
    dialog.setBackupStore(store);
    QCOMPARE(button(dialog, "backups")->text(), QString("Backups..."));
    select(dialog, 0);
    QVERIFY(button(dialog, "backups")->isEnabled());

    MessageBox::Recorder messages;
    // The queued answer of true says yes to the question the restore asks.
    messages.queueAnswer(true);
    QString shownFor;
    // This runs inside the BackupsDialog's exec. It picks the first copy, restores it and closes
    // the dialog, so the click below returns.
    QTimer::singleShot(0, &dialog, [&] {
        auto *backups = dialog.findChild<BackupsDialog *>();
        QVERIFY(backups);
        shownFor = backups->windowTitle();
        auto *list = backups->findChild<QTreeWidget *>("backups");
        list->setCurrentItem(list->topLevelItem(0));
        QTest::mouseClick(backups->findChild<QPushButton *>("restore"), Qt::LeftButton);
        backups->reject();
    });
    QTest::mouseClick(button(dialog, "backups"), Qt::LeftButton);

    QCOMPARE(shownFor, QString("Backups of save003.qel"));
    // After a restore the list is read again, so the row shows the restored name and one row is
    // selected.
    QCOMPARE(rows(dialog), QStringList{"save003.qel At the gate"});
    QCOMPARE(slotList(dialog)->selectedItems().size(), 1);
}

void SaveSelectDialogTest::backupsReachASaveWhoseFileIsGone() {
    TempDir game;
    writeSave(game / "Saves" / "save003.qel", "Still here");
    const fs::path gone = game / "Saves" / "save005.qel";
    BackupStore store(game / "backups");
    MemoryFile copy(SaveFixture().setSaveName("Lost").bytes());
    // kept is the path of the copy in the store. The save it belongs to, save005.qel, has no file
    // in Saves.
    const fs::path kept = store.backUp(copy, gone);

    SaveSelectDialog dialog(qs(game.path()));
    dialog.setBackupStore(store);
    QCOMPARE(rows(dialog), QStringList{"save003.qel Still here"});
    slotList(dialog)->clearSelection();
    // No slot is selected, yet the folder holds copies of a save.
    QVERIFY(button(dialog, "backups")->isEnabled());

    MessageBox::Recorder messages;
    messages.queueAnswer(true);
    QString shownFor;
    QStringList saves;
    QTimer::singleShot(0, &dialog, [&] {
        auto *backups = dialog.findChild<BackupsDialog *>();
        QVERIFY(backups);
        shownFor = backups->windowTitle();
        auto *box = backups->findChild<QComboBox *>("save");
        // The Save box of the backups dialog offers the missing save005.qel.
        saves = entries(box);
        QTest::mouseClick(backups->findChild<QPushButton *>("restore"), Qt::LeftButton);
        backups->reject();
    });
    QTest::mouseClick(button(dialog, "backups"), Qt::LeftButton);

    QCOMPARE(shownFor, QString("Backups of save005.qel"));
    QCOMPARE(saves, QStringList{"save005.qel"});
    // The restore writes the copy's bytes back to the missing save's path.
    QVERIFY(readFile(gone) == readFile(kept));
    // The save is back in the list, and chosen.
    QCOMPARE(rows(dialog), (QStringList{"save003.qel Still here", "save005.qel Lost"}));
    QCOMPARE(slotList(dialog)->selectedItems(), QList{slotList(dialog)->topLevelItem(1)});

    // Another folder without copies: its newest slot is chosen at once, and with no slot chosen
    // there is nothing to show.
    TempDir other;
    writeSave(other / "Saves" / "save000.qel", "Elsewhere");
    // Setting the edit text re-reads the list. The other folder's newest slot is then selected,
    // which is why the button is enabled.
    pathBox(dialog)->setEditText(qs(other.path()));
    QVERIFY(button(dialog, "backups")->isEnabled());
    slotList(dialog)->clearSelection();
    QVERIFY(!button(dialog, "backups")->isEnabled());
}

void SaveSelectDialogTest::aboutShowsTheReadme() {
    const QString expected = "ROSMER README:\n\n\n"
                             "Description:\n\n"
                             "This is a character editor for Brasswell's Thornreach VII which can edit your "
                             "character stats, skills, "
                             "spells, inventory and awards.\n\n"
                             "Before using this editor, you should make a backup of the savegame you intend "
                             "to edit just in case. This "
                             "editor modifies SAVEXXX.QEL only.\n\n"
                             "Also note that the editor does not limit the values you may enter in certain "
                             "fields. Don't expect the game "
                             "to work reasonably if you enter unreasonable values.\n\n"
                             "Do email any comments or bugs to me, but do note that due to the amount of "
                             "email I receive I might not be "
                             "able to reply all of them.";

    SaveSelectDialog dialog("");
    dialog.show();
    // The values are copied out inside the timer and compared after the click returns. A QVERIFY
    // inside the lambda can only leave the lambda.
    QString title, line, text;
    bool readOnly = false, hasIcon = false;
    QTimer::singleShot(0, &dialog, [&] {
        auto *about = qobject_cast<AboutDialog *>(QApplication::activeModalWidget());
        QVERIFY(about);
        title = about->windowTitle();
        line = about->findChild<QLabel *>("title")->text();
        hasIcon = !about->findChild<QLabel *>("icon")->pixmap().isNull();
        auto *readme = about->findChild<QPlainTextEdit *>("readme");
        text = readme->toPlainText();
        readOnly = readme->isReadOnly();
        // Return closes the About dialog, which ends the click below.
        QTest::keyClick(about, Qt::Key_Return);
    });
    QTest::mouseClick(button(dialog, "about"), Qt::LeftButton);

    QCOMPARE(title, QString("About rosmer"));
    QCOMPARE(line,
             QString("rosmer - Thornreach\u00AE VII Character Editor %1").arg(toQString(kShownVersion)));
    QVERIFY(hasIcon);
    QVERIFY(readOnly);
    QCOMPARE(text, expected);
    QVERIFY(dialog.isVisible());
}

void SaveSelectDialogTest::listsInstallationsThenFoldersUsedBefore() {
    TempSettings settings;
    TempDir root;
    writeSave(root / "steam" / "Saves" / "save000.qel", "Steam");
    writeSave(root / "bottle" / "Saves" / "save000.qel", "Bottle");
    writeSave(root / "used" / "Saves" / "save001.qel", "Used");
    // The gone folder is never created, so it gets no entry.
    FolderHistory::remember(qs(root / "gone"));
    FolderHistory::remember(qs(root / "steam")); // an installation: listed once, as one
    FolderHistory::remember(qs(root / "used"));
    SaveSelectDialog dialog(std::vector<Installation>{
        {(root / "steam").string(),
         ROSMER_SENTENCE("FoundIn", "%1 (Proton, app %2)").arg("Steam").arg("1234")},
        {(root / "bottle").string(), ROSMER_SENTENCE("FoundIn", "Bottles, bottle %1").arg("Games")}});

    QComboBox *path = pathBox(dialog);
    QVERIFY(path->isEditable());
    // Installations come first, in the order given, and then the remembered folders. steam appears
    // only once, as an installation.
    QCOMPARE(entries(path), (QStringList{qs(root / "steam"), qs(root / "bottle"), qs(root / "used")}));
    const QStringList folders = entries(path);
    // Each label is the where-found text, an em dash and the folder. Remembered folders get the
    // word "Remembered".
    QCOMPARE(entries(path, Qt::DisplayRole),
             (QStringList{"Steam (Proton, app 1234) — " + folders[0], "Bottles, bottle Games — " + folders[1],
                          "Remembered — " + folders[2]}));
    QCOMPARE(entries(path, Qt::ToolTipRole), folders);
    QCOMPARE(entries(path, Qt::AccessibleDescriptionRole), folders);
    // The box starts on the folder remembered last, and its description says where that folder
    // came from.
    QCOMPARE(path->currentText(), qs(root / "used"));
    QCOMPARE(path->accessibleDescription(), QString("Remembered"));
    QCOMPARE(rows(dialog), QStringList{"save001.qel Used"});

    // Typing still refreshes the list at every keystroke; choosing an entry refreshes it too,
    // also when it is the one already shown.
    path->clearEditText();
    QTest::keyClicks(path->lineEdit(), qs(root / "steam"));
    QCOMPARE(rows(dialog), QStringList{"save000.qel Steam"});
    // Typed text that equals an installation's folder takes that installation's where-found text
    // as its tooltip.
    QCOMPARE(path->toolTip(), QString("Steam (Proton, app 1234)"));
    QTest::keyClick(path->lineEdit(), Qt::Key_Backspace);
    QVERIFY(rows(dialog).isEmpty());
    // A folder that matches no entry leaves the description empty.
    QCOMPARE(path->accessibleDescription(), QString());
    choose(path, 1);
    QCOMPARE(path->currentText(), qs(root / "bottle"));
    QCOMPARE(path->accessibleDescription(), QString("Bottles, bottle Games"));
    QCOMPARE(rows(dialog), QStringList{"save000.qel Bottle"});
    writeSave(root / "bottle" / "Saves" / "save002.qel", "Later");
    // Choosing the entry already shown reads the folder again and finds the new save002.qel.
    choose(path, 1);
    QCOMPARE(rows(dialog), (QStringList{"save000.qel Bottle", "save002.qel Later"}));
    // Choosing entries adds none, so the count stays at 3.
    QCOMPARE(path->count(), 3);
}

// Every Wine installation ends in the same folder: the entries tell them apart by where they were
// found, with the middle of the folder left out, while the box takes the folder itself.
void SaveSelectDialogTest::entriesOfLongFoldersSayWhereTheyWereFound() {
    TempSettings settings;
    TempDir root;
    const fs::path game = fs::path("pfx") / "drive_c" / "Games" / "Thornreach VII";
    const fs::path steam = root / "a-library-on-a-second-disk" / "steamapps" / "compatdata" / "987650" / game;
    const fs::path lutris = root / "games-kept-by-another-launcher" / "thornreach-vii" / game;
    writeSave(steam / "Saves" / "save000.qel", "Steam");
    writeSave(lutris / "Saves" / "save000.qel", "Lutris");
    SaveSelectDialog dialog(std::vector<Installation>{{steam.string(), "Steam (Proton, app 987650)"},
                                                      {lutris.string(), "Lutris, prefix thornreach-vii"}});
    QComboBox *path = pathBox(dialog);

    const QStringList labels = entries(path, Qt::DisplayRole);
    const QStringList foundIn{"Steam (Proton, app 987650) \u2014 ", "Lutris, prefix thornreach-vii \u2014 "};
    for (int entry = 0; entry < 2; ++entry) {
        QVERIFY2(labels[entry].startsWith(foundIn[entry]), qPrintable(labels[entry]));
        const QString shown = labels[entry].mid(foundIn[entry].size());
        // The folder part is cut to exactly FolderBox::kShownFolderLength characters. An ellipsis
        // (U+2026) replaces the middle, while the start of root and the game-folder tail stay.
        QCOMPARE(shown.size(), FolderBox::kShownFolderLength);
        QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
        QVERIFY(shown.startsWith(qs(root.path()).left(10)));
        QVERIFY(shown.endsWith("/drive_c/Games/Thornreach VII"));
    }
    // The tooltips keep the whole folders.
    QCOMPARE(entries(path, Qt::ToolTipRole), (QStringList{qs(steam), qs(lutris)}));

    choose(path, 1);
    QCOMPARE(path->currentText(), qs(lutris));
    QCOMPARE(path->accessibleDescription(), QString("Lutris, prefix thornreach-vii"));
    QCOMPARE(rows(dialog), QStringList{"save000.qel Lutris"});
}

void SaveSelectDialogTest::foldersUsedJoinTheDropDownAtOnce() {
    TempSettings settings;
    TempDir root;
    writeSave(root / "game" / "Saves" / "save000.qel", "Start");
    fs::create_directories(root / "picked");
    fs::create_directories(root / "steam");
    SaveSelectDialog dialog(std::vector<Installation>{{(root / "steam").string(), "Steam (Proton, app 1)"}});
    EditorProbe editor;
    dialog.setEditorFactory(editor.factory());
    // The recorder answers the folder picker instead of a real dialog. With no queued answer, a
    // pick counts as cancelled.
    FolderPicker::Recorder picker;
    QComboBox *path = pathBox(dialog);
    QCOMPARE(entries(path), QStringList{qs(root / "steam")});

    picker.queueAnswer(qs(root / "picked"));
    QTest::mouseClick(button(dialog, "browse"), Qt::LeftButton);
    // The picked folder joins the entries at once, after the installation.
    QCOMPARE(entries(path), (QStringList{qs(root / "steam"), qs(root / "picked")}));
    QCOMPARE(entries(path, Qt::DisplayRole), (QStringList{"Steam (Proton, app 1) — " + qs(root / "steam"),
                                                          "Remembered — " + qs(root / "picked")}));

    // Opening a slot puts its folder first among those used; what the box shows stays.
    path->setEditText(qs(root / "game") + "/");
    select(dialog, 0);
    QTest::mouseClick(button(dialog, "open"), Qt::LeftButton);
    QCOMPARE(editor.openedFiles.size(), 1);
    QCOMPARE(entries(path), (QStringList{qs(root / "steam"), qs(root / "game"), qs(root / "picked")}));
    // The box keeps the text as typed, with its trailing slash, while the new entry holds the
    // folder without it.
    QCOMPARE(path->currentText(), qs(root / "game") + "/");
    QCOMPARE(slotList(dialog)->selectedItems().size(), 1);

    // An installation chosen with Browse stays listed once, as the installation.
    picker.queueAnswer(qs(root / "steam"));
    QTest::mouseClick(button(dialog, "browse"), Qt::LeftButton);
    QCOMPARE(entries(path), (QStringList{qs(root / "steam"), qs(root / "game"), qs(root / "picked")}));
    // Row 1 is now the game folder, and choosing it lists its slot.
    choose(path, 1);
    QCOMPARE(rows(dialog), QStringList{"save000.qel Start"});
}

void SaveSelectDialogTest::startsOnTheLastFolderElseTheFirstInstallation() {
    TempDir root;
    fs::create_directories(root / "first");
    fs::create_directories(root / "older");
    fs::create_directories(root / "last");
    const std::vector<Installation> installations{{(root / "first").string(), "Wine prefix ~/.wine"},
                                                  {(root / "second").string(), "CrossOver, bottle A"}};
    const struct {
        const char *name;
        // oldest first, so the last name listed is the one remembered last.
        std::vector<const char *> used; // oldest first; "last" is removed before the start
        bool lastGone;
        std::vector<Installation> installations;
        QString expected;
    } cases[] = {
        {"last used", {"older", "last"}, false, installations, qs(root / "last")},
        {"last used is gone", {"older", "last"}, true, installations, qs(root / "first")},
        {"nothing used", {}, false, installations, qs(root / "first")},
        {"nothing at all", {}, false, {}, ""},
        {"only a folder that is gone", {"last"}, true, {}, ""},
    };
    for (const auto &c : cases) {
        // Settings are made fresh for each case so that the history starts empty. last is created
        // again because an earlier case removed it.
        TempSettings settings;
        fs::create_directories(root / "last");
        for (const char *folder : c.used)
            FolderHistory::remember(qs(root / folder));
        if (c.lastGone)
            fs::remove(root / "last");
        SaveSelectDialog dialog(c.installations);
        // With no installations and no remembered folder that still exists, the box starts empty.
        QVERIFY2(pathBox(dialog)->currentText() == c.expected, c.name);
    }
}

void SaveSelectDialogTest::remembersTenFoldersNewestFirst() {
    TempSettings settings;
    TempDir root;
    QStringList folders;
    // Twelve folders are remembered, and only the ten newest are kept. folders holds them newest
    // first, so folders[i] is folder(11 - i).
    for (int i = 0; i < 12; ++i) {
        folders.prepend(qs(root / ("folder" + std::to_string(i))));
        fs::create_directories(root / ("folder" + std::to_string(i)));
        FolderHistory::remember(folders.front());
    }
    QCOMPARE(FolderHistory::folders(), folders.mid(0, 10));

    // Used again: first, once. A folder that is gone is left out.
    FolderHistory::remember(folders[5] + "/");
    fs::remove(root / "folder0");
    fs::remove(root / "folder9");
    // folder9 is folders[2] and is dropped because it is gone. folder0 was already past the ten.
    // folders[5], used again with a trailing slash, moves to the front. That leaves nine folders.
    QCOMPARE(FolderHistory::folders(),
             (QStringList{folders[5], folders[0], folders[1], folders[3], folders[4], folders[6], folders[7],
                          folders[8], folders[9]}));
    QCOMPARE(FolderHistory::lastUsed(), folders[5]);

    // A relative folder is remembered as the absolute one it names.
    const QString current = QDir::currentPath();
    QDir::setCurrent(qs(root.path()));
    FolderHistory::remember("folder11");
    QDir::setCurrent(current);
    // "folder11" resolves against root to root/folder11, which is folders[0].
    QCOMPARE(FolderHistory::lastUsed(), folders[0]);
}

void SaveSelectDialogTest::remembersTheFolderOfAnOpenedSlot() {
    TempSettings settings;
    TempDir game;
    writeSave(game / "Saves" / "save000.qel", "Start");
    SaveSelectDialog dialog(qs(game.path()));
    EditorProbe editor;
    dialog.setEditorFactory(editor.factory());
    MessageBox::Recorder messages;

    select(dialog, 0);
    QTest::mouseClick(button(dialog, "open"), Qt::LeftButton);
    // The folder remembered is the game folder given to the dialog, not its Saves subfolder.
    QCOMPARE(FolderHistory::folders(), QStringList{qs(game.path())});
}

void SaveSelectDialogTest::browseStartsInThePathsFolderAndRemembersTheChoice() {
    TempSettings settings;
    TempDir root;
    writeSave(root / "game" / "Saves" / "save000.qel", "Start");
    fs::create_directories(root / "other");
    SaveSelectDialog dialog("");
    QComboBox *path = pathBox(dialog);
    FolderPicker::Recorder picker;

    // Cancelled: nothing changes.
    QTest::mouseClick(button(dialog, "browse"), Qt::LeftButton);
    path->setEditText(qs(root / "missing"));
    QTest::mouseClick(button(dialog, "browse"), Qt::LeftButton);
    path->setEditText(qs(root / "other"));
    QTest::mouseClick(button(dialog, "browse"), Qt::LeftButton);
    // The picker starts in the home folder when the Path box is empty or names a folder that does
    // not exist. Otherwise it starts in the folder shown.
    QCOMPARE(picker.startFolders(), (QStringList{QDir::homePath(), QDir::homePath(), qs(root / "other")}));
    QCOMPARE(path->currentText(), qs(root / "other"));
    // Cancelled picks remember nothing.
    QVERIFY(FolderHistory::folders().isEmpty());

    picker.queueAnswer(qs(root / "game"));
    QTest::mouseClick(button(dialog, "browse"), Qt::LeftButton);
    QCOMPARE(path->currentText(), qs(root / "game"));
    QCOMPARE(rows(dialog), QStringList{"save000.qel Start"});
    // A picked folder replaces the box text, is read at once and is remembered.
    QCOMPARE(FolderHistory::folders(), QStringList{qs(root / "game")});

    // The folder shown, picked again: the list is read again.
    writeSave(root / "game" / "Saves" / "save001.qel", "Next");
    picker.queueAnswer(qs(root / "game"));
    QTest::mouseClick(button(dialog, "browse"), Qt::LeftButton);
    QCOMPARE(picker.startFolders().last(), qs(root / "game"));
    QCOMPARE(rows(dialog).size(), 2);
}

void SaveSelectDialogTest::aFolderThatIsGoneGivesUpItsPlace() {
    TempSettings settings;
    TempDir root;
    QStringList folders; // newest first
    for (int i = 0; i < 10; ++i) {
        fs::create_directories(root / ("folder" + std::to_string(i)));
        folders.prepend(qs(root / ("folder" + std::to_string(i))));
        FolderHistory::remember(folders.front());
    }
    // Two that vanish, neither of them the oldest: they go before any folder that is still there.
    fs::remove(root / "folder3");
    // folders[i] is folder(9 - i), so the folders removed are folders[6] and folders[3]. Both gone
    // folders make room for new1 and new2, and all eight existing older folders stay.
    fs::remove(root / "folder6");
    for (const char *name : {"new1", "new2"}) {
        fs::create_directories(root / name);
        FolderHistory::remember(qs(root / name));
    }
    QCOMPARE(FolderHistory::folders(),
             (QStringList{qs(root / "new2"), qs(root / "new1"), folders[0], folders[1], folders[2],
                          folders[4], folders[5], folders[7], folders[8], folders[9]}));

    // With none gone, the oldest goes.
    fs::create_directories(root / "new3");
    FolderHistory::remember(qs(root / "new3"));
    QCOMPARE(FolderHistory::folders().size(), 10);
    // folders[9] is folder0, the oldest, and is the one dropped to keep ten.
    QVERIFY(!FolderHistory::folders().contains(folders[9]));
}

// The line follows the game of the folder in the Path box starting and ending while the window is
// open, and the folder changing.
void SaveSelectDialogTest::aLineSaysWhileTheGameRuns() {
    TempDir dir;
    const fs::path game = dir / "Thornreach VII";
    writeSave(game / "Saves" / "save000.qel", "Start");
    // The sleeper is copied into the game folder and run as Thornreach.exe, so the dialog sees the
    // game of that folder running.
    const fs::path program = StandInProcess::copySleeperInto(game);
    auto running = std::make_unique<StandInProcess>(std::vector<std::string>{"Thornreach.exe", "30"}, program,
                                                    dir.path());
    QVERIFY(running->started());

    SaveSelectDialog dialog(qs(game));
    auto *line = dialog.findChild<QLabel *>("gameRunning");
    QVERIFY(!line->isHidden());
    QCOMPARE(line->text(), QString("Thornreach VII is running. Close it before changing a save, or it may "
                                   "overwrite your changes."));
    QCOMPARE(line->accessibleName(), line->text());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The line sits above the slot list.
    QVERIFY(line->geometry().bottom() < slotList(dialog)->geometry().top());

    running->end();
    // The line follows the process with nothing done in the dialog, so the test waits up to 10000
    // ms for each change.
    QTRY_VERIFY_WITH_TIMEOUT(line->isHidden(), 10000);
    running = std::make_unique<StandInProcess>(std::vector<std::string>{"Thornreach.exe", "30"}, program,
                                               dir.path());
    QTRY_VERIFY_WITH_TIMEOUT(!line->isHidden(), 10000);

    pathBox(dialog)->setEditText(qs(dir / "Another game"));
    // Changing the folder updates the line at once, without waiting.
    QVERIFY(line->isHidden());
    pathBox(dialog)->setEditText(qs(game));
    QVERIFY(!line->isHidden());
}

void SaveSelectDialogTest::columnsShowTheDateInTheGameAndWhenSaved() {
    TempSettings settings;
    TempDir game;
    writeSlot(game / "Saves" / "save000.qel", "Gate", 529957120, 1'700'000'000);
    writeSlot(game / "Saves" / "save004.qel", "Cut short", std::nullopt, 1'700'086'400);

    SaveSelectDialog dialog(qs(game.path()));
    QTreeWidget *list = slotList(dialog);
    QCOMPARE(list->topLevelItemCount(), 2);
    const QTreeWidgetItem *sound = list->topLevelItem(0);
    // The In game text shown for this tick count is taken as given. The Saved text uses the
    // locale's short format.
    QCOMPARE((QStringList{sound->text(0), sound->text(1), sound->text(2), sound->text(3)}),
             (QStringList{"save000.qel", "Gate", "10 Apr 1172 2:25 PM", savedText(1'700'000'000)}));
    // The tooltip of the Saved cell shows the same time in the locale's long format.
    QCOMPARE(sound->toolTip(3),
             QLocale::system().toString(QDateTime::fromSecsSinceEpoch(1'700'000'000), QLocale::LongFormat));
    // A save the editor could not open is still listed, and says why it would not.
    const QTreeWidgetItem *damaged = list->topLevelItem(1);
    QCOMPARE((QStringList{damaged->text(0), damaged->text(1), damaged->text(2), damaged->text(3)}),
             (QStringList{"save004.qel", "Cut short", "damaged", savedText(1'700'086'400)}));
    // A screen reader names each cell's column by its header.
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(list)->tableInterface();
    QVERIFY(table);
    QStringList spokenHeaders;
    for (int column = 0; column < 4; ++column)
        spokenHeaders << table->cellAt(0, column)->tableCellInterface()->columnHeaderCells().value(0)->text(
            QAccessible::Name);
    QCOMPARE(spokenHeaders, (QStringList{"Savegame", "Name", "In game", "Saved"}));

    // Every column is wide enough for what it shows, and the list never scrolls sideways.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (int column = 0; column < 4; ++column)
        QVERIFY2(list->columnWidth(column) >= list->fontMetrics().horizontalAdvance(sound->text(column)),
                 qPrintable(QString::number(column)));
    QVERIFY(!list->horizontalScrollBar()->isVisible());
}

void SaveSelectDialogTest::sortsByEveryColumnAndRemembersIt() {
    TempSettings settings;
    TempDir game;
    const fs::path saves = game / "Saves";
    writeSlot(saves / "save000.qel", "Zebra", 529957120, 1'700'000'200);
    writeSlot(saves / "save001.qel", "Apple", 600000000, 1'700'000'300);
    writeSlot(saves / "save002.qel", "Mango", std::nullopt, 1'700'000'400);
    // Kiwi has ticks 256, the smallest of the three readable game times.
    writeSlot(saves / "save005.qel", "Kiwi", 256, 1'700'000'100);
    {
        // The first start lists the slots in their order.
        SaveSelectDialog dialog(qs(game.path()));
        QCOMPARE(fileColumn(dialog),
                 (QStringList{"save000.qel", "save001.qel", "save002.qel", "save005.qel"}));
        QCOMPARE(dialog.findChild<QComboBox *>("sortBy")->currentIndex(), 0);
    }

    // Chosen from the keyboard: names from A, dates from the newest (a damaged save last).
    struct Case {
        int column;
        QStringList files;
    };
    // In game, newest first, gives Apple (600000000), Zebra (529957120), Kiwi (256), with the
    // damaged Mango last. Saved gives Mango 400, Apple 300, Zebra 200, Kiwi 100, counted past
    // 1'700'000'000.
    const std::vector<Case> cases = {
        {1, {"save001.qel", "save005.qel", "save002.qel", "save000.qel"}},
        {2, {"save001.qel", "save000.qel", "save005.qel", "save002.qel"}},
        {3, {"save002.qel", "save001.qel", "save000.qel", "save005.qel"}},
        {0, {"save000.qel", "save001.qel", "save002.qel", "save005.qel"}},
    };
    for (const Case &test : cases) {
        {
            SaveSelectDialog dialog(qs(game.path()));
            choose(dialog.findChild<QComboBox *>("sortBy"), test.column);
            QCOMPARE(fileColumn(dialog), test.files);
        }
        // The next start sorts the same way, and the box says how.
        SaveSelectDialog again(qs(game.path()));
        QCOMPARE(fileColumn(again), test.files);
        QCOMPARE(again.findChild<QComboBox *>("sortBy")->currentIndex(), test.column);
    }

    // A click on a header sorts by its column, a second click the other way round; both are kept.
    QStringList clicked;
    {
        SaveSelectDialog dialog(qs(game.path()));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QHeaderView *header = slotList(dialog)->header();
        // The click lands 10 pixels into the Saved header, halfway down its height.
        const QPoint inSaved(header->sectionViewportPosition(3) + 10, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, inSaved);
        QCOMPARE(header->sortIndicatorSection(), 3);
        QCOMPARE(dialog.findChild<QComboBox *>("sortBy")->currentIndex(), 3);
        const QStringList newestFirst{"save002.qel", "save001.qel", "save000.qel", "save005.qel"};
        QStringList oldestFirst = newestFirst;
        std::reverse(oldestFirst.begin(), oldestFirst.end());
        const QStringList first = fileColumn(dialog);
        // The first click may sort either way. The test only asks that the second click reverse
        // it.
        QVERIFY(first == newestFirst || first == oldestFirst);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, inSaved);
        clicked = fileColumn(dialog);
        QCOMPARE(clicked, first == newestFirst ? oldestFirst : newestFirst);
    }
    SaveSelectDialog again(qs(game.path()));
    // The order after the header clicks is kept for the next start.
    QCOMPARE(fileColumn(again), clicked);
}

void SaveSelectDialogTest::theNewestSaveIsSelectedAfterEveryRefresh() {
    TempSettings settings;
    TempDir game;
    const fs::path saves = game / "Saves";
    // All the game times are 0, so only the Saved times tell the slots apart, and save007.qel at
    // +900 is the newest.
    writeSlot(saves / "save000.qel", "Old", 0, 1'700'000'000);
    writeSlot(saves / "save007.qel", "Newest", 0, 1'700'000'900);
    writeSlot(saves / "save012.qel", "Older", 0, 1'700'000'500);
    SaveSelectDialog dialog(qs(game.path()));
    EditorProbe editor;
    dialog.setEditorFactory(editor.factory());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(slotList(dialog)->selectedItems().size(), 1);
    QCOMPARE(slotList(dialog)->selectedItems().front()->text(1), QString("Newest"));

    // Enter opens it at once.
    slotList(dialog)->setFocus();
    QTest::keyClick(slotList(dialog), Qt::Key_Return);
    // Return on the list opens the newest slot with no row chosen by hand.
    QCOMPARE(editor.openedFiles, QStringList{qs(saves / "save007.qel")});

    // Whatever the order, and after every refresh, the newest is the one selected.
    choose(dialog.findChild<QComboBox *>("sortBy"), 1);
    writeSlot(saves / "save003.qel", "Newer still", 0, 1'700'001'000);
    dialog.refreshSlots();
    QCOMPARE(slotList(dialog)->selectedItems().size(), 1);
    QCOMPARE(slotList(dialog)->selectedItems().front()->text(1), QString("Newer still"));
    // The current item must be the selected one as well, so Enter opens it.
    QCOMPARE(slotList(dialog)->currentItem(), slotList(dialog)->selectedItems().front());
}

QTEST_MAIN(SaveSelectDialogTest)
#include "SaveSelectDialogTest.moc"
