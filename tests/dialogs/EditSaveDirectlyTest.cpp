/*
 * Runs editSaveDirectly on save files that SaveFixture writes into a temporary folder, and checks
 * the value it returns and what the player sees. The party dialog is modal, so a zero-delay timer
 * queued before the call fires inside the dialog's own event loop. The timer reads the title and
 * rejects the dialog, and only then can the call return 0. A broken file makes it return 1 after
 * exactly one message.
 */
#include "MessageBox.h"
#include "PartyDataDialog.h"
#include "SaveFixture.h"
#include "SaveOpener.h"
#include "TempDir.h"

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
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<PartyDataDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            title = dialog->windowTitle();
            dialog->reject();
        });
        QCOMPARE(editSaveDirectly(path), 0);
        QCOMPARE(title, QString("my-save.qel"));
    }

    void endsWithOneAfterAFileThatIsNoSave() {
        TempDir dir;
        const auto path = dir / "save001.qel";
        SaveFixture().removeEntry("party.bin").writeTo(path);
        MessageBox::Recorder messages;
        QCOMPARE(editSaveDirectly(path), 1);
        QCOMPARE(messages.texts(), QStringList{"Invalid save game file."});

        SaveFixture().setPartyLength(100).removeEntry("notes.bin").writeTo(path);
        // Clearing the recorder keeps the first file's message out of the second count.
        messages.clear();
        QCOMPARE(editSaveDirectly(path), 1);
        QCOMPARE(messages.texts().size(), 1);
    }
};

QTEST_MAIN(EditSaveDirectlyTest)
#include "EditSaveDirectlyTest.moc"
