/*
 * Calls editSaveDirectly on a single save file, outside the slot list, and checks what it returns
 * and what it leaves behind. A valid save opens PartyDataDialog titled with the file name and
 * gives 0. A save under a folder named Saves, in any case, records that folder's parent in
 * FolderHistory. A file that is not a valid save shows one message and gives 1. Because
 * editSaveDirectly blocks on a modal dialog, each test closes that dialog from a zero-delay timer
 * queued beforehand.
 */
#include "FolderHistory.h"
#include "MessageBox.h"
#include "PartyDataDialog.h"
#include "SaveFixture.h"
#include "SaveOpener.h"
#include "TempDir.h"
#include "TempSettings.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

class EditSaveDirectlyTest : public QObject {
    Q_OBJECT
private slots:
    void opensTheDialogForASaveInAnyFolder() {
        TempDir dir;
        std::filesystem::create_directories(dir / "somewhere");
        const auto path = dir.path() / "somewhere" / "my-save.qel";
        SaveFixture().writeTo(path);
        QString title;
        // The timer fires only once the modal dialog's event loop runs, so the lambda finds the
        // dialog as the active modal widget; rejecting it lets editSaveDirectly return.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<PartyDataDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            title = dialog->windowTitle();
            dialog->reject();
        });
        QCOMPARE(editSaveDirectly(path), 0);
        QCOMPARE(title, QString("my-save.qel"));
    }

    void remembersTheGameFolderOfASaveInSaves() {
        TempSettings settings;
        TempDir dir;
        // Of the three saves, the test expects only the two under a Saves folder to be remembered,
        // newest first: other before game, with loose left out.
        for (const char *save : {"game/Saves/save000.qel", "other/SAVES/save001.qel", "loose/save002.qel"}) {
            const auto path = dir / save;
            std::filesystem::create_directories(path.parent_path());
            SaveFixture().writeTo(path);
            QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
            QCOMPARE(editSaveDirectly(path), 0);
        }
        const auto folder = [&](const char *name) { return QString::fromStdString((dir / name).string()); };
        QCOMPARE(FolderHistory::folders(), (QStringList{folder("other"), folder("game")}));
    }

    void endsWithOneAfterAFileThatIsNoSave() {
        TempDir dir;
        const auto path = dir / "save001.qel";
        SaveFixture().removeEntry("party.bin").writeTo(path);
        MessageBox::Recorder messages;
        QCOMPARE(editSaveDirectly(path), 1);
        QCOMPARE(messages.texts(), QStringList{"Invalid save game file."});

        // A second kind of bad file: the party data is cut to 100 bytes and notes.bin is removed.
        // Here only the number of messages is checked.
        SaveFixture().setPartyLength(100).removeEntry("notes.bin").writeTo(path);
        messages.clear();
        QCOMPARE(editSaveDirectly(path), 1);
        QCOMPARE(messages.texts().size(), 1);
    }
};

QTEST_MAIN(EditSaveDirectlyTest)
#include "EditSaveDirectlyTest.moc"
