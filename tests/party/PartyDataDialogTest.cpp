/*
 * Drives the party data dialog through a real save on disk: a fixture save is written into a
 * temporary folder, opened as a SaveDocument and shown in a PartyDataDialog, whose controls are
 * found by accessible name or caption and worked with keys and clicks as a user would. Checks read
 * the in-memory block through the dialog's document and the file's bytes through Party::fileBlock,
 * and compare both with the block read back after opening. MessageBox and FilePicker recorders
 * note what would be shown and answer from queued replies, so no test waits on a box. onSheet
 * reaches the modal character sheet through a zero-delay timer. Game times are ticks built by
 * ticks(), 256 to a game minute.
 */
#include "PartyDataDialog.h"
#include "BlockAddress.h"
#include "CharacterPage.h"
#include "CharacterSheet.h"
#include "FaultyFileSystem.h"
#include "FileBytes.h"
#include "FilePicker.h"
#include "MessageBox.h"
#include "NumberEdit.h"
#include "OpenedSave.h"
#include "PartyBuffEditor.h"
#include "SaveCommands.h"
#include "ShownTimeLeft.h"
#include "StandInProcess.h"
#include "TempSettings.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <QSet>

#include <algorithm>
#include <functional>
#include <sstream>

namespace {

using BlockAddress::kBank;
using BlockAddress::kFood;
using BlockAddress::kGold;
constexpr std::size_t kTime = BlockAddress::kGameTime;

// Byte offset of party buff number e in the block; the entries line up with kPartyBuffNames and
// PartyBuff, as everyBuffStoresIntoItsEntry checks.
std::size_t buffAt(int e) {
    return BlockAddress::partyBuff(e);
}

// Counts whole minutes since the first minute of year 1168 on a calendar of 12 months of 28 days,
// then gives each minute 256 ticks. Month and day are zero-based. For kNow:
// ((((4·12+3)·28+9)·24+14)·60+25) = 2070145 minutes, so 529957120 ticks. A year before 1168 gives
// a negative count.
constexpr GameTime ticks(const GameDate &date) {
    return (((((std::int64_t{date.year} - 1168) * 12 + date.month) * 28 + date.day) * 24 + date.hour) * 60 +
            date.minute) *
           256;
}

// Year 1172, the tenth day of the fourth month, 14:25.
constexpr GameDate kNow{14, 25, 9, 3, 1172};

// Reads sizeof(T) bytes little-endian from offset and narrows the result to T, so a signed type
// comes back with its sign: bytes FF FF read as int16 give -1. Nothing checks that offset +
// sizeof(T) lies inside bytes.
template <typename T> T get(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= std::uint64_t{bytes[offset + i]} << (8 * i);
    return static_cast<T>(value);
}

// The name area is the 16 bytes at OpenedSave::at(member, 168). They are zeroed first, so the
// short names used here are followed by zeros.
void putName(std::vector<std::uint8_t> &block, int member, const std::string &name) {
    const std::size_t at = OpenedSave::at(member, 168);
    std::fill_n(block.begin() + static_cast<std::ptrdiff_t>(at), 16, 0);
    std::copy(name.begin(), name.end(), block.begin() + static_cast<std::ptrdiff_t>(at));
}

// A party block of noise with known party values, four named members and every buff unset.
std::vector<std::uint8_t> partyBlock(GameTime now = ticks(kNow)) {
    // Noise is laid down first so that any byte the dialog should not touch holds a known non-zero
    // value that a comparison with the original would catch.
    std::vector<std::uint8_t> block = SaveFixture::pattern(SaveDocument::kBlockSize, 7);
    OpenedSave::put<std::int64_t>(block, kTime, now);
    OpenedSave::put<std::int32_t>(block, kFood, 500);
    OpenedSave::put<std::int32_t>(block, kGold, 1234);
    OpenedSave::put<std::int32_t>(block, kBank, 99);
    // An expiry of 0 lies before kNow, so no buff is running and every buff shows zero time.
    for (int e = 0; e < kPartyBuffCount; ++e)
        OpenedSave::put<std::int64_t>(block, buffAt(e), 0);
    putName(block, 1, "Ansel");
    putName(block, 2, "Brynja");
    putName(block, 3, "Corwin");
    putName(block, 4, "Dagny");
    return block;
}

// A party block of zeros but for the date and four names: every value in it is one the dialogs take,
// so a character moved between its members is refused for nothing it carries.
std::vector<std::uint8_t> plainBlock() {
    // Zeros give the imported member known old values, such as Might 0, which the import question
    // then reports.
    std::vector<std::uint8_t> block(SaveDocument::kBlockSize, 0);
    OpenedSave::put<std::int64_t>(block, kTime, ticks(kNow));
    putName(block, 1, "Ansel");
    putName(block, 2, "Brynja");
    putName(block, 3, "Corwin");
    putName(block, 4, "Dagny");
    return block;
}

// A character file of the block's date holding the given members' JSON.
std::vector<std::uint8_t> characterFile(const std::string &members) {
    // Only the date's ticks and the members array are filled in. A test that needs a file with no
    // date builds the JSON itself.
    const std::string text = R"({"party": {"date": {"ticks": )" + std::to_string(ticks(kNow)) +
                             R"(}}, "members": [)" + members + "]}";
    return {text.begin(), text.end()};
}

// Converts a path to the QString form the recorders and messages use, so expected texts can be
// built from the same path.
QString qs(const std::filesystem::path &path) {
    return QString::fromStdString(path.string());
}

// A save on disk and the party data dialog for it, shown and active.
class Party {
public:
    // The member order matters here: dir is declared before path, so path can be built from it. In
    // destruction the dialog goes before the fixture and the temporary folder, and the message
    // recorder goes last.
    explicit Party(std::vector<std::uint8_t> block = partyBlock(),
                   FileSystem &fileSystem = FileSystem::native(),
                   const std::filesystem::path &savePath = "save003.qel")
        : path(dir / savePath) {
        // The fixture receives kBlockSize bytes plus 64 bytes of 0xEE. fileBlock and block() only
        // look at the first kBlockSize bytes.
        block.resize(SaveDocument::kBlockSize + 64, 0xEE);
        std::filesystem::create_directories(path.parent_path());
        fixture.setPartyData(std::move(block));
        fixture.writeTo(path);
        // fileSystem lets a test put a failing file system under the document. The fixture itself
        // is written directly, so the fault only affects the dialog's own writes.
        auto document = std::make_unique<SaveDocument>(fileSystem, BackupStore(dir / "backups"));
        if (document->open(path) != OpenResult::Opened)
            throw std::logic_error("fixture did not open");
        dialog = std::make_unique<PartyDataDialog>(std::move(document));
        dialog->show();
        dialog->activateWindow();
        // Focus-driven stores and keyboard shortcuts only work in the active window, so setup
        // stops here instead of letting later checks fail for an unrelated reason.
        if (!QTest::qWaitForWindowActive(dialog.get()))
            throw std::logic_error("dialog not active");
        // original is read from disk after opening, so every "nothing written" check compares with
        // the file exactly as the fixture left it.
        original = fileBlock();
    }

    // The document's working copy, which field stores and imports change before OK writes it out.
    std::span<const std::uint8_t, SaveDocument::kBlockSize> block() const {
        return dialog->document().block();
    }
    std::vector<std::uint8_t> blockCopy() const { return {block().begin(), block().end()}; }

    // The party block as the file holds it now.
    std::vector<std::uint8_t> fileBlock() const {
        // The whole file is read and then sliced at the fixture's party offset. Resizing to what
        // fread returned keeps a short read from leaving trailing zeros.
        std::vector<std::uint8_t> bytes(std::filesystem::file_size(path));
        std::FILE *file = std::fopen(path.c_str(), "rb");
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
        std::fclose(file);
        const auto start = bytes.begin() + fixture.partyOffset();
        return {start, start + SaveDocument::kBlockSize};
    }

    // Returns the first child of type T with this accessible name. qFatal aborts the run, so a
    // renamed control fails loudly instead of returning null.
    template <typename T> T control(const QString &accessibleName) const {
        for (T candidate : dialog->findChildren<T>())
            if (candidate->accessibleName() == accessibleName)
                return candidate;
        qFatal("no control named %s", qPrintable(accessibleName));
    }
    NumberEdit *edit(const QString &name) const { return control<NumberEdit *>(name); }
    QComboBox *list(const QString &name) const { return control<QComboBox *>(name); }
    QTreeWidget *members() const { return control<QTreeWidget *>("Party members"); }
    QPushButton *named(const QString &accessibleName) const { return control<QPushButton *>(accessibleName); }
    void selectMember(int number) const { members()->setCurrentItem(members()->topLevelItem(number - 1)); }
    // Looks buttons up by visible caption, including the buff buttons, whose caption
    // runningBuffsAreMarked checks stays the plain buff name.
    QPushButton *button(const QString &text) const {
        for (QPushButton *candidate : dialog->findChildren<QPushButton *>())
            if (candidate->text() == text)
                return candidate;
        qFatal("no button %s", qPrintable(text));
    }

    // Replaces the text of an edit, as the user would, leaving the focus in it.
    void type(const QString &name, const QString &text) const {
        // Ctrl+A followed by Delete clears the text the way a user would. The focus stays in the
        // edit, so nothing is stored until the focus moves on.
        NumberEdit *target = edit(name);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Delete);
        QTest::keyClicks(target, text);
    }
    void choose(const QString &name, int position) const {
        // Setting the index from code does not take the focus away, so the choice is stored only
        // on a later leave or OK, as with typed text.
        QComboBox *target = list(name);
        target->setFocus();
        target->setCurrentIndex(position);
    }
    // Moves the focus to a control that stores nothing when left.
    void leave() const { members()->setFocus(); }
    // A real mouse click moves the focus to the button, which counts as leaving the current field,
    // unlike pressReturn.
    void click(const QString &text) const { QTest::mouseClick(button(text), Qt::LeftButton); }
    // Return reaches OK without moving the focus, so no field is left first.
    void pressReturn() const { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

    // Reads the text the edit shows, which after a store or reload is the dialog's own formatting
    // of the block.
    QString shown(const QString &name) const { return edit(name)->text(); }

    // No message box ever blocks a test; a test that checks messages keeps a newer recorder.
    MessageBox::Recorder unexpectedMessages;
    TempDir dir;
    SaveFixture fixture;
    std::filesystem::path path;
    std::unique_ptr<PartyDataDialog> dialog;
    std::vector<std::uint8_t> original;
};

// Runs check on the character sheet as soon as it is up, then closes it without storing.
void onSheet(std::function<void(CharacterSheet &)> check, bool *opened = nullptr) {
    // The click that opens the sheet runs a modal event loop, so a zero-delay timer queued before
    // the click fires inside that loop, while the sheet is the active modal widget.
    QTimer::singleShot(0, [check, opened] {
        auto *sheet = qobject_cast<CharacterSheet *>(QApplication::activeModalWidget());
        // opened is written whether or not a sheet is up, so a caller that starts it at true can
        // tell that the timer ran and found no sheet.
        if (opened)
            *opened = sheet != nullptr;
        if (!sheet)
            return;
        check(*sheet);
        // reject closes the sheet through its cancel path, so the checks see no store from the
        // sheet itself.
        sheet->reject();
    });
}

// The member a page edits. The using-declaration makes the protected accessor nameable; the
// pointer it yields is an ordinary pointer to CharacterPage's member.
struct PageMember : CharacterPage {
    using CharacterPage::member;
};
MemberNumber memberOf(const CharacterPage &page) {
    // The address names CharacterPage's member function, so it can be applied to any const
    // CharacterPage, such as the one the sheet returns, without a cast.
    MemberNumber (CharacterPage::*read)() const = &PageMember::member;
    return (page.*read)();
}

} // namespace

// Each private slot is run by QTest as one test case. A slot ending in _data supplies named rows,
// which the slot of the same name reads with QFETCH, so it runs once per row.
class PartyDataDialogTest : public QObject {
    Q_OBJECT
private slots:
    void layoutAndCaption();
    void clockShowsTwelveHours_data();
    void clockShowsTwelveHours();
    void dateStores_data();
    void dateStores();
    void refusals_data();
    void refusals();
    void validationOrder();
    void focusToAnotherWindowIsNotLeaving();
    void okPressedWhileARefusalShowsAddsNoMessage();
    void timeOutOfReachIsKept_data();
    void timeOutOfReachIsKept();

    void buffStoredOnlyOnceSelected();
    void everyBuffStoresIntoItsEntry();
    void expiredBuffReadsAsZeros();
    void steppingDaysBelowZeroIsRefused();
    void addAllGivesEveryBuffTheShownValues();
    void removeAllEndsEveryBuff();
    void buffButtonReplacesUncommittedEdits();
    void runningBuffsAreMarked();
    void farFutureBuffShowsItsWholeTimeAndKeepsItsExpiry();

    void editCharacterOpensTheSelectedMember();
    void editCharacterWithoutRowDoesNothing();
    void renameKeepsCasterPosition();

    void memberButtonsFollowTheSelection();
    void exportWritesWhatShowPrints();
    void exportNeverReplacesASave_data();
    void exportNeverReplacesASave();
    void importShowsTheChangesAndAsks_data();
    void importShowsTheChangesAndAsks();
    void importListsWhatABoxCanShow();
    void importTakesWhatTheGameStored();
    void importRefusesWhatItCannotTake_data();
    void importRefusesWhatItCannotTake();
    void characterFilesStartInTheFolderUsedLast();

    void okWritesTheFile();
    void cancelWritesNothing();
    void failedWriteKeepsTheDialogOpen();
#ifndef Q_OS_WIN
    void writingWhileTheGameRunsAsksFirst();
#endif
};

// A buff expiring at 2^62 ticks is some 12 trillion days away: the mark and the Days box tell the
// whole count, never a negative one, and leaving the fields without a change keeps the expiry to the
// tick, while a changed field writes what it shows.
void PartyDataDialogTest::farFutureBuffShowsItsWholeTimeAndKeepsItsExpiry() {
    // 2^62 is a whole number of minutes, so the 77 extra ticks are lost from the shown count but
    // must survive an unchanged leave.
    constexpr GameTime kExpiry = GameTime{1} << 62;
    std::vector<std::uint8_t> block = partyBlock();
    OpenedSave::put<std::int64_t>(block, buffAt(8), kExpiry + 77); // Haste, a few ticks past a minute
    OpenedSave::put<std::int16_t>(block, buffAt(8) + 8, 5);
    Party party(block);
    // Integer division drops the 77-tick remainder. The days, hours and minutes below split these
    // whole minutes the same way the mark is expected to.
    const std::int64_t minutes = (kExpiry + 77 - ticks(kNow)) / 256;
    const Duration left{minutes / kMinutesPerDay, static_cast<std::int32_t>(minutes % kMinutesPerDay / 60),
                        static_cast<std::int32_t>(minutes % 60)};
    QCOMPARE(shownTimeLeft(party.button("Haste"), "Haste"),
             QString::fromStdString(durationText(left)) + " left");

    party.click("Haste");
    QCOMPARE(party.shown("Days:"), QString::number(left.days));
    // Entering Power and leaving without typing anything is a leave with no change, and it must
    // write back the expiry exactly as read.
    party.edit("Power:")->setFocus();
    party.leave();
    QCOMPARE(get<std::int64_t>(party.block(), buffAt(8)), kExpiry + 77);
    QCOMPARE(get<std::int16_t>(party.block(), buffAt(8) + 8), 5);

    // A changed field writes the buff as it shows, and the Days box refuses what no buff can hold.
    MessageBox::Recorder recorder;
    // With Power changed, the store also takes the shown Days count, and the store rejects that
    // count with the positive-integer message. The expiry stays as read.
    party.type("Power:", "6");
    party.leave();
    QCOMPARE(recorder.texts(), QStringList{"Please enter a positive integer."});
    QCOMPARE(get<std::int64_t>(party.block(), buffAt(8)), kExpiry + 77);
    party.type("Days:", "2");
    party.leave();
    // Days now holds 2, while Hours and Minutes still show the remainder from the far expiry. The
    // expiry becomes now plus those minutes, and the 77 ticks are gone. Power 6, typed earlier, is
    // written with it.
    QCOMPARE(get<std::int64_t>(party.block(), buffAt(8)),
             ticks(kNow) + ((2 * kMinutesPerDay + left.hours * 60 + left.minutes) * 256));
    QCOMPARE(get<std::int16_t>(party.block(), buffAt(8) + 8), 6);
}

void PartyDataDialogTest::okPressedWhileARefusalShowsAddsNoMessage() {
    Party party;
    MessageBox::Recorder recorder;
    party.type("Days:", "x");
    // A screen reader gives OK the focus, which leaves Days and shows the refusal, and presses OK
    // at once; the press is handled in the message box's own event loop, while it shows.
    QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(party.button("OK"));
    QVERIFY(ok && ok->actionInterface());
    // The press is queued to run while the refusal box is shown, which puts it inside the box's
    // event loop. That press must neither show a second message nor accept the dialog.
    recorder.whileNextShows([ok] {
        ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(300);
    });
    ok->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    // Waiting lets both actions and the queued press run before the checks.
    QTest::qWait(300);
    QCOMPARE(recorder.texts(), QStringList{"Please enter a positive integer."});
    QVERIFY(party.dialog->isVisible());
    QVERIFY(party.fileBlock() == party.original);
}

void PartyDataDialogTest::layoutAndCaption() {
    Party party;
    QCOMPARE(party.dialog->windowTitle(), QString("save003.qel"));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(party.dialog->minimumSize(), party.dialog->maximumSize());
    QCOMPARE(party.shown("Food:"), QString("500"));
    QCOMPARE(party.shown("Gold:"), QString("1234"));
    QCOMPARE(party.shown("Bank:"), QString("99"));
    QCOMPARE(party.shown("Day"), QString("10"));
    QCOMPARE(party.list("Month")->currentText(), QString("Apr"));
    QCOMPARE(party.shown("Year"), QString("1172"));
    QCOMPARE(party.list("Skill:")->currentText(), QString("None"));
    QCOMPARE(party.list("Caster (for SP draining spells):")->currentText(), QString("None"));
    // Five entries: None followed by the four members.
    QCOMPARE(party.list("Caster (for SP draining spells):")->count(), 5);
    QCOMPARE(party.members()->topLevelItemCount(), 4);
    QCOMPARE(party.members()->topLevelItem(2)->text(0), QString("Corwin"));
    QCOMPARE(party.members()->columnWidth(0), 120);
    QVERIFY(party.members()->selectedItems().isEmpty());
    QCOMPARE(party.edit("Hour")->spinMaximum(), 12);
    // The year's lower bound is the origin year of ticks(), so the arrows cannot go below the
    // first year the calendar holds.
    QCOMPARE(party.edit("Year")->spinMinimum(), 1168);
    // The year's arrows stop at the last year the calendar holds.
    QCOMPARE(party.edit("Year")->spinMaximum(), kLastWholeYear);
    // The buff Days box accepts free text, so a negative or non-numeric entry reaches the store
    // and is refused there. Food takes digits only.
    QCOMPARE(party.edit("Days:")->inputMode(), NumberEdit::FreeText);
    QCOMPARE(party.edit("Food:")->inputMode(), NumberEdit::DigitsOnly);

    // Every control can be told apart by its accessible name.
    QStringList names;
    for (QWidget *widget : party.dialog->findChildren<QWidget *>())
        if (qobject_cast<NumberEdit *>(widget) || qobject_cast<QComboBox *>(widget) ||
            qobject_cast<QTreeWidget *>(widget))
            names.append(widget->accessibleName());
    // 16 is 11 number edits (Food, Gold, Bank, Power, Day, Hour, Minute, Year, Days, Hours,
    // Minutes), 4 combo boxes (Month, AM/PM, Skill, Caster) and the member tree.
    QCOMPARE(names.size(), 16);
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QVERIFY(!names.contains(QString()));
    // Opening and filling the controls must leave the in-memory block byte-for-byte equal to the
    // file.
    QCOMPARE(party.block().size(), party.original.size());
    QVERIFY(std::ranges::equal(party.block(), party.original));
}

void PartyDataDialogTest::clockShowsTwelveHours_data() {
    QTest::addColumn<int>("hour24");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("amPm");
    // Hour 0 shows as 12 AM and hour 12 as 12 PM. The other hours show as hour24 mod 12, with PM
    // from 12 onward.
    QTest::newRow("midnight") << 0 << 0 << "12"
                              << "AM";
    QTest::newRow("noon") << 12 << 0 << "12"
                          << "PM";
    QTest::newRow("13:05") << 13 << 5 << "1"
                           << "PM";
    QTest::newRow("11:59") << 11 << 59 << "11"
                           << "AM";
    QTest::newRow("23:30") << 23 << 30 << "11"
                           << "PM";
}

// The clock shows twelve hours, and storing what it shows gives back the same time.
void PartyDataDialogTest::clockShowsTwelveHours() {
    QFETCH(int, hour24);
    QFETCH(int, minute);
    QFETCH(QString, hour);
    QFETCH(QString, amPm);
    // Day index 9, month index 3 and year 1172 match kNow's date, so only the time of day changes
    // from row to row.
    const GameTime now = ticks({hour24, minute, 9, 3, 1172});
    Party party(partyBlock(now));
    QCOMPARE(party.shown("Hour"), hour);
    QCOMPARE(party.shown("Minute"), QString::number(minute));
    QCOMPARE(party.list("AM/PM")->currentText(), amPm);

    // Entering Hour and leaving stores the shown clock. Getting now back shows that the 12-hour
    // display and AM/PM convert back without loss.
    party.edit("Hour")->setFocus();
    party.leave();
    QCOMPARE(get<std::int64_t>(party.block(), kTime), now);
    QCOMPARE(party.shown("Hour"), hour);
}

void PartyDataDialogTest::dateStores_data() {
    QTest::addColumn<QString>("hour");
    QTest::addColumn<int>("amPm");
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<GameTime>("stored");
    QTest::addColumn<QString>("hourShown");
    QTest::addColumn<QString>("yearShown");
    // Hour 0 counts as 12 on the 12-hour clock, so with PM it stores 12:25 and with AM it stores
    // 0:25. Either way the hour box then shows 12.
    QTest::newRow("hour 0 PM is noon")
        << "0" << 1 << "10" << 3 << "1172" << ticks({12, 25, 9, 3, 1172}) << "12"
        << "1172";
    QTest::newRow("hour 0 AM is midnight")
        << "0" << 0 << "10" << 3 << "1172" << ticks({0, 25, 9, 3, 1172}) << "12"
        << "1172";
    // Day "1" and month 0 store day index 0 of the first month: days are typed 1-based and stored
    // 0-based.
    QTest::newRow("12 PM") << "12" << 1 << "1" << 0 << "1200" << ticks({12, 25, 0, 0, 1200}) << "12"
                           << "1200";
    QTest::newRow("7 PM") << "7" << 1 << "28" << 11 << "1300" << ticks({19, 25, 27, 11, 1300}) << "7"
                          << "1300";
    // 5605 is the last year accepted. refusals shows that 5606 is rejected.
    QTest::newRow("last year") << "11" << 1 << "28" << 11 << "5605" << ticks({23, 25, 27, 11, 5605}) << "11"
                               << "5605";
    // A year before 1168 is stored as 1168 and then shown as 1168. Day "2" becomes day index 1.
    QTest::newRow("before the origin") << "3" << 0 << "2" << 1 << "1100" << ticks({3, 25, 1, 1, 1168}) << "3"
                                       << "1168";
}

void PartyDataDialogTest::dateStores() {
    QFETCH(QString, hour);
    QFETCH(int, amPm);
    QFETCH(QString, day);
    QFETCH(int, month);
    QFETCH(QString, year);
    QFETCH(GameTime, stored);
    QFETCH(QString, hourShown);
    QFETCH(QString, yearShown);
    // A fraction of a minute in the stored time is dropped by the store.
    Party party(partyBlock(ticks(kNow) + 100));
    party.type("Hour", hour);
    party.choose("AM/PM", amPm);
    party.type("Day", day);
    party.choose("Month", month);
    party.type("Year", year);
    // All five edits are only stored here, on the final leave. The minute keeps kNow's 25 because
    // it was not touched.
    party.leave();

    QCOMPARE(get<std::int64_t>(party.block(), kTime), stored);
    QCOMPARE(party.shown("Hour"), hourShown);
    QCOMPARE(party.shown("Year"), yearShown);
}

void PartyDataDialogTest::refusals_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The plain "integer" message is used for party and date fields and for Power. Days, Hours and
    // Minutes use the "positive integer" message.
    const QString integer = "Please enter an integer.";
    const QString positive = "Please enter a positive integer.";
    // Day is checked against 1 to 28, the calendar's month length used by ticks().
    QTest::newRow("day 29") << "Day"
                            << "29"
                            << "Please enter an integer between 1 and 28.";
    QTest::newRow("day 0") << "Day"
                           << "0"
                           << "Please enter an integer between 1 and 28.";
    // The hour range ends at 12 because of the 12-hour clock, and 0 is allowed as another way to
    // write 12.
    QTest::newRow("hour 13") << "Hour"
                             << "13"
                             << "Please enter an integer between 0 and 12.";
    QTest::newRow("minute 60") << "Minute"
                               << "60"
                               << "Please enter an integer between 0 and 59.";
    QTest::newRow("year 5606") << "Year"
                               << "5606"
                               << "Please enter a year no later than 5605.";
    QTest::newRow("empty food") << "Food:"
                                << "" << integer;
    QTest::newRow("empty gold") << "Gold:"
                                << "" << integer;
    QTest::newRow("empty bank") << "Bank:"
                                << "" << integer;
    QTest::newRow("empty day") << "Day"
                               << "" << integer;
    QTest::newRow("empty hour") << "Hour"
                                << "" << integer;
    QTest::newRow("empty minute") << "Minute"
                                  << "" << integer;
    QTest::newRow("empty year") << "Year"
                                << "" << integer;
    QTest::newRow("power not a number") << "Power:"
                                        << "5x" << integer;
    QTest::newRow("negative days") << "Days:"
                                   << "-3" << positive;
    QTest::newRow("empty hours") << "Hours:"
                                 << "" << positive;
    QTest::newRow("minutes not a number") << "Minutes:"
                                          << "ten" << positive;
    QTest::newRow("too many days") << "Days:"
                                   << "1491309"
                                   << "Please enter a shorter time span.";
}

// A refused field shows one message, takes the focus back, and nothing reaches the block,
// not even a valid edit made before it.
void PartyDataDialogTest::refusals() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    Party party;
    // Selecting a buff makes the buff fields store on leave, so their rows can be refused.
    party.click("Haste");
    // A valid Gold entered first must also stay out of the block, so the refusal stops the whole
    // store, not just the bad field.
    party.type("Gold:", "4321");
    party.type(field, text);
    // Leaving Food, Gold or Bank stores nothing, so those are checked by leaving the day.
    if (field.endsWith(':') && field != "Days:" && field != "Hours:" && field != "Minutes:" &&
        field != "Power:")
        party.edit("Day")->setFocus();
    // The recorder is created after the typing, so it only records what the leave and the OK press
    // show.
    MessageBox::Recorder recorder;
    party.leave();

    QCOMPARE(recorder.texts(), QStringList{message});
    QCOMPARE(QApplication::focusWidget(), party.edit(field));
    QVERIFY(std::ranges::equal(party.block(), party.original));

    // OK refuses the same way and writes nothing.
    recorder.clear();
    // Return goes to OK with the focus still in the refused field, so the refusal here comes from
    // OK's own check, not from a leave.
    party.pressReturn();
    QCOMPARE(recorder.texts(), QStringList{message});
    QVERIFY(party.dialog->isVisible());
    QCOMPARE(party.fileBlock(), party.original);
}

void PartyDataDialogTest::validationOrder() {
    Party party;
    // Fields in the order OK checks them. Each press must report the first empty one still left.
    const QStringList order = {"Food:",  "Gold:", "Bank:", "Power:", "Day",     "Hour",
                               "Minute", "Year",  "Days:", "Hours:", "Minutes:"};
    for (const QString &field : order)
        party.edit(field)->setText("");
    MessageBox::Recorder recorder;
    for (const QString &field : order) {
        recorder.clear();
        party.pressReturn();
        QCOMPARE(recorder.texts().size(), 1);
        // The focus moves to the refused field so the user can correct it. Putting "1" in it lets
        // the next press reach the following field.
        QCOMPARE(QApplication::focusWidget(), party.edit(field));
        QCOMPARE(party.fileBlock(), party.original);
        party.edit(field)->setText("1");
    }
    recorder.clear();
    party.pressReturn();
    QVERIFY(recorder.texts().isEmpty());
    QVERIFY(!party.dialog->isVisible());
    QCOMPARE(get<std::int32_t>(party.fileBlock(), kFood), 1);
    // Hour 1 with kNow's PM gives 13, minute 1, day "1" gives index 0, the month stays April
    // (index 3), and year 1 goes up to 1168. Days, Hours and Minutes were checked but not stored,
    // because no buff is selected.
    QCOMPARE(get<std::int64_t>(party.fileBlock(), kTime), ticks({13, 1, 0, 3, 1168}));
}

// A message box taking the focus is no departure from the field: it must not store again.
void PartyDataDialogTest::focusToAnotherWindowIsNotLeaving() {
    Party party;
    party.type("Day", "29");
    MessageBox::Recorder recorder;
    // A second top-level window takes the activation away from the dialog, which moves the focus
    // out of Day without the user tabbing away.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(recorder.texts().isEmpty());
    party.dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(party.dialog.get()));
    // When the dialog is activated again, the focus returns to Day with the invalid text still
    // there and still unreported.
    QCOMPARE(QApplication::focusWidget(), party.edit("Day"));
    QVERIFY(recorder.texts().isEmpty());
    party.leave();
    QCOMPARE(recorder.texts(), QStringList{"Please enter an integer between 1 and 28."});
}

void PartyDataDialogTest::timeOutOfReachIsKept_data() {
    QTest::addColumn<GameTime>("stored");
    QTest::addColumn<QString>("message");
    // Both stored times lie outside what the date fields can show or accept. Each row names the
    // message a store of the shown fields gives.
    QTest::newRow("after 5605") << ticks({5, 6, 7, 8, 6000}) + 17
                                << "Please enter a year no later than 5605.";
    QTest::newRow("before the origin") << GameTime{-300} << "Please enter an integer between 0 and 59.";
}

// Such a time still saves while the date fields are left alone; touching one of them makes the
// usual checks apply.
void PartyDataDialogTest::timeOutOfReachIsKept() {
    QFETCH(GameTime, stored);
    QFETCH(QString, message);
    Party party(partyBlock(stored));
    // Only Food is changed, so OK writes it and copies the out-of-range time unchanged.
    party.type("Food:", "321");
    party.click("OK");
    QVERIFY(!party.dialog->isVisible());
    QCOMPARE(get<std::int64_t>(party.fileBlock(), kTime), stored);
    QCOMPARE(get<std::int32_t>(party.fileBlock(), kFood), 321);

    // A second dialog is opened on its own temporary save, while the first stays alive beside it.
    Party touched(partyBlock(stored));
    // 1 - index flips between AM (0) and PM (1), so the date fields count as changed without any
    // typing.
    touched.choose("AM/PM", 1 - touched.list("AM/PM")->currentIndex());
    MessageBox::Recorder recorder;
    touched.click("OK");
    QCOMPARE(recorder.texts(), QStringList{message});
    QVERIFY(touched.dialog->isVisible());
    QCOMPARE(touched.fileBlock(), touched.original);
}

void PartyDataDialogTest::buffStoredOnlyOnceSelected() {
    Party party;
    // No buff is selected yet, so buff fields have nowhere to store and leaving them changes
    // nothing.
    party.type("Power:", "9");
    party.type("Days:", "2");
    party.leave();
    QVERIFY(std::ranges::equal(party.block(), party.original));

    party.click("Fly");
    // Fly starts expired in partyBlock, so its fields show zeros.
    QCOMPARE(party.shown("Days:"), QString("0"));
    party.type("Hours:", "30");
    party.type("Minutes:", "90");
    party.type("Power:", "7");
    party.choose("Skill:", 2);
    party.choose("Caster (for SP draining spells):", 2);
    party.leave();

    const std::size_t fly = buffAt(static_cast<int>(PartyBuff::Fly));
    // 30 hours plus 90 minutes is 1890 minutes past now, that is 483840 ticks. The store accepts
    // hours and minutes beyond their usual range and adds them up.
    QCOMPARE(get<std::int64_t>(party.block(), fly), ticks(kNow) + (30 * 60 + 90) * 256);
    QCOMPARE(get<std::int16_t>(party.block(), fly + 8), 7);
    QCOMPARE(get<std::int16_t>(party.block(), fly + 10), 2);
    // The 16 bits at +12 are not written by the store, so they keep the noise from partyBlock.
    QCOMPARE(get<std::uint16_t>(party.block(), fly + 12), get<std::uint16_t>(party.original, fly + 12));
    QCOMPARE(get<std::int16_t>(party.block(), fly + 14), 2);

    // Selecting another buff and coming back reads Fly from the block again. 1890 minutes now show
    // split as 1 day, 7 hours and 30 minutes.
    party.click("Haste");
    party.click("Fly");
    QCOMPARE(party.shown("Days:"), QString("1"));
    QCOMPARE(party.shown("Hours:"), QString("7"));
    QCOMPARE(party.shown("Minutes:"), QString("30"));
    QCOMPARE(party.shown("Power:"), QString("7"));
    // Index 2 in the skill list is Expert. In the caster list, index 2 comes after None and Ansel,
    // so it is Brynja.
    QCOMPARE(party.list("Skill:")->currentText(), QString("Expert"));
    QCOMPARE(party.list("Caster (for SP draining spells):")->currentText(), QString("Brynja"));
}

void PartyDataDialogTest::everyBuffStoresIntoItsEntry() {
    Party party;
    for (int e = 0; e < kPartyBuffCount; ++e) {
        // Each button is found by its name from the table, so this checks that button e writes
        // entry e and no other.
        party.click(QString::fromLatin1(kPartyBuffNames[static_cast<std::size_t>(e)].data()));
        // Days, Hours and Minutes show 0, so each store sets the expiry to now and only the power
        // differs between entries.
        party.type("Power:", QString::number(100 + e));
        party.leave();
    }
    for (int e = 0; e < kPartyBuffCount; ++e) {
        QCOMPARE(get<std::int64_t>(party.block(), buffAt(e)), ticks(kNow));
        QCOMPARE(get<std::int16_t>(party.block(), buffAt(e) + 8), 100 + e);
    }
}

void PartyDataDialogTest::expiredBuffReadsAsZeros() {
    std::vector<std::uint8_t> block = partyBlock();
    OpenedSave::put<std::int64_t>(block, buffAt(0), ticks(kNow) - 256);
    OpenedSave::put<std::int16_t>(block, buffAt(0) + 8, 40);
    OpenedSave::put<std::int16_t>(block, buffAt(0) + 10, 3);
    OpenedSave::put<std::int16_t>(block, buffAt(0) + 14, 2);
    // Running, with a caster the list has no place for.
    OpenedSave::put<std::int64_t>(block, buffAt(1), ticks(kNow) + 61 * 256);
    // Caster 9 has no entry in the five-entry list, so the list shows no selection (index -1)
    // instead of a wrong member.
    OpenedSave::put<std::int16_t>(block, buffAt(1) + 14, 9);
    Party party(block);

    party.click("Body Res");
    QCOMPARE(party.shown("Hours:"), QString("1"));
    QCOMPARE(party.list("Caster (for SP draining spells):")->currentIndex(), -1);

    // Air Res expired a minute before now. An expired buff shows zeros and None whatever its other
    // values hold.
    party.click("Air Res");
    for (const QString field : {"Days:", "Hours:", "Minutes:", "Power:"})
        QCOMPARE(party.shown(field), QString("0"));
    QCOMPARE(party.list("Skill:")->currentText(), QString("None"));
    QCOMPARE(party.list("Caster (for SP draining spells):")->currentText(), QString("None"));
    // Viewing buffs writes nothing, even where the display differs from the stored values.
    QVERIFY(std::ranges::equal(party.block(), party.original));
}

void PartyDataDialogTest::steppingDaysBelowZeroIsRefused() {
    std::vector<std::uint8_t> block = partyBlock();
    // Haste runs for 5 more minutes, so its Days box starts at 0.
    OpenedSave::put<std::int64_t>(block, buffAt(8), ticks(kNow) + 5 * 256);
    Party party(block);
    party.click("Haste");
    party.edit("Days:")->setFocus();
    // The down arrow lets the free-text box go below zero. The refusal comes when the field is
    // left.
    QTest::keyClick(party.edit("Days:"), Qt::Key_Down);
    QCOMPARE(party.shown("Days:"), QString("-1"));
    MessageBox::Recorder recorder;
    party.leave();
    QCOMPARE(recorder.texts(), QStringList{"Please enter a positive integer."});
    QCOMPARE(QApplication::focusWidget(), party.edit("Days:"));
    QVERIFY(std::ranges::equal(party.block(), party.original));
}

void PartyDataDialogTest::addAllGivesEveryBuffTheShownValues() {
    Party party;
    party.type("Food:", "600");
    party.type("Power:", "5");
    party.choose("Skill:", 3);
    party.choose("Caster (for SP draining spells):", 3);
    // Food was typed but not left. Add All stores the party fields first, then gives every buff
    // the shown time, power, skill and caster.
    party.click("Add All");

    QCOMPARE(get<std::int32_t>(party.block(), kFood), 600);
    for (int e = 0; e < kPartyBuffCount; ++e) {
        QCOMPARE(get<std::int64_t>(party.block(), buffAt(e)), ticks(kNow));
        QCOMPARE(get<std::int16_t>(party.block(), buffAt(e) + 8), 5);
        QCOMPARE(get<std::int16_t>(party.block(), buffAt(e) + 10), 3);
        QCOMPARE(get<std::uint16_t>(party.block(), buffAt(e) + 12),
                 get<std::uint16_t>(party.original, buffAt(e) + 12));
        QCOMPARE(get<std::int16_t>(party.block(), buffAt(e) + 14), 3);
    }
    QCOMPARE(party.shown("Power:"), QString("5"));

    // A refused store adds nothing.
    const std::vector<std::uint8_t> before = party.blockCopy();
    // The focus is moved away before the bad text is set, so the only store attempted is the Add
    // All below.
    party.leave();
    party.edit("Minutes:")->setText("-1");
    MessageBox::Recorder recorder;
    party.click("Add All");
    QCOMPARE(recorder.texts(), QStringList{"Please enter a positive integer."});
    QCOMPARE(party.blockCopy(), before);
}

void PartyDataDialogTest::removeAllEndsEveryBuff() {
    std::vector<std::uint8_t> block = partyBlock();
    for (int e = 0; e < kPartyBuffCount; ++e) {
        // Every buff runs for 1000 more minutes and has non-zero power, skill and caster, so
        // Remove All has something to clear in each field.
        OpenedSave::put<std::int64_t>(block, buffAt(e), ticks(kNow) + 1000 * 256);
        OpenedSave::put<std::int16_t>(block, buffAt(e) + 8, 10);
        OpenedSave::put<std::int16_t>(block, buffAt(e) + 10, 4);
        OpenedSave::put<std::int16_t>(block, buffAt(e) + 14, 1);
    }
    Party party(block);
    // With Shield selected and two party edits not yet stored, Remove All must clear the buffs and
    // throw those edits away.
    party.click("Shield");
    party.type("Food:", "777");
    party.choose("AM/PM", 0);
    party.click("Remove All");

    for (int e = 0; e < kPartyBuffCount; ++e) {
        // Ending a buff sets its expiry to now and zeroes power, skill and caster. The word at +12
        // is kept.
        QCOMPARE(get<std::int64_t>(party.block(), buffAt(e)), ticks(kNow));
        QCOMPARE(get<std::int16_t>(party.block(), buffAt(e) + 8), 0);
        QCOMPARE(get<std::int16_t>(party.block(), buffAt(e) + 10), 0);
        QCOMPARE(get<std::uint16_t>(party.block(), buffAt(e) + 12),
                 get<std::uint16_t>(party.original, buffAt(e) + 12));
        QCOMPARE(get<std::int16_t>(party.block(), buffAt(e) + 14), 0);
    }
    // The typed Food and the AM choice were dropped: the block and the controls show the block's
    // values again.
    QCOMPARE(get<std::int32_t>(party.block(), kFood), 500);
    QCOMPARE(party.shown("Food:"), QString("500"));
    QCOMPARE(party.list("AM/PM")->currentText(), QString("PM"));
    QCOMPARE(party.shown("Minutes:"), QString("0"));

    // No buff is selected any more: leaving a buff field stores none.
    const std::vector<std::uint8_t> before = party.blockCopy();
    party.type("Power:", "3");
    party.leave();
    QCOMPARE(party.blockCopy(), before);
}

void PartyDataDialogTest::buffButtonReplacesUncommittedEdits() {
    Party party;
    party.type("Food:", "777");
    party.type("Bank:", "1");
    // A buff click reloads every control from the block, so typed party values not yet stored are
    // lost, and OK then writes the originals.
    party.click("Fly");
    QCOMPARE(party.shown("Food:"), QString("500"));
    QCOMPARE(party.shown("Bank:"), QString("99"));
    party.click("OK");
    QCOMPARE(get<std::int32_t>(party.fileBlock(), kFood), 500);
    QCOMPARE(get<std::int32_t>(party.fileBlock(), kBank), 99);
}

void PartyDataDialogTest::runningBuffsAreMarked() {
    std::vector<std::uint8_t> block = partyBlock();
    const GameTime now = ticks(kNow);
    OpenedSave::put<std::int64_t>(block, buffAt(0), now + 90 * 256);             // Air Res
    OpenedSave::put<std::int64_t>(block, buffAt(1), now - 256);                  // Body Res: ended
    OpenedSave::put<std::int64_t>(block, buffAt(3), now);                        // Detect Life: ends now
    // 15360 ticks is 60 minutes of 256 ticks, one hour. So this expiry is 2 days 5 hours away,
    // marked "2 d 5 h left".
    OpenedSave::put<std::int64_t>(block, buffAt(4), now + (2 * 24 + 5) * 15360); // Earth Res
    // 100 ticks is less than a minute. It is still running and marked "0 min left".
    OpenedSave::put<std::int64_t>(block, buffAt(5), now + 100);                  // Fly: under a minute
    Party party(block);
    const QSize size = party.dialog->size();
    // The buttons are taken from the buff editor in PartyBuff order, so marks()[e] is buff e's
    // mark.
    const auto *editor = party.dialog->findChild<PartyBuffEditor *>();
    QList<const QPushButton *> buttons;
    for (const PartyBuff buff : allPartyBuffs())
        buttons.append(editor->buffButton(buff));
    const auto marks = [&] { return shownTimesLeft(buttons); };
    const auto all = [](const QString &mark) { return QStringList(kPartyBuffCount, mark); };
    auto expected = all("");
    // Body Res ended and Detect Life ends exactly now, so both have no mark, like the buffs that
    // were never set.
    expected[0] = "1 h 30 min left";
    expected[4] = "2 d 5 h left";
    expected[5] = "0 min left";
    QCOMPARE(marks(), expected);
    // The caption stays the plain name, by which the buttons are found.
    QCOMPARE(party.button("Air Res"), editor->buffButton(PartyBuff::AirRes));

    // A buff stored when its field is left.
    party.click("Body Res");
    // Body Res is selected with 0 days and minutes shown, so 3 hours runs from now.
    party.type("Hours:", "3");
    party.leave();
    expected[1] = "3 h left";
    QCOMPARE(marks(), expected);

    // An hour later every running buff has an hour less, and one has ended.
    party.type("Hour", "3");
    party.leave();
    expected[0] = "30 min left";
    expected[1] = "2 h left";
    expected[4] = "2 d 4 h left";
    expected[5] = "";
    QCOMPARE(marks(), expected);

    // The selected Body Res still shows 3 hours, so Add All gives that time to every buff.
    party.click("Add All");
    QCOMPARE(marks(), all("3 h left"));
    party.click("Remove All");
    QCOMPARE(marks(), all(""));
    // Marks of different lengths must not resize the fixed-size dialog.
    QCOMPARE(party.dialog->size(), size);
}

void PartyDataDialogTest::editCharacterOpensTheSelectedMember() {
    Party party;
    std::optional<int> memberSeen;
    QString title;
    // The check is queued before the click, so it runs inside the sheet's modal loop.
    onSheet([&](CharacterSheet &sheet) {
        memberSeen = memberOf(*sheet.page(0)).number();
        title = sheet.windowTitle();
    });
    // Row 2 of the tree is member 3 (Corwin): rows are numbered from 0 and members from 1.
    party.members()->setCurrentItem(party.members()->topLevelItem(2));
    party.click("Edit Character");
    QCOMPARE(memberSeen, std::optional<int>(3));
    QCOMPARE(title, QString("save003.qel"));
    // Closing the sheet clears the tree's selection.
    QVERIFY(party.members()->selectedItems().isEmpty());

    // A double click on a row does the same.
    memberSeen.reset();
    onSheet([&](CharacterSheet &sheet) { memberSeen = memberOf(*sheet.page(0)).number(); });
    QWidget *rows = party.members()->viewport();
    const QPoint second = party.members()->visualItemRect(party.members()->topLevelItem(1)).center();
    // The first click selects row 1 (member 2), and the double click at the same point then opens
    // the sheet for it.
    QTest::mouseClick(rows, Qt::LeftButton, {}, second);
    QTest::mouseDClick(rows, Qt::LeftButton, {}, second);
    QCOMPARE(memberSeen, std::optional<int>(2));
    // Both sheets were rejected, so the block is unchanged.
    QVERIFY(std::ranges::equal(party.block(), party.original));
}

void PartyDataDialogTest::editCharacterWithoutRowDoesNothing() {
    Party party;
    bool opened = true;
    // opened starts at true, so only a callback that ran and found no modal sheet can make it
    // false.
    onSheet([](CharacterSheet &) {}, &opened);
    party.click("Edit Character");
    // Lets the queued timer run even though no modal loop was started.
    QTest::qWait(0);
    QVERIFY(!opened);
}

void PartyDataDialogTest::renameKeepsCasterPosition() {
    Party party;
    party.click("Stoneskin");
    party.choose("Caster (for SP draining spells):", 3);
    party.members()->setCurrentItem(party.members()->topLevelItem(2));
    // The rename goes straight through the document while the sheet is open, as an edit on the
    // sheet would, before the dialog updates its lists.
    onSheet([&](CharacterSheet &) { QVERIFY(party.dialog->document().setName(member(3), "Wren")); });
    party.click("Edit Character");

    QCOMPARE(party.members()->topLevelItem(2)->text(0), QString("Wren"));
    QVERIFY(party.members()->selectedItems().isEmpty());
    QComboBox *caster = party.list("Caster (for SP draining spells):");
    // Index 3 is still member 3, now under its new name.
    QCOMPARE(caster->currentIndex(), 3);
    QCOMPARE(caster->currentText(), QString("Wren"));

    // The caster kept its place, so leaving the list stores member 3 into the buff.
    caster->setFocus();
    party.leave();
    // Caster is stored at offset 14 of the buff entry.
    QCOMPARE(get<std::int16_t>(party.block(), buffAt(static_cast<int>(PartyBuff::Stoneskin)) + 14), 3);
}

// Export and Import act on the selected member, so they are enabled only while one is, also when the
// list is shown anew. Their mnemonics clash with no other and reach them from the keyboard.
void PartyDataDialogTest::memberButtonsFollowTheSelection() {
    // TempSettings keeps the last-used folder this test saves apart from other tests and from the
    // user's own settings.
    TempSettings settings;
    Party party;
    FilePicker::Recorder picker;
    QPushButton *exporting = party.named("Export Character");
    QPushButton *importing = party.named("Import Character");
    QVERIFY(!exporting->isEnabled());
    QVERIFY(!importing->isEnabled());

    party.selectMember(2);
    QVERIFY(exporting->isEnabled());
    QVERIFY(importing->isEnabled());
    // A click on Export leaves the date typed before it, which stores the date and shows the block
    // anew: the member stays selected and the click exports it, at the new date.
    party.type("Day", "12");
    // The click takes the focus from Day, so the date is stored (day index 11) and the block is
    // shown again before the export runs. The picker has no answer queued, so nothing is written.
    QTest::mouseClick(exporting, Qt::LeftButton);
    QCOMPARE(picker.startFolders().size(), 1);
    QCOMPARE(get<std::int64_t>(party.block(), kTime), ticks({14, 25, 11, 3, 1172}));
    // Reloading the block keeps the selected member, so the export goes to member 2.
    QCOMPARE(party.members()->selectedItems(), QList<QTreeWidgetItem *>{party.members()->topLevelItem(1)});
    // The sheet of Edit Character closes without a selected member.
    onSheet([](CharacterSheet &) {});
    party.click("Edit Character");
    QVERIFY(party.members()->selectedItems().isEmpty());
    QVERIFY(!exporting->isEnabled());
    QVERIFY(!importing->isEnabled());
    // Shortcuts reach the active window only.
    party.dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(party.dialog.get()));

    // Collects the Alt shortcut of every button, group title and label. Texts without a mnemonic
    // give an empty string, which is removed below.
    QStringList mnemonics;
    for (QAbstractButton *button : party.dialog->findChildren<QAbstractButton *>())
        mnemonics.append(QKeySequence::mnemonic(button->text()).toString());
    for (QGroupBox *group : party.dialog->findChildren<QGroupBox *>())
        mnemonics.append(QKeySequence::mnemonic(group->title()).toString());
    for (QLabel *label : party.dialog->findChildren<QLabel *>())
        mnemonics.append(QKeySequence::mnemonic(label->text()).toString());
    mnemonics.removeAll(QString());
    QVERIFY(mnemonics.contains("Alt+X"));
    QVERIFY(mnemonics.contains("Alt+I"));
    QCOMPARE(QSet<QString>(mnemonics.begin(), mnemonics.end()).size(), mnemonics.size());

    // A disabled button takes no mnemonic; an enabled one opens its file dialog.
    QTest::keyClick(party.dialog.get(), Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(party.dialog.get(), Qt::Key_I, Qt::AltModifier);
    QTest::qWait(0);
    QCOMPARE(picker.startFolders().size(), 1);
    party.selectMember(1);
    QTest::keyClick(party.dialog.get(), Qt::Key_X, Qt::AltModifier);
    // QTRY_COMPARE waits for events to be processed, since a shortcut's click may be delivered
    // after keyClick returns.
    QTRY_COMPARE(picker.startFolders().size(), 2);
    QTest::keyClick(party.dialog.get(), Qt::Key_I, Qt::AltModifier);
    QTRY_COMPARE(picker.startFolders().size(), 3);
    // The suggested name comes from the exported member's name: Brynja was member 2 and Ansel is
    // member 1. Import adds no suggestion.
    QCOMPARE(picker.suggestedNames(), (QStringList{"Brynja.json", "Ansel.json"}));
}

// The file is the member as the dialog holds it, edits not yet written included: byte for byte what
// `rosmer show --member` prints once OK has written them. Exporting writes nothing into the save; a file
// of the name is replaced, and a write that fails says why and leaves nothing behind.
void PartyDataDialogTest::exportWritesWhatShowPrints() {
    TempSettings settings;
    Party party;
    // The rename and the Might change stay in memory only. The export must include them while the
    // save file stays unchanged.
    QVERIFY(party.dialog->document().setName(member(2), "Brena"));
    party.dialog->document().setCharacterField(member(2), CharacterField::Might, 50);
    const std::filesystem::path file = party.dir / "brena.json";
    // A file with different content is already at the chosen path, so the export has to replace
    // it.
    writeFile(file, {'o', 'l', 'd'});
    FilePicker::Recorder picker;
    picker.queueAnswer(qs(file));
    MessageBox::Recorder messages;
    party.selectMember(2);
    QTest::mouseClick(party.named("Export Character"), Qt::LeftButton);
    QVERIFY(messages.texts().isEmpty());
    // The suggested file name is the member's current name, not the name in the file.
    QCOMPARE(picker.suggestedNames(), QStringList{"Brena.json"});
    QCOMPARE(party.fileBlock(), party.original);
    const std::vector<std::uint8_t> exported = readFile(file);

    // Into a folder that is not there: the message names the file, and nothing is written.
    const std::filesystem::path nowhere = party.dir / "missing" / "brena.json";
    picker.queueAnswer(qs(nowhere));
    QTest::mouseClick(party.named("Export Character"), Qt::LeftButton);
    QCOMPARE(messages.messages().size(), 1);
    QCOMPARE(messages.messages()[0].kind, MessageBox::Recorder::Kind::Warning);
    // The message starts with the path and a fixed phrase; the reason after it comes from the
    // system and is not compared.
    QVERIFY2(messages.texts()[0].startsWith(qs(nowhere) + " was not written:\n\n"),
             qPrintable(messages.texts()[0]));
    // The failed export created no folder on the way, and the earlier file was not touched.
    QVERIFY(!std::filesystem::exists(party.dir / "missing"));
    QCOMPARE(readFile(file), exported);

    party.click("OK");
    QVERIFY(!party.dialog->isVisible());
    std::ostringstream out;
    std::ostringstream errors;
    // runShow reads the save that OK just wrote, so the export made before OK matches the stored
    // member byte-for-byte.
    QCOMPARE(runShow(party.path, member(2), out, errors), 0);
    const std::string shown = out.str();
    QCOMPARE(exported, std::vector<std::uint8_t>(shown.begin(), shown.end()));
}

void PartyDataDialogTest::exportNeverReplacesASave_data() {
    QTest::addColumn<QString>("pick");
    QTest::newRow("the open save") << "save";
    QTest::newRow("the open save through a link") << "link";
    QTest::newRow("the open save through another name of it") << "hard link";
    QTest::newRow("another save") << "other";
}

// A file picked under "All files" may be a save: the open one by whatever name reaches it, or any file
// holding a party block. It is refused with a message and stays as it was.
void PartyDataDialogTest::exportNeverReplacesASave() {
    QFETCH(QString, pick);
    TempSettings settings;
    Party party;
    std::filesystem::path file = party.path;
    if (pick == "link") {
        file = party.dir / "link.qel";
        std::error_code error;
        // Symbolic links may be unavailable on the test system, in which case this row is skipped
        // rather than failed.
        std::filesystem::create_symlink(party.path, file, error);
        if (error)
            QSKIP("no symbolic links here");
    } else if (pick == "hard link") {
        file = party.dir / "same.qel";
        // A hard link is the same file under another name, so the path alone cannot show that it
        // is the open save.
        std::filesystem::create_hard_link(party.path, file);
    } else if (pick == "other") {
        file = party.dir / "Saves" / "save004.qel";
        std::filesystem::create_directories(file.parent_path());
        // A separate fixture gives a different save that holds a party block but is not the open
        // one.
        SaveFixture other;
        other.writeTo(file);
    }
    const std::vector<std::uint8_t> before = readFile(file);
    FilePicker::Recorder picker;
    picker.queueAnswer(qs(file));
    MessageBox::Recorder messages;
    party.selectMember(2);
    QTest::mouseClick(party.named("Export Character"), Qt::LeftButton);
    QCOMPARE(messages.texts(),
             QStringList{qs(file) + " is a save and was not written: a character file never takes the "
                                    "place of a save. Pick another file."});
    QCOMPARE(messages.messages()[0].kind, MessageBox::Recorder::Kind::Warning);
    QVERIFY(readFile(file) == before);
    QCOMPARE(party.fileBlock(), party.original);
}

void PartyDataDialogTest::importShowsTheChangesAndAsks_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("close");
    QTest::newRow("yes, then OK") << true << "OK";
    QTest::newRow("yes, then Cancel") << true << "Cancel";
    QTest::newRow("no, then OK") << false << "OK";
}

// The question lists the changes in the comparison's words; Yes puts the file's member into the
// selected one in memory and shows its new name, No puts the block back to the byte. Only OK writes
// the save.
void PartyDataDialogTest::importShowsTheChangesAndAsks() {
    QFETCH(bool, yes);
    QFETCH(QString, close);
    TempSettings settings;
    // plainBlock makes Corwin's Might 0, so the question can show an exact old value.
    Party party(plainBlock());
    const std::filesystem::path file = party.dir / "wren.json";
    writeFile(file, characterFile(R"({"member": 1, "name": "Wren", "might": 50})"));
    FilePicker::Recorder picker;
    picker.queueAnswer(qs(file));
    MessageBox::Recorder messages;
    // The recorder answers the question with this row's Yes or No.
    messages.queueAnswer(yes);
    party.selectMember(3);
    QTest::mouseClick(party.named("Import Character"), Qt::LeftButton);

    // The change lines are headed with the member's new name, while the question names the member
    // as it is now.
    const QString question = QString("Import %1 into member 3 (Corwin)? This changes:\n\n"
                                     "Member 3 (Wren): Name \"Corwin\" → \"Wren\"\n"
                                     "Member 3 (Wren): Might 0 → 50\n\n"
                                     "The save is written when you press OK.")
                                 .arg(qs(file));
    QCOMPARE(messages.texts(), QStringList{question});
    QCOMPARE(messages.messages()[0].kind, MessageBox::Recorder::Kind::Question);
    std::vector<std::uint8_t> expected = party.original;
    if (yes) {
        putName(expected, 3, "Wren");
        // Might is the int16 at OpenedSave::at(3, 188), which is where the import writes the
        // file's 50.
        OpenedSave::put<std::int16_t>(expected, OpenedSave::at(3, 188), 50);
    }
    QCOMPARE(party.blockCopy(), expected);
    const QString name = yes ? "Wren" : "Corwin";
    QCOMPARE(party.members()->topLevelItem(2)->text(0), name);
    // Caster list index 3 is member 3, after None, so the new name shows there too.
    QCOMPARE(party.list("Caster (for SP draining spells):")->itemText(3), name);
    QCOMPARE(party.members()->selectedItems(), QList<QTreeWidgetItem *>{party.members()->topLevelItem(2)});
    // The import only changes memory. The file is written only when the dialog is closed with OK.
    QCOMPARE(party.fileBlock(), party.original);

    party.click(close);
    QVERIFY(!party.dialog->isVisible());
    // On No, expected is the original, so OK writes the same bytes and the file comparison still
    // holds.
    QCOMPARE(party.fileBlock(), close == "OK" ? expected : party.original);
}

// A file changing more than a box can show lists the first changes and counts the rest, so the box
// and its buttons fit the screen.
void PartyDataDialogTest::importListsWhatABoxCanShow() {
    TempSettings settings;
    Party party(plainBlock());
    std::string awards;
    // Thirty awards give thirty change lines, more than the question shows.
    for (int number = 1; number <= 30; ++number)
        awards += std::string(number > 1 ? ", " : "") + R"({"number": )" + std::to_string(number) + "}";
    const std::filesystem::path file = party.dir / "wren.json";
    writeFile(file, characterFile(R"({"member": 1, "awards": [)" + awards + "]}"));
    FilePicker::Recorder picker;
    picker.queueAnswer(qs(file));
    MessageBox::Recorder messages;
    party.selectMember(3);
    QTest::mouseClick(party.named("Import Character"), Qt::LeftButton);
    QCOMPARE(messages.texts().size(), 1);
    const QStringList lines = messages.texts()[0].split('\n');
    // 25 lines: the question, a blank line, 20 change lines, "... and 10 more", a blank line and
    // the closing sentence. 20 shown plus 10 counted gives the 30 changes.
    QCOMPARE(lines.size(), 25);
    for (int i = 2; i < 22; ++i)
        QVERIFY2(lines[i].startsWith("Member 3 (Corwin): award added: "), qPrintable(lines[i]));
    QCOMPARE(lines[22], QString("... and 10 more"));
    // No answer is queued, so the question is answered No and the block stays as it was.
    QCOMPARE(party.blockCopy(), party.original);
}

// A character file carries what its save stored, values no dialog writes among them (a class no
// list holds, an ended timed spell's casting skill, an item's unknown flag bit, reserved word and
// enchantment outside the tables): the import asks, and Yes takes them as they are.
void PartyDataDialogTest::importTakesWhatTheGameStored() {
    TempSettings settings;
    Party party(plainBlock());
    const std::filesystem::path file = party.dir / "odd.json";
    writeFile(file, characterFile(R"({"member": 1, "class": 50, "activeSpells": {"airRes": {"expiry": 0,
        "skill": 21881}}, "items": [{"kind": 120, "enchantment1": 400, "enchantment2": 900, "flags": 64,
        "reserved2": 7}]})"));
    FilePicker::Recorder picker;
    picker.queueAnswer(qs(file));
    MessageBox::Recorder messages;
    // Yes is queued, so the values reach the document. The test only asserts that one question was
    // asked, not that there was no warning.
    messages.queueAnswer(true);
    party.selectMember(3);
    QTest::mouseClick(party.named("Import Character"), Qt::LeftButton);
    QCOMPARE(messages.messages().size(), 1);
    QVERIFY2(messages.messages()[0].kind == MessageBox::Recorder::Kind::Question,
             qPrintable(messages.texts()[0]));
    const SaveDocument &document = party.dialog->document();
    QCOMPARE(document.characterField(member(3), AnyField(CharacterField::Class)), std::int64_t{50});
    QCOMPARE(ActiveSpellField::Skill.read(document.view().activeSpellEntry(member(3), ActiveSpell::AirRes)),
             std::int16_t{21881});
    const Backpack backpack = document.backpack(member(3));
    QCOMPARE(backpack.items().size(), std::size_t(1));
    const ItemSlot item = backpack.slot(backpack.items()[0].slot);
    // The item slot holds the file's values in place, and fields the file leaves out are 0.
    QCOMPARE(item, (ItemSlot{120, 400, 0, 900, 0, 64, {0, 7, 0}}));
}

void PartyDataDialogTest::importRefusesWhatItCannotTake_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message"); // %1: the file
    const auto warning = static_cast<int>(MessageBox::Recorder::Kind::Warning);
    const auto bytes = [](const std::vector<std::uint8_t> &file) {
        // Turns a file built by characterFile into a table cell. The bytes are copied, not
        // referenced.
        return QByteArray(reinterpret_cast<const char *>(file.data()), static_cast<qsizetype>(file.size()));
    };
    // Refusals of the content start with this line. Failures to read or parse come without it, as
    // the first three rows show.
    const QString refused = "%1 was not imported into member 3 (Corwin):\n\n";
    QTest::newRow("no file") << false << QByteArray() << warning << "%1: no such file or folder";
    // `{"members": [` is 13 bytes, so the parser reaches byte 13, the end of the input, with the
    // array still open.
    QTest::newRow("not JSON") << true << QByteArray(R"({"members": [)") << warning
                              << "%1: not a JSON document (unterminated array at byte 13)";
    QTest::newRow("not an object") << true << QByteArray("[1, 2]") << warning
                                   << "%1: not a JSON object";
    QTest::newRow("no date") << true << QByteArray(R"({"members": [{"member": 1, "name": "Wren"}]})")
                             << warning
                             << refused +
                                    "/party/date: a character file needs its save's date, for the times it "
                                    "carries";
    QTest::newRow("two members") << true
                                 << bytes(characterFile(
                                        R"({"member": 1, "name": "Wren"}, {"member": 2, "name": "Ivo"})"))
                                 << warning << refused + "/members: a character file holds one member";
    QTest::newRow("a number too large")
        << true << bytes(characterFile(R"({"member": 1, "name": "Wren", "might": 70000})")) << warning
        << refused + "/members/0/might: 70000 does not fit a 16-bit field";
    QTest::newRow("a name too long")
        << true << bytes(characterFile(R"({"member": 1, "name": "Wrenwrenwrenwren"})")) << warning
        << refused + R"(/members/0/name: "Wrenwrenwrenwren" is longer than 15 characters)";
    QTest::newRow("the member as it is")
        << true << bytes(characterFile(R"({"member": 1, "name": "Corwin"})"))
        << static_cast<int>(MessageBox::Recorder::Kind::Information)
        << "%1 holds member 3 (Corwin) as it is now: importing it changes nothing.";
}

// A file that cannot be read, is no character file or holds a value the member cannot take gets one
// message saying why, naming the value, and no question; the block stays as it was.
void PartyDataDialogTest::importRefusesWhatItCannotTake() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, contents);
    QFETCH(int, kind);
    QFETCH(QString, message);
    TempSettings settings;
    Party party(plainBlock());
    const std::filesystem::path file = party.dir / "character.json";
    if (exists)
        writeFile(file, {contents.begin(), contents.end()});
    FilePicker::Recorder picker;
    picker.queueAnswer(qs(file));
    MessageBox::Recorder messages;
    // Yes is queued, so a question asked in error would apply the import, and the block comparison
    // below would then fail.
    messages.queueAnswer(true);
    party.selectMember(3);
    QTest::mouseClick(party.named("Import Character"), Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{message.arg(qs(file))});
    QCOMPARE(messages.messages()[0].kind, static_cast<MessageBox::Recorder::Kind>(kind));
    QCOMPARE(party.blockCopy(), party.original);
    QCOMPARE(party.members()->topLevelItem(2)->text(0), QString("Corwin"));
}

// Each pick starts in the folder the last character file came from or went to, in this dialog or a
// later one, while that folder exists; otherwise in the home folder. A cancelled pick changes nothing.
void PartyDataDialogTest::characterFilesStartInTheFolderUsedLast() {
    TempSettings settings;
    TempDir from;
    TempDir to;
    // from and to are temporary folders of their own, apart from each Party's folder, so the start
    // folders can be told apart.
    writeFile(from / "wren.json", characterFile(R"({"member": 1, "name": "Wren"})"));
    FilePicker::Recorder picker;
    {
        Party party(plainBlock());
        MessageBox::Recorder messages; // the question is answered No
        party.selectMember(1);
        // Nothing has been used yet, so this pick starts in the home folder. It is cancelled,
        // since no answer is queued, and leaves the last-used folder unset.
        QTest::mouseClick(party.named("Export Character"), Qt::LeftButton);
        picker.queueAnswer(qs(from / "wren.json"));
        // Import also starts in home. Its answer makes from the last-used folder, and the question
        // it asks is answered No.
        QTest::mouseClick(party.named("Import Character"), Qt::LeftButton);
        picker.queueAnswer(qs(to / "ansel.json"));
        // This export starts in from, the folder of the last import, and its file goes to to.
        QTest::mouseClick(party.named("Export Character"), Qt::LeftButton);
        QCOMPARE(messages.messages().size(), 1);
        QVERIFY(std::filesystem::exists(to / "ansel.json"));
    }
    Party later(plainBlock());
    later.selectMember(4);
    // A new dialog starts in to, because the last-used folder outlives the dialog that set it.
    QTest::mouseClick(later.named("Import Character"), Qt::LeftButton);
    std::filesystem::remove_all(to.path());
    // With to removed, the pick goes back to the home folder.
    QTest::mouseClick(later.named("Export Character"), Qt::LeftButton);
    QCOMPARE(picker.startFolders(), (QStringList{QDir::homePath(), QDir::homePath(), qs(from.path()),
                                                 qs(to.path()), QDir::homePath()}));
}

void PartyDataDialogTest::okWritesTheFile() {
    Party party;
    party.type("Food:", "777");
    // Minute is typed but never left. OK stores it before writing, which gives 14:07.
    party.type("Minute", "7");
    party.click("OK");
    QVERIFY(!party.dialog->isVisible());
    QCOMPARE(party.dialog->result(), int(QDialog::Accepted));
    const std::vector<std::uint8_t> written = party.fileBlock();
    QCOMPARE(get<std::int32_t>(written, kFood), 777);
    QCOMPARE(get<std::int64_t>(written, kTime), ticks({14, 7, 9, 3, 1172}));
    // After OK, what was written and what the document holds are the same bytes.
    QVERIFY(std::ranges::equal(written, party.block()));
}

void PartyDataDialogTest::cancelWritesNothing() {
    Party party;
    party.type("Food:", "777");
    party.type("Day", "3");
    party.leave();
    // Leaving stored the edits in memory. Cancel must still leave the file as it was.
    QCOMPARE(get<std::int32_t>(party.block(), kFood), 777);
    // Cancel neither checks nor stores a field it leaves, so this out-of-range day causes no
    // message.
    party.type("Day", "99"); // Cancel does not try to store it
    MessageBox::Recorder recorder;
    party.click("Cancel");
    QVERIFY(!party.dialog->isVisible());
    QVERIFY(recorder.texts().isEmpty());
    QCOMPARE(party.fileBlock(), party.original);
}

void PartyDataDialogTest::failedWriteKeepsTheDialogOpen() {
    FaultyFileSystem fileSystem;
    Party party(partyBlock(), fileSystem);
    // The fault is turned on after opening, so only the dialog's own write fails.
    fileSystem.writeFault = FaultyFileSystem::WriteFault::Fails;
    party.type("Food:", "777");
    MessageBox::Recorder recorder;
    party.click("OK");
    QCOMPARE(recorder.texts(), QStringList{"save.qel: No space left on device"});
    QVERIFY(party.dialog->isVisible());
    // The failed write keeps the dialog and the values it shows, so the user can press OK again.
    QCOMPARE(party.shown("Food:"), QString("777"));
    QCOMPARE(party.fileBlock(), party.original);

    // With the fault cleared, the same dialog writes the stored 777 on the second OK.
    fileSystem.writeFault = FaultyFileSystem::WriteFault::None;
    party.click("OK");
    QVERIFY(!party.dialog->isVisible());
    QCOMPARE(get<std::int32_t>(party.fileBlock(), kFood), 777);
}

#ifndef Q_OS_WIN
// The question looks at the processes when OK is pressed: No keeps the dialog and writes nothing,
// not even a backup; Yes writes; once the game has ended nothing is asked.
void PartyDataDialogTest::writingWhileTheGameRunsAsksFirst() {
    // The question names the game as it is taken from the folder the save sits in.
    const QString question =
        "Thornreach VII is running and may overwrite this change when it next saves. Write anyway?";
    // The save lies two folders below the game folder, in Saves, so the game folder can be found
    // from the save's path.
    const std::filesystem::path save = std::filesystem::path("Thornreach VII") / "Saves" / "save003.qel";
    for (const bool yes : {false, true}) {
        Party party(partyBlock(), FileSystem::native(), save);
        const std::filesystem::path game = party.dir / "Thornreach VII";
        // A process run from an executable placed in the game folder under the game's file name,
        // so the process check finds it running.
        StandInProcess running({"Thornreach.exe", "30"}, StandInProcess::copySleeperInto(game),
                               party.dir.path());
        QVERIFY(running.started());
        party.type("Food:", "777");
        MessageBox::Recorder recorder;
        recorder.queueAnswer(yes);
        party.click("OK");
        QCOMPARE(recorder.texts(), QStringList{question});
        QCOMPARE(party.dialog->isVisible(), !yes);
        QCOMPARE(get<std::int32_t>(party.fileBlock(), kFood), yes ? 777 : 500);
        // No writes neither the save nor a backup, so the backups folder does not appear. Yes
        // creates it while writing.
        QCOMPARE(std::filesystem::exists(party.dir / "backups"), yes);
        // After Yes the dialog is closed, so only the No pass goes on to the second OK.
        if (yes)
            continue;

        // Once the process has ended, OK writes at once without asking.
        running.end();
        recorder.clear();
        party.click("OK");
        QVERIFY(recorder.texts().isEmpty());
        QVERIFY(!party.dialog->isVisible());
        QCOMPARE(get<std::int32_t>(party.fileBlock(), kFood), 777);
    }
}
#endif

// Creates the QApplication the widgets need and runs every slot of the test class. The moc file is
// included because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(PartyDataDialogTest)
#include "PartyDataDialogTest.moc"
