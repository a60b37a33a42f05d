/*
 * Qt Test cases for the character sheet dialog, each building a patterned save block whose party
 * clock stands in 1172, opening it as an OpenedSave and showing one member's sheet through
 * ShownSheet. Controls are found by their accessible names and driven with real clicks and
 * keystrokes, after which the document block, the file bytes and recorded message boxes are
 * compared. The order the tests rely on is that a page's edits reach the document block only when
 * that page is left, by switching tabs or pressing OK or Apply. The file is written only on OK. A
 * refused value keeps its page current, focuses the bad box, shows one message and leaves the
 * block untouched.
 */
#include "CharacterSheet.h"
#include "CharacterPage.h"
#include "ControlFinder.h"
#include "FaultyFileSystem.h"
#include "GameNames.h"
#include "MessageBox.h"
#include "NumberEdit.h"
#include "OpenedSave.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTest>

#include <algorithm>

namespace {

using Block = std::vector<std::uint8_t>;

// Tab indices in the sheet's page order; Awards, 6, is the last page, which the wrap-around
// keyboard test relies on.
constexpr int kStats = 0, kCondition = 1, kSkills = 2, kSpells = 3, kActiveSpells = 4, kInventory = 5,
              kAwards = 6;
// Bytes in one member's record; a member's edits may change only the range starting at
// OpenedSave::at(who, 0) of this length.
constexpr std::size_t kRecordSize = 6972;

// A patterned block whose party clock stands in the year 1172.
Block block1172() {
    Block block = SaveFixture::pattern(SaveDocument::kBlockSize, 6);
    // The party clock is a 64-bit value at block offset 332; ages are derived from it, so natural
    // age 25 gives birth year 1172 − 25 = 1147.
    OpenedSave::put<std::int64_t>(block, 332, *timeFromDate(GameDate{0, 0, 0, 0, 1172}));
    // Eight bytes written at record offset 168, the start of the 16-byte name field, for members 1
    // to 4.
    for (int who = 1; who <= 4; ++who)
        OpenedSave::put<std::uint64_t>(block, OpenedSave::at(who, 168), 0x73696c6c45); // "Ellis" and a zero
    return block;
}

template <typename T> T read(std::span<const std::uint8_t> bytes, std::size_t offset) {
    // Assembles the value little-endian, byte i shifted by 8·i, then narrows to T. For example,
    // bytes 0x40, 0x9C read as int16 give 0x9C40, which is −25536.
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= std::uint64_t{bytes[offset + i]} << (8 * i);
    return static_cast<T>(value);
}

template <typename T> T read(const Block &bytes, std::size_t offset) {
    return read<T>(std::span<const std::uint8_t>(bytes), offset);
}

Block blockOf(const SaveDocument &document) {
    // A copy, so before and after snapshots do not follow later changes to the document.
    return Block(document.block().begin(), document.block().end());
}

// The name a screen reader gives a control: its accessible name, or else its own caption.
void type(NumberEdit *box, const QString &text) {
    // Selecting all and pressing Delete first makes the keys replace the box's contents; an empty
    // text leaves the box empty, which the refusal tests use.
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void type(QLineEdit *box, const QString &text) {
    // The same clearing sequence for a plain line edit such as the Name box.
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

bool hasFocus(QWidget *widget) {
    QWidget *focus = QApplication::focusWidget();
    // Focus may sit on a child, such as the line edit inside a NumberEdit, so a focused descendant
    // counts as the widget having focus.
    return focus == widget || widget->isAncestorOf(focus);
}

QImage portraitImage(int portrait) {
    // Zero-pads the number to two digits, so 7 loads FACE07.png. Converting to RGB32, like the
    // icon pixmaps compared against it, makes the comparison pixel for pixel.
    return QImage(QStringLiteral(":/portraits/FACE%1.png").arg(portrait, 2, 10, QLatin1Char('0')))
        .convertToFormat(QImage::Format_RGB32);
}

// The sheet for one member of a save, shown and active, as the party dialog runs it.
struct ShownSheet {
    // Member 2 unless given; the title argument is the slot file name the sheet shows. Keyboard
    // tests need an active window, so the whole run stops if activation never comes.
    explicit ShownSheet(OpenedSave &save, int memberNumber = 2)
        : sheet(save.document, member(memberNumber), QStringLiteral("save003.qel")) {
        sheet.show();
        sheet.activateWindow();
        if (!QTest::qWaitForWindowActive(&sheet))
            qFatal("sheet not active");
    }

    QTabBar *tabs() const { return sheet.findChild<QTabBar *>(); }
    void clickTab(int tab) const {
        // Clicking the tab's centre switches pages the way a user does, which runs the store of
        // the page being left.
        QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(tab).center());
    }
    QPushButton *button(QDialogButtonBox::StandardButton which) const {
        return sheet.findChild<QDialogButtonBox *>()->button(which);
    }
    void press(QDialogButtonBox::StandardButton which) const {
        QTest::mouseClick(button(which), Qt::LeftButton);
    }
    // Pages exist before the sheet is shown, so the accessible-name test can walk them without
    // showing it.
    QWidget *page(int tab) const { return sheet.page(tab); }

    CharacterSheet sheet;
};

} // namespace

class CharacterSheetTest : public QObject {
    Q_OBJECT
private slots:
    // The sheet.
    void editsOnlyItsMemberUnderTheSlotName();
    void okAtOnceStoresStatsOnlyAndWritesTheWholeBlock();
    void cancelKeepsWhatALeftPageStored_data();
    void cancelKeepsWhatALeftPageStored();
    void failedWriteKeepsTheSheetOpen();
    void keyboardSwitchesTabsThroughTheStore();
    void accessibleNamesAreUniquePerPage_data();
    void accessibleNamesAreUniquePerPage();
    void longListsNarrowAsOneTypes_data();
    void longListsNarrowAsOneTypes();

    // Stats.
    void portraitCycle_data();
    void portraitCycle();
    void levelsAgesAndWidths();
    void refusedBoxFollowsTheExchangeOrder_data();
    void refusedBoxFollowsTheExchangeOrder();
    void nameBoxRefusesLengthAndForeignCharacters();
    void nameSetPastTheValidatorIsRefusedWithOneMessage_data();
    void nameSetPastTheValidatorIsRefusedWithOneMessage();
    void unknownClassSurvivesUnlessPicked();
    void unterminatedNameSurvivesUnlessChanged();

    // Skills.
    void skillWords_data();
    void skillWords();
    void badLevelIsRefused_data();
    void badLevelIsRefused();

    // Spells.
    void spellBytes_data();
    void spellBytes();
    void spellsPageHoldsOnlyTheSpellBoxes();
};

// Member 3's sheet must show the slot file name and, after OK, change only bytes inside member 3's
// record.
void CharacterSheetTest::editsOnlyItsMemberUnderTheSlotName() {
    OpenedSave save(block1172());
    const Block before = blockOf(save.document);
    {
        ShownSheet shown(save, 3);
        QCOMPARE(shown.sheet.windowTitle(), QStringLiteral("save003.qel"));
        type(control<NumberEdit>(shown.page(kStats), "Might:"), "77");
        shown.press(QDialogButtonBox::Ok);
        QVERIFY(!shown.sheet.isVisible());
    }
    const Block after = blockOf(save.document);
    QCOMPARE(read<std::int16_t>(after, OpenedSave::at(3, 188)), 77);
    // Might sits as an int16 at record offset 188; every byte outside the member's kRecordSize
    // range must match the snapshot.
    const std::size_t first = OpenedSave::at(3, 0);
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i < first || i >= first + kRecordSize)
            QVERIFY2(after[i] == before[i], qPrintable(QString("byte %1 changed").arg(i)));
    }
}

void CharacterSheetTest::okAtOnceStoresStatsOnlyAndWritesTheWholeBlock() {
    Block block = block1172();
    OpenedSave::put<std::int16_t>(block, OpenedSave::at(2, 264), 0x0245); // a Skills store would clear bit 9
    block[OpenedSave::at(2, 402)] = 5;                                    // a Spells store would write 0
    OpenedSave save(block);
    save.document.setFood(4321); // stored earlier by the party dialog, not yet written

    ShownSheet shown(save);
    // Apply is enabled before any edit has been made.
    QVERIFY(shown.button(QDialogButtonBox::Apply)->isEnabled());
    type(control<NumberEdit>(shown.page(kStats), "Luck:"), "123");
    shown.press(QDialogButtonBox::Ok);
    QCOMPARE(shown.sheet.result(), int(QDialog::Accepted));

    // The file's block region, from blockOffset for kBlockSize bytes, must equal the document
    // block, so OK writes all of it, including food stored earlier.
    const Block file = save.fileBytes();
    const Block written(file.begin() + save.document.blockOffset(),
                        file.begin() + save.document.blockOffset() + SaveDocument::kBlockSize);
    QVERIFY(written == blockOf(save.document));
    QCOMPARE(read<std::int16_t>(written, OpenedSave::at(2, 212)), 123);
    QCOMPARE(save.document.food(), 4321);
    // Only the page that was shown is stored on OK, so values the Skills and Spells stores would
    // rewrite come back exactly as loaded.
    QCOMPARE(read<std::int16_t>(written, OpenedSave::at(2, 264)), 0x0245);
    QCOMPARE(written[OpenedSave::at(2, 402)], 5);
}

void CharacterSheetTest::cancelKeepsWhatALeftPageStored_data() {
    QTest::addColumn<bool>("switchTabs");
    QTest::addColumn<int>("inBlock");
    // 0x0111 is the Grand bits 0x0100 kept with level 17 (0x11) stored on leaving Skills; 0x0107
    // is the word untouched because Cancel stores nothing.
    QTest::newRow("tab switch, then Cancel") << true << 0x0111;
    QTest::newRow("Cancel on the page") << false << 0x0107;
}

void CharacterSheetTest::cancelKeepsWhatALeftPageStored() {
    QFETCH(bool, switchTabs);
    QFETCH(int, inBlock);
    Block block = block1172();
    // Skill words are two bytes each from record offset 264, so index 13 is offset 290.
    OpenedSave::put<std::int16_t>(block, OpenedSave::at(2, 264 + 2 * 13), 0x0107); // Air, Grand 7
    OpenedSave save(block);
    const Block fileBefore = save.fileBytes();

    ShownSheet shown(save);
    shown.clickTab(kSkills);
    type(control<NumberEdit>(shown.page(kSkills), "Air:"), "17");
    if (switchTabs) {
        shown.clickTab(kSpells);
        QCOMPARE(shown.sheet.currentTab(), kSpells);
    }
    shown.press(QDialogButtonBox::Cancel);
    QCOMPARE(shown.sheet.result(), int(QDialog::Rejected));

    // Read from the document block, not the file; in both rows the file stays as it was.
    QCOMPARE(read<std::int16_t>(save.document.block(), 9768 + 290), inBlock);
    QVERIFY(save.fileBytes() == fileBefore);
}

void CharacterSheetTest::failedWriteKeepsTheSheetOpen() {
    FaultyFileSystem fs;
    OpenedSave save(block1172(), fs);
    const Block fileBefore = save.fileBytes();
    MessageBox::Recorder messages;
    ShownSheet shown(save);
    NumberEdit *might = control<NumberEdit>(shown.page(kStats), "Might:");
    type(might, "91");

    // The fault is switched on only for this OK press, after the sheet was opened and the edit
    // typed.
    fs.writeFault = FaultyFileSystem::WriteFault::Fails;
    shown.press(QDialogButtonBox::Ok);
    QCOMPARE(messages.texts(), QStringList{"save.qel: No space left on device"});
    QVERIFY(shown.sheet.isVisible());
    // A failed write keeps the typed text in its box, so the user can retry without retyping.
    QCOMPARE(might->text(), QStringLiteral("91"));
    QVERIFY(save.fileBytes() == fileBefore);

    fs.writeFault = FaultyFileSystem::WriteFault::None;
    shown.press(QDialogButtonBox::Ok);
    QVERIFY(!shown.sheet.isVisible());
    // With the fault cleared, the retried OK writes Might 91 into the file at the block's offset
    // plus the record offset.
    QCOMPARE(read<std::int16_t>(save.fileBytes(), save.document.blockOffset() + OpenedSave::at(2, 188)), 91);
}

void CharacterSheetTest::keyboardSwitchesTabsThroughTheStore() {
    // Conditions that began within a lifetime, so the Condition page can be left again.
    auto block = block1172();
    // Zeros the first 144 bytes (18 × 8) of member 2's record.
    std::fill_n(block.begin() + static_cast<std::ptrdiff_t>(OpenedSave::at(2, 0)), 18 * 8, 0);
    OpenedSave save(block);
    MessageBox::Recorder messages;
    ShownSheet shown(save);
    auto *experience = control<NumberEdit>(shown.page(kStats), "Exp.:");
    type(experience, QString());
    QTest::keyClick(experience, Qt::Key_Tab, Qt::ControlModifier);
    // An empty Exp. box refuses Ctrl+Tab with one message and keeps the Stats page.
    QCOMPARE(messages.texts(), QStringList{"Please enter an integer."});
    QCOMPARE(shown.sheet.currentTab(), kStats);

    type(experience, "5");
    QTest::keyClick(experience, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(shown.sheet.currentTab(), 1);
    // The accepted switch stored Exp. as an int32 at record offset 160.
    QCOMPARE(read<std::int32_t>(save.document.block(), OpenedSave::at(2, 160)), 5);
    QTest::keyClick(&shown.sheet, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(shown.sheet.currentTab(), kStats);
    // Backtab from the first page wraps to the last.
    QTest::keyClick(&shown.sheet, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(shown.sheet.currentTab(), 6); // the last page, Awards
    // X11 reports Ctrl+Shift+Tab to the shortcuts as Tab with both modifiers.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(shown.sheet.currentTab(), 5);
    // Keys go to the focused widget because that is where real key presses arrive.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(shown.sheet.currentTab(), 6);
}

void CharacterSheetTest::accessibleNamesAreUniquePerPage_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("controls");
    // Expected counts of focusable controls per page; each must have a non-empty name that no
    // other control on the page shares.
    QTest::newRow("Stats") << kStats << 25;
    QTest::newRow("Skills") << kSkills << 70;
    QTest::newRow("Spells") << kSpells << 99;
    QTest::newRow("Condition") << kCondition << 54;
    QTest::newRow("Active Spells") << kActiveSpells << 31;
    QTest::newRow("Inventory") << kInventory << 15; // with the grid and Repair Grid
    QTest::newRow("Awards") << kAwards << 4;
}

void CharacterSheetTest::accessibleNamesAreUniquePerPage() {
    QFETCH(int, tab);
    QFETCH(int, controls);
    OpenedSave save(block1172());
    // Built without showing; the names come from construction alone.
    CharacterSheet sheet(save.document, member(1), QStringLiteral("save003.qel"));
    QSet<QString> names;
    int count = 0;
    for (QWidget *widget : sheet.page(tab)->findChildren<QWidget *>()) {
        // The edit inside a number box takes the box's place; a drop-down list's popup is its list's.
        // A searchable list's edit hands its focus to the list.
        if (widget->focusPolicy() == Qt::NoFocus || qobject_cast<NumberEdit *>(widget->parentWidget()) ||
            widget->focusProxy() || widget->window() != &sheet)
            continue;
        const QString name = spokenName(widget);
        QVERIFY2(!name.isEmpty(), widget->metaObject()->className());
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        ++count;
    }
    QCOMPARE(count, controls);
}

void CharacterSheetTest::longListsNarrowAsOneTypes_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("downs");      // Down presses in the narrowed list before the last key
    QTest::addColumn<int>("lastKey");    // Enter chooses; Tab leaves the box
    QTest::addColumn<QString>("chosen"); // empty: the choice stays as it was
    constexpr int inventory = 5;
    constexpr int awards = 6;
    // "kRI" matches "Wavy Kris" only as a case-insensitive part of the name, not a prefix.
    QTest::newRow("part of an item, another case") << inventory << "Item:"
                                                   << "kRI" << 1 << int(Qt::Key_Return) << "Wavy Kris";
    QTest::newRow("a whole item name, in small letters")
        << inventory << "Item:"
        << "main gauche" << 0 << int(Qt::Key_Return) << "Main Gauche";
    QTest::newRow("the second of two awards")
        << awards << "Awards:"
        << "ranger lord" << 2 << int(Qt::Key_Return) << "Honorary promotion to Ranger Lord rank";
    // Tab rows expect the choice to stay as it was, so a typed fragment never becomes the
    // selection.
    QTest::newRow("a part that names nothing, then Tab") << inventory << "Item:"
                                                         << "xyzzy" << 0 << int(Qt::Key_Tab) << QString();
    QTest::newRow("an award's part, then Tab") << awards << "Awards:"
                                               << "ranger" << 0 << int(Qt::Key_Tab) << QString();
}

// The item and award lists hold hundreds of names: typing any part narrows them, Enter chooses, and
// the sheet stays open.
void CharacterSheetTest::longListsNarrowAsOneTypes() {
    QFETCH(int, tab);
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(int, downs);
    QFETCH(int, lastKey);
    QFETCH(QString, chosen);
    OpenedSave save(block1172());
    ShownSheet shown(save);
    shown.clickTab(tab);
    auto *box = control<QComboBox>(shown.page(tab), list);
    const QString before = box->currentText();
    box->setFocus(Qt::TabFocusReason); // which selects the name shown, so typing replaces it
    QTest::keyClicks(box, typed);

    // The completer's popup is the narrowed list.
    QAbstractItemView *offered = box->completer()->popup();
    if (downs > 0) {
        QTRY_VERIFY(offered->isVisible());
        QVERIFY(offered->model()->rowCount() >= downs);
        // Every offered name must contain the typed text, ignoring case.
        for (int row = 0; row < offered->model()->rowCount(); ++row)
            QVERIFY(offered->model()->index(row, 0).data().toString().contains(typed, Qt::CaseInsensitive));
        for (int down = 0; down < downs; ++down)
            QTest::keyClick(offered, Qt::Key_Down);
        QTest::keyClick(offered, Qt::Key(lastKey));
    } else {
        // With no row to pick, the key goes to the popup if it is showing, otherwise to the box
        // itself.
        QTest::keyClick(offered->isVisible() ? static_cast<QWidget *>(offered) : box, Qt::Key(lastKey));
    }

    QCOMPARE(box->currentText(), chosen.isEmpty() ? before : chosen);
    // The shown text must be an actual item's text, never leftover typing.
    QCOMPARE(box->itemText(box->currentIndex()), box->currentText());
    QVERIFY(shown.sheet.isVisible());
}

void CharacterSheetTest::portraitCycle_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("pictureShown");
    QTest::addColumn<int>("next");
    QTest::newRow("0 to 1") << 0 << true << 1;
    // The cycle steps by one, skipping 22 and wrapping past 24 to 0. 300 also wraps to 0, while a
    // negative value only steps to the next number and has no picture.
    QTest::newRow("21 skips 22") << 21 << true << 23;
    QTest::newRow("24 wraps") << 24 << true << 0;
    QTest::newRow("22 has no picture") << 22 << false << 23;
    QTest::newRow("out of range above") << 300 << false << 0;
    QTest::newRow("out of range below") << -7 << false << -6;
}

void CharacterSheetTest::portraitCycle() {
    QFETCH(int, stored);
    QFETCH(bool, pictureShown);
    QFETCH(int, next);
    Block block = block1172();
    // The portrait is an int16 at record offset 186; a click also writes the same value as an
    // int32 at offset 6432.
    OpenedSave::put<std::int16_t>(block, OpenedSave::at(2, 186), static_cast<std::int16_t>(stored));
    OpenedSave save(block);
    const Block fileBefore = save.fileBytes();
    ShownSheet shown(save);
    auto *face = control<QPushButton>(shown.page(kStats), "Face");

    QCOMPARE(!face->icon().isNull(), pictureShown);
    if (pictureShown)
        QCOMPARE(face->icon().pixmap(68, 90).toImage().convertToFormat(QImage::Format_RGB32),
                 portraitImage(stored));

    QTest::mouseClick(face, Qt::LeftButton);
    QCOMPARE(read<std::int16_t>(save.document.block(), OpenedSave::at(2, 186)), next);
    QCOMPARE(read<std::int32_t>(save.document.block(), OpenedSave::at(2, 6432)), next);
    QCOMPARE(face->icon().isNull(), next < 0);
    if (next >= 0)
        QCOMPARE(face->icon().pixmap(68, 90).toImage().convertToFormat(QImage::Format_RGB32),
                 portraitImage(next));
    QVERIFY(save.fileBytes() == fileBefore); // written into the block at once, to the file on OK
}

void CharacterSheetTest::levelsAgesAndWidths() {
    OpenedSave save(block1172());
    ShownSheet shown(save);
    QWidget *stats = shown.page(kStats);
    type(control<NumberEdit>(stats, "Level:"), "12");
    type(control<NumberEdit>(stats, "Base level"), "10");
    type(control<NumberEdit>(stats, "Age:"), "30");
    type(control<NumberEdit>(stats, "Natural age"), "25");
    type(control<NumberEdit>(stats, "Might:"), "40000");
    type(control<NumberEdit>(stats, "Exp.:"), "2147483647");
    // Leaving Stats runs its store.
    shown.clickTab(kSkills);
    QCOMPARE(shown.sheet.currentTab(), kSkills);

    const auto block = save.document.block();
    QCOMPARE(read<std::int16_t>(block, OpenedSave::at(2, 218)), 10);    // base level
    // Level 12 over base level 10 is stored as base 10 plus a bonus of 2.
    QCOMPARE(read<std::int16_t>(block, OpenedSave::at(2, 220)), 2);     // level bonus
    QCOMPARE(read<std::int32_t>(block, OpenedSave::at(2, 6468)), 1147); // birth year
    // Natural age 25 fixes the birth year at 1172 − 25 = 1147, and age 30 becomes a bonus of 5.
    QCOMPARE(read<std::int16_t>(block, OpenedSave::at(2, 222)), 5);     // age bonus
    // 40000 does not fit an int16 and is stored as 40000 − 65536 = −25536.
    QCOMPARE(read<std::int16_t>(block, OpenedSave::at(2, 188)), -25536);
    QCOMPARE(read<std::int32_t>(block, OpenedSave::at(2, 160)), 2147483647);

    // Returning to Stats reloads the boxes from the block, so Might shows the wrapped −25536.
    shown.clickTab(kStats);
    const QStringList shownValues = {
        control<NumberEdit>(stats, "Level:")->text(), control<NumberEdit>(stats, "Base level")->text(),
        control<NumberEdit>(stats, "Age:")->text(),   control<NumberEdit>(stats, "Natural age")->text(),
        control<NumberEdit>(stats, "Might:")->text(),
    };
    QCOMPARE(shownValues, (QStringList{"12", "10", "30", "25", "-25536"}));
}

void CharacterSheetTest::refusedBoxFollowsTheExchangeOrder_data() {
    QTest::addColumn<QStringList>("emptied");
    QTest::addColumn<QString>("focused");
    QTest::newRow("empty Exp.") << QStringList{"Exp.:"} << "Exp.:";
    // Where two boxes are empty, the one that gets focus is the one the store checks first:
    // Accuracy before Might, Base level before Level, Fire Resis before Intelligence, Water Resis
    // before Skill Points.
    QTest::newRow("Accuracy before Might") << QStringList{"Might:", "Accuracy:"} << "Accuracy:";
    QTest::newRow("base level before level") << QStringList{"Level:", "Base level"} << "Base level";
    QTest::newRow("Fire before Intelligence") << QStringList{"Intelligence:", "Fire Resis:"} << "Fire Resis:";
    QTest::newRow("skill points last") << QStringList{"Skill Points:", "Water Resis:"} << "Water Resis:";
}

void CharacterSheetTest::refusedBoxFollowsTheExchangeOrder() {
    QFETCH(QStringList, emptied);
    QFETCH(QString, focused);
    OpenedSave save(block1172());
    const Block before = blockOf(save.document);
    MessageBox::Recorder messages;
    ShownSheet shown(save);
    QWidget *stats = shown.page(kStats);
    type(control<NumberEdit>(stats, "Might:"), "55"); // a valid edit that must not be stored either
    for (const QString &name : emptied)
        type(control<NumberEdit>(stats, name), QString());

    shown.clickTab(kSpells);
    QCOMPARE(messages.texts(), QStringList{"Please enter an integer."});
    QCOMPARE(shown.sheet.currentTab(), kStats);
    QCOMPARE(shown.tabs()->currentIndex(), kStats);
    QVERIFY(hasFocus(control<NumberEdit>(stats, focused)));
    // The block is unchanged as a whole: one refused box stores nothing from the page.
    QVERIFY(blockOf(save.document) == before);

    shown.press(QDialogButtonBox::Ok); // refused the same way
    QVERIFY(shown.sheet.isVisible());
    // OK adds a second message rather than closing.
    QCOMPARE(messages.texts().size(), 2);
}

void CharacterSheetTest::nameBoxRefusesLengthAndForeignCharacters() {
    OpenedSave save(block1172());
    ShownSheet shown(save);
    auto *name = control<QLineEdit>(shown.page(kStats), "Name:");
    name->setFocus();
    name->selectAll();
    // Key by key with its text, as a keyboard sends characters outside Latin-1.
    for (const QChar c :
         QStringLiteral("Ab\u20AC\u0100\u03A9cdefghijklmnopqrs")) // the euro sign is in the code page
        QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(c), Qt::NoModifier);
    // Characters outside the code page are dropped as typed, and input stops at 15 characters,
    // leaving room for the terminator.
    QCOMPARE(name->text(), QStringLiteral("Ab\u20AC") + "cdefghijklmn");
    shown.press(QDialogButtonBox::Apply);
    QVERIFY(shown.sheet.isVisible());
    const auto block = save.document.block();
    const Block stored(block.begin() + OpenedSave::at(2, 168), block.begin() + OpenedSave::at(2, 184));
    // The euro sign is stored as the single byte 0x80, and the 16th byte is the terminating zero.
    const Block expected = {'A', 'b', 0x80, 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 0};
    QVERIFY(stored == expected);
}

void CharacterSheetTest::nameSetPastTheValidatorIsRefusedWithOneMessage_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString codePage = "Please enter a name using only Western European characters.";
    QTest::newRow("Polish") << QStringLiteral("\u0141ukasz") << codePage;
    QTest::newRow("Japanese") << QStringLiteral("\u3042\u3044\u3046") << codePage;
    // The name rule of the save's own: what no dialog types cannot be stored either.
    QTest::newRow("NUL") << QStringLiteral("Ab\u0000c")
                         << QStringLiteral("\"Ab\u0000c\" holds a NUL character");
    QTest::newRow("control") << QStringLiteral("Ab\u001Bc")
                             << QStringLiteral("\"Ab\u001Bc\" holds a control character");
    QTest::newRow("C1 control") << QStringLiteral("Ab\u0081c")
                                << QStringLiteral("\"Ab\u0081c\" holds a control character");
}

void CharacterSheetTest::nameSetPastTheValidatorIsRefusedWithOneMessage() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    OpenedSave save(block1172());
    const Block fileBefore = save.fileBytes();
    MessageBox::Recorder messages;
    ShownSheet shown(save);
    auto *might = control<NumberEdit>(shown.page(kStats), "Might:");
    type(might, "77");
    // A screen reader or automation sets the text directly, past the box's validator.
    auto *name = control<QLineEdit>(shown.page(kStats), "Name:");
    // setText bypasses the validator, so only the store can refuse the text.
    name->setText(text);
    shown.press(QDialogButtonBox::Ok);
    QCOMPARE(messages.texts(), QStringList{message});
    QVERIFY(shown.sheet.isVisible());
    QCOMPARE(shown.sheet.currentTab(), kStats);
    QVERIFY(hasFocus(name));
    QCOMPARE(save.document.name(member(2)), std::string("Ellis"));
    // The refused Stats store also drops the valid Might edit.
    QVERIFY(read<std::int16_t>(save.document.block(), OpenedSave::at(2, 188)) != 77);
    QVERIFY(save.fileBytes() == fileBefore);
}

void CharacterSheetTest::unknownClassSurvivesUnlessPicked() {
    Block block = block1172();
    // Class bytes sit at record offset 185; 80 and 0xFF are both past the 36 classes, so the box
    // shows no selection.
    block[OpenedSave::at(2, 185)] = 80;
    block[OpenedSave::at(3, 185)] = 0xFF;
    OpenedSave save(block);
    for (const int who : {2, 3}) {
        ShownSheet shown(save, who);
        QCOMPARE(control<QComboBox>(shown.page(kStats), "Class:")->currentIndex(), -1);
        shown.press(QDialogButtonBox::Ok);
    }
    // OK without picking a class writes the raw bytes back unchanged.
    QCOMPARE(save.fileBytes()[save.document.blockOffset() + OpenedSave::at(2, 185)], 80);
    QCOMPARE(save.fileBytes()[save.document.blockOffset() + OpenedSave::at(3, 185)], 0xFF);

    ShownSheet shown(save);
    auto *classes = control<QComboBox>(shown.page(kStats), "Class:");
    QCOMPARE(classes->count(), 36);
    QCOMPARE(classes->itemText(35), QStringLiteral("Lich"));
    classes->setFocus();
    // End picks the last class, Lich at index 35, which is then stored.
    QTest::keyClick(classes, Qt::Key_End);
    shown.press(QDialogButtonBox::Ok);
    QCOMPARE(save.document.block()[OpenedSave::at(2, 185)], 35);
}

void CharacterSheetTest::unterminatedNameSurvivesUnlessChanged() {
    Block block = block1172();
    const std::string sixteen = "Abcdefghijklmnop";
    // Fills all 16 name bytes with no terminating zero.
    std::copy(sixteen.begin(), sixteen.end(), block.begin() + OpenedSave::at(2, 168));
    OpenedSave save(block);
    const Block before = blockOf(save.document);
    ShownSheet shown(save);
    auto *name = control<QLineEdit>(shown.page(kStats), "Name:");
    QCOMPARE(name->text(), QString::fromStdString(sixteen));

    shown.clickTab(kSkills);
    shown.clickTab(kStats);
    // A store of the unchanged name leaves all 16 bytes as loaded.
    QVERIFY(std::equal(before.begin() + OpenedSave::at(2, 168), before.begin() + OpenedSave::at(2, 184),
                       save.document.block().begin() + OpenedSave::at(2, 168)));

    type(name, "Tamsin");
    shown.press(QDialogButtonBox::Ok);
    QCOMPARE(save.document.name(member(2)), std::string("Tamsin"));
    // A changed name is stored terminated, and the field's last byte is zero.
    QCOMPARE(save.document.block()[OpenedSave::at(2, 183)], 0);
}

// Rows trace the skill word: bits 0–5 are the level, and bits 6–8 are a mastery code where 0, 1
// and 2 show Novice, Expert and Master and 3 and 4 show Grand. A stored code 3, as 0x00C5, is
// written back as code 4, 0x0105. Bits 9 and up are cleared, so 0x0245 becomes 0x0045. Codes 5 and
// 6 show no mastery and are kept unless one is picked.
void CharacterSheetTest::skillWords_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("typed"); // empty: level left as shown
    QTest::addColumn<int>("key");       // a key pressed in the mastery list, 0 for none
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("mastery");
    QTest::addColumn<int>("written");
    QTest::newRow("novice") << 0x0000 << "" << 0 << "0"
                            << "Novice" << 0x0000;
    QTest::newRow("expert") << 0x0047 << "" << 0 << "7"
                            << "Expert" << 0x0047;
    QTest::newRow("master") << 0x008A << "" << 0 << "10"
                            << "Master" << 0x008A;
    QTest::newRow("grand") << 0x0105 << "" << 0 << "5"
                           << "Grand" << 0x0105;
    QTest::newRow("code 3 shows grand") << 0x00C5 << "" << 0 << "5"
                                        << "Grand" << 0x0105;
    QTest::newRow("bit 9 cleared") << 0x0245 << "" << 0 << "5"
                                   << "Expert" << 0x0045;
    QTest::newRow("high bits cleared") << int(std::int16_t(0xFE85)) << "" << 0 << "5"
                                       << "Master" << 0x0085;
    QTest::newRow("code 6 kept, level taken") << 0x0385 << "9" << 0 << "5"
                                              << "" << 0x0189;
    QTest::newRow("code 5 replaced by a pick") << 0x0145 << "" << int(Qt::Key_Home) << "5"
                                               << "" << 0x0005;
    QTest::newRow("picking grand at 10") << 0x000A << "" << int(Qt::Key_End) << "10"
                                         << "Novice" << 0x010A;
    QTest::newRow("picking novice at 63") << 0x013F << "" << int(Qt::Key_Home) << "63"
                                          << "Grand" << 0x003F;
}

void CharacterSheetTest::skillWords() {
    QFETCH(int, stored);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, level);
    QFETCH(QString, mastery);
    QFETCH(int, written);
    // The same byte as OpenedSave::at(2, 290), the Air word.
    constexpr std::size_t air = 9768 + 290; // member 2
    Block block = block1172();
    OpenedSave::put<std::int16_t>(block, air, static_cast<std::int16_t>(stored));
    OpenedSave save(block);
    const Block before = blockOf(save.document);
    ShownSheet shown(save);
    shown.clickTab(kSkills);
    QWidget *skills = shown.page(kSkills);
    auto *levelBox = control<NumberEdit>(skills, "Air:");
    // Mastery is a separate drop-down beside each level box.
    auto *masteryBox = control<QComboBox>(skills, "Air mastery");
    QCOMPARE(levelBox->text(), level);
    QCOMPARE(masteryBox->currentText(), mastery);

    if (!typed.isEmpty())
        type(levelBox, typed);
    if (key != 0) {
        masteryBox->setFocus();
        QTest::keyClick(masteryBox, Qt::Key(key));
    }
    // Switching to Spells runs the Skills store.
    shown.clickTab(kSpells);
    QCOMPARE(shown.sheet.currentTab(), kSpells);

    const Block after = blockOf(save.document);
    QCOMPARE(read<std::int16_t>(after, air), static_cast<std::int16_t>(written));
    // The words of skills 27 and 28 belong to no row.
    QCOMPARE(read<std::int32_t>(after, OpenedSave::at(2, 318)),
             read<std::int32_t>(before, OpenedSave::at(2, 318)));
}

void CharacterSheetTest::badLevelIsRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("64") << "64"
                        << "Please enter an integer between 0 and 63.";
    QTest::newRow("empty") << ""
                           << "Please enter an integer.";
}

void CharacterSheetTest::badLevelIsRefused() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    OpenedSave save(block1172());
    const Block before = blockOf(save.document);
    MessageBox::Recorder messages;
    ShownSheet shown(save);
    shown.clickTab(kSkills);
    QWidget *skills = shown.page(kSkills);
    type(control<NumberEdit>(skills, "Staff:"), "12");
    auto *bad = control<NumberEdit>(skills, "Perception:");
    type(bad, typed);

    shown.clickTab(kSpells);
    QCOMPARE(messages.texts(), QStringList{message});
    QCOMPARE(shown.sheet.currentTab(), kSkills);
    QVERIFY(hasFocus(bad));
    // The bad box's text is selected so the next keys replace it.
    QCOMPARE(bad->findChild<QLineEdit *>()->selectedText(), typed);
    // The valid Staff edit is not stored either.
    QVERIFY(blockOf(save.document) == before);
}

void CharacterSheetTest::spellBytes_data() {
    QTest::addColumn<QString>("spell");
    QTest::addColumn<int>("recordOffset");
    QTest::addColumn<int>("stored");
    QTest::addColumn<Qt::CheckState>("shown");
    QTest::addColumn<bool>("click");
    QTest::addColumn<int>("written");
    // Spell bytes run from record offset 402 to 500, one per spell, 99 in all.
    QTest::newRow("ticking Fireball") << "Fireball" << 407 << 0 << Qt::Unchecked << true << 1;
    QTest::newRow("ticking Souldrinker") << "Souldrinker" << 500 << 0 << Qt::Unchecked << true << 1;
    QTest::newRow("clearing Torch Light") << "Torch Light" << 402 << 1 << Qt::Checked << true << 0;
    QTest::newRow("known stays known") << "Heal" << 469 << 1 << Qt::Checked << false << 1;
    // Any byte other than 0, 1 or 2 shows unchecked and is stored as 0 when the page is left, even
    // without a click.
    QTest::newRow("5 shows and stores cleared") << "Stun" << 435 << 5 << Qt::Unchecked << false << 0;
    QTest::newRow("-1 shows and stores cleared") << "Bless" << 447 << 0xFF << Qt::Unchecked << false << 0;
    // A byte of 2 shows partly checked and is kept as 2 unless the box is clicked.
    QTest::newRow("2 survives untouched") << "Sunray" << 488 << 2 << Qt::PartiallyChecked << false << 2;
    QTest::newRow("2 clicked becomes known") << "Sunray" << 488 << 2 << Qt::PartiallyChecked << true << 1;
}

void CharacterSheetTest::spellBytes() {
    QFETCH(QString, spell);
    QFETCH(int, recordOffset);
    QFETCH(int, stored);
    QFETCH(Qt::CheckState, shown);
    QFETCH(bool, click);
    QFETCH(int, written);
    Block block = block1172();
    // Every other spell byte is 0 or 1, so the store must give every byte back as it was.
    for (std::size_t i = OpenedSave::at(2, 402); i <= OpenedSave::at(2, 500); ++i)
        block[i] &= 1;
    // The byte under test is set after the masking, so it may hold values other than 0 and 1.
    block[OpenedSave::at(2, static_cast<std::size_t>(recordOffset))] = static_cast<std::uint8_t>(stored);
    OpenedSave save(block);
    Block expected = blockOf(save.document);
    expected[OpenedSave::at(2, static_cast<std::size_t>(recordOffset))] = static_cast<std::uint8_t>(written);

    ShownSheet sheet(save);
    sheet.clickTab(kSpells);
    auto *box = control<QCheckBox>(sheet.page(kSpells), spell);
    QCOMPARE(box->checkState(), shown);
    if (click)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    sheet.clickTab(kSkills);
    QCOMPARE(sheet.sheet.currentTab(), kSkills);
    QVERIFY(blockOf(save.document) == expected);

    // A box that was clicked has two states from then on.
    if (click) {
        sheet.clickTab(kSpells);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        // Two clicks return the box to its state after the first click, so a once-clicked box
        // cycles between checked and unchecked only.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QCOMPARE(box->checkState(), written == 1 ? Qt::Checked : Qt::Unchecked);
    }
}

void CharacterSheetTest::spellsPageHoldsOnlyTheSpellBoxes() {
    OpenedSave save(block1172());
    ShownSheet shown(save);
    shown.clickTab(kSpells);
    QWidget *spells = shown.page(kSpells);
    QStringList captions;
    for (QCheckBox *box : spells->findChildren<QCheckBox *>())
        captions << box->text();
    QStringList expected;
    for (const auto &school : kSpellNames)
        for (const std::string_view name : school)
            expected << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // Box captions, in the page's child order, must equal the spell names school by school.
    QCOMPARE(captions, expected);
    QVERIFY(spells->findChildren<QLabel *>().isEmpty());
    QCOMPARE(spells->findChildren<QAbstractButton *>().size(), 99);

    // Upper band Fire, Air, Water, Earth; lower band Spirit to Dark, each school a column.
    const auto box = [&](int school, int spell) {
        // Eleven spells per school, so spell s of school k is entry 11·k + s.
        return control<QCheckBox>(spells, expected[school * 11 + spell])->geometry();
    };
    // Spirit, school 4, heads the lower band under Fire's column and starts below Fire's last box.
    QCOMPARE(box(4, 0).left(), box(0, 0).left());
    QVERIFY(box(4, 0).top() > box(0, 10).bottom());
    for (int school = 0; school < 9; ++school) {
        QCOMPARE(box(school, 10).left(), box(school, 0).left());
        QVERIFY(box(school, 10).top() > box(school, 0).top());
        // Schools 0 and 4 start a band, so they have no column to their left to compare with.
        if (school != 0 && school != 4)
            QVERIFY(box(school, 0).left() > box(school - 1, 0).right());
    }
}

QTEST_MAIN(CharacterSheetTest)
#include "CharacterSheetTest.moc"
