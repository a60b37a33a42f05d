/*
 * Drives a shown InventoryPage over a prepared party block, checking how backpack items are added,
 * selected, deleted, moved and repaired, and how the page's item list and its BackpackGrid share
 * one selection. Slots are 36-byte records of 32-bit words; the helpers write the first six as
 * kind, enchantment 1 or power, modifier, enchantment 2, charges and flags. Each grid cell is a
 * 32-bit word: a positive value names the slot anchored there, ~anchor marks a cell covered by the
 * item anchored at that cell, and 0 is empty. Tests act only through widgets, keys, the mouse and
 * accessibility, then compare the whole block against an expected copy built with the same
 * helpers.
 */
#include "InventoryPage.h"
#include "BackpackGrid.h"
#include "CharacterSheet.h"
#include "ItemCatalogue.h"
#include "MessageBox.h"
#include "NumberEdit.h"
#include "PageFixture.h"
#include "ShownTimeLeft.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace PageFixture;

namespace {
// Writes the six words at four-byte steps from the slot's start and leaves the rest of the slot as
// it was.
void putSlot(std::vector<std::uint8_t> &block, int slot, const std::array<std::int32_t, 6> &words) {
    for (std::size_t i = 0; i < words.size(); ++i)
        OpenedSave::put<std::int32_t>(block, slotAt(slot) + 4 * i, words[i]);
}

// Reads nine words, the whole 36-byte slot, so a test also sees that the words after the flags
// stay 0.
std::array<std::int32_t, 9> slotWords(const SaveDocument &doc, int slot) {
    std::array<std::int32_t, 9> words{};
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = read<std::int32_t>(doc, slotAt(slot) + 4 * i);
    return words;
}

// Returns the first kind, counting up from kFirstKind, whose catalogue footprint is width x
// height, or 0 when none matches.
int kindWithFootprint(int width, int height) {
    for (int kind = ItemCatalogue::kFirstKind; kind <= ItemCatalogue::kLastKind; ++kind)
        if (ItemCatalogue::instance().footprint(kind) == Footprint{width, height})
            return kind;
    return 0;
}

QString itemName(int kind) {
    return QString::fromStdString(ItemCatalogue::instance().displayName(kind));
}

// Clicks the centre of the row as drawn, so the view's own selection rules apply; with Ctrl the
// row joins the selection.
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
    // Flags of 1 make the item identified: a slot holding flags 1 shows Identified Yes elsewhere
    // in these tests.
    putSlot(block, slot, {kind, 0, 0, 0, 0, 1});
    // Every cell of the footprint, the anchor included, is first marked ~anchor. The anchor is
    // then overwritten with the slot number, so these two steps must run in this order.
    for (int dy = 0; dy < height; ++dy)
        for (int dx = 0; dx < width; ++dx)
            OpenedSave::put<std::int32_t>(block, cellAt(anchor + dx + kGridColumns * dy), ~anchor);
    OpenedSave::put<std::int32_t>(block, cellAt(anchor), slot);
}

// A dagger at cell 0, boots at 16 and a ring at 125. The boots are 2 x 2 in the catalogue; the save
// placed them as 2 x 1, which is no damage.
std::vector<std::uint8_t> threeItems() {
    auto block = baseBlock();
    // The slots are 4, 1 and 7, yet the page lists the items as dagger, boots, ring, the order of
    // their anchor cells 0, 16 and 125.
    putPlaced(block, 4, kBoots, 16, 2, 1);
    putPlaced(block, 1, kDagger, 0, 1, 3);
    putPlaced(block, 7, kRing, 125, 1, 1);
    return block;
}

// The block with the member's grid cells set as given and nothing else changed.
std::vector<std::uint8_t> withCells(std::vector<std::uint8_t> block,
                                    std::initializer_list<std::pair<int, std::int32_t>> cells) {
    // The block is taken by value, so the caller's copy is untouched and can be compared with the
    // result.
    for (const auto &[cell, value] : cells)
        OpenedSave::put<std::int32_t>(block, cellAt(cell), value);
    return block;
}

// Neighbouring cells share a border line, so each column or row steps by the cell size less one.
// The point returned is the centre of the cell at column, row, counted from 0.
QPoint cellCentre(const BackpackGrid *grid, int column, int row) {
    const QRect first = grid->cellRect(0);
    return {column * (first.width() - 1) + first.width() / 2,
            row * (first.height() - 1) + first.height() / 2};
}

// A drag from one place of the grid to another, which may lie outside it.
void drag(BackpackGrid *grid, QPoint from, QPoint to) {
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, from);
    // The first move goes one pixel past startDragDistance, so a drag begins before the move to
    // the target. Both moves are sent directly with the left button held.
    for (const QPoint at : {from + QPoint(QApplication::startDragDistance() + 1, 0), to}) {
        QMouseEvent move(QEvent::MouseMove, at, grid->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grid, &move);
    }
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, to);
}

QString toolTipAt(BackpackGrid *grid, QPoint at) {
    // Sends the tool-tip event directly instead of waiting for the hover delay, then hides the tip
    // so the next query starts with no tip shown.
    QHelpEvent help(QEvent::ToolTip, at, grid->mapToGlobal(at));
    QApplication::sendEvent(grid, &help);
    const QString text = QToolTip::text();
    QToolTip::hideText();
    return text;
}

// What a screen reader finds on the focused item of the grid.
QString focusedItemName(BackpackGrid *grid) {
    // With no focused child, or one not in the focused state, a fixed text is returned so a
    // failing comparison prints a readable value.
    const QAccessibleInterface *focused = QAccessible::queryAccessibleInterface(grid)->focusChild();
    if (!focused || !focused->state().focused)
        return "no focused item";
    return focused->text(QAccessible::Name);
}
} // namespace

class InventoryPageTest : public QObject {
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
    void inventoryAddsTheItemItsBoxNames();
};

// A name put into the box by assistive technology is the kind Add Item adds; a text naming no kind
// disables it.
void InventoryPageTest::inventoryAddsTheItemItsBoxNames() {
    OpenedSave save(baseBlock());
    auto &doc = save.document;
    auto page = shownPage<InventoryPage>(doc);
    const int ring = kindWithFootprint(1, 1);
    QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(page->itemList()->lineEdit());
    QVERIFY(edit);
    // Setting the accessible value writes the text straight into the editable box, as assistive
    // technology would, without picking a list entry.
    edit->setText(QAccessible::Value, itemName(ring));
    QVERIFY(page->addButton()->isEnabled());
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    QCOMPARE(slotWords(doc, 1)[0], ring);

    // A trailing x makes the text name no kind, so Add Item is disabled and the click leaves slot
    // 2 empty.
    edit->setText(QAccessible::Value, itemName(ring) + "x");
    QVERIFY(!page->addButton()->isEnabled());
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    QCOMPARE(slotWords(doc, 2)[0], 0);
}

void InventoryPageTest::inventoryOpensWithTheDefaults() {
    OpenedSave save(baseBlock());
    auto page = shownPage<InventoryPage>(save.document);

    // The default kind, 1, shows Enchantment 1 and Modifier and hides Power.
    QVERIFY(page->powerEdit()->isHidden());
    QVERIFY(!page->enchantment1List()->isHidden());
    QVERIFY(!page->modifierEdit()->isHidden());
    QCOMPARE(page->itemList()->currentData().toInt(), 1);
    // These are the entry counts of the Item list and both Enchantment lists. The out-of-list test
    // relies on 26 and 73 being one past the last index.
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

void InventoryPageTest::inventoryAddsByFirstFit() {
    OpenedSave save(baseBlock());
    auto &doc = save.document;
    auto page = shownPage<InventoryPage>(doc);
    const int ring = kindWithFootprint(1, 1);

    // The choices map to slot words in order: enchantment 1 index 5, modifier 12, enchantment 2
    // index 25 and charges 3. Stolen and Hardened set to Yes, with Identified Yes, give flags
    // 0x301.
    page->itemList()->setCurrentIndex(page->itemList()->findData(ring));
    page->enchantment1List()->setCurrentIndex(5);
    typeInto(page->modifierEdit(), "12");
    page->enchantment2List()->setCurrentIndex(25);
    typeInto(page->chargesEdit(), "3");
    page->stolenList()->setCurrentIndex(1);
    page->hardenedList()->setCurrentIndex(1);
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    // Two clicks add two copies, into the first free slots 1 and 2 and the first free cells 0 and
    // 1.
    QTest::mouseClick(page->addButton(), Qt::LeftButton);

    const std::array<std::int32_t, 9> expected = {ring, 5, 12, 25, 3, 0x301, 0, 0, 0};
    QCOMPARE(slotWords(doc, 1), expected);
    QCOMPARE(slotWords(doc, 2), expected);
    QCOMPARE(read<std::int32_t>(doc, cellAt(0)), 1);
    QCOMPARE(read<std::int32_t>(doc, cellAt(1)), 2);
    QCOMPARE(listTexts(page->inventoryList()), QStringList({itemName(ring), itemName(ring)}));

    // A 2x3 item goes to the first cell where its whole footprint fits.
    auto block = baseBlock();
    // Cells 0 to 19 are marked taken, which with 14 columns fills row 0 and the first six cells of
    // row 1.
    for (int c = 0; c < 20; ++c)
        OpenedSave::put<std::int32_t>(block, cellAt(c), -1);
    OpenedSave second(block);
    auto secondPage = shownPage<InventoryPage>(second.document);
    secondPage->itemList()->setCurrentIndex(secondPage->itemList()->findData(kindWithFootprint(2, 3)));
    QTest::mouseClick(secondPage->addButton(), Qt::LeftButton);
    // Cell 20, column 6 of row 1, is the first cell where a 2 x 3 item fits. Its other cells 21,
    // 34, 35, 48 and 49 hold ~20, which is -21.
    QCOMPARE(read<std::int32_t>(second.document, cellAt(20)), 1);
    for (int covered : {21, 34, 35, 48, 49})
        QCOMPARE(read<std::int32_t>(second.document, cellAt(covered)), -21);
    // The cells marked -1 name no slot, so the list shows only the new item.
    QCOMPARE(secondPage->inventoryList()->count(), 1);
}

void InventoryPageTest::inventoryFull_data() {
    QTest::addColumn<int>("usedSlots");
    QTest::addColumn<int>("fullCells");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Every slot holds kind 120, so no slot is free even though the grid is empty.
    QTest::newRow("every slot in use") << kItemSlotCount << 0 << 1 << 1;
    // Filling rows 0 to 4 leaves rows 5 to 8, four of the nine rows, too few for an item five
    // cells high.
    QTest::newRow("1x5 with rows 0 to 4 full") << 0 << 5 * kGridColumns << 1 << 5;
}

void InventoryPageTest::inventoryFull() {
    QFETCH(int, usedSlots);
    QFETCH(int, fullCells);
    QFETCH(int, width);
    QFETCH(int, height);
    auto block = baseBlock();
    // Slots are numbered from 1, so slots 1 to usedSlots are filled.
    for (int slot = 1; slot <= usedSlots; ++slot)
        OpenedSave::put<std::int32_t>(block, slotAt(slot), 120);
    for (int c = 0; c < fullCells; ++c)
        OpenedSave::put<std::int32_t>(block, cellAt(c), -1);
    OpenedSave save(block);
    auto page = shownPage<InventoryPage>(save.document);
    page->itemList()->setCurrentIndex(page->itemList()->findData(kindWithFootprint(width, height)));

    MessageBox::Recorder messages;
    QTest::mouseClick(page->addButton(), Qt::LeftButton);

    QCOMPARE(messages.texts(), QStringList{"Inventory Full."});
    // The slot that was tried, if any, is left as zero bytes: here it was zero already.
    QCOMPARE(blockOf(save.document), block);
}

void InventoryPageTest::inventoryListsAnchorsInGridOrder() {
    auto block = baseBlock();
    // Slot numbers run against cell order here: slot 5 is at cell 0, slot 2 at cell 3 and slot 1
    // at cell 10.
    putSlot(block, 5, {120, 0, 0, 0, 0, 1});
    OpenedSave::put<std::int32_t>(block, cellAt(0), 5);
    putSlot(block, 2, {165, 0, 0, 0, 0, 0});
    OpenedSave::put<std::int32_t>(block, cellAt(3), 2);
    // Cell 4 names slot 139, past the 138 slots, and cell 7 is only a covered mark; neither adds a
    // list entry.
    OpenedSave::put<std::int32_t>(block, cellAt(4), 139);
    OpenedSave::put<std::int32_t>(block, cellAt(7), -1);
    putSlot(block, 1, {222, 9, 0, 0, 0, 0});
    OpenedSave::put<std::int32_t>(block, cellAt(10), 1);
    putSlot(block, 3, {120, 0, 0, 0, 0, 0}); // occupied, but no anchor names it
    OpenedSave save(block);
    auto page = shownPage<InventoryPage>(save.document);

    // Entries follow cell order. Kind 165 has no catalogue name, so its entry shows the kind
    // number.
    QCOMPARE(listTexts(page->inventoryList()),
             QStringList({itemName(120), QString("Unknown item (kind 165)"), itemName(222)}));
}

void InventoryPageTest::inventorySelectingCopiesTheItem() {
    auto block = baseBlock();
    const int potion = 222;
    // Word 1 is shown as Power for this potion. Flags without the identified bit show Identified
    // No.
    putSlot(block, 1, {potion, 37, 4, 2, 6, ItemSlot::kDamaged | ItemSlot::kStolen});
    OpenedSave::put<std::int32_t>(block, cellAt(0), 1);
    putSlot(block, 2, {165, 1, 0, 0, 0, 1});
    OpenedSave::put<std::int32_t>(block, cellAt(1), 2);
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<InventoryPage>(doc);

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
    // The copy goes to slot 3, the first free one. The typed 45 lands in word 1, and flags 0x102
    // are damaged and stolen without identified.
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    const std::array<std::int32_t, 9> potionCopy = {potion, 45, 4, 2, 6, 0x102, 0, 0, 0};
    QCOMPARE(slotWords(doc, 3), potionCopy);

    // A kind the Item list lacks keeps the current choice but copies the values.
    clickRow(page->inventoryList(), 1);
    QCOMPARE(page->itemList()->currentData().toInt(), potion);
    // Identified Yes comes from slot 2's flags of 1, even though the Item box stays on the potion.
    QCOMPARE(page->identifiedList()->currentText(), QString("Yes"));
}

void InventoryPageTest::inventoryOutOfListEnchantmentsStoreMinusOne() {
    auto block = baseBlock();
    // Enchantment 1 value 26 and enchantment 2 value 73 are one past the last entry of lists
    // holding 26 and 73 entries, so neither box can select them.
    putSlot(block, 1, {120, 26, 1, 73, 0, 1});
    OpenedSave::put<std::int32_t>(block, cellAt(0), 1);
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<InventoryPage>(doc);

    clickRow(page->inventoryList(), 0);
    QCOMPARE(page->enchantment1List()->currentIndex(), -1);
    QCOMPARE(page->enchantment2List()->currentIndex(), -1);
    // Adding with no enchantment selected writes -1 into words 1 and 3 of the new slot 2.
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    QCOMPARE(read<std::int32_t>(doc, slotAt(2) + 4), -1);
    QCOMPARE(read<std::int32_t>(doc, slotAt(2) + 12), -1);
}

void InventoryPageTest::inventoryDeletesEverySelectedEntry() {
    auto block = baseBlock();
    const int boots = kindWithFootprint(2, 2);
    putSlot(block, 1, {boots, 0, 0, 0, 0, 1});
    OpenedSave::put<std::int32_t>(block, cellAt(0), 1);
    // ~0 marks cells 1, 14 and 15 as covered by the boots anchored at cell 0, giving them a 2 x 2
    // footprint.
    for (int c : {1, 14, 15})
        OpenedSave::put<std::int32_t>(block, cellAt(c), ~0);
    putSlot(block, 2, {120, 0, 0, 0, 0, 1});
    OpenedSave::put<std::int32_t>(block, cellAt(2), 2);
    putSlot(block, 3, {120, 0, 0, 0, 0, 1});
    OpenedSave::put<std::int32_t>(block, cellAt(3), 3);
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<InventoryPage>(doc);

    clickRow(page->inventoryList(), 0);
    // Rows 0 and 2 are the boots and the ring of slot 3; the ring of slot 2 between them stays.
    clickRow(page->inventoryList(), 2, Qt::ControlModifier);
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);

    auto expected = block;
    // Deleting zeroes each selected item's 36-byte slot and every cell of its footprint: here the
    // boots' four cells and the ring's cell 3.
    for (int slot : {1, 3})
        std::fill_n(expected.begin() + static_cast<std::ptrdiff_t>(slotAt(slot)), 36, 0);
    for (int c : {0, 1, 3, 14, 15})
        OpenedSave::put<std::int32_t>(expected, cellAt(c), 0);
    QCOMPARE(blockOf(doc), expected);
    QCOMPARE(listTexts(page->inventoryList()), QStringList{itemName(120)});
}

void InventoryPageTest::inventoryRefusesANonIntegerBeforeAdding() {
    OpenedSave save(baseBlock());
    auto page = shownPage<InventoryPage>(save.document);
    const auto before = blockOf(save.document);

    // Digits only: a typed letter or sign never reaches the box.
    typeInto(page->chargesEdit(), "a-7");
    QCOMPARE(page->chargesEdit()->text(), QString("7"));

    // An empty Modifier is the only invalid field. Focus is put on Charges, so a later focus on
    // Modifier shows which box was refused.
    typeInto(page->modifierEdit(), "");
    page->chargesEdit()->setFocus();
    MessageBox::Recorder messages;
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{"Please enter an integer."});
    QVERIFY(page->modifierEdit()->hasFocus());
    // The refused add writes nothing, and store() refuses for the same empty field.
    QCOMPARE(blockOf(save.document), before);
    QVERIFY(!page->store());
}

void InventoryPageTest::inventoryGridShowsEachItemOverItsMarkedCells() {
    const auto block = threeItems();
    OpenedSave save(block);
    auto page = shownPage<InventoryPage>(save.document);
    BackpackGrid *grid = page->grid();

    QCOMPARE(listTexts(page->inventoryList()), QStringList({"Dagger", "Leather Boots", "Brass Ring"}));
    QCOMPARE(grid->itemCount(), 3);
    // The dagger spans cells 0 to 28, three rows of column 0. The boots take their marked 2 x 1,
    // not the catalogue's 2 x 2.
    QCOMPARE(grid->itemRect(0), grid->cellRect(0).united(grid->cellRect(28)));
    QCOMPARE(grid->itemRect(1), grid->cellRect(16).united(grid->cellRect(17)));
    QCOMPARE(grid->itemRect(2), grid->cellRect(125));
    // The grid ends at cell 125, column 13 of row 8, so it has 14 columns and 9 rows.
    QCOMPARE(grid->rect().bottomRight(), grid->cellRect(125).bottomRight());
    // Column 0 of row 2 is cell 28, the dagger's last cell, so a covered cell also shows its
    // item's tip.
    QCOMPARE(toolTipAt(grid, cellCentre(grid, 0, 2)), QString("Dagger"));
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
    // Names count columns and rows from 1 and give the size as the cells are marked.
    QCOMPARE(names, QStringList({"Dagger, column 1, row 1, 1 by 3", "Leather Boots, column 3, row 2, 2 by 1",
                                 "Brass Ring, column 14, row 9, 1 by 1"}));
    const QPoint dagger = grid->mapToGlobal(cellCentre(grid, 0, 2));
    // childAt takes screen coordinates, hence the mapToGlobal.
    QCOMPARE(backpack->childAt(dagger.x(), dagger.y()), backpack->child(0));
    QCOMPARE(backpack->indexOfChild(backpack->child(2)), 2);
    QCOMPARE(backpack->child(1)->rect(),
             QRect(grid->mapToGlobal(grid->itemRect(1).topLeft()), grid->itemRect(1).size()));
}

void InventoryPageTest::inventoryListAndGridShareOneSelection() {
    const auto block = threeItems();
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<InventoryPage>(doc);
    BackpackGrid *grid = page->grid();
    QListWidget *list = page->inventoryList();

    clickRow(list, 0);
    clickRow(list, 2, Qt::ControlModifier);
    // Grid items are numbered in cell order, which matches the list rows here.
    QCOMPARE(selectedInGrid(grid), QList<int>({0, 2}));

    // A click on any cell of an item selects it; with Ctrl it joins the selection.
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, cellCentre(grid, 3, 1));
    // Cell 17 at column 3, row 1 is a covered cell of the boots, not their anchor. Selecting them
    // also copies their values into the fields, so the Item box shows the boots.
    QCOMPARE(selectedRows(list), QList<int>{1});
    QCOMPARE(page->itemList()->currentData().toInt(), kBoots);
    QTest::mouseClick(grid, Qt::LeftButton, Qt::ControlModifier, cellCentre(grid, 0, 1));
    QCOMPARE(selectedRows(list), QList<int>({0, 1}));
    QCOMPARE(selectedInGrid(grid), QList<int>({0, 1}));
    // Column 8 of row 4 is an empty cell, and clicking it clears the selection in both views.
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, cellCentre(grid, 8, 4));
    QCOMPARE(selectedRows(list), QList<int>());

    // The arrow keys move the focus from item to item, and the selection with it.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Home);
    QCOMPARE(grid->focusedItem(), 0);
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(grid->focusedItem(), 1);
    // Down from the boots leads to the ring, and the selection follows the focus.
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->focusedItem(), 2);
    QCOMPARE(selectedRows(list), QList<int>{2});
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(grid->focusedItem(), 1);
    QCOMPARE(focusedItemName(grid), QString("Leather Boots, column 3, row 2, 2 by 1"));
    // Ctrl+Space takes the focused item out of the selection without moving focus; a plain Space
    // selects it alone.
    QTest::keyClick(grid, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(selectedRows(list), QList<int>());
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(selectedRows(list), QList<int>{1});
    QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(grid->focusedItem(), 0);
    QTest::keyClick(grid, Qt::Key_End);
    QCOMPARE(grid->focusedItem(), 2);
    QCOMPARE(selectedRows(list), QList<int>{2});
    // Ctrl+click adds the dagger while the ring reached by End stays selected.
    QTest::mouseClick(grid, Qt::LeftButton, Qt::ControlModifier, cellCentre(grid, 0, 0));
    QCOMPARE(selectedInGrid(grid), QList<int>({0, 2}));

    // Delete Item works on what the grid selected; Add and Delete redraw the grid.
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    auto expected = block;
    for (int slot : {1, 7})
        std::fill_n(expected.begin() + static_cast<std::ptrdiff_t>(slotAt(slot)), 36, 0);
    // Deleting the dagger and the ring clears their slots 1 and 7 and their cells 0, 14, 28 and
    // 125.
    expected = withCells(expected, {{0, 0}, {14, 0}, {28, 0}, {125, 0}});
    QCOMPARE(blockOf(doc), expected);
    QCOMPARE(listTexts(list), QStringList{"Leather Boots"});
    QCOMPARE(grid->itemCount(), 1);
    QCOMPARE(grid->itemRect(0), grid->cellRect(16).united(grid->cellRect(17)));
    page->itemList()->setCurrentIndex(page->itemList()->findData(kRing));
    // The new ring takes cell 0, the first free cell, so it becomes grid item 0, ahead of the
    // boots.
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    QCOMPARE(grid->itemCount(), 2);
    QCOMPARE(grid->itemRect(0), grid->cellRect(0));
}

void InventoryPageTest::inventoryGridMovesByKeyboardAndMouse() {
    auto block = baseBlock();
    // The boots in slot 3 cover cells 0, 1, 14 and 15, and the ring of slot 1 lies at cell 4.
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
    QTest::keyClick(grid, Qt::Key_Right, Qt::ControlModifier);
    // Ctrl+Right moves the anchor from cell 0 to cell 1, which now names slot 3. Cells 2, 15 and
    // 16 hold ~1, cells 0 and 14 are cleared, and 15 stays covered.
    const auto once = withCells(block, {{0, 0}, {14, 0}, {1, 3}, {2, ~1}, {15, ~1}, {16, ~1}});
    QCOMPARE(blockOf(doc), once);
    QCOMPARE(focusedItemName(grid), QString("Leather Boots, column 2, row 1, 2 by 2"));
    QCOMPARE(grid->focusedItem(), 0);
    QCOMPARE(selectedRows(page->inventoryList()), QList<int>{0});

    // A drag, taken by the item's lower right cell and let go where that cell should land.
    drag(grid, cellCentre(grid, 2, 1), cellCentre(grid, 8, 5));
    // Held by cell 16, their lower right cell, and dropped on column 8 of row 5, the boots anchor
    // at column 7 of row 4, cell 63, and cover 64, 77 and 78.
    const auto twice =
        withCells(once, {{1, 0}, {2, 0}, {15, 0}, {16, 0}, {63, 3}, {64, ~63}, {77, ~63}, {78, ~63}});
    QCOMPARE(blockOf(doc), twice);
    // The boots now come after the ring at cell 4, so the selection and focus follow them to row
    // and item 1.
    QCOMPARE(listTexts(page->inventoryList()), QStringList({"Brass Ring", "Leather Boots"}));
    QCOMPARE(selectedRows(page->inventoryList()), QList<int>{1});
    QCOMPARE(grid->focusedItem(), 1);
    QCOMPARE(focusedItemName(grid), QString("Leather Boots, column 8, row 5, 2 by 2"));
    // An accepted move shows no message.
    QCOMPARE(messages.texts(), QStringList());
}

void InventoryPageTest::inventoryRefusedMovesChangeNoByte_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    // The boots (item 0) lie at columns 0-1 of rows 0-1, the ring (item 1) at column 4 of row 0.
    QTest::newRow("onto another item") << 0 << 3 << 0 << 0;
    QTest::newRow("across the right edge") << 0 << 13 << 3 << 0;
    QTest::newRow("past the bottom") << 0 << 5 << 8 << 0;
    QTest::newRow("out of the grid on the left") << 0 << -1 << 0 << 0;
    // With a key, the boots sit at column 0 of row 0, so Ctrl+Up or Ctrl+Left would take them off
    // the grid.
    QTest::newRow("out of the grid by Ctrl+Up") << 0 << 0 << 0 << int(Qt::Key_Up);
    QTest::newRow("out of the grid by Ctrl+Left") << 0 << 0 << 0 << int(Qt::Key_Left);
    // Item 2 is the ring at cell 40, damaged because slot 5 is also named at cell 50.
    QTest::newRow("a damaged item") << 2 << 10 << 6 << 0;
}

void InventoryPageTest::inventoryRefusedMovesChangeNoByte() {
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

    // A key of 0 means a drag to column, row; any other key is pressed with Ctrl on the focused
    // item.
    if (key != 0) {
        grid->setFocus();
        grid->setFocusedItem(item);
        QTest::keyClick(grid, Qt::Key(key), Qt::ControlModifier);
    } else {
        // The item's position divided by the cell stride gives its anchor column and row, whose
        // centre starts the drag.
        const QRect at = grid->itemRect(item);
        const QPoint anchor = cellCentre(grid, at.x() / (grid->cellRect(0).width() - 1),
                                         at.y() / (grid->cellRect(0).height() - 1));
        drag(grid, anchor, cellCentre(grid, column, row));
    }
    // A refused move leaves every byte and all four items as they were, and shows no message.
    QCOMPARE(blockOf(save.document), block);
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(grid->itemCount(), 4);
}

void InventoryPageTest::inventoryGridFlagsDamageAndRepairs() {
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

    // The three damaged cells are 0, 1 and 2. The two items the backpack does not show are the
    // ring of slot 4 and the longsword of slot 5.
    QCOMPARE(page->problemLine()->text(), QString("3 damaged cells are hatched; point at one to see why.\n"
                                                  "2 items are in slots the backpack does not show"));
    QVERIFY(page->repairButton()->isEnabled());
    // Cell 50 is column 9, row 4 when counted from 1, as the messages count.
    QCOMPARE(toolTipAt(grid, cellCentre(grid, 0, 0)),
             QString("Marked as covered by an item at column 9, row 4, but no item starts there."));
    QCOMPARE(toolTipAt(grid, cellCentre(grid, 1, 0)),
             QString("Names slot 9 as the item starting here, but that slot is empty."));
    QCOMPARE(toolTipAt(grid, cellCentre(grid, 2, 0)),
             QString("Names slot 200 as the item starting here, but there are only 138 slots."));
    QVERIFY(grid->accessibleDescription().contains("Column 3, row 1: Names slot 200"));
    // Only the 14 rings are listed; damaged cells and the slots no cell names add no entry.
    QCOMPARE(listTexts(page->inventoryList()).size(), kGridColumns);

    MessageBox::Recorder messages;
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
    // Repair stays enabled while an item remains in a slot the backpack does not show.
    QVERIFY(page->repairButton()->isEnabled());

    // Once the sword has room, a second repair places it and the grid is sound.
    grid->setFocus();
    // Item 1 is the ring at column 0 of row 4; item 0 is the ring just placed at cell 0.
    grid->setFocusedItem(1);
    QTest::keyClick(grid, Qt::Key_Up, Qt::ControlModifier); // the ring at column 0 up to row 3
    messages.clear();
    QTest::mouseClick(page->repairButton(), Qt::LeftButton);
    // Column 0 now has rows 4 to 8 free, five rows, so the longsword fits at cell 56.
    QCOMPARE(messages.texts(), QStringList{"Repaired the backpack: 0 marks cleared, 1 item placed."});
    QCOMPARE(page->problemLine()->text(), QString());
    QVERIFY(!page->repairButton()->isEnabled());
    QCOMPARE(listTexts(page->inventoryList()).at(2), QString("Longsword")); // at column 0, row 4
}

void InventoryPageTest::inventoryGridShowsADamagedItemLyingUnderAnother() {
    // Boots anchored at column 1, row 2 with marks reaching up over a ring anchored earlier in the
    // grid: the ring lies inside the boots' rectangle.
    const auto ringUnderBoots = [](int ringKind) {
        auto block = baseBlock();
        putSlot(block, 1, {kBoots, 0, 0, 0, 0, 1});
        // Cells 0 and 15 carry ~14, so the boots' marks stretch over columns 0 and 1 of rows 0 and
        // 1. The ring at cell 1 sits inside that rectangle.
        for (int cell : {0, 15})
            OpenedSave::put<std::int32_t>(block, cellAt(cell), ~14);
        OpenedSave::put<std::int32_t>(block, cellAt(14), 1);
        putPlaced(block, 2, ringKind, 1, 1, 1);
        return block;
    };
    // What the ring's cell shows depends on the item anchored there: it is not hidden. Each page
    // is drawn while it is the active window, so that only the item differs.
    const auto cellOfTheRing = [&](int ringKind) {
        OpenedSave save(ringUnderBoots(ringKind));
        auto page = shownPage<InventoryPage>(save.document);
        BackpackGrid *grid = page->grid();
        // A null image is returned when the grid does not read the layout as expected, and the
        // isNull check then fails.
        if (grid->itemCount() != 2 || grid->itemRect(0) != grid->cellRect(1) ||
            grid->itemRect(1) != grid->cellRect(0).united(grid->cellRect(15)))
            return QImage();
        // Only the pixels of cell 1 are compared.
        return grid->grab().toImage().copy(grid->cellRect(1));
    };
    const QImage ring = cellOfTheRing(kRing);
    QVERIFY(!ring.isNull());
    // Drawing the same page twice gives the same pixels, so a difference from the dagger comes
    // from the item alone.
    QCOMPARE(cellOfTheRing(kRing), ring);
    QVERIFY(ring != cellOfTheRing(kDagger));
}

void InventoryPageTest::inventoryRepairCountsAnItemsExtraPlaces() {
    auto block = baseBlock();
    putPlaced(block, 1, kDagger, 0, 1, 3);
    OpenedSave::put<std::int32_t>(block, cellAt(5), 1); // the dagger's slot named a second time
    OpenedSave::put<std::int32_t>(block, cellAt(19), ~5);
    OpenedSave save(block);
    auto page = shownPage<InventoryPage>(save.document);
    // Both cells naming slot 1 are listed, so the dagger appears twice.
    QCOMPARE(listTexts(page->inventoryList()), (QStringList{"Dagger", "Dagger"}));

    MessageBox::Recorder messages;
    QTest::mouseClick(page->repairButton(), Qt::LeftButton);
    QCOMPARE(messages.texts(),
             QStringList{
                 "Repaired the backpack: 1 mark cleared, 1 extra place of an item cleared, 0 items placed."});
    // Cell 5, the extra place, and cell 19, its mark, are cleared; the dagger's own cells are
    // kept.
    QCOMPARE(blockOf(save.document), withCells(block, {{5, 0}, {19, 0}}));
    QCOMPARE(listTexts(page->inventoryList()), QStringList{"Dagger"});
}

void InventoryPageTest::inventoryMoveReachesTheFileOnApply() {
    auto block = baseBlock();
    putPlaced(block, 2, kDagger, 3, 1, 3);
    OpenedSave save(block);
    // The page sits in a full CharacterSheet here, because the test expects the sheet's Apply
    // button to write the change into the file bytes.
    CharacterSheet sheet(save.document, member(kMember), "save003.qel");
    sheet.show();
    sheet.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    auto *page = sheet.findChild<InventoryPage *>();
    // The inventory tab is made current so the keys reach the grid on it.
    for (int tab = 0; tab < sheet.pageCount(); ++tab)
        if (sheet.page(tab) == page)
            sheet.setCurrentTab(tab);

    page->grid()->setFocus();
    QTest::keyClick(page->grid(), Qt::Key_Home);
    // Ctrl+Down moves the dagger from cell 3 to cell 17, covering 31 and 45.
    QTest::keyClick(page->grid(), Qt::Key_Down, Qt::ControlModifier);
    QTest::mouseClick(sheet.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Apply), Qt::LeftButton);

    const auto file = save.fileBytes();
    const std::size_t party = save.fixture.partyOffset();
    // The party block is cut out of the file bytes at partyOffset and compared with the block
    // after the move.
    const std::vector<std::uint8_t> written(file.begin() + static_cast<std::ptrdiff_t>(party),
                                            file.begin() + static_cast<std::ptrdiff_t>(party) +
                                                SaveDocument::kBlockSize);
    QCOMPARE(written, withCells(block, {{3, 0}, {17, 2}, {31, ~17}, {45, ~17}}));
}

QTEST_MAIN(InventoryPageTest)
#include "InventoryPageTest.moc"
