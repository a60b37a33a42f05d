#pragma once

#include "CharacterLayout.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ItemCatalogue;

// The 126 grid cells, row by row: 0 empty, s > 0 the anchor (top-left cell) of the item in slot
// s, a negative value a cell covered by the item anchored at cell ~value.
using BackpackCells = std::array<std::int32_t, kGridCells>;
// Slot s at position s - 1.
using ItemSlots = std::array<ItemSlot, kItemSlotCount>;

// A rectangle of grid cells; it may reach outside the grid.
struct GridArea {
    int column = 0;
    int row = 0;
    int width = 0;
    int height = 0;

    bool contains(int cell) const;
    bool insideGrid() const;
    // The cells row by row; only meaningful inside the grid.
    std::vector<int> cells() const;
    friend bool operator==(const GridArea &, const GridArea &) = default;
};

// An item the grid shows: an anchor cell naming an occupied slot.
struct BackpackItem {
    int slot = 0;
    int anchor = 0;
    int kind = 0;
    // The anchor and every cell marked with its complement, in grid order: the grid's own marks
    // say what an item covers, even where that differs from the catalogue's footprint.
    std::vector<int> cells;
    GridArea area;        // the smallest rectangle holding all of them
    bool damaged = false; // a problem touches it; it does not move
};

enum class BackpackProblem {
    MarkWithoutItem,   // a covered cell whose anchor is not an item
    AnchorOfEmptySlot, // an anchor naming a slot whose kind is 0
    AnchorBeyondSlots, // an anchor naming a slot above 138
    SharedSlot,        // an anchor naming the same slot as another anchor
    TwoItems,          // a cell inside one item's rectangle that carries another item's mark
    BrokenShape, // an item's rectangle holds a cell not marked as its, or reaches left of or above its anchor
};

struct CellProblem {
    int cell = 0;
    BackpackProblem problem = BackpackProblem::MarkWithoutItem;
    int item = -1;      // index into items(): the item whose rectangle or anchor this is
    int otherItem = -1; // TwoItems: the item whose mark is on the cell; SharedSlot: the other anchor's item
    friend bool operator==(const CellProblem &, const CellProblem &) = default;
};

struct BackpackRepair {
    BackpackCells cells{};
    int marksCleared = 0;
    int extraAnchorsCleared = 0; // anchors naming a slot an earlier anchor named: one item's second place
    int itemsReshaped = 0;
    int itemsPlaced = 0;
    std::vector<std::string> unplacedNames; // items of unshown slots for which no place was found
};

// The first anchor, in row order, at which an item of this size lies wholly inside the grid on
// empty cells.
std::optional<int> firstFit(const BackpackCells &cells, int width, int height);
// Marks the area as the item's: its top-left cell names the slot, the others point at it.
void occupy(BackpackCells &cells, const GridArea &area, int slot);

// One member's backpack as the save holds it, read once: the items the grid shows, every way its
// marks contradict each other, and the grids a move or a repair would leave. It never writes; the
// document stores the cells it returns.
class Backpack {
public:
    Backpack(const BackpackCells &cells, const ItemSlots &itemSlots, const ItemCatalogue &catalogue);

    const BackpackCells &cells() const { return m_cells; }
    const ItemSlots &itemSlots() const { return m_slots; }
    const ItemSlot &slot(int number) const { return m_slots[static_cast<std::size_t>(number - 1)]; }

    // In grid order of their anchors, as the inventory list shows them.
    const std::vector<BackpackItem> &items() const { return m_items; }
    // The item whose anchor or mark is on the cell, or -1.
    int itemAt(int cell) const;
    int itemAnchoredAt(int anchor) const;

    const std::vector<CellProblem> &problems() const { return m_problems; }
    // Occupied slots that no cell names: the game counts them, the grid cannot show them.
    const std::vector<int> &unshownSlots() const { return m_unshownSlots; }
    bool hasProblems() const { return !m_problems.empty() || !m_unshownSlots.empty(); }

    // The cells after moving the item's anchor to the given column and row, rewriting only its
    // own cells; empty when it is damaged or would not land wholly inside the grid on cells that
    // are empty or its own.
    std::optional<BackpackCells> moved(int item, int column, int row) const;

    // Clears marks that point at nothing and an anchor repeating a slot named earlier in the grid,
    // keeps every item's anchor, gives an item whose marks are broken its catalogue footprint (or,
    // where that does not fit, the rectangle its own marks fill from the anchor), then places the
    // items of unshown slots by first fit.
    BackpackRepair repaired() const;

private:
    void findItems();
    void findProblems();
    void addProblem(int cell, BackpackProblem problem, int item = -1, int otherItem = -1);

    BackpackCells m_cells;
    ItemSlots m_slots;
    const ItemCatalogue &m_catalogue;
    std::vector<BackpackItem> m_items;
    std::array<int, kGridCells> m_owner{}; // the item each cell belongs to by its marks, or -1
    std::vector<CellProblem> m_problems;
    std::vector<int> m_unshownSlots;
};
