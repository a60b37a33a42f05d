/*
 * Qt tests that an edit in the party dialog or the character sheet survives a failed save. The
 * faults are this program's own failing or short write, or another program truncating, replacing,
 * deleting or changing the save while the dialog is open. Editing writes a fixture save to a
 * temporary folder, opens it into a SaveDocument, shows the chosen dialog, types a value and
 * presses its button, and inflict applies the fault between the typing and the press. The first
 * test expects one message, the dialog still open with the typed text, and the file as the fault
 * left it; for this program's own faults it then clears the fault and checks that pressing again
 * saves. The second test expects a question when the backup folder cannot be made.
 */
#include "CharacterPage.h"
#include "CharacterSheet.h"
#include "FaultyFileSystem.h"
#include "MessageBox.h"
#include "NumberEdit.h"
#include "OpenedSave.h"
#include "PartyDataDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// kMember is the character the sheet shows. kFood and kGold are offsets inside the party block:
// block1172 writes them, written() reads food back, and BlockChanged overwrites gold.
constexpr int kMember = 2;
constexpr std::size_t kFood = 2120;
constexpr std::size_t kGold = 2132;

// Where the user edits: the party dialog and its OK, or the character sheet and its Apply or OK.
enum class Via { PartyOk, SheetApply, SheetOk };

enum class Fault {
    WriteFails,
    WritesShort,
    Truncated,    // by another program, to inside the block
    Replaced,     // another program renamed a new file over the save
    Deleted,      // by another program
    BlockChanged, // another program wrote into the block in place
};

// A missing file gives an empty vector, because the failed stream's iterator already equals the
// end iterator.
Bytes fileBytes(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Seed 5 builds the save that is opened, and seed 9 builds the file that replaces it in the
// Replaced fault. The fixed fields are written over the pattern afterwards.
Bytes block1172(std::uint32_t seed) {
    Bytes block = SaveFixture::pattern(SaveDocument::kBlockSize + 256, seed);
    OpenedSave::put<std::int64_t>(block, 332, *timeFromDate(GameDate{9, 30, 4, 2, 1172}));
    OpenedSave::put<std::int32_t>(block, kFood, 500);
    OpenedSave::put<std::int32_t>(block, kGold, 1234);
    OpenedSave::put<std::int32_t>(block, 2136, 99);
    for (int who = 1; who <= 4; ++who)
        OpenedSave::put<std::uint64_t>(block, OpenedSave::at(who, 168), 0x616e6e6f52); // "Ronna" and a zero
    return block;
}

// Little-endian read of sizeof(T) bytes, narrowed to T at the end, so an int16_t read gives a
// signed value. offset + sizeof(T) must lie within bytes.
template <typename T> T valueAt(const Bytes &bytes, std::size_t offset) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= std::uint64_t{bytes[offset + i]} << (8 * i);
    return static_cast<T>(value);
}

// qFatal ends the test run when no child has the name, so a caller always gets a control.
template <typename T> T *byName(const QWidget *root, const QString &name) {
    for (T *candidate : root->findChildren<T *>())
        if (candidate->accessibleName() == name)
            return candidate;
    qFatal("no control named %s", qPrintable(name));
}

// activateWindow is only a request; qWaitFor polls until the dialog is the active window and
// returns false on timeout. Key clicks need an active window.
bool becameActive(QWidget *dialog) {
    dialog->activateWindow();
    return QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; });
}

// A save on disk and the dialog, shown and active, in which one value of it is being edited.
class Editing {
public:
    // The fixture is written and its bytes kept in original before the document opens it. For
    // PartyOk the dialog takes ownership of the document; the sheet takes only a reference, so the
    // sheet paths keep the document in m_document. m_path's initializer may use m_dir because
    // m_dir is declared first.
    Editing(Via via, FileSystem &fileSystem, BackupStore backups)
        : m_via(via)
        , m_path(m_dir / "save003.qel") {
        m_fixture.setPartyData(block1172(5));
        m_fixture.writeTo(m_path);
        original = fileBytes(m_path);
        auto document = std::make_unique<SaveDocument>(fileSystem, std::move(backups));
        if (document->open(m_path) != OpenResult::Opened)
            qFatal("fixture did not open");
        if (via == Via::PartyOk) {
            m_party = std::make_unique<PartyDataDialog>(std::move(document));
            m_dialog = m_party.get();
        } else {
            m_document = std::move(document);
            m_sheet = std::make_unique<CharacterSheet>(*m_document, member(kMember), "save003.qel");
            m_dialog = m_sheet.get();
        }
        m_dialog->show();
        if (!becameActive(m_dialog))
            qFatal("dialog not active");
    }

    const fs::path &path() const { return m_path; }
    std::size_t partyOffset() const { return m_fixture.partyOffset(); }
    // The document lives in the party dialog when there is one, otherwise in m_document.
    SaveDocument &document() const { return m_party ? m_party->document() : *m_document; }

    // The party dialog's Food box or the Might box on the sheet's first page; editText gives the
    // digits typed into it.
    NumberEdit *editedBox() const {
        return m_party ? byName<NumberEdit>(m_dialog, "Food:")
                       : byName<NumberEdit>(m_sheet->page(0), "Might:");
    }
    QString editText() const { return m_party ? "777" : "91"; }
    void edit() const {
        NumberEdit *box = editedBox();
        box->setFocus();
        // Ctrl+A selects the box's current text so the typed digits replace it instead of adding
        // to it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, editText());
    }
    // The edited value as the file holds it.
    int written() const {
        // Reads where each dialog saves its edit: Food as 32 bits in the party block, Might as 16
        // bits within member kMember's record.
        const Bytes file = fileBytes(m_path);
        return m_party ? valueAt<std::int32_t>(file, partyOffset() + kFood)
                       : valueAt<std::int16_t>(file, partyOffset() + OpenedSave::at(kMember, 188));
    }

    void press() const {
        // Both OK cases press OK; only SheetApply presses Apply.
        const auto which = m_via == Via::SheetApply ? QDialogButtonBox::Apply : QDialogButtonBox::Ok;
        QTest::mouseClick(m_dialog->findChild<QDialogButtonBox *>()->button(which), Qt::LeftButton);
    }
    bool isOpen() const { return m_dialog->isVisible(); }
    // After a write that went through: OK has closed its dialog, Apply has left it open.
    bool closedAsAfterASave() const { return isOpen() == (m_via == Via::SheetApply); }

    // No byte outside the block differs from the original, and the file kept its length.
    bool onlyTheBlockDiffers() const {
        // The length check comes first, so the two std::equal calls never read past the end of
        // now. They compare the bytes before the block and the bytes after it.
        const Bytes now = fileBytes(m_path);
        const auto blockEnd = std::ptrdiff_t(partyOffset() + SaveDocument::kBlockSize);
        return now.size() == original.size() &&
               std::equal(original.begin(), original.begin() + std::ptrdiff_t(partyOffset()), now.begin()) &&
               std::equal(original.begin() + blockEnd, original.end(), now.begin() + blockEnd);
    }
    // Compares the document's block in memory with the file's bytes at the block's offset.
    bool fileHoldsTheDocumentsBlock() const {
        const Bytes now = fileBytes(m_path);
        return std::equal(document().block().begin(), document().block().end(),
                          now.begin() + std::ptrdiff_t(partyOffset()));
    }

    // The file as the fixture wrote it, before any edit or fault.
    Bytes original;

private:
    Via m_via;
    TempDir m_dir;
    SaveFixture m_fixture;
    fs::path m_path;
    std::unique_ptr<SaveDocument> m_document; // the sheet's; the party dialog owns its own
    // m_sheet is declared after m_document, so it is destroyed first and never outlives the
    // document it refers to.
    std::unique_ptr<CharacterSheet> m_sheet;
    std::unique_ptr<PartyDataDialog> m_party;
    // Points at whichever dialog was made; it does not own it.
    QDialog *m_dialog = nullptr;
};

// Does what the fault says to the save while its dialog is open; the file another program
// left behind, or none when it deleted the file or the fault is this program's own.
std::optional<Bytes> inflict(Fault fault, Editing &editing, FaultyFileSystem &fileSystem) {
    // The two write faults only arm the faulty file system, which acts on the next write; every
    // other fault changes the disk at once.
    const fs::path &path = editing.path();
    switch (fault) {
    case Fault::WriteFails:
        fileSystem.writeFault = FaultyFileSystem::WriteFault::Fails;
        return std::nullopt;
    case Fault::WritesShort:
        fileSystem.writeFault = FaultyFileSystem::WriteFault::WritesShort;
        return std::nullopt;
    case Fault::Truncated:
        // Cuts the file to 1000 bytes past the block's start, so it ends inside the block.
        fs::resize_file(path, editing.partyOffset() + 1000);
        return fileBytes(path);
    case Fault::Replaced: {
        // A complete save is written under another name and renamed over the path, so the path now
        // names a different file of the same format.
        SaveFixture().setPartyData(block1172(9)).writeTo(path.string() + ".new");
        fs::rename(path.string() + ".new", path);
        return fileBytes(path);
    }
    case Fault::Deleted:
        fs::remove(path);
        return std::nullopt;
    case Fault::BlockChanged: {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(std::streamoff(editing.partyOffset() + kGold));
        // Writes four bytes over the gold field in place; the file keeps its length.
        file.write("\x10\x27\0\0", 4);
        file.close();
        return fileBytes(path);
    }
    }
    // Reached only for a value that matches none of the enumerators.
    return std::nullopt;
}

} // namespace

// Registering the enums lets them serve as data columns read by QFETCH.
Q_DECLARE_METATYPE(Via)
Q_DECLARE_METATYPE(Fault)

class FaultInjectionTest : public QObject {
    Q_OBJECT
private slots:
    void faultKeepsTheDialogAndTheEdit_data();
    void faultKeepsTheDialogAndTheEdit();
    void backupFolderThatCannotBeMadeAsks_data();
    void backupFolderThatCannotBeMadeAsks();
};

// Crosses three vias with six faults, for 18 rows. This program's own faults expect the file
// system's error text; faults by another program expect SaveChangedError's message.
void FaultInjectionTest::faultKeepsTheDialogAndTheEdit_data() {
    QTest::addColumn<Via>("via");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("message");
    const QString changed = QString::fromStdString(SaveChangedError().what());
    const std::pair<const char *, Via> vias[] = {
        {"party OK", Via::PartyOk}, {"sheet Apply", Via::SheetApply}, {"sheet OK", Via::SheetOk}};
    const std::tuple<const char *, Fault, QString> faults[] = {
        {"write fails", Fault::WriteFails, "save.qel: No space left on device"},
        {"short write", Fault::WritesShort, "save.qel: Input/output error"},
        {"truncated", Fault::Truncated, changed},
        {"replaced by rename", Fault::Replaced, changed},
        {"deleted", Fault::Deleted, changed},
        {"block changed", Fault::BlockChanged, changed},
    };
    for (const auto &[viaName, via] : vias)
        for (const auto &[faultName, fault, message] : faults)
            QTest::addRow("%s, %s", viaName, faultName) << via << fault << message;
}

// The edit comes first and the fault second, so the fault lands after the dialog has loaded and
// before it saves.
void FaultInjectionTest::faultKeepsTheDialogAndTheEdit() {
    QFETCH(Via, via);
    QFETCH(Fault, fault);
    QFETCH(QString, message);
    TempDir backups;
    FaultyFileSystem fileSystem;
    Editing editing(via, fileSystem, BackupStore(backups.path()));
    MessageBox::Recorder messages;
    editing.edit();
    const std::optional<Bytes> others = inflict(fault, editing, fileSystem);
    const bool byAnotherProgram = fault != Fault::WriteFails && fault != Fault::WritesShort;

    editing.press();
    // Exactly one message for one press.
    QCOMPARE(messages.texts(), QStringList{message});
    QVERIFY(editing.isOpen());
    QCOMPARE(editing.editedBox()->text(), editing.editText());
    // The file must be left as the other program made it, or still be absent if it was deleted.
    if (byAnotherProgram) {
        QCOMPARE(fs::exists(editing.path()), others.has_value());
        if (others)
            QVERIFY(fileBytes(editing.path()) == *others);

        // Asked again, it still refuses rather than write over the other program's file.
        editing.press();
        QCOMPARE(messages.texts(), QStringList({message, message}));
        QVERIFY(editing.isOpen());
        if (others)
            QVERIFY(fileBytes(editing.path()) == *others);
        else
            QVERIFY(!fs::exists(editing.path()));
        return;
    }
    // A short write may have changed bytes inside the block but nothing outside it; a failed write
    // leaves the file exactly as it was.
    QVERIFY(editing.onlyTheBlockDiffers());
    if (fault == Fault::WriteFails)
        QVERIFY(fileBytes(editing.path()) == editing.original);

    // Once the disk takes the write again, the same press completes it.
    fileSystem.writeFault = FaultyFileSystem::WriteFault::None;
    editing.press();
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY(editing.closedAsAfterASave());
    QCOMPARE(editing.written(), editing.editText().toInt());
    QVERIFY(editing.fileHoldsTheDocumentsBlock());
    QVERIFY(editing.onlyTheBlockDiffers());
}

void FaultInjectionTest::backupFolderThatCannotBeMadeAsks_data() {
    QTest::addColumn<Via>("via");
    QTest::newRow("party OK") << Via::PartyOk;
    QTest::newRow("sheet Apply") << Via::SheetApply;
    QTest::newRow("sheet OK") << Via::SheetOk;
}

void FaultInjectionTest::backupFolderThatCannotBeMadeAsks() {
    QFETCH(Via, via);
    TempDir home;
    std::ofstream(home / "plain-file") << "not a folder";
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    // The guard puts back the earlier value however the test ends, even when a failed QCOMPARE
    // returns early.
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", savedDataHome); });
    // XDG_DATA_HOME is set to a path beneath a regular file, so no folder can be created there.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((home / "plain-file" / "data").string()));
    FaultyFileSystem fileSystem;
    Editing editing(via, fileSystem, BackupStore::forCurrentUser());
    // Computed under the changed environment, like the store Editing was given.
    const QString folder =
        QString::fromStdString(BackupStore::forCurrentUser().folderFor(editing.path()).string());
    MessageBox::Recorder messages;
    editing.edit();

    // Answering No: the question appears once, no write reaches the file system, and the dialog
    // keeps the typed text.
    messages.queueAnswer(false);
    editing.press();
    QCOMPARE(messages.messages().size(), 1);
    const MessageBox::Recorder::Message question = messages.messages().first();
    QCOMPARE(question.kind, MessageBox::Recorder::Kind::Question);
    QVERIFY2(question.text.startsWith("The backup could not be written to " + folder + ": "),
             qPrintable(question.text));
    QVERIFY2(question.text.endsWith("\n\nSave without a backup?"), qPrintable(question.text));
    QVERIFY(editing.isOpen());
    QCOMPARE(editing.editedBox()->text(), editing.editText());
    QVERIFY(fileBytes(editing.path()) == editing.original);
    QCOMPARE(fileSystem.writesSeen, 0);

    // Answering Yes: the same question is asked again, the save goes through without a backup, and
    // the plain file is still a file.
    messages.queueAnswer(true);
    editing.press();
    QCOMPARE(messages.messages().size(), 2);
    QCOMPARE(messages.messages().last(), question);
    QVERIFY(editing.closedAsAfterASave());
    QCOMPARE(editing.written(), editing.editText().toInt());
    QVERIFY(editing.onlyTheBlockDiffers());
    QVERIFY(fs::is_regular_file(home / "plain-file"));
}

// QTEST_MAIN supplies main with a QApplication; the moc include provides the Q_OBJECT code for a
// class declared in this .cpp.
QTEST_MAIN(FaultInjectionTest)
#include "FaultInjectionTest.moc"
