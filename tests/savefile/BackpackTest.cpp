/*
 * Checks Backpack, the view of one member's item grid. The tests read it from a save block, find
 * each item's cells and rectangle, flag damaged layouts, move items and repair the grid. The Grid
 * helper builds cells and slots by hand: an anchor cell holds a 1-based slot number, and each
 * covered cell holds the bitwise complement of its anchor's cell index. blockWith writes a Grid
 * into a patterned save block, so whole-block comparisons prove that reads and writes touch only
 * the grid. Expected cells assume 14 columns, which the dagger's cells 5, 19 and 33 confirm.
 */
#include "Backpack.h"
#include "BlockAddress.h"
#include "ItemCatalogue.h"
#include "OpenedSave.h"

#include <gtest/gtest.h>

namespace {
// Every block-based test reads and writes this member's slots and grid through slotAt and cellAt.
constexpr int kMember = 3;

// Byte offset of the member's item slot in the block; the tests pass 1-based slot numbers straight
// through.
std::size_t slotAt(int slot) {
    return BlockAddress::itemSlot(kMember, slot);
}

std::size_t cellAt(int cell) {
    return BlockAddress::gridCell(kMember, cell);
}

// Catalogue kinds with the footprints the tests rely on; kUnnamed has none, so repair cannot place
// it and reports it by kind.
constexpr int kRing = 120;    // 1 x 1
constexpr int kBoots = 115;   // 2 x 2
constexpr int kDagger = 15;   // 1 x 3
constexpr int kPoleaxe = 28;  // 2 x 9
constexpr int kUnnamed = 165; // no footprint

// A backpack built cell by cell: the smallest grid that shows each fault.
struct Grid {
    BackpackCells cells{};
    ItemSlots slots{};

    // Slots are 1-based here; the charges of 40 + slot stay in memory only, because blockWith
    // writes just the kinds.
    Grid &item(int slot, int kind) {
        slots[static_cast<std::size_t>(slot - 1)].kind = kind;
        slots[static_cast<std::size_t>(slot - 1)].charges = 40 + slot;
        return *this;
    }
    Grid &cell(int index, std::int32_t value) {
        cells[static_cast<std::size_t>(index)] = value;
        return *this;
    }
    // An item placed as the game places it: its anchor names the slot, the rest point at the anchor.
    Grid &placed(int slot, int kind, int anchor, int width, int height) {
        item(slot, kind);
        for (int dy = 0; dy < height; ++dy)
            for (int dx = 0; dx < width; ++dx)
                cell(anchor + dx + kGridColumns * dy, ~anchor);
        // The anchor is then overwritten with the slot number. Later calls overwrite earlier
        // cells, which is how the damage cases build overlaps.
        return cell(anchor, slot);
    }
    // Parses the in-memory cells and slots directly, with no save block involved.
    Backpack backpack() const { return Backpack(cells, slots, ItemCatalogue::instance()); }
};

// Items come in anchor order: in the first test the ring at 3 precedes the boots at 16, though the
// boots were placed first.
std::vector<int> anchorsOf(const Backpack &backpack) {
    std::vector<int> anchors;
    for (const BackpackItem &item : backpack.items())
        anchors.push_back(item.anchor);
    return anchors;
}

std::vector<bool> damageOf(const Backpack &backpack) {
    std::vector<bool> damaged;
    for (const BackpackItem &item : backpack.items())
        damaged.push_back(item.damaged);
    return damaged;
}

// A patterned block whose member's slots and grid hold the given backpack.
std::vector<std::uint8_t> blockWith(const Grid &grid) {
    // The filler pattern makes any write outside the grid show up when whole blocks are compared.
    auto block = SaveFixture::pattern(SaveDocument::kBlockSize, 5);
    for (int cell = 0; cell < kGridCells; ++cell)
        OpenedSave::put<std::int32_t>(block, cellAt(cell), grid.cells[static_cast<std::size_t>(cell)]);
    // Only each slot's kind is written; the rest of every slot record keeps the pattern.
    for (int slot = 1; slot <= kItemSlotCount; ++slot)
        OpenedSave::put<std::int32_t>(block, slotAt(slot),
                                      grid.slots[static_cast<std::size_t>(slot - 1)].kind);
    return block;
}

std::vector<std::uint8_t> blockOf(const SaveDocument &doc) {
    return {doc.block().begin(), doc.block().end()};
}

// The block with the member's grid replaced by these cells.
std::vector<std::uint8_t> withCells(std::vector<std::uint8_t> block, const BackpackCells &cells) {
    // The block is taken by value, so the caller's copy stays intact and can serve as the expected
    // block after a write.
    for (int cell = 0; cell < kGridCells; ++cell)
        OpenedSave::put<std::int32_t>(block, cellAt(cell), cells[static_cast<std::size_t>(cell)]);
    return block;
}
} // namespace

TEST(Backpack, ReadsTheMembersCellsAndSlotsFromTheDocument) {
    Grid grid;
    grid.placed(4, kBoots, 16, 2, 2).placed(1, kRing, 3, 1, 1);
    auto block = blockWith(grid);
    // Charges sit 16 bytes into the slot record; 77 here shows they are read from the block, not
    // from the Grid's 44.
    OpenedSave::put<std::int32_t>(block, slotAt(4) + 16, 77);
    OpenedSave save(block);

    const Backpack backpack = save.document.backpack(member(kMember));
    EXPECT_EQ(backpack.cells(), grid.cells);
    EXPECT_EQ(backpack.slot(4).kind, kBoots);
    EXPECT_EQ(backpack.slot(4).charges, 77);
    // Cell 16 is the boots' anchor, so the item found at that cell is slot 4's record.
    EXPECT_EQ(backpack.slot(4), save.document.itemAtCell(member(kMember), 16).item);
    EXPECT_EQ(anchorsOf(backpack), (std::vector<int>{3, 16}));
}

TEST(Backpack, ItemsCoverTheCellsTheirMarksNameAsPlacedByTheSave) {
    // Boots are 2x2 in the catalogue; the save placed these as 2x1, which is no damage.
    Grid grid;
    // Boots at 20 cover 20 and 21, the dagger at 5 covers 5, 19 and 33, and the ring at 125 is the
    // last cell of row 8.
    grid.placed(2, kBoots, 20, 2, 1).placed(1, kDagger, 5, 1, 3).placed(7, kRing, 125, 1, 1);
    const Backpack backpack = grid.backpack();

    ASSERT_EQ(backpack.items().size(), 3u);
    const BackpackItem &dagger = backpack.items()[0];
    EXPECT_EQ(dagger.slot, 1);
    EXPECT_EQ(dagger.kind, kDagger);
    EXPECT_EQ(dagger.cells, (std::vector<int>{5, 19, 33}));
    // GridArea reads as column, row, width, height: cell 20 is column 6 of row 1, and 125 is
    // column 13 of row 8.
    EXPECT_EQ(dagger.area, (GridArea{5, 0, 1, 3}));
    EXPECT_EQ(backpack.items()[1].area, (GridArea{6, 1, 2, 1}));
    EXPECT_EQ(backpack.items()[2].area, (GridArea{13, 8, 1, 1}));
    // itemAt gives the items() index covering a cell, or -1 when the cell is free; itemAnchoredAt
    // matches anchors only, so covered cell 21 gives -1.
    EXPECT_EQ(backpack.itemAt(33), 0);
    EXPECT_EQ(backpack.itemAt(21), 1);
    EXPECT_EQ(backpack.itemAt(34), -1);
    EXPECT_EQ(backpack.itemAnchoredAt(20), 1);
    EXPECT_EQ(backpack.itemAnchoredAt(21), -1);
    EXPECT_FALSE(backpack.hasProblems());
    EXPECT_EQ(damageOf(backpack), (std::vector<bool>{false, false, false}));
}

// One damaged grid with the cell problems, per-item damage flags and unshown slots it must
// produce.
struct DamageCase {
    const char *name;
    Grid grid;
    std::vector<CellProblem> problems;
    std::vector<bool> damaged;
    std::vector<int> unshown;
};

TEST(Backpack, FlagsEveryKindOfDamage) {
    using P = BackpackProblem;
    // In each CellProblem, the first index is the item whose rectangle holds the cell and the
    // second is the item the cell names. In the case of a cell marked for another item, the
    // dagger's marks at 15, 16 and 30 stretch its rectangle over columns 1 and 2 of rows 0 to 2.
    // Boots cell 1 then falls inside it, 29 is a hole, and anchor 2 is no longer top-left.
    // -2147483647 - 1 is ~0x7FFFFFFF, a mark naming a cell far past the grid.
    const DamageCase cases[] = {
        // Marks naming the last cell (empty) and the one past the grid's end among them.
        {"covered cells whose anchor is not an item",
         Grid()
             .cell(5, ~3)
             .cell(6, ~200)
             .cell(7, -2147483647 - 1)
             .placed(1, kRing, 8, 1, 1)
             .cell(9, ~9)
             .cell(10, ~(kGridCells - 1))
             .cell(11, ~kGridCells),
         {{5, P::MarkWithoutItem},
          {6, P::MarkWithoutItem},
          {7, P::MarkWithoutItem},
          {9, P::MarkWithoutItem},
          {10, P::MarkWithoutItem},
          {11, P::MarkWithoutItem}},
         {false},
         {}},
        {"an anchor naming an empty slot, and its mark",
         Grid().cell(0, 7).cell(1, ~0),
         {{0, P::AnchorOfEmptySlot}, {1, P::MarkWithoutItem}},
         {},
         {}},
        {"anchors naming slots above 138",
         Grid().cell(2, 139).cell(3, 0x7FFFFFFF),
         {{2, P::AnchorBeyondSlots}, {3, P::AnchorBeyondSlots}},
         {},
         {}},
        {"two anchors naming one slot",
         Grid().placed(1, kRing, 0, 1, 1).cell(5, 1).placed(2, kRing, 6, 1, 1),
         {{0, P::SharedSlot, 0, 1}, {5, P::SharedSlot, 1, 0}},
         {true, true, false},
         {}},
        {"an anchor inside another item's rectangle",
         Grid().placed(1, kBoots, 0, 2, 2).placed(2, kRing, 14, 1, 1),
         {{14, P::TwoItems, 0, 1}},
         {true, true},
         {}},
        {"a cell inside one item's rectangle marked for another",
         Grid().placed(1, kBoots, 0, 2, 2).placed(2, kDagger, 2, 1, 3).cell(15, ~2),
         {{1, P::TwoItems, 1, 0}, {2, P::BrokenShape, 1}, {15, P::TwoItems, 0, 1}, {29, P::BrokenShape, 1}},
         {true, true},
         {}},
        {"a hole in an item's rectangle, and a stray mark in another's",
         Grid().placed(1, kBoots, 0, 2, 2).cell(15, 0).placed(2, kBoots, 3, 2, 2).cell(17, ~40),
         {{15, P::BrokenShape, 0}, {17, P::MarkWithoutItem}, {17, P::BrokenShape, 1}},
         {true, true},
         {}},
        {"marks left of the anchor",
         Grid().placed(1, kBoots, 1, 2, 1).cell(0, ~1),
         {{1, P::BrokenShape, 0}},
         {true},
         {}},
        {"occupied slots no cell names",
         Grid().placed(2, kRing, 0, 1, 1).item(3, kRing).item(9, kUnnamed),
         {},
         {false},
         {3, 9}},
    };
    // hasProblems must hold for every case, including one whose only fault is occupied slots that
    // no cell shows.
    for (const DamageCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Backpack backpack = c.grid.backpack();
        EXPECT_EQ(backpack.problems(), c.problems);
        EXPECT_EQ(damageOf(backpack), c.damaged);
        EXPECT_EQ(backpack.unshownSlots(), c.unshown);
        EXPECT_TRUE(backpack.hasProblems());
    }
}

TEST(Backpack, MoveRewritesExactlyTheItemsOldAndNewCells) {
    Grid grid;
    // The boots are item 0 and cover 0, 1, 14 and 15; the ring at 4 and the stray mark at 30 must
    // come through the move unchanged.
    grid.placed(3, kBoots, 0, 2, 2).placed(1, kRing, 4, 1, 1).cell(30, ~99); // a stray mark far away
    auto block = blockWith(grid);
    OpenedSave save(block);
    auto &doc = save.document;

    // One cell to the right: onto cells of its own and free ones.
    const auto moved = doc.backpack(member(kMember)).moved(0, 1, 0);
    ASSERT_TRUE(moved);
    doc.setBackpackCells(member(kMember), *moved);

    Grid expected = grid;
    // A shift of one column frees 0 and 14, makes 1 the anchor and marks 2, 15 and 16 with ~1; 15
    // stays covered but its mark changes from ~0.
    expected.cell(0, 0).cell(14, 0).cell(1, 3).cell(2, ~1).cell(15, ~1).cell(16, ~1);
    EXPECT_EQ(blockOf(doc), withCells(block, expected.cells));
    EXPECT_EQ(doc.backpack(member(kMember)).items()[0].area, (GridArea{1, 0, 2, 2}));

    // Far down to the last rows' right corner.
    const auto cornered = doc.backpack(member(kMember)).moved(0, 12, 7);
    ASSERT_TRUE(cornered);
    EXPECT_EQ((*cornered)[124], ~110);
    EXPECT_EQ((*cornered)[110], 3);
    // The anchor left at 1 by the first move is cleared.
    EXPECT_EQ((*cornered)[1], 0);
}

TEST(Backpack, RefusesMovesOutOfTheGridOntoOtherCellsOrOfDamagedItems) {
    Grid grid;
    // The stray mark at 44 lies in the 2x2 area at column 2, row 2 (cells 30, 31, 44 and 45).
    grid.placed(3, kBoots, 0, 2, 2).placed(1, kRing, 4, 1, 1).cell(44, ~99);
    grid.placed(5, kRing, 60, 1, 1).cell(70, 5); // slot 5 named twice: both damaged
    const Backpack backpack = grid.backpack();

    const struct {
        const char *name;
        int item, column, row;
    } refusals[] = {
        {"onto another item", 0, 3, 0},
        {"onto a stray mark", 0, 2, 2},
        {"across the right edge", 0, 13, 0},
        {"past the bottom", 0, 0, 8},
        {"left of the grid", 0, -1, 0},
        {"above the grid", 0, 0, -1},
        {"far outside", 0, 400, 400},
        {"a damaged item", 2, 10, 5},
        {"an item that does not exist", 7, 10, 5},
    };
    // Each case must give no cells; at the edges, the 2x2 boots would need column 14 or row 9.
    for (const auto &refusal : refusals)
        EXPECT_FALSE(backpack.moved(refusal.item, refusal.column, refusal.row)) << refusal.name;
    // Item 1, the ring at 4, fits at column 13, row 8, so the edge checks allow the last column
    // and row.
    EXPECT_TRUE(backpack.moved(1, 13, 8));
}

struct RepairCase {
    const char *name;
    Grid grid;
    Grid expected;
    // Counts the repair must report: marks cleared, items whose rectangle changed and unshown
    // items given a place.
    int marksCleared, itemsReshaped, itemsPlaced;
    std::vector<std::string> unplaced;
    // Anchors cleared because an earlier anchor already holds their slot; the default of zero lets
    // most cases leave it out.
    int extraAnchorsCleared = 0;
};

TEST(Backpack, RepairFixesEachKindOfDamage) {
    const auto &catalogue = ItemCatalogue::instance();
    // Rings in slots 10 to 23 fill cells 56 to 69, all of row 4, and a 2x9 item must span every
    // row.
    Grid crowded; // a ring on every cell of row 4: a 2x9 item fits nowhere
    for (int column = 0; column < kGridColumns; ++column)
        crowded.placed(10 + column, kRing, 56 + column, 1, 1);
    Grid crowdedAfter = crowded;
    // The dagger in slot 3 goes to cell 0, the first spot with room for 1x3.
    crowdedAfter.placed(3, kDagger, 0, 1, 3);

    // In the second case the extra anchor at 5 and its mark at 19 count once each. In the third,
    // 12 names empty slot 5 and counts as a mark. In the hole case, the stray ~3 at 2 lies left of
    // its anchor and is cleared, while the second boots grow from 1x1 to their catalogue 2x2, so
    // two items are reshaped.
    const RepairCase cases[] = {
        {"marks that point at nothing are cleared",
         Grid().cell(0, 7).cell(1, ~0).cell(2, 139).cell(5, ~3).cell(6, ~200).placed(1, kRing, 8, 1, 1),
         Grid().placed(1, kRing, 8, 1, 1),
         5,
         0,
         0,
         {}},
        {"the first anchor of a slot keeps it",
         Grid().placed(1, kDagger, 0, 1, 3).placed(2, kRing, 3, 1, 1).cell(5, 1).cell(19, ~5),
         Grid().placed(1, kDagger, 0, 1, 3).placed(2, kRing, 3, 1, 1),
         1,
         0,
         0,
         {},
         1},
        {"every later anchor of a slot is an extra place, an anchor of an empty slot a mark",
         Grid().placed(1, kRing, 0, 1, 1).cell(4, 1).cell(9, 1).cell(12, 5),
         Grid().placed(1, kRing, 0, 1, 1),
         1,
         0,
         0,
         {},
         2},
        {"an item overlapping another keeps the rectangle its marks fill",
         Grid().placed(1, kBoots, 0, 2, 2).placed(2, kRing, 14, 1, 1),
         Grid().placed(1, kBoots, 0, 2, 1).placed(2, kRing, 14, 1, 1),
         1,
         1,
         0,
         {}},
        {"a hole is filled when the catalogue footprint fits",
         Grid().placed(1, kBoots, 0, 2, 2).cell(15, 0).placed(2, kBoots, 3, 1, 1).cell(2, ~3),
         Grid().placed(1, kBoots, 0, 2, 2).placed(2, kBoots, 3, 2, 2),
         1,
         2,
         0,
         {}},
        {"unshown items are placed by first fit where there is room",
         Grid(crowded).item(3, kDagger).item(4, kPoleaxe).item(5, kUnnamed),
         Grid(crowdedAfter).item(4, kPoleaxe).item(5, kUnnamed),
         0,
         0,
         1,
         {std::string(catalogue.name(kPoleaxe)), "Unknown item (kind 165)"}},
        {"a sound backpack stays as it is",
         Grid().placed(1, kBoots, 0, 2, 1),
         Grid().placed(1, kBoots, 0, 2, 1),
         0,
         0,
         0,
         {}},
    };
    for (const RepairCase &c : cases) {
        SCOPED_TRACE(c.name);
        const BackpackRepair repair = c.grid.backpack().repaired();
        EXPECT_EQ(repair.cells, c.expected.cells);
        EXPECT_EQ(repair.marksCleared, c.marksCleared);
        EXPECT_EQ(repair.extraAnchorsCleared, c.extraAnchorsCleared);
        EXPECT_EQ(repair.itemsReshaped, c.itemsReshaped);
        EXPECT_EQ(repair.itemsPlaced, c.itemsPlaced);
        EXPECT_EQ(repair.unplacedNames, c.unplaced);
        // Parsing the repaired cells again with the original slots must show no cell problems, and
        // only the items repair could not place may stay unshown.
        const Backpack after(repair.cells, c.grid.slots, catalogue);
        EXPECT_TRUE(after.problems().empty());
        EXPECT_EQ(after.unshownSlots().size(), c.unplaced.size());
    }
}

TEST(Backpack, RepairChangesNoByteOutsideTheGrid) {
    Grid grid;
    // Damage of several kinds: an empty-slot anchor at 0, its mark at 1, a slot out of range at 2
    // and a mark at 9 naming a cell past the grid.
    grid.cell(0, 7).cell(1, ~0).cell(2, 139).cell(9, ~300);
    // The ring at 28 lands inside the boots, cell 40 is a second anchor for slot 1, and slot 6
    // holds a dagger that no cell shows.
    grid.placed(1, kBoots, 14, 2, 2).placed(2, kRing, 28, 1, 1).cell(40, 1).item(6, kDagger);
    const auto block = blockWith(grid);
    OpenedSave save(block);
    auto &doc = save.document;

    const BackpackRepair repair = doc.backpack(member(kMember)).repaired();
    doc.setBackpackCells(member(kMember), repair.cells);

    // Only grid cells may differ from the original block; the slot records and every other byte
    // keep the pattern.
    EXPECT_EQ(blockOf(doc), withCells(block, repair.cells));
    const Backpack after = doc.backpack(member(kMember));
    EXPECT_FALSE(after.hasProblems());
    // The boots, the ring and the dagger that repair placed.
    EXPECT_EQ(after.items().size(), 3u);
}
