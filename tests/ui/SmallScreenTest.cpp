/*
 * Checks that the program's dialogs fit a small screen and still work there. The party dialog,
 * character sheet, save list and backups dialog are each shown on an offscreen screen with a 1.5
 * scale factor. Each must lie within the screen's available area at a fixed size, with its buttons
 * in sight. The Save fixture writes a party save into a temporary folder and opens it afresh on
 * each call, so a test can write through a dialog and then read the result back from the file.
 * main sets up the platform, scale and translation before any test runs.
 */
#include "BackupsDialog.h"
#include "CharacterPage.h"
#include "CharacterSheet.h"
#include "MemberNumber.h"
#include "MessageBox.h"
#include "NumberEdit.h"
#include "PartyDataDialog.h"
#include "PartySave.h"
#include "SaveSelectDialog.h"
#include "ScreenFittingArea.h"
#include "TempSettings.h"
#include "Translations.h"

#include <QApplication>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>

namespace fs = std::filesystem;

namespace {

// A save of the usual party, opened as a document.
struct Save {
    // Declared before path so it is constructed first, since path's initializer is built from it.
    TempDir dir;
    fs::path path = dir / "save003.qel";

    // The bytes are written once at construction, so each open() reads whatever is in the file at
    // that moment, including anything a dialog wrote.
    Save() { writeFile(path, partySave()); }
    std::unique_ptr<SaveDocument> open() const {
        // Each document gets a BackupStore in a backups folder under the temporary folder; a file
        // that does not open throws, so the test stops instead of going on with a document that is
        // not open.
        auto document = std::make_unique<SaveDocument>(FileSystem::native(), BackupStore(dir / "backups"));
        if (document->open(path) != OpenResult::Opened)
            throw std::logic_error("fixture did not open");
        return document;
    }
};

// Widget rectangles from different parents are compared in global coordinates: the top-left corner
// is mapped to the screen and the widget keeps its own size.
QRect onScreen(const QWidget *widget) {
    return {widget->mapToGlobal(QPoint()), widget->size()};
}

// Wholly inside the screen's available area and inside the part of any scroll area that shows.
bool inSight(const QWidget *widget) {
    // Starts from the available area and narrows it by the viewport of every enclosing
    // ScreenFittingArea, nested ones included, so a control scrolled outside a viewport fails even
    // though it lies on the screen.
    QRect shown = widget->screen()->availableGeometry();
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (auto *area = qobject_cast<const ScreenFittingArea *>(parent))
            shown &= onScreen(area->viewport());
    return shown.contains(onScreen(widget));
}

// T must have text(); the first child whose accessible name or text equals name is returned, and
// null when none does, which callers check with QVERIFY.
template <typename T> T *named(const QWidget *dialog, const QString &name) {
    for (T *candidate : dialog->findChildren<T *>())
        if (candidate->accessibleName() == name || candidate->text() == name)
            return candidate;
    return nullptr;
}

// Every header of the list shows its whole text.
bool headersWhole(const QTreeWidget *list) {
    const QHeaderView *header = list->header();
    // A section narrower than its size hint cannot show its whole text; the first such section is
    // reported with both widths and fails the check.
    for (int section = 0; section < header->count(); ++section)
        if (header->sectionSize(section) < header->sectionSizeHint(section)) {
            qWarning("header %d is cut: %d < %d", section, header->sectionSize(section),
                     header->sectionSizeHint(section));
            return false;
        }
    return true;
}

// Waiting for activation lets focus changes and key clicks reach the dialog; a failure only warns,
// and pending events are then processed so layout and geometry are settled before the checks.
void showActive(QWidget *dialog) {
    dialog->show();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog))
        qWarning("dialog window did not become active");
    QCoreApplication::processEvents();
}

} // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT
private slots:
    void theScreenIsALaptopAt150Percent();
    void thePartyDialogFitsAndItsOkWrites();
    void theCharacterSheetFitsAndScrollsToTheFocus();
    void theSaveListOfFortySlotsFitsWithoutScrollingSideways();
    void theBackupsDialogFitsWithItsHeadersWhole();
};

void SmallScreenTest::theScreenIsALaptopAt150Percent() {
    // The size is in logical pixels, after the 1.5 scale factor set in main; the other tests
    // assume this screen.
    QCOMPARE(QApplication::primaryScreen()->availableGeometry().size(), QSize(853, 533));
}

void SmallScreenTest::thePartyDialogFitsAndItsOkWrites() {
    Save save;
    PartyDataDialog dialog(save.open());
    showActive(&dialog);
    // frameGeometry includes the window frame, so the title bar and borders must fit too.
    QVERIFY(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
    // Equal minimum and maximum size means the dialog cannot be resized.
    QVERIFY(dialog.minimumSize() == dialog.maximumSize());
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    QVERIFY(inSight(ok));

    // The buffs scroll: their last button comes into sight when it takes the focus.
    QPushButton *removeAll =
        named<QPushButton>(&dialog, QCoreApplication::translate("PartyBuffEditor", "Remove All"));
    QVERIFY(removeAll);
    // The button starts below the visible part of the scrolling buffs; taking the focus must
    // scroll it into view.
    QVERIFY(!inSight(removeAll));
    removeAll->setFocus();
    QVERIFY(inSight(removeAll));

    NumberEdit *food = named<NumberEdit>(&dialog, QCoreApplication::translate("PartyDataDialog", "Food:"));
    food->setFocus();
    // Ctrl+A selects the current food value so the typed digits replace it instead of being
    // appended.
    QTest::keyClick(food, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(food, "777");
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // A new document reads the file again, proving OK wrote 777 to the save and not just to the
    // dialog.
    QCOMPARE(save.open()->food(), 777);
}

void SmallScreenTest::theCharacterSheetFitsAndScrollsToTheFocus() {
    Save save;
    const auto document = save.open();
    CharacterSheet sheet(*document, *MemberNumber::fromNumber(1), "save003.qel");
    showActive(&sheet);
    QVERIFY(sheet.screen()->availableGeometry().contains(sheet.frameGeometry()));
    QVERIFY(sheet.minimumSize() == sheet.maximumSize());
    auto *buttons = sheet.findChild<QDialogButtonBox *>();
    for (const auto which : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Apply})
        QVERIFY(inSight(buttons->button(which)));
    QVERIFY(inSight(sheet.findChild<QTabBar *>()));
    // The sheet's contents are taller than the screen allows, so its ScreenFittingArea must show a
    // vertical scroll bar.
    QVERIFY(sheet.findChild<ScreenFittingArea *>()->verticalScrollBar()->isVisible());

    // On the inventory page, the keyboard reaches Delete at the bottom and the page follows it.
    QTest::keyClick(&sheet, Qt::Key_PageUp, Qt::ControlModifier);
    // Two Ctrl+PageUp presses move two tabs back from the tab the sheet opens on; the tab text is
    // compared in its translated form so the check holds in either language.
    QTest::keyClick(&sheet, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(sheet.findChild<QTabBar *>()->tabText(sheet.currentTab()),
             QCoreApplication::translate("InventoryPage", "Inventory"));
    QPushButton *remove = named<QPushButton>(sheet.page(sheet.currentTab()),
                                             QCoreApplication::translate("InventoryPage", "Delete Item"));
    QVERIFY(remove);
    QVERIFY(!inSight(remove));
    // Tabbing stops after at most 40 steps, so a tab order that never reaches Delete Item fails
    // the comparison below instead of looping.
    for (int step = 0; step < 40 && QApplication::focusWidget() != remove; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), remove);
    QVERIFY(inSight(remove));
}

void SmallScreenTest::theSaveListOfFortySlotsFitsWithoutScrollingSideways() {
    TempSettings settings;
    Save save;
    // Forty files named save000.qel to save039.qel are more rows than the list can show, which
    // forces its vertical scroll bar.
    for (int slot = 0; slot < 40; ++slot) {
        char name[16];
        std::snprintf(name, sizeof name, "save%03d.qel", slot);
        fs::create_directories(save.dir / "Saves");
        writeFile(save.dir / "Saves" / name, partySave());
    }
    // The dialog is given the temporary folder that holds the Saves subfolder.
    SaveSelectDialog dialog(QString::fromStdString(save.dir.path().string()));
    showActive(&dialog);
    QVERIFY(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
    auto *list = dialog.findChild<QTreeWidget *>("slots");
    QCOMPARE(list->topLevelItemCount(), 40);
    QVERIFY(list->verticalScrollBar()->isVisible());
    // The columns must fit the list's width: no sideways scroll bar, and every header shown whole.
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    QVERIFY(headersWhole(list));
    // The buttons are found by object name, and each must lie in sight.
    for (const char *name : {"open", "backups", "cancel", "about"})
        QVERIFY(inSight(dialog.findChild<QPushButton *>(name)));
}

void SmallScreenTest::theBackupsDialogFitsWithItsHeadersWhole() {
    Save save;
    BackupStore store(save.dir / "backups");
    // A second save whose gold is 5 is backed up for the fixture's path, so the dialog lists
    // exactly one backup.
    const std::vector<std::uint8_t> copy = partySave([](SaveDocument &d) { d.setGold(5); });
    BytesFile copyFile(copy);
    store.backUp(copyFile, save.path);
    BackupsDialog dialog(save.path, store, FileSystem::native());
    showActive(&dialog);
    QVERIFY(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
    auto *list = dialog.findChild<QTreeWidget *>("backups");
    QCOMPARE(list->topLevelItemCount(), 1);
    QVERIFY(headersWhole(list));
    QVERIFY(inSight(dialog.findChild<QPushButton *>("restore")));
}

int main(int argc, char **argv) {
    // The laptop's screen, whatever display the tests were started on.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ROSMER_SMALL_SCREEN);
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    // Fixing the font DPI at 96 keeps text sizes independent of the display the tests run on.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Run once in English and once in German, whose words are the longest.
    const QString language = qEnvironmentVariable("ROSMER_TEST_LANGUAGE");
    // An empty variable loads English.
    const Translations translations{QLocale(language.isEmpty() ? QStringLiteral("en") : language)};
    // Exits with 1 when Translations reports a language other than the variable's value, so a
    // missing translation cannot silently run the tests in another language.
    if (translations.language() != language) {
        qCritical("no translation for %s", qPrintable(language));
        return 1;
    }
    SmallScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SmallScreenTest.moc"
