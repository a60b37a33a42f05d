/*
 * Exercises adding, reading and removing items in one member's backpack within a save block. Each
 * member record holds 36-byte item slots from offset 532, numbered from 1, and a grid of 4-byte
 * cells from offset 5500, 14 cells to a row. A free cell is 0, an item's anchor cell holds its
 * slot number, and every other cell it covers holds the bitwise complement of the anchor's index.
 * The tests build a patterned block, open it through OpenedSave, call placeItem, itemAtCell and
 * removeItemAtCell, and compare words or the whole block.
 */
#include "ItemCatalogue.h"
#include "OpenedSave.h"

#include <gtest/gtest.h>

namespace {
constexpr int kMember = 4; // the last record, so a stray write past it would show in the block

// Slot numbers start at 1, so slot 1 sits at record offset 532 and slot 3 at 532 + 72 = 604. The
// result is a position in the whole block.
std::size_t slotAt(int slot) {
    return OpenedSave::at(kMember, 532 + 36 * static_cast<std::size_t>(slot - 1));
}

std::size_t cellAt(int cell) {
    return OpenedSave::at(kMember, 5500 + 4 * static_cast<std::size_t>(cell));
}

// A patterned block whose member has no items: every slot and grid cell zero.
std::vector<std::uint8_t> emptyBackpack() {
    auto block = SaveFixture::pattern(SaveDocument::kBlockSize, 11);
    // cellAt(kGridCells) is one past the last cell, so the fill ends exactly at the grid's end and
    // the pattern stays everywhere else.
    std::fill(block.begin() + static_cast<std::ptrdiff_t>(slotAt(1)),
              block.begin() + static_cast<std::ptrdiff_t>(cellAt(kGridCells)), 0);
    return block;
}

void putCell(std::vector<std::uint8_t> &block, int cell, std::int32_t value) {
    OpenedSave::put<std::int32_t>(block, cellAt(cell), value);
}

void putKind(std::vector<std::uint8_t> &block, int slot, std::int32_t kind) {
    OpenedSave::put<std::int32_t>(block, slotAt(slot), kind);
}

std::int32_t word(const SaveDocument &doc, std::size_t at) {
    return loadLittleEndian<std::int32_t>(doc.block().data() + at);
}

std::int32_t cell(const SaveDocument &doc, int index) {
    return word(doc, cellAt(index));
}

std::vector<std::uint8_t> blockOf(const SaveDocument &doc) {
    return {doc.block().begin(), doc.block().end()};
}

// Returns the first catalogue kind with the wanted width and height. If none exists, the test is
// marked failed and kind 0 comes back.
int kindWithFootprint(int width, int height) {
    const auto &catalogue = ItemCatalogue::instance();
    for (int kind = ItemCatalogue::kFirstKind; kind <= ItemCatalogue::kLastKind; ++kind)
        if (catalogue.footprint(kind) == Footprint{width, height})
            return kind;
    ADD_FAILURE() << "no " << width << "x" << height << " kind";
    return 0;
}

ItemSlot item(int kind) {
    ItemSlot slot;
    slot.kind = kind;
    slot.enchantment1 = 3;
    slot.modifier = -7;
    slot.enchantment2 = 40;
    slot.charges = 12;
    slot.flags = ItemSlot::kIdentified | ItemSlot::kHardened;
    return slot;
}
} // namespace

TEST(placeItem, FirstFitTakesTheLowestFreeSlotAndTheFirstFreeCell) {
    OpenedSave save(emptyBackpack());
    auto &doc = save.document;
    const int ring = kindWithFootprint(1, 1);

    EXPECT_EQ(doc.placeItem(member(kMember), item(ring)), 0);
    EXPECT_EQ(doc.placeItem(member(kMember), item(ring)), 1);

    // Each ring anchors its own cell with its 1-based slot number; cell 2 stays free.
    EXPECT_EQ(cell(doc, 0), 1);
    EXPECT_EQ(cell(doc, 1), 2);
    EXPECT_EQ(cell(doc, 2), 0);
    // Nine words per slot: kind, enchantment1, modifier, enchantment2, charges and flags (here
    // kIdentified | kHardened), then three zero words.
    const std::array<std::int32_t, 9> expected = {ring, 3, -7, 40, 12, 0x201, 0, 0, 0};
    for (int slot : {1, 2})
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(word(doc, slotAt(slot) + 4 * i), expected[i]) << "slot " << slot << " word " << i;
    EXPECT_EQ(word(doc, slotAt(3)), 0);

    const ItemAtCell second = doc.itemAtCell(member(kMember), 1);
    EXPECT_EQ(second.code, 1);
    EXPECT_EQ(second.item, item(ring));
}

TEST(placeItem, NeverRunsPastTheRightEdge) {
    auto block = emptyBackpack();
    for (int c = 0; c < 13; ++c)
        putCell(block, c, -1);
    OpenedSave save(block);
    auto &doc = save.document;

    // Cells 0 to 12 are taken, and a 2-wide item at cell 13 would spill into the next row, so it
    // lands at 14 and marks 15 with ~14.
    EXPECT_EQ(doc.placeItem(member(kMember), item(kindWithFootprint(2, 1))), 14);
    EXPECT_EQ(cell(doc, 13), 0);
    EXPECT_EQ(cell(doc, 14), 1);
    EXPECT_EQ(cell(doc, 15), ~14);
}

TEST(placeItem, CoversItsWholeFootprintWithTheAnchorsComplement) {
    auto block = emptyBackpack();
    for (int c = 0; c < 20; ++c)
        putCell(block, c, -1);
    OpenedSave save(block);
    auto &doc = save.document;

    ASSERT_EQ(doc.placeItem(member(kMember), item(kindWithFootprint(2, 3))), 20);
    EXPECT_EQ(cell(doc, 20), 1);
    // The 2x3 item anchored at 20 covers 21 and the same two columns in the next two rows (34, 35,
    // 48 and 49), all holding ~20 = -21.
    for (int covered : {21, 34, 35, 48, 49})
        EXPECT_EQ(cell(doc, covered), -21) << covered;
    for (int untouched : {22, 33, 36, 47, 50, 62, 63})
        EXPECT_EQ(cell(doc, untouched), 0) << untouched;
}

TEST(placeItem, NoPlaceForTheFootprintLeavesTheTriedSlotEmptyAndTheGridAsItWas) {
    auto block = emptyBackpack();
    // Five full rows leave only four, too few for an item five cells tall.
    for (int c = 0; c < 5 * kGridColumns; ++c)
        putCell(block, c, -1);
    // The free slot carries leftovers besides its zero kind; a failed add clears them too.
    for (std::size_t i = 4; i < 36; ++i)
        block[slotAt(1) + i] = 0x5A;
    // Zero bytes after the grid would look like free cells to a search that forgot the bottom edge.
    std::fill_n(block.begin() + static_cast<std::ptrdiff_t>(cellAt(kGridCells)), 4 * kGridColumns * 4, 0);
    OpenedSave save(block);
    auto &doc = save.document;

    EXPECT_EQ(doc.placeItem(member(kMember), item(kindWithFootprint(1, 5))), -1);

    auto expected = block;
    std::fill_n(expected.begin() + static_cast<std::ptrdiff_t>(slotAt(1)), 36, 0);
    EXPECT_EQ(blockOf(doc), expected);
}

TEST(placeItem, NoFreeSlotChangesNothingAtAll) {
    auto block = emptyBackpack();
    for (int slot = 1; slot <= kItemSlotCount; ++slot)
        putKind(block, slot, 120); // never listed: no anchor names them
    OpenedSave save(block);
    auto &doc = save.document;

    EXPECT_EQ(doc.placeItem(member(kMember), item(kindWithFootprint(1, 1))), -1);
    // A slot with a non-zero kind counts as taken even when no cell points at it.
    EXPECT_EQ(blockOf(doc), block);
}

TEST(removeItemAtCell, ClearsTheSlotAndOnlyTheCellsTheGridMarksAsThisItems) {
    // Slot 1 at cell 0 is a 2x2 kind, but the save placed it as 2x1: cell 14 belongs to another
    // item (slot 2, marked down to cell 28). Slot 3 at cell 3 is a 1x1 kind that the save marked
    // over three cells.
    auto block = emptyBackpack();
    putKind(block, 1, kindWithFootprint(2, 2));
    putCell(block, 0, 1);
    putCell(block, 1, ~0);
    putKind(block, 2, kindWithFootprint(1, 2));
    putCell(block, 14, 2);
    putCell(block, 15, ~14);
    putCell(block, 28, ~14);
    putKind(block, 3, kindWithFootprint(1, 1));
    putCell(block, 3, 3);
    putCell(block, 4, ~3);
    putCell(block, 17, ~3);
    OpenedSave save(block);
    auto &doc = save.document;

    // Removal follows the grid marks, not the footprint. Slot 1's 2x2 footprint reaches cells 14
    // and 15, but those belong to slot 2's anchor and stay. Slot 3's marks at 4 and 17 are cleared
    // although it is 1x1.
    doc.removeItemAtCell(member(kMember), 0);
    doc.removeItemAtCell(member(kMember), 3);

    auto expected = block;
    for (int slot : {1, 3})
        std::fill_n(expected.begin() + static_cast<std::ptrdiff_t>(slotAt(slot)), 36, 0);
    for (int c : {0, 1, 3, 4, 17})
        OpenedSave::put<std::int32_t>(expected, cellAt(c), 0);
    EXPECT_EQ(blockOf(doc), expected);
}

TEST(ItemOperations, StrangeAnchorsAndKindsNeverReachOutsideTheSlotsAndTheGrid) {
    auto block = emptyBackpack();
    putCell(block, 5, 139); // slot 139 would be the grid's first cells
    putCell(block, 6, 0x7FFFFFFF);
    putCell(block, 7, -3);
    putKind(block, 1, 5000);
    putCell(block, 125, 1); // the last cell, a kind without footprint
    putKind(block, 2, -8);
    putCell(block, 112, 2);
    putCell(block, 113, ~112);
    OpenedSave save(block);
    auto &doc = save.document;

    for (int c : {5, 6, 7}) {
        const ItemAtCell got = doc.itemAtCell(member(kMember), c);
        // An anchor naming no slot, whether huge or negative, reads as code 0 with an empty item;
        // cells outside the grid give -1.
        EXPECT_EQ(got.code, 0) << c;
        EXPECT_EQ(got.item.kind, 0) << c;
    }
    for (int c : {-1, kGridCells, 1000})
        EXPECT_EQ(doc.itemAtCell(member(kMember), c).code, -1) << c;
    EXPECT_EQ(doc.itemAtCell(member(kMember), 125).item.kind, 5000);
    EXPECT_EQ(doc.itemAtCell(member(kMember), 112).item.kind, -8);

    for (int c : {5, 6, 7, -1, kGridCells, 1000})
        doc.removeItemAtCell(member(kMember), c);
    // Removing at those cells changes no byte.
    EXPECT_EQ(blockOf(doc), block);

    doc.removeItemAtCell(member(kMember), 125);
    doc.removeItemAtCell(member(kMember), 112);
    auto expected = block;
    // The 72 bytes are slots 1 and 2: the odd kinds 5000 and -8 are still cleared, along with
    // their marked cells.
    std::fill_n(expected.begin() + static_cast<std::ptrdiff_t>(slotAt(1)), 72, 0);
    for (int c : {112, 113, 125})
        OpenedSave::put<std::int32_t>(expected, cellAt(c), 0);
    EXPECT_EQ(blockOf(doc), expected);
}

TEST(placeItem, UnnamedKindsAreNeverPlaced) {
    auto block = emptyBackpack();
    OpenedSave save(block);
    auto &doc = save.document;

    for (int kind : {0, 165, 772, -1})
        EXPECT_EQ(doc.placeItem(member(kMember), item(kind)), -1) << kind;
    EXPECT_EQ(blockOf(doc), block);
}
