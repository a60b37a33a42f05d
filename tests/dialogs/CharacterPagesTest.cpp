/*
 * Drives the inventory, awards, condition and active-spells pages of the character sheet through
 * real mouse, key and accessibility events, then checks both what the widgets show and the exact
 * bytes they leave in the save block. Each test starts from baseBlock, which clears the member's
 * conditions, awards, item slots, grid and spell times over a patterned background. It adds the
 * records it needs with putSlot, putPlaced or direct puts, opens the block as an OpenedSave and
 * shows one page with shownPage. Whole-block comparisons against the starting vector prove that
 * refused edits write nothing. The two sheet tests follow edits through tab changes and the dialog
 * buttons into the file bytes.
 */
#include "ActiveSpellsPage.h"
#include "AwardCatalogue.h"
#include "AwardsPage.h"
#include "BackpackGrid.h"
#include "CharacterSheet.h"
#include "ConditionPage.h"
#include "InventoryPage.h"
#include "ItemCatalogue.h"
#include "MessageBox.h"
#include "NumberEdit.h"
#include "OpenedSave.h"
#include "ShownTimeLeft.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include <memory>

namespace {
constexpr GameTime kNow = 529957120; // 14:25 on day 10 of month 4, 1172
// Every page and record helper works on this party member, so the bytes of the other members keep
// the pattern and any stray write to them shows up in the whole-block comparisons.
constexpr int kMember = 2;
// Game time counts 256 units a minute, so kHour is 15360 and kDay 368640; a condition that began
// two days ago is stored as kNow - 737280.
constexpr std::int64_t kMinute = 256;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

// Turns an offset inside member kMember's record into an offset in the whole block, which is what
// put, read and the fills index.
std::size_t recordAt(std::size_t offset) {
    return OpenedSave::at(kMember, offset);
}
// Item slots are numbered from 1 and take 36 bytes each from record offset 532, so slot 1 starts
// at 532 and slot 4 at 640.
std::size_t slotAt(int slot) {
    return recordAt(532 + 36 * static_cast<std::size_t>(slot - 1));
}
// Grid cells are 32-bit words from record offset 5500, numbered from 0 row by row; the placements
// below put the cells of a vertical item kGridColumns apart, 14 in the tests' numbers (a dagger at
// cell 0 covers 0, 14 and 28).
std::size_t cellAt(int cell) {
    return recordAt(5500 + 4 * static_cast<std::size_t>(cell));
}
// Each condition has one 8-byte time at the start of the record, indexed by the enum value, so the
// 18 conditions span record bytes 0 to 143.
std::size_t conditionAt(Condition condition) {
    return recordAt(8 * static_cast<std::size_t>(condition));
}
// Active spells are 16-byte entries from record offset 6048: an 8-byte expiry, a 16-bit power at
// +8 and a 16-bit skill at +10, as the tests' puts and reads show.
std::size_t spellAt(int entry) {
    return recordAt(6048 + 16 * static_cast<std::size_t>(entry));
}

// A patterned block at a known time whose member has no items, awards, conditions or spells.
std::vector<std::uint8_t> baseBlock() {
    // Starts from a non-zero pattern, so any byte a page should not touch differs from zero and a
    // stray write is caught.
    auto block = SaveFixture::pattern(SaveDocument::kBlockSize, 7);
    // Block offset 332 holds the game clock; every expiry and condition time the tests expect is
    // measured from the kNow written here.
    OpenedSave::put<std::int64_t>(block, 332, kNow);
    auto zero = [&](std::size_t from, std::size_t count) {
        std::fill_n(block.begin() + static_cast<std::ptrdiff_t>(from), count, 0);
    };
    // All condition times zero: no condition is present.
    zero(recordAt(0), 8 * kConditionCount);
    // Thirteen award bytes hold 104 flags, the length of the Award list, so clearing them leaves
    // no award held.
    zero(recordAt(338), 13);
    // One fill clears the slot table and the grid together: 532 + 36 × 138, using the 138 slots
    // the repair message counts, is 5500, where the grid starts, so the two ranges are adjacent.
    zero(slotAt(1), 36 * kItemSlotCount + 4 * kGridCells);
    // Only the 12 bytes of expiry, power and skill are cleared; bytes 12 to 15 of each entry keep
    // the pattern.
    for (int e = 0; e < kActiveSpellCount; ++e)
        zero(spellAt(e), 12);
    return block;
}

// Reads a little-endian value straight from the document's live block, so it sees each page write
// as soon as it happens, before any file is written.
template <typename T> T read(const SaveDocument &doc, std::size_t at) {
    return loadLittleEndian<T>(doc.block().data() + at);
}

// Copies the block so it can be compared whole with a vector built from baseBlock.
std::vector<std::uint8_t> blockOf(const SaveDocument &doc) {
    return {doc.block().begin(), doc.block().end()};
}

// Writes the first six words of a slot in the order the Add fields fill them: kind, enchantment 1
// or power, modifier, enchantment 2, charges and flags. Words 6 to 8 keep the zeros from
// baseBlock.
void putSlot(std::vector<std::uint8_t> &block, int slot, const std::array<std::int32_t, 6> &words) {
    for (std::size_t i = 0; i < words.size(); ++i)
        OpenedSave::put<std::int32_t>(block, slotAt(slot) + 4 * i, words[i]);
}

// Reads all nine words of the 36-byte slot, so the checks also see that the three trailing words
// stay zero.
std::array<std::int32_t, 9> slotWords(const SaveDocument &doc, int slot) {
    std::array<std::int32_t, 9> words{};
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = read<std::int32_t>(doc, slotAt(slot) + 4 * i);
    return words;
}

// Picks the first catalogue kind with the footprint, so tests need not hard-code a kind for each
// shape; it returns 0 when no kind matches.
int kindWithFootprint(int width, int height) {
    for (int kind = ItemCatalogue::kFirstKind; kind <= ItemCatalogue::kLastKind; ++kind)
        if (ItemCatalogue::instance().footprint(kind) == Footprint{width, height})
            return kind;
    return 0;
}

// The catalogue's display name as a QString, the text the inventory list is expected to show for a
// known kind.
QString itemName(int kind) {
    return QString::fromStdString(ItemCatalogue::instance().displayName(kind));
}

// Dereferences the optional label directly, so callers pass only award numbers that have one; the
// UTF-8 text is converted with its explicit length.
QString awardText(int award) {
    const auto text = *AwardCatalogue::instance().label(award);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Builds the page on member kMember and loads the document's values before showing it. The wait
// for activation matters because later key clicks and focus checks need an active window; a
// timeout only warns, and the test goes on.
template <typename Page> std::unique_ptr<Page> shownPage(SaveDocument &document) {
    auto page = std::make_unique<Page>(document, member(kMember));
    page->load();
    page->show();
    page->activateWindow();
    if (!QTest::qWaitForWindowActive(page.get()))
        qWarning("page window did not become active");
    return page;
}

// Selecting all first makes the typed text replace the field; an empty text sends Delete to clear
// it. Characters go one by one through keyClicks, so any filter the edit applies takes effect, as
// the "a-7" case shows.
void typeInto(NumberEdit *edit, const QString &text) {
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// Clicks the centre of the row's column-0 rectangle on the viewport, where item views take their
// mouse events; the modifier lets a Ctrl click extend the selection.
void clickRow(QAbstractItemView *view, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, rect.center());
}

QStringList listTexts(const QListWidget *list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

QList<int> selectedRows(const QListWidget *list) {
    QList<int> rows;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            rows.append(row);
    return rows;
}

// Grid item indices follow anchor-cell order, the same order as the list's rows, which is why the
// two selections can be compared index by index.
QList<int> selectedInGrid(const BackpackGrid *grid) {
    QList<int> items;
    for (int item = 0; item < grid->itemCount(); ++item)
        if (grid->isSelected(item))
            items.append(item);
    return items;
}

constexpr int kBoots = 115;   // Leather Boots, 2 x 2
constexpr int kDagger = 15;   // 1 x 3
constexpr int kRing = 120;    // Brass Ring, 1 x 1
constexpr int kLongsword = 2; // 1 x 5

// An item placed the way the game places one: the anchor names the slot, the other cells of its
// width x height point at the anchor.
void putPlaced(std::vector<std::uint8_t> &block, int slot, int kind, int anchor, int width, int height) {
    // Every item placed this way gets flags 1. The anchor is written last because the loop also
    // covers the anchor cell with ~anchor: for a 1 x 3 dagger at cell 0, cells 14 and 28 get ~0,
    // which is -1, and cell 0 then gets the slot number.
    putSlot(block, slot, {kind, 0, 0, 0, 0, 1});
    for (int dy = 0; dy < height; ++dy)
        for (int dx = 0; dx < width; ++dx)
            OpenedSave::put<std::int32_t>(block, cellAt(anchor + dx + kGridColumns * dy), ~anchor);
    OpenedSave::put<std::int32_t>(block, cellAt(anchor), slot);
}

// A dagger at cell 0, boots at 16 and a ring at 125. The boots are 2 x 2 in the catalogue; the save
// placed them as 2 x 1, which is no damage.
std::vector<std::uint8_t> threeItems() {
    auto block = baseBlock();
    // Placed first in slot order yet listed second: the list and grid follow anchor cells 0, 16
    // and 125, not slots 1, 4 and 7.
    putPlaced(block, 4, kBoots, 16, 2, 1);
    putPlaced(block, 1, kDagger, 0, 1, 3);
    putPlaced(block, 7, kRing, 125, 1, 1);
    return block;
}

// The block with the member's grid cells set as given and nothing else changed.
std::vector<std::uint8_t> withCells(std::vector<std::uint8_t> block,
                                    std::initializer_list<std::pair<int, std::int32_t>> cells) {
    // The block is taken by value, so each call builds a new expected block and the caller's
    // vector is left as it was.
    for (const auto &[cell, value] : cells)
        OpenedSave::put<std::int32_t>(block, cellAt(cell), value);
    return block;
}

// Steps by the cell size minus one, so neighbouring cell rectangles overlap by one pixel; with
// 20-pixel cells, column 2 is centred at 2 × 19 + 10 = 48.
QPoint cellCentre(const BackpackGrid *grid, int column, int row) {
    const QRect first = grid->cellRect(0);
    return {column * (first.width() - 1) + first.width() / 2,
            row * (first.height() - 1) + first.height() / 2};
}

// A drag from one place of the grid to another, which may lie outside it.
void drag(BackpackGrid *grid, QPoint from, QPoint to) {
    // The first move goes one pixel past the start-drag distance, so the grid sees a drag begin
    // before the move to the target. Both moves report the left button held, because a press and
    // release alone would be a click.
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, from);
    for (const QPoint at : {from + QPoint(QApplication::startDragDistance() + 1, 0), to}) {
        QMouseEvent move(QEvent::MouseMove, at, grid->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grid, &move);
    }
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, to);
}

// Sends the grid a tool-tip help event at the point and reads what QToolTip then shows, hiding it
// so a later call cannot read a stale tip.
QString toolTipAt(BackpackGrid *grid, QPoint at) {
    QHelpEvent help(QEvent::ToolTip, at, grid->mapToGlobal(at));
    QApplication::sendEvent(grid, &help);
    const QString text = QToolTip::text();
    QToolTip::hideText();
    return text;
}

// What a screen reader finds on the focused item of the grid.
QString focusedItemName(BackpackGrid *grid) {
    // Returns a fixed text when no child holds focus, so a comparison with an item name fails with
    // a readable value instead of dereferencing null.
    const QAccessibleInterface *focused = QAccessible::queryAccessibleInterface(grid)->focusChild();
    if (!focused || !focused->state().focused)
        return "no focused item";
    return focused->text(QAccessible::Name);
}

QStringList treeTexts(const QTreeWidget *tree) {
    QStringList texts;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        texts << tree->topLevelItem(row)->text(0);
    return texts;
}
} // namespace

// QtTest runs each private slot as one test, in declaration order; a slot ending in _data runs
// first and supplies the rows its namesake reads with QFETCH.
class CharacterPagesTest : public QObject {
    Q_OBJECT
private slots:
    void inventoryOpensWithTheDefaults();
    void inventoryAddsByFirstFit();
    void inventoryFull_data();
    void inventoryFull();
    void inventoryListsAnchorsInGridOrder();
    void inventorySelectingCopiesTheItem();
    void inventoryOutOfListEnchantmentsStoreMinusOne();
    void inventoryDeletesEverySelectedEntry();
    void inventoryRefusesANonIntegerBeforeAdding();
    void inventoryGridShowsEachItemOverItsMarkedCells();
    void inventoryListAndGridShareOneSelection();
    void inventoryGridMovesByKeyboardAndMouse();
    void inventoryRefusedMovesChangeNoByte_data();
    void inventoryRefusedMovesChangeNoByte();
    void inventoryGridFlagsDamageAndRepairs();
    void inventoryGridShowsADamagedItemLyingUnderAnother();
    void inventoryRepairCountsAnItemsExtraPlaces();
    void inventoryMoveReachesTheFileOnApply();

    void awardsListAddAndSelect();
    void awardsDeleteClearsOnlyTheSelectedFlags();

    void conditionGroupsAndRows();
    void conditionLoadAndUnchangedStore();
    void conditionStoreRewritesEverySlot();
    void conditionValidationOrder();

    void activeSpellsButtonsRunColumnByColumn();
    void activeSpellsSelectingReadsTheSpell();
    void activeSpellsLeavingAFieldStoresIntoTheSelectedSpell();
    void activeSpellsAddAllAndRemoveAll();
    void activeSpellsRefusedFieldKeepsTheFocusAndTheSelection();
    void activeSpellsRunningAreMarked();

    void sheetStoresValidatesAndKeepsPageValues();
};

void CharacterPagesTest::inventoryOpensWithTheDefaults() {
    // With an empty inventory the Add fields show their defaults; 26 and 73 are the lengths of the
    // two enchantment lists, the same lengths the out-of-list test steps past.
    OpenedSave save(baseBlock());
    auto page = shownPage<InventoryPage>(save.document);

    QVERIFY(page->powerEdit()->isHidden());
    QVERIFY(!page->enchantment1List()->isHidden());
    QVERIFY(!page->modifierEdit()->isHidden());
    QCOMPARE(page->itemList()->currentData().toInt(), 1);
    QCOMPARE(page->itemList()->count(), 667);
    QCOMPARE(page->enchantment1List()->count(), 26);
    QCOMPARE(page->enchantment2List()->count(), 73);
    QCOMPARE(page->enchantment1List()->currentIndex(), 0);
    QCOMPARE(page->enchantment2List()->currentIndex(), 0);
    for (NumberEdit *number : {page->modifierEdit(), page->powerEdit(), page->chargesEdit()})
        QCOMPARE(number->text(), QString("0"));
    QCOMPARE(page->identifiedList()->currentText(), QString("Yes"));
    for (QComboBox *no : {page->stolenList(), page->damagedList(), page->hardenedList()})
        QCOMPARE(no->currentText(), QString("No"));
    QCOMPARE(page->inventoryList()->count(), 0);

    // A potion kind shows Power in place of Enchantment 1 and Modifier.
    page->itemList()->setCurrentIndex(page->itemList()->findData(222));
    QVERIFY(!page->powerEdit()->isHidden());
    QVERIFY(page->enchantment1List()->isHidden());
    QVERIFY(page->modifierEdit()->isHidden());
}

void CharacterPagesTest::inventoryAddsByFirstFit() {
    OpenedSave save(baseBlock());
    auto &doc = save.document;
    auto page = shownPage<InventoryPage>(doc);
    // A 1 x 1 kind, so each Add fills exactly one cell and first fit shows as cell 0, then cell 1.
    const int ring = kindWithFootprint(1, 1);

    page->itemList()->setCurrentIndex(page->itemList()->findData(ring));
    page->enchantment1List()->setCurrentIndex(5);
    typeInto(page->modifierEdit(), "12");
    page->enchantment2List()->setCurrentIndex(25);
    typeInto(page->chargesEdit(), "3");
    page->stolenList()->setCurrentIndex(1);
    page->hardenedList()->setCurrentIndex(1);
    // Two clicks with the same fields add two identical items, in slots 1 and 2.
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    QTest::mouseClick(page->addButton(), Qt::LeftButton);

    // Words follow putSlot's order with the three trailing words zero; 0x301 is the flags word
    // that Identified (Yes by default), Stolen and Hardened all set to Yes produce.
    const std::array<std::int32_t, 9> expected = {ring, 5, 12, 25, 3, 0x301, 0, 0, 0};
    QCOMPARE(slotWords(doc, 1), expected);
    QCOMPARE(slotWords(doc, 2), expected);
    // Each anchor cell names its slot: the first item is at cell 0 naming slot 1, the second at
    // cell 1 naming slot 2.
    QCOMPARE(read<std::int32_t>(doc, cellAt(0)), 1);
    QCOMPARE(read<std::int32_t>(doc, cellAt(1)), 2);
    QCOMPARE(listTexts(page->inventoryList()), QStringList({itemName(ring), itemName(ring)}));

    // A 2x3 item goes to the first cell where its whole footprint fits.
    auto block = baseBlock();
    // Cells 0 to 19 are taken: all of row 0 and columns 0 to 5 of row 1. The 2 x 3 item therefore
    // first fits anchored at cell 20, column 6 of row 1.
    for (int c = 0; c < 20; ++c)
        OpenedSave::put<std::int32_t>(block, cellAt(c), -1);
    OpenedSave second(block);
    auto secondPage = shownPage<InventoryPage>(second.document);
    secondPage->itemList()->setCurrentIndex(secondPage->itemList()->findData(kindWithFootprint(2, 3)));
    QTest::mouseClick(secondPage->addButton(), Qt::LeftButton);
    QCOMPARE(read<std::int32_t>(second.document, cellAt(20)), 1);
    // The covered cells hold ~20, which is -21, pointing back at the anchor.
    for (int covered : {21, 34, 35, 48, 49})
        QCOMPARE(read<std::int32_t>(second.document, cellAt(covered)), -21);
    QCOMPARE(secondPage->inventoryList()->count(), 1);
}

void CharacterPagesTest::inventoryFull_data() {
    // Two ways to run out of room: every slot in use with an empty grid, or a 1 x 5 item once rows
    // 0 to 4 are full, because the nine-row grid leaves only rows 5 to 8.
    QTest::addColumn<int>("usedSlots");
    QTest::addColumn<int>("fullCells");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("every slot in use") << kItemSlotCount << 0 << 1 << 1;
    QTest::newRow("1x5 with rows 0 to 4 full") << 0 << 5 * kGridColumns << 1 << 5;
}

void CharacterPagesTest::inventoryFull() {
    QFETCH(int, usedSlots);
    QFETCH(int, fullCells);
    QFETCH(int, width);
    QFETCH(int, height);
    auto block = baseBlock();
    // A kind word of 120 marks each slot as in use without placing it in the grid.
    for (int slot = 1; slot <= usedSlots; ++slot)
        OpenedSave::put<std::int32_t>(block, slotAt(slot), 120);
    for (int c = 0; c < fullCells; ++c)
        OpenedSave::put<std::int32_t>(block, cellAt(c), -1);
    OpenedSave save(block);
    auto page = shownPage<InventoryPage>(save.document);
    page->itemList()->setCurrentIndex(page->itemList()->findData(kindWithFootprint(width, height)));

    // Collects the texts of message boxes raised while it lives, which the test then compares.
    MessageBox::Recorder messages;
    QTest::mouseClick(page->addButton(), Qt::LeftButton);

    QCOMPARE(messages.texts(), QStringList{"Inventory Full."});
    // The slot that was tried, if any, is left as zero bytes: here it was zero already.
    QCOMPARE(blockOf(save.document), block);
}

void CharacterPagesTest::inventoryListsAnchorsInGridOrder() {
    auto block = baseBlock();
    // Anchors at cells 0, 3 and 10 give the list order slot 5, slot 2, slot 1. Cell 4 names slot
    // 139, past the 138 slots, and cell 7 holds only a cover mark, so neither adds a row.
    putSlot(block, 5, {120, 0, 0, 0, 0, 1});
    OpenedSave::put<std::int32_t>(block, cellAt(0), 5);
    putSlot(block, 2, {165, 0, 0, 0, 0, 0});
    OpenedSave::put<std::int32_t>(block, cellAt(3), 2);
    OpenedSave::put<std::int32_t>(block, cellAt(4), 139);
    OpenedSave::put<std::int32_t>(block, cellAt(7), -1);
    putSlot(block, 1, {222, 9, 0, 0, 0, 0});
    OpenedSave::put<std::int32_t>(block, cellAt(10), 1);
    putSlot(block, 3, {120, 0, 0, 0, 0, 0}); // occupied, but no anchor names it
    OpenedSave save(block);
    auto page = shownPage<InventoryPage>(save.document);

    // Kind 165 has no catalogue name, so its row shows the kind number instead.
    QCOMPARE(listTexts(page->inventoryList()),
             QStringList({itemName(120), QString("Unknown item (kind 165)"), itemName(222)}));
}

void CharacterPagesTest::inventorySelectingCopiesTheItem() {
    auto block = baseBlock();
    const int potion = 222;
    // Power 37 sits in word 1 and enchantment 2 in word 3; the flags set Damaged and Stolen and
    // leave Identified clear.
    putSlot(block, 1, {potion, 37, 4, 2, 6, ItemSlot::kDamaged | ItemSlot::kStolen});
    OpenedSave::put<std::int32_t>(block, cellAt(0), 1);
    putSlot(block, 2, {165, 1, 0, 0, 0, 1});
    OpenedSave::put<std::int32_t>(block, cellAt(1), 2);
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<InventoryPage>(doc);

    // Clicking a row copies its slot into the Add fields; choosing the potion kind shows Power in
    // place of Enchantment 1.
    clickRow(page->inventoryList(), 0);
    QCOMPARE(page->itemList()->currentData().toInt(), potion);
    QVERIFY(!page->powerEdit()->isHidden());
    QVERIFY(page->enchantment1List()->isHidden());
    QCOMPARE(page->powerEdit()->text(), QString("37"));
    QCOMPARE(page->modifierEdit()->text(), QString("4"));
    QCOMPARE(page->enchantment2List()->currentIndex(), 2);
    QCOMPARE(page->chargesEdit()->text(), QString("6"));
    QCOMPARE(page->identifiedList()->currentText(), QString("No"));
    QCOMPARE(page->damagedList()->currentText(), QString("Yes"));
    QCOMPARE(page->stolenList()->currentText(), QString("Yes"));
    QCOMPARE(page->hardenedList()->currentText(), QString("No"));

    // Adding the copy again stores the power as enchantment 1.
    typeInto(page->powerEdit(), "45");
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    // The copy goes to slot 3, the first free one; 0x102 is the flags word for Damaged and Stolen
    // with Identified clear, the values the fields were loaded with.
    const std::array<std::int32_t, 9> potionCopy = {potion, 45, 4, 2, 6, 0x102, 0, 0, 0};
    QCOMPARE(slotWords(doc, 3), potionCopy);

    // A kind the Item list lacks keeps the current choice but copies the values.
    clickRow(page->inventoryList(), 1);
    QCOMPARE(page->itemList()->currentData().toInt(), potion);
    QCOMPARE(page->identifiedList()->currentText(), QString("Yes"));
}

void CharacterPagesTest::inventoryOutOfListEnchantmentsStoreMinusOne() {
    auto block = baseBlock();
    // Enchantments 26 and 73 are one past the last index of lists with 26 and 73 entries, so
    // neither list can select them.
    putSlot(block, 1, {120, 26, 1, 73, 0, 1});
    OpenedSave::put<std::int32_t>(block, cellAt(0), 1);
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<InventoryPage>(doc);

    clickRow(page->inventoryList(), 0);
    QCOMPARE(page->enchantment1List()->currentIndex(), -1);
    QCOMPARE(page->enchantment2List()->currentIndex(), -1);
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    // A list with no selection stores -1 in words 1 and 3 of the new slot, not the original 26 and
    // 73.
    QCOMPARE(read<std::int32_t>(doc, slotAt(2) + 4), -1);
    QCOMPARE(read<std::int32_t>(doc, slotAt(2) + 12), -1);
}

void CharacterPagesTest::inventoryDeletesEverySelectedEntry() {
    auto block = baseBlock();
    const int boots = kindWithFootprint(2, 2);
    // Boots anchored at cell 0 naming slot 1, with cover marks ~0 on cells 1, 14 and 15, then
    // rings at cells 2 and 3.
    putSlot(block, 1, {boots, 0, 0, 0, 0, 1});
    OpenedSave::put<std::int32_t>(block, cellAt(0), 1);
    for (int c : {1, 14, 15})
        OpenedSave::put<std::int32_t>(block, cellAt(c), ~0);
    putSlot(block, 2, {120, 0, 0, 0, 0, 1});
    OpenedSave::put<std::int32_t>(block, cellAt(2), 2);
    putSlot(block, 3, {120, 0, 0, 0, 0, 1});
    OpenedSave::put<std::int32_t>(block, cellAt(3), 3);
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<InventoryPage>(doc);

    // Rows 0 and 2 are the boots and the ring at cell 3. Deleting them zeroes both 36-byte slots
    // and every cell either item used, while the ring at cell 2 keeps its slot and its cell.
    clickRow(page->inventoryList(), 0);
    clickRow(page->inventoryList(), 2, Qt::ControlModifier);
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);

    auto expected = block;
    for (int slot : {1, 3})
        std::fill_n(expected.begin() + static_cast<std::ptrdiff_t>(slotAt(slot)), 36, 0);
    for (int c : {0, 1, 3, 14, 15})
        OpenedSave::put<std::int32_t>(expected, cellAt(c), 0);
    QCOMPARE(blockOf(doc), expected);
    QCOMPARE(listTexts(page->inventoryList()), QStringList{itemName(120)});
}

void CharacterPagesTest::inventoryRefusesANonIntegerBeforeAdding() {
    OpenedSave save(baseBlock());
    auto page = shownPage<InventoryPage>(save.document);
    const auto before = blockOf(save.document);

    // Digits only: a typed letter or sign never reaches the box.
    typeInto(page->chargesEdit(), "a-7");
    QCOMPARE(page->chargesEdit()->text(), QString("7"));

    // An empty Modifier is the field that gets refused; focus moves away first, so the check can
    // show that the refusal puts it back.
    typeInto(page->modifierEdit(), "");
    page->chargesEdit()->setFocus();
    MessageBox::Recorder messages;
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{"Please enter an integer."});
    QVERIFY(page->modifierEdit()->hasFocus());
    QCOMPARE(blockOf(save.document), before);
    // store reports the same refusal by returning false.
    QVERIFY(!page->store());
}

void CharacterPagesTest::inventoryGridShowsEachItemOverItsMarkedCells() {
    const auto block = threeItems();
    OpenedSave save(block);
    auto page = shownPage<InventoryPage>(save.document);
    BackpackGrid *grid = page->grid();

    // The list follows anchor cells 0, 16 and 125.
    QCOMPARE(listTexts(page->inventoryList()), QStringList({"Dagger", "Leather Boots", "Brass Ring"}));
    QCOMPARE(grid->itemCount(), 3);
    // The dagger spans cells 0 to 28 down column 0. The boots take the two cells of row 1 the save
    // gave them, not their 2 x 2 catalogue footprint.
    QCOMPARE(grid->itemRect(0), grid->cellRect(0).united(grid->cellRect(28)));
    QCOMPARE(grid->itemRect(1), grid->cellRect(16).united(grid->cellRect(17)));
    QCOMPARE(grid->itemRect(2), grid->cellRect(125));
    // Cell 125 is the last cell, so the grid ends at the bottom right of the ring.
    QCOMPARE(grid->rect().bottomRight(), grid->cellRect(125).bottomRight());
    // Pointing at the dagger's third cell, column 0 of row 2, names it: the tip covers every cell
    // of an item, not just its anchor.
    QCOMPARE(toolTipAt(grid, cellCentre(grid, 0, 2)), QString("Dagger"));
    // No cell is damaged, so there is no problem text and nothing to repair.
    QCOMPARE(page->problemLine()->text(), QString());
    QVERIFY(!page->repairButton()->isEnabled());

    // One focusable control for the keyboard and screen readers, its items as children.
    QCOMPARE(grid->focusPolicy(), Qt::StrongFocus);
    QAccessibleInterface *backpack = QAccessible::queryAccessibleInterface(grid);
    QCOMPARE(backpack->text(QAccessible::Name), QString("Backpack"));
    QCOMPARE(backpack->childCount(), 3);
    QStringList names;
    for (int i = 0; i < backpack->childCount(); ++i)
        names.append(backpack->child(i)->text(QAccessible::Name));
    // Accessible names count columns and rows from 1 and give the placed size: cell 16 is column
    // 3, row 2, and cell 125 is column 14, row 9.
    QCOMPARE(names, QStringList({"Dagger, column 1, row 1, 1 by 3", "Leather Boots, column 3, row 2, 2 by 1",
                                 "Brass Ring, column 14, row 9, 1 by 1"}));
    // Hit testing and child rectangles use global coordinates, so grid points are mapped first.
    const QPoint dagger = grid->mapToGlobal(cellCentre(grid, 0, 2));
    QCOMPARE(backpack->childAt(dagger.x(), dagger.y()), backpack->child(0));
    QCOMPARE(backpack->indexOfChild(backpack->child(2)), 2);
    QCOMPARE(backpack->child(1)->rect(),
             QRect(grid->mapToGlobal(grid->itemRect(1).topLeft()), grid->itemRect(1).size()));
}

void CharacterPagesTest::inventoryListAndGridShareOneSelection() {
    const auto block = threeItems();
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<InventoryPage>(doc);
    BackpackGrid *grid = page->grid();
    QListWidget *list = page->inventoryList();

    // Selecting list rows 0 and 2 selects grid items 0 and 2, because both views index items the
    // same way.
    clickRow(list, 0);
    clickRow(list, 2, Qt::ControlModifier);
    QCOMPARE(selectedInGrid(grid), QList<int>({0, 2}));

    // A click on any cell of an item selects it; with Ctrl it joins the selection.
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, cellCentre(grid, 3, 1));
    QCOMPARE(selectedRows(list), QList<int>{1});
    QCOMPARE(page->itemList()->currentData().toInt(), kBoots);
    QTest::mouseClick(grid, Qt::LeftButton, Qt::ControlModifier, cellCentre(grid, 0, 1));
    QCOMPARE(selectedRows(list), QList<int>({0, 1}));
    QCOMPARE(selectedInGrid(grid), QList<int>({0, 1}));
    // Column 8 of row 4 is an empty cell: a plain click there clears the selection in both views.
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, cellCentre(grid, 8, 4));
    QCOMPARE(selectedRows(list), QList<int>());

    // The arrow keys move the focus from item to item, and the selection with it.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Home);
    QCOMPARE(grid->focusedItem(), 0);
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(grid->focusedItem(), 1);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->focusedItem(), 2);
    QCOMPARE(selectedRows(list), QList<int>{2});
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(grid->focusedItem(), 1);
    QCOMPARE(focusedItemName(grid), QString("Leather Boots, column 3, row 2, 2 by 1"));
    // Ctrl+Space takes the focused item out of the selection without moving focus; a plain Space
    // then selects it alone.
    QTest::keyClick(grid, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(selectedRows(list), QList<int>());
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(selectedRows(list), QList<int>{1});
    QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(grid->focusedItem(), 0);
    QTest::keyClick(grid, Qt::Key_End);
    QCOMPARE(grid->focusedItem(), 2);
    QCOMPARE(selectedRows(list), QList<int>{2});
    QTest::mouseClick(grid, Qt::LeftButton, Qt::ControlModifier, cellCentre(grid, 0, 0));
    QCOMPARE(selectedInGrid(grid), QList<int>({0, 2}));

    // Delete Item works on what the grid selected; Add and Delete redraw the grid.
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    auto expected = block;
    for (int slot : {1, 7})
        std::fill_n(expected.begin() + static_cast<std::ptrdiff_t>(slotAt(slot)), 36, 0);
    expected = withCells(expected, {{0, 0}, {14, 0}, {28, 0}, {125, 0}});
    QCOMPARE(blockOf(doc), expected);
    QCOMPARE(listTexts(list), QStringList{"Leather Boots"});
    QCOMPARE(grid->itemCount(), 1);
    QCOMPARE(grid->itemRect(0), grid->cellRect(16).united(grid->cellRect(17)));
    page->itemList()->setCurrentIndex(page->itemList()->findData(kRing));
    // A ring now first fits at cell 0, before the boots, so it becomes item 0.
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    QCOMPARE(grid->itemCount(), 2);
    QCOMPARE(grid->itemRect(0), grid->cellRect(0));
}

void CharacterPagesTest::inventoryGridMovesByKeyboardAndMouse() {
    auto block = baseBlock();
    // Boots 2 x 2 anchored at cell 0 in slot 3, covering cells 0, 1, 14 and 15, and a ring at cell
    // 4 in slot 1.
    putPlaced(block, 3, kBoots, 0, 2, 2);
    putPlaced(block, 1, kRing, 4, 1, 1);
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<InventoryPage>(doc);
    BackpackGrid *grid = page->grid();
    MessageBox::Recorder messages;

    // Ctrl with an arrow: one cell, partly onto the item's own cells.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Home);
    // Ctrl+Right moves the anchor to cell 1: cells 0 and 14 are cleared, cell 1 names slot 3, and
    // cells 2, 15 and 16 point at it with ~1. Cells 1 and 15 were the boots' own, which does not
    // block the move.
    QTest::keyClick(grid, Qt::Key_Right, Qt::ControlModifier);
    const auto once = withCells(block, {{0, 0}, {14, 0}, {1, 3}, {2, ~1}, {15, ~1}, {16, ~1}});
    QCOMPARE(blockOf(doc), once);
    QCOMPARE(focusedItemName(grid), QString("Leather Boots, column 2, row 1, 2 by 2"));
    QCOMPARE(grid->focusedItem(), 0);
    QCOMPARE(selectedRows(page->inventoryList()), QList<int>{0});

    // A drag, taken by the item's lower right cell and let go where that cell should land.
    drag(grid, cellCentre(grid, 2, 1), cellCentre(grid, 8, 5));
    const auto twice =
        withCells(once, {{1, 0}, {2, 0}, {15, 0}, {16, 0}, {63, 3}, {64, ~63}, {77, ~63}, {78, ~63}});
    QCOMPARE(blockOf(doc), twice);
    // The boots now anchor after the ring's cell 4, so they become row 1, and focus and selection
    // follow them there.
    QCOMPARE(listTexts(page->inventoryList()), QStringList({"Brass Ring", "Leather Boots"}));
    QCOMPARE(selectedRows(page->inventoryList()), QList<int>{1});
    QCOMPARE(grid->focusedItem(), 1);
    QCOMPARE(focusedItemName(grid), QString("Leather Boots, column 8, row 5, 2 by 2"));
    QCOMPARE(messages.texts(), QStringList());
}

void CharacterPagesTest::inventoryRefusedMovesChangeNoByte_data() {
    // Each row names the item and either a drag target for its anchor, as column and row, or an
    // arrow key pressed with Ctrl; a key of 0 means drag.
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    // The boots (item 0) lie at columns 0-1 of rows 0-1, the ring (item 1) at column 4 of row 0.
    QTest::newRow("onto another item") << 0 << 3 << 0 << 0;
    // Anchor column 13 with width 2 would need a column 14, one past the last.
    QTest::newRow("across the right edge") << 0 << 13 << 3 << 0;
    // Row 8 with height 2 would need a tenth row.
    QTest::newRow("past the bottom") << 0 << 5 << 8 << 0;
    QTest::newRow("out of the grid on the left") << 0 << -1 << 0 << 0;
    QTest::newRow("out of the grid by Ctrl+Up") << 0 << 0 << 0 << int(Qt::Key_Up);
    QTest::newRow("out of the grid by Ctrl+Left") << 0 << 0 << 0 << int(Qt::Key_Left);
    // Item 2 is the ring anchored at cell 40, one of the two cells naming slot 5, so it counts as
    // damaged and may not move.
    QTest::newRow("a damaged item") << 2 << 10 << 6 << 0;
}

void CharacterPagesTest::inventoryRefusedMovesChangeNoByte() {
    QFETCH(int, item);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, key);
    auto block = baseBlock();
    putPlaced(block, 3, kBoots, 0, 2, 2);
    putPlaced(block, 1, kRing, 4, 1, 1);
    putPlaced(block, 5, kRing, 40, 1, 1);
    OpenedSave::put<std::int32_t>(block, cellAt(50), 5); // slot 5 named twice: both rings damaged
    OpenedSave save(block);
    auto page = shownPage<InventoryPage>(save.document);
    BackpackGrid *grid = page->grid();
    MessageBox::Recorder messages;

    // A key row focuses the item and presses Ctrl with the arrow. A drag row grabs the item at its
    // anchor cell, recovered from its rectangle with the same stride cellCentre uses.
    if (key != 0) {
        grid->setFocus();
        grid->setFocusedItem(item);
        QTest::keyClick(grid, Qt::Key(key), Qt::ControlModifier);
    } else {
        const QRect at = grid->itemRect(item);
        const QPoint anchor = cellCentre(grid, at.x() / (grid->cellRect(0).width() - 1),
                                         at.y() / (grid->cellRect(0).height() - 1));
        drag(grid, anchor, cellCentre(grid, column, row));
    }
    // A refused move changes no byte, raises no message and keeps all four items: the boots, the
    // ring and the two places of slot 5.
    QCOMPARE(blockOf(save.document), block);
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(grid->itemCount(), 4);
}

void CharacterPagesTest::inventoryGridFlagsDamageAndRepairs() {
    auto block = baseBlock();
    // A ring on every cell of row 4: no column has room for a 1 x 5 sword.
    for (int column = 0; column < kGridColumns; ++column)
        putPlaced(block, 10 + column, kRing, 56 + column, 1, 1);
    OpenedSave::put<std::int32_t>(block, cellAt(0), ~50); // covered by an item at an empty cell
    OpenedSave::put<std::int32_t>(block, cellAt(1), 9);   // slot 9 is empty
    OpenedSave::put<std::int32_t>(block, cellAt(2), 200); // there is no slot 200
    putSlot(block, 4, {kRing, 0, 0, 0, 0, 1});            // in slots no cell names
    putSlot(block, 5, {kLongsword, 0, 0, 0, 0, 1});
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<InventoryPage>(doc);
    BackpackGrid *grid = page->grid();

    // Cells 0, 1 and 2 are the damaged ones; the two unshown items are the ring in slot 4 and the
    // longsword in slot 5.
    QCOMPARE(page->problemLine()->text(), QString("3 damaged cells are hatched; point at one to see why.\n"
                                                  "2 items are in slots the backpack does not show"));
    QVERIFY(page->repairButton()->isEnabled());
    // The tip counts from 1: cell 50 is column 8, row 3 counted from 0, shown as column 9, row 4.
    QCOMPARE(toolTipAt(grid, cellCentre(grid, 0, 0)),
             QString("Marked as covered by an item at column 9, row 4, but no item starts there."));
    QCOMPARE(toolTipAt(grid, cellCentre(grid, 1, 0)),
             QString("Names slot 9 as the item starting here, but that slot is empty."));
    QCOMPARE(toolTipAt(grid, cellCentre(grid, 2, 0)),
             QString("Names slot 200 as the item starting here, but there are only 138 slots."));
    // The same explanations reach screen readers through the grid's accessible description, each
    // prefixed with its cell's position.
    QVERIFY(grid->accessibleDescription().contains("Column 3, row 1: Names slot 200"));
    // Before the repair only the 14 rings of row 4 are listed.
    QCOMPARE(listTexts(page->inventoryList()).size(), kGridColumns);

    MessageBox::Recorder messages;
    // Repair clears the three bad marks and places the slot 4 ring at the first free cell. It
    // reports the longsword as unplaced because the full row 4 leaves no column with five free
    // rows in a row.
    QTest::mouseClick(page->repairButton(), Qt::LeftButton);
    const QList<MessageBox::Recorder::Message> report = {
        {MessageBox::Recorder::Kind::Information,
         "Repaired the backpack: 3 marks cleared, 1 item placed. Could not place: Longsword."}};
    QCOMPARE(messages.messages(), report);
    // The ring of slot 4 went to the first free cell; nothing but the grid changed.
    QCOMPARE(blockOf(doc), withCells(block, {{0, 4}, {1, 0}, {2, 0}}));
    QCOMPARE(listTexts(page->inventoryList()).size(), kGridColumns + 1);
    QCOMPARE(page->problemLine()->text(), QString("1 item is in a slot the backpack does not show"));
    QCOMPARE(page->problemLine()->toolTip(), QString("Slot 5: Longsword"));
    QVERIFY(page->repairButton()->isEnabled());

    // Once the sword has room, a second repair places it and the grid is sound.
    grid->setFocus();
    grid->setFocusedItem(1);
    QTest::keyClick(grid, Qt::Key_Up, Qt::ControlModifier); // the ring at column 0 up to row 3
    messages.clear();
    QTest::mouseClick(page->repairButton(), Qt::LeftButton);
    // No mark is left to clear, and the longsword goes to cell 56, the first anchor where it fits.
    QCOMPARE(messages.texts(), QStringList{"Repaired the backpack: 0 marks cleared, 1 item placed."});
    QCOMPARE(page->problemLine()->text(), QString());
    QVERIFY(!page->repairButton()->isEnabled());
    QCOMPARE(listTexts(page->inventoryList()).at(2), QString("Longsword")); // at column 0, row 4
}

void CharacterPagesTest::inventoryGridShowsADamagedItemLyingUnderAnother() {
    // Boots anchored at column 1, row 2 with marks reaching up over a ring anchored earlier in the
    // grid: the ring lies inside the boots' rectangle.
    const auto ringUnderBoots = [](int ringKind) {
        auto block = baseBlock();
        // Slot 1 boots anchored at cell 14, with marks on cells 0 and 15 pointing at it, so their
        // rectangle spans columns 0 and 1 of rows 0 and 1.
        putSlot(block, 1, {kBoots, 0, 0, 0, 0, 1});
        for (int cell : {0, 15})
            OpenedSave::put<std::int32_t>(block, cellAt(cell), ~14);
        OpenedSave::put<std::int32_t>(block, cellAt(14), 1);
        // The ring at cell 1 lies inside that rectangle and, being anchored earlier, is item 0.
        putPlaced(block, 2, ringKind, 1, 1, 1);
        return block;
    };
    // What the ring's cell shows depends on the item anchored there: it is not hidden. Each page
    // is drawn while it is the active window, so that only the item differs.
    const auto cellOfTheRing = [&](int ringKind) {
        OpenedSave save(ringUnderBoots(ringKind));
        auto page = shownPage<InventoryPage>(save.document);
        BackpackGrid *grid = page->grid();
        // Any other layout returns a null image, which the first check turns into a failure.
        if (grid->itemCount() != 2 || grid->itemRect(0) != grid->cellRect(1) ||
            grid->itemRect(1) != grid->cellRect(0).united(grid->cellRect(15)))
            return QImage();
        return grid->grab().toImage().copy(grid->cellRect(1));
    };
    const QImage ring = cellOfTheRing(kRing);
    QVERIFY(!ring.isNull());
    // Drawing the same block twice must give the same pixels, so the difference with a dagger
    // comes from the item and not from one grab to the next.
    QCOMPARE(cellOfTheRing(kRing), ring);
    QVERIFY(ring != cellOfTheRing(kDagger));
}

void CharacterPagesTest::inventoryRepairCountsAnItemsExtraPlaces() {
    auto block = baseBlock();
    // The dagger's slot 1 is anchored at cell 0 and named again at cell 5, and cell 19, just below
    // cell 5, is marked as covered by it.
    putPlaced(block, 1, kDagger, 0, 1, 3);
    OpenedSave::put<std::int32_t>(block, cellAt(5), 1); // the dagger's slot named a second time
    OpenedSave::put<std::int32_t>(block, cellAt(19), ~5);
    OpenedSave save(block);
    auto page = shownPage<InventoryPage>(save.document);
    // Both anchors name the same slot, hence two Dagger rows.
    QCOMPARE(listTexts(page->inventoryList()), (QStringList{"Dagger", "Dagger"}));

    MessageBox::Recorder messages;
    QTest::mouseClick(page->repairButton(), Qt::LeftButton);
    // The mark on cell 19 counts as a cleared mark and the second anchor at cell 5 as an extra
    // place; the item at cell 0 stays, so no item needs placing.
    QCOMPARE(messages.texts(),
             QStringList{
                 "Repaired the backpack: 1 mark cleared, 1 extra place of an item cleared, 0 items placed."});
    QCOMPARE(blockOf(save.document), withCells(block, {{5, 0}, {19, 0}}));
    QCOMPARE(listTexts(page->inventoryList()), QStringList{"Dagger"});
}

void CharacterPagesTest::inventoryMoveReachesTheFileOnApply() {
    auto block = baseBlock();
    putPlaced(block, 2, kDagger, 3, 1, 3);
    OpenedSave save(block);
    // The sheet hosts every page; the loop finds the Inventory tab by page pointer rather than by
    // title.
    CharacterSheet sheet(save.document, member(kMember), "save003.qel");
    sheet.show();
    sheet.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    auto *page = sheet.findChild<InventoryPage *>();
    for (int tab = 0; tab < sheet.pageCount(); ++tab)
        if (sheet.page(tab) == page)
            sheet.setCurrentTab(tab);

    page->grid()->setFocus();
    QTest::keyClick(page->grid(), Qt::Key_Home);
    // Home focuses the dagger anchored at cell 3; Ctrl+Down moves its anchor to cell 17 and its
    // covers to cells 31 and 45.
    QTest::keyClick(page->grid(), Qt::Key_Down, Qt::ControlModifier);
    QTest::mouseClick(sheet.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Apply), Qt::LeftButton);

    // Apply writes the document into the fixture's file bytes; the party block read back at
    // partyOffset must equal the moved grid with nothing else changed.
    const auto file = save.fileBytes();
    const std::size_t party = save.fixture.partyOffset();
    const std::vector<std::uint8_t> written(file.begin() + static_cast<std::ptrdiff_t>(party),
                                            file.begin() + static_cast<std::ptrdiff_t>(party) +
                                                SaveDocument::kBlockSize);
    QCOMPARE(written, withCells(block, {{3, 0}, {17, 2}, {31, ~17}, {45, ~17}}));
}

void CharacterPagesTest::awardsListAddAndSelect() {
    auto block = baseBlock();
    // Award bits run from the high bit of byte 338: 0x80 there is award 0, and 0x01 at byte 350,
    // twelve bytes on, is award 12 × 8 + 7 = 103.
    block[recordAt(338)] = 0x80;
    block[recordAt(350)] = 0x01;
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<AwardsPage>(doc);

    QCOMPARE(page->awardList()->count(), 104);
    QCOMPARE(page->awardList()->currentIndex(), 0);
    // Each entry's data is its award number, which equals its index.
    QCOMPARE(page->awardList()->itemData(57).toInt(), 57);
    // The held list has one column whose header text is set even though the header is hidden.
    QVERIFY(page->heldList()->isHeaderHidden());
    QCOMPARE(page->heldList()->columnCount(), 1);
    QCOMPARE(page->heldList()->headerItem()->text(0), QString("Quests"));
    QCOMPARE(page->heldList()->columnWidth(0), 400);
    QCOMPARE(treeTexts(page->heldList()), QStringList({awardText(0), awardText(103)}));
    QVERIFY(awardText(0).contains('X'));

    page->awardList()->setCurrentIndex(9);
    // Award 9 is byte 339, bit 0x40; a second Add of an award already held writes nothing more.
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    QTest::mouseClick(page->addButton(), Qt::LeftButton); // held already: nothing changes
    QCOMPARE(read<std::uint8_t>(doc, recordAt(339)), std::uint8_t{0x40});
    QCOMPARE(treeTexts(page->heldList()), QStringList({awardText(0), awardText(9), awardText(103)}));

    page->awardList()->setCurrentIndex(0);
    // Clicking a held row selects its award in the Award list: row 2 is award 103, row 0 award 0.
    clickRow(page->heldList(), 2);
    QCOMPARE(page->awardList()->currentIndex(), 103);
    clickRow(page->heldList(), 0);
    QCOMPARE(page->awardList()->currentIndex(), 0);
}

void CharacterPagesTest::awardsDeleteClearsOnlyTheSelectedFlags() {
    auto block = baseBlock();
    block[recordAt(339)] = 0x7F; // awards 9 to 15
    block[recordAt(345)] = 0x81; // awards 56 and 63
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<AwardsPage>(doc);

    clickRow(page->heldList(), 1);                      // award 10
    clickRow(page->heldList(), 7, Qt::ControlModifier); // award 56
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);

    // Clearing award 10 (0x20) from 0x7F leaves 0x5F, and award 56 (0x80) from 0x81 leaves 0x01;
    // the seven other held awards stay listed.
    QCOMPARE(read<std::uint8_t>(doc, recordAt(339)), std::uint8_t{0x5F});
    QCOMPARE(read<std::uint8_t>(doc, recordAt(345)), std::uint8_t{0x01});
    QCOMPARE(page->heldList()->topLevelItemCount(), 7);
    QVERIFY(page->store());
}

void CharacterPagesTest::conditionGroupsAndRows() {
    OpenedSave save(baseBlock());
    auto page = shownPage<ConditionPage>(save.document);

    // Poison and Diseased appear in three groups each, so the labels alone do not tell their rows
    // apart.
    const QList<QPair<QString, QStringList>> groups = {
        {"Mild (Green)", {"Cursed:", "Weak:", "Afraid:", "Drunk:", "Insane:", "Poison:", "Diseased:"}},
        {"Medium (Yellow)", {"Asleep:", "Poison:", "Diseased:", "Paralyzed:", "Unconscious:"}},
        {"Severe (Red)", {"Poison:", "Diseased:", "Dead:", "Stoned:", "Eradicated:"}},
        {"Other", {"Zombie:"}},
    };
    QMap<QString, QGroupBox *> boxes;
    // Boxes are keyed by title; only labels with a buddy count as row labels, taken in child
    // order.
    for (QGroupBox *box : page->findChildren<QGroupBox *>())
        boxes[box->title()] = box;
    QCOMPARE(boxes.size(), 4);
    for (const auto &[title, labels] : groups) {
        QVERIFY2(boxes.contains(title), qPrintable(title));
        QStringList shown;
        for (QLabel *label : boxes[title]->findChildren<QLabel *>())
            if (label->buddy())
                shown << label->text();
        QCOMPARE(shown, labels);
    }
    // Mild and Other on the left, Medium above Severe on the right.
    QCOMPARE(boxes["Other"]->x(), boxes["Mild (Green)"]->x());
    QVERIFY(boxes["Other"]->y() > boxes["Mild (Green)"]->y());
    QCOMPARE(boxes["Severe (Red)"]->x(), boxes["Medium (Yellow)"]->x());
    QVERIFY(boxes["Medium (Yellow)"]->x() > boxes["Mild (Green)"]->x());
    QVERIFY(boxes["Severe (Red)"]->y() > boxes["Medium (Yellow)"]->y());

    // Accessible names add the severity, so the three controls of each of the 18 rows get 54
    // distinct names, as the duplicate check confirms.
    QCOMPARE(page->row(Condition::PoisonMedium).present->accessibleName(), QString("Poison (medium)"));
    QCOMPARE(page->row(Condition::DiseasedSevere).hours->accessibleName(),
             QString("Diseased (severe) hours"));
    QStringList names;
    for (const QWidget *control : page->findChildren<QWidget *>())
        if (!control->accessibleName().isEmpty())
            names << control->accessibleName();
    QCOMPARE(names.size(), 3 * kConditionCount);
    names.removeDuplicates();
    QCOMPARE(names.size(), 3 * kConditionCount);
}

void CharacterPagesTest::conditionLoadAndUnchangedStore() {
    auto block = baseBlock();
    // Weak began 2 days 5 hours 40 minutes before kNow, Drunk ends 90 minutes after it, and Zombie
    // began 30 hours before.
    OpenedSave::put<std::int64_t>(block, conditionAt(Condition::Weak),
                                  kNow - (2 * kDay + 5 * kHour + 40 * kMinute));
    OpenedSave::put<std::int64_t>(block, conditionAt(Condition::Drunk), kNow + 90 * kMinute);
    OpenedSave::put<std::int64_t>(block, conditionAt(Condition::Zombie), kNow - 30 * kHour);
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<ConditionPage>(doc);

    auto shows = [&](Condition condition, bool present, const QString &days, const QString &hours) {
        const auto &row = page->row(condition);
        return row.present->isChecked() == present && row.days->text() == days && row.hours->text() == hours;
    };
    // Spans are shown whole: 30 hours is 1 day 6 hours, Weak's 40 minutes are dropped, and Drunk's
    // future time of -90 minutes truncates toward zero to -1 hour.
    QVERIFY(shows(Condition::Weak, true, "2", "5"));
    QVERIFY(shows(Condition::Drunk, true, "0", "-1"));
    QVERIFY(shows(Condition::Zombie, true, "1", "6"));
    QVERIFY(shows(Condition::Cursed, false, "0", "0"));

    // Storing writes what the fields show, so Weak loses its 40 minutes and Drunk moves to 60
    // minutes after kNow, while Zombie's whole hours stay exact.
    QVERIFY(page->store());
    QCOMPARE(read<std::int64_t>(doc, conditionAt(Condition::Weak)), kNow - (2 * kDay + 5 * kHour));
    QCOMPARE(read<std::int64_t>(doc, conditionAt(Condition::Drunk)), kNow + 60 * kMinute);
    QCOMPARE(read<std::int64_t>(doc, conditionAt(Condition::Zombie)), kNow - 30 * kHour);
    QCOMPARE(read<std::int64_t>(doc, conditionAt(Condition::Cursed)), 0);
}

void CharacterPagesTest::conditionStoreRewritesEverySlot() {
    auto block = baseBlock();
    OpenedSave::put<std::int64_t>(block, conditionAt(Condition::Dead), kNow - kDay);
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<ConditionPage>(doc);

    // Checked with Hr above 23; cleared with values typed; values typed for an unchecked box.
    QTest::mouseClick(page->row(Condition::PoisonMedium).present, Qt::LeftButton);
    typeInto(page->row(Condition::PoisonMedium).hours, "30");
    QTest::mouseClick(page->row(Condition::Dead).present, Qt::LeftButton);
    typeInto(page->row(Condition::Dead).days, "4");
    typeInto(page->row(Condition::Stoned).days, "9");
    QTest::mouseClick(page->row(Condition::Insane).present, Qt::LeftButton);
    typeInto(page->row(Condition::Insane).days, "-1");
    // A slot changed behind the page's back is rewritten too: every store writes all 18.
    (void)doc.setCondition(member(kMember), Condition::Afraid, true, {3, 0, 0});
    QVERIFY(page->store());

    // Only checked rows get a time: Poison (medium) 30 hours before kNow and Insane one day after
    // it for its -1 days. Dead was unchecked, Stoned never checked, and Afraid, set through the
    // document, is unchecked on the page, so all of them read 0.
    for (int k = 0; k < kConditionCount; ++k) {
        const auto condition = static_cast<Condition>(k);
        std::int64_t expected = 0;
        if (condition == Condition::PoisonMedium)
            expected = kNow - 30 * kHour;
        else if (condition == Condition::Insane)
            expected = kNow + kDay;
        QCOMPARE(read<std::int64_t>(doc, conditionAt(condition)), expected);
    }
    // Reloading shows the 30 hours as 1 day 6 hours, and the unchecked Dead row shows 0 days
    // despite the 4 typed.
    page->load();
    QCOMPARE(page->row(Condition::PoisonMedium).days->text(), QString("1"));
    QCOMPARE(page->row(Condition::PoisonMedium).hours->text(), QString("6"));
    QCOMPARE(page->row(Condition::Dead).days->text(), QString("0"));
}

void CharacterPagesTest::conditionValidationOrder() {
    OpenedSave save(baseBlock());
    auto &doc = save.document;
    auto page = shownPage<ConditionPage>(doc);
    const auto before = blockOf(doc);
    // Eradicated is the one checked row, so its span is the one the overflow checks below apply
    // to.
    QTest::mouseClick(page->row(Condition::Eradicated).present, Qt::LeftButton);

    MessageBox::Recorder messages;
    // Three rows get text that is not an integer, yet store gives one message and focuses Asleep's
    // hours: the check stops at the first refused field in its own order, not in typing order.
    typeInto(page->row(Condition::Zombie).days, "z");
    typeInto(page->row(Condition::Cursed).days, "c");
    typeInto(page->row(Condition::Asleep).hours, "1.5");
    QVERIFY(!page->store());
    QCOMPARE(messages.texts(), QStringList{"Please enter an integer."});
    QVERIFY(page->row(Condition::Asleep).hours->hasFocus());

    // A time span whose minutes do not fit 32 bits, either sign, is refused at its Days box.
    for (const QString &days : {QString("1491309"), QString("-1491309")}) {
        messages.clear();
        for (auto condition : {Condition::Zombie, Condition::Cursed, Condition::Asleep})
            typeInto(condition == Condition::Asleep ? page->row(condition).hours : page->row(condition).days,
                     "0");
        typeInto(page->row(Condition::Eradicated).days, days);
        // Focus sits on another field before the store, so the refusal has to move it to
        // Eradicated's days.
        page->row(Condition::Zombie).hours->setFocus();
        QVERIFY(!page->store());
        QCOMPARE(messages.texts(), QStringList{"Please enter a shorter time span."});
        QVERIFY(page->row(Condition::Eradicated).days->hasFocus());
    }
    // An unchecked row's span is never used, so it is not refused.
    typeInto(page->row(Condition::Eradicated).days, "1491308");
    typeInto(page->row(Condition::Stoned).days, "99999999");
    // None of the refused stores wrote anything.
    QCOMPARE(blockOf(doc), before);
    QVERIFY(page->store());
    // 1491308 days is 2147483520 minutes, which fits, so it is stored as kNow - 1491308 × kDay.
    QCOMPARE(read<std::int64_t>(doc, conditionAt(Condition::Eradicated)), kNow - 1491308 * kDay);
}

void CharacterPagesTest::activeSpellsButtonsRunColumnByColumn() {
    OpenedSave save(baseBlock());
    auto page = shownPage<ActiveSpellsPage>(save.document);

    const QStringList captions = {"Air Res",
                                  "Bless",
                                  "Body Res",
                                  "Earth Res",
                                  "Fate",
                                  "Fire Res",
                                  "Hammerhands",
                                  "Haste",
                                  "Heroism",
                                  "Mind Res",
                                  "Pain Reflection",
                                  "Preservation",
                                  "Regeneration",
                                  "Shield",
                                  "Stoneskin",
                                  "Tmp_Accuracy",
                                  "Tmp_Endurance",
                                  "Tmp_Intelligence",
                                  "Tmp_Luck",
                                  "Tmp_Might",
                                  "Tmp_Personality",
                                  "Tmp_Speed",
                                  "Water Res",
                                  "Water Breathing"};
    // Buttons run eight to a column: spell e sits in column e / 8 and row e % 8, so Haste (7) ends
    // column 0 and Heroism (8) starts column 1.
    for (int e = 0; e < kActiveSpellCount; ++e) {
        const QPushButton *button = page->spellButton(static_cast<ActiveSpell>(e));
        const QPushButton *columnTop = page->spellButton(static_cast<ActiveSpell>(e - e % 8));
        const QPushButton *rowStart = page->spellButton(static_cast<ActiveSpell>(e % 8));
        QCOMPARE(button->text(), captions[e]);
        QCOMPARE(button->x(), columnTop->x());
        QCOMPARE(button->y(), rowStart->y());
        if (e >= 8)
            QVERIFY(button->x() > page->spellButton(static_cast<ActiveSpell>(e - 8))->x());
    }
    // The Skill list holds five entries, indices 0 to 4, starting at None.
    QCOMPARE(page->skillList()->count(), 5);
    QCOMPARE(page->skillList()->currentText(), QString("None"));
}

void CharacterPagesTest::activeSpellsSelectingReadsTheSpell() {
    auto block = baseBlock();
    auto putSpell = [&](int e, std::int64_t expiry, std::int16_t power, std::int16_t skill) {
        OpenedSave::put<std::int64_t>(block, spellAt(e), expiry);
        OpenedSave::put<std::int16_t>(block, spellAt(e) + 8, power);
        OpenedSave::put<std::int16_t>(block, spellAt(e) + 10, skill);
    };
    // Bless runs 1 day 2 hours 3 minutes more, Body Res ended a minute ago, and Earth Res has a
    // negative power and skill 9.
    putSpell(1, kNow + kDay + 2 * kHour + 3 * kMinute, 7, 3);
    putSpell(2, kNow - kMinute, 8, 2); // expired
    putSpell(3, kNow + kHour, -4, 9);  // a skill the list does not have
    OpenedSave save(block);
    auto page = shownPage<ActiveSpellsPage>(save.document);

    auto fields = [&] {
        return QStringList{page->daysEdit()->text(), page->hoursEdit()->text(), page->minutesEdit()->text(),
                           page->powerEdit()->text(), QString::number(page->skillList()->currentIndex())};
    };
    QTest::mouseClick(page->spellButton(ActiveSpell::Bless), Qt::LeftButton);
    QCOMPARE(fields(), QStringList({"1", "2", "3", "7", "3"}));
    QTest::mouseClick(page->spellButton(ActiveSpell::BodyRes), Qt::LeftButton);
    // An ended spell shows all zeros, not its stored power and skill.
    QCOMPARE(fields(), QStringList({"0", "0", "0", "0", "0"}));
    QTest::mouseClick(page->spellButton(ActiveSpell::EarthRes), Qt::LeftButton);
    // Skill 9 is past the list's last index of 4, so no entry is selected.
    QCOMPARE(fields(), QStringList({"0", "1", "0", "-4", "-1"}));
}

void CharacterPagesTest::activeSpellsLeavingAFieldStoresIntoTheSelectedSpell() {
    auto block = baseBlock();
    OpenedSave::put<std::int16_t>(block, spellAt(4) + 10, 9);
    OpenedSave::put<std::int64_t>(block, spellAt(4), kNow + kHour);
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<ActiveSpellsPage>(doc);

    // Nothing selected yet: leaving a field stores nothing.
    typeInto(page->daysEdit(), "3");
    QTest::keyClick(page->daysEdit(), Qt::Key_Tab);
    QCOMPARE(blockOf(doc), block);

    // Haste is entry 7; 150 minutes are stored as kNow + 150 × 256 and read back through the
    // document as 0 days, 2 hours, 30 minutes.
    QTest::mouseClick(page->spellButton(ActiveSpell::Haste), Qt::LeftButton);
    typeInto(page->minutesEdit(), "150");
    QTest::keyClick(page->minutesEdit(), Qt::Key_Tab);
    QCOMPARE(read<std::int64_t>(doc, spellAt(7)), kNow + 150 * kMinute);
    QCOMPARE(doc.activeSpell(member(kMember), ActiveSpell::Haste).remaining, (Duration{0, 2, 30}));

    typeInto(page->daysEdit(), "-1");
    typeInto(page->minutesEdit(), "0");
    // Leaving the Skill list stores as well: the entry gets an expiry one day before kNow and
    // skill 4, and the document then reports Haste with default values, as not running.
    page->skillList()->setFocus();
    page->skillList()->setCurrentIndex(4);
    page->powerEdit()->setFocus(); // leaving the Skill list
    QCOMPARE(read<std::int64_t>(doc, spellAt(7)), kNow - kDay);
    QCOMPARE(read<std::int16_t>(doc, spellAt(7) + 10), std::int16_t{4});
    QCOMPARE(doc.activeSpell(member(kMember), ActiveSpell::Haste), ActiveSpellValues{});

    // A skill the list lacks shows no selection and is stored as -1.
    QTest::mouseClick(page->spellButton(ActiveSpell::Fate), Qt::LeftButton);
    QCOMPARE(page->skillList()->currentIndex(), -1);
    page->powerEdit()->setFocus();
    // Leaving Power stores Fate with skill -1 from the list showing no selection, while the expiry
    // still gives one hour.
    QTest::keyClick(page->powerEdit(), Qt::Key_Tab);
    QCOMPARE(read<std::int16_t>(doc, spellAt(4) + 10), std::int16_t{-1});
    QCOMPARE(read<std::int64_t>(doc, spellAt(4)), kNow + kHour);

    // Showing the page again reads nothing: the fields keep the page's values.
    (void)doc.setActiveSpell(member(kMember), ActiveSpell::Fate, {{5, 0, 0}, 1, 1});
    // load leaves the fields as the page last set them, so the 5 days written through the document
    // do not appear.
    page->load();
    QCOMPARE(page->daysEdit()->text(), QString("0"));
    QCOMPARE(page->hoursEdit()->text(), QString("1"));
}

void CharacterPagesTest::activeSpellsAddAllAndRemoveAll() {
    OpenedSave save(baseBlock());
    auto &doc = save.document;
    auto page = shownPage<ActiveSpellsPage>(doc);

    QTest::mouseClick(page->spellButton(ActiveSpell::Shield), Qt::LeftButton);
    typeInto(page->powerEdit(), "5");
    page->skillList()->setCurrentIndex(3);
    // Add All copies the fields to every entry: 0 days, hours and minutes give an expiry of
    // exactly kNow, and power 5 and skill 3 come with it.
    QTest::mouseClick(page->addAllButton(), Qt::LeftButton);
    for (int e = 0; e < kActiveSpellCount; ++e) {
        QCOMPARE(read<std::int64_t>(doc, spellAt(e)), kNow);
        QCOMPARE(doc.activeSpell(member(kMember), static_cast<ActiveSpell>(e)),
                 (ActiveSpellValues{{0, 0, 0}, 5, 3}));
    }
    QCOMPARE(page->powerEdit()->text(), QString("5"));

    typeInto(page->daysEdit(), "2");
    // Remove All clears every entry, resets the fields to zero and the Skill list to None, and
    // leaves no spell selected.
    QTest::mouseClick(page->removeAllButton(), Qt::LeftButton);
    for (int e = 0; e < kActiveSpellCount; ++e)
        QCOMPARE(doc.activeSpell(member(kMember), static_cast<ActiveSpell>(e)), ActiveSpellValues{});
    for (NumberEdit *field : {page->daysEdit(), page->hoursEdit(), page->minutesEdit(), page->powerEdit()})
        QCOMPARE(field->text(), QString("0"));
    QCOMPARE(page->skillList()->currentIndex(), 0);

    // No spell is selected any more: leaving a field stores nothing.
    const auto before = blockOf(doc);
    typeInto(page->daysEdit(), "7");
    QTest::keyClick(page->daysEdit(), Qt::Key_Tab);
    QCOMPARE(blockOf(doc), before);
}

void CharacterPagesTest::activeSpellsRefusedFieldKeepsTheFocusAndTheSelection() {
    OpenedSave save(baseBlock());
    auto &doc = save.document;
    auto page = shownPage<ActiveSpellsPage>(doc);
    QTest::mouseClick(page->spellButton(ActiveSpell::Bless), Qt::LeftButton);
    const auto before = blockOf(doc);

    MessageBox::Recorder messages;
    // This field keeps letters, so the refusal comes when the field is left, not while typing.
    typeInto(page->hoursEdit(), "abc");
    // Selecting another spell first stores the open field; the refusal keeps focus there and Bless
    // selected.
    QTest::mouseClick(page->spellButton(ActiveSpell::Fate), Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{"Please enter an integer."});
    QVERIFY(page->hoursEdit()->hasFocus());
    QCOMPARE(page->hoursEdit()->text(), QString("abc")); // Fate was not selected
    // Add All checks the same field and refuses again, giving a second message and writing no
    // byte.
    QTest::mouseClick(page->addAllButton(), Qt::LeftButton);
    QCOMPARE(messages.texts().size(), 2);
    QCOMPARE(blockOf(doc), before);
    QVERIFY(!page->store());

    messages.clear();
    typeInto(page->hoursEdit(), "0");
    // -1491309 days does not fit in 32-bit minutes, so the Tab is refused with the shorter-span
    // message and no byte changes.
    typeInto(page->daysEdit(), "-1491309");
    const auto stored = blockOf(doc);
    QTest::keyClick(page->daysEdit(), Qt::Key_Tab);
    QCOMPARE(messages.texts(), QStringList{"Please enter a shorter time span."});
    QVERIFY(page->daysEdit()->hasFocus());
    QCOMPARE(blockOf(doc), stored);

    // Corrected, the field stores into Bless, the spell still selected.
    typeInto(page->daysEdit(), "1");
    QTest::keyClick(page->daysEdit(), Qt::Key_Tab);
    // Hours is now 0, so Bless gets an expiry exactly one day after kNow.
    QCOMPARE(read<std::int64_t>(doc, spellAt(1)), kNow + kDay);
}

void CharacterPagesTest::activeSpellsRunningAreMarked() {
    auto block = baseBlock();
    OpenedSave::put<std::int64_t>(block, spellAt(1), kNow + kDay + 2 * kHour + 3 * kMinute); // Bless
    OpenedSave::put<std::int64_t>(block, spellAt(2), kNow - kMinute);                        // ended
    OpenedSave::put<std::int64_t>(block, spellAt(4), kNow);                                  // ends now
    OpenedSave::put<std::int64_t>(block, spellAt(23), kNow + 45 * kMinute); // Water Breathing
    OpenedSave save(block);
    auto page = shownPage<ActiveSpellsPage>(save.document);
    QList<const QPushButton *> buttons;
    for (int e = 0; e < kActiveSpellCount; ++e)
        buttons.append(page->spellButton(static_cast<ActiveSpell>(e)));
    // Marks are read apart from the captions; only entries ending after kNow get a time left, so
    // both the ended entry and the one ending exactly at kNow show nothing.
    const auto marks = [&] { return shownTimesLeft(buttons); };
    const auto all = [](const QString &mark) { return QStringList(kActiveSpellCount, mark); };
    auto expected = all("");
    expected[1] = "1 d 2 h 3 min left";
    expected[23] = "45 min left";
    QCOMPARE(marks(), expected);
    QCOMPARE(page->spellButton(ActiveSpell::Bless)->text(), QString("Bless"));

    QTest::mouseClick(page->spellButton(ActiveSpell::Haste), Qt::LeftButton);
    // Storing Haste's 90 minutes adds its mark at once, written as 1 h 30 min.
    typeInto(page->minutesEdit(), "90");
    QTest::keyClick(page->minutesEdit(), Qt::Key_Tab);
    expected[7] = "1 h 30 min left";
    QCOMPARE(marks(), expected);

    // Add All gives every entry Haste's fields, so all of them show the same time; Remove All then
    // clears every mark.
    QTest::mouseClick(page->addAllButton(), Qt::LeftButton);
    QCOMPARE(marks(), all("1 h 30 min left"));
    QTest::mouseClick(page->removeAllButton(), Qt::LeftButton);
    QCOMPARE(marks(), all(""));
}

void CharacterPagesTest::sheetStoresValidatesAndKeepsPageValues() {
    OpenedSave save(baseBlock());
    auto &doc = save.document;
    CharacterSheet sheet(doc, member(kMember), "save003.qel");
    sheet.show();
    sheet.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    auto *tabs = sheet.findChild<QTabBar *>();
    // Finds a tab by its title, or -1 when no tab has it.
    const auto tabIndex = [&](const QString &title) {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == title)
                return i;
        return -1;
    };
    MessageBox::Recorder messages;

    // Condition: leaving the page stores it.
    sheet.setCurrentTab(tabIndex("Condition"));
    auto *condition = static_cast<ConditionPage *>(sheet.page(tabIndex("Condition")));
    QTest::mouseClick(condition->row(Condition::Dead).present, Qt::LeftButton);
    typeInto(condition->row(Condition::Dead).days, "1");
    // Switching to Inventory stores the Condition page: Dead checked with 1 day becomes kNow -
    // kDay.
    sheet.setCurrentTab(tabIndex("Inventory"));
    QCOMPARE(read<std::int64_t>(doc, conditionAt(Condition::Dead)), kNow - kDay);

    // Inventory: a box without an integer keeps the user on the page.
    auto *inventory = static_cast<InventoryPage *>(sheet.page(tabIndex("Inventory")));
    typeInto(inventory->chargesEdit(), "");
    // The empty Charges field refuses the switch to Awards with one message, and the sheet stays
    // on Inventory.
    sheet.setCurrentTab(tabIndex("Awards"));
    QCOMPARE(messages.texts(), QStringList{"Please enter an integer."});
    QCOMPARE(sheet.currentTab(), tabIndex("Inventory"));

    // Its values survive a visit to another page.
    typeInto(inventory->chargesEdit(), "7");
    // Values typed into a page are not reloaded from the document when the user returns to it.
    inventory->hardenedList()->setCurrentIndex(1);
    sheet.setCurrentTab(tabIndex("Awards"));
    QCOMPARE(sheet.currentTab(), tabIndex("Awards"));
    sheet.setCurrentTab(tabIndex("Inventory"));
    QCOMPARE(inventory->chargesEdit()->text(), QString("7"));
    QCOMPARE(inventory->hardenedList()->currentIndex(), 1);

    // Active Spells: the selected spell is stored when its field is left, OK writes the file.
    sheet.setCurrentTab(tabIndex("Active Spells"));
    auto *spells = static_cast<ActiveSpellsPage *>(sheet.page(tabIndex("Active Spells")));
    QTest::mouseClick(spells->spellButton(ActiveSpell::Heroism), Qt::LeftButton);
    typeInto(spells->powerEdit(), "12");
    // OK stores the selected spell even though Power was never left, then closes the sheet without
    // a further message.
    QTest::mouseClick(sheet.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY(!sheet.isVisible());

    const auto file = save.fileBytes();
    const std::size_t party = save.fixture.partyOffset();
    // Both edits are read back from the party block of the written file: Dead's time, and
    // Heroism's power at offset 8 of entry 8.
    QCOMPARE(loadLittleEndian<std::int64_t>(file.data() + party + conditionAt(Condition::Dead)), kNow - kDay);
    QCOMPARE(loadLittleEndian<std::int16_t>(file.data() + party + spellAt(8) + 8), std::int16_t{12});
}

// Creates the application object QtTest needs and runs every private slot; the moc include builds
// the meta-object for the Q_OBJECT class defined in this source.
QTEST_MAIN(CharacterPagesTest)
#include "CharacterPagesTest.moc"
