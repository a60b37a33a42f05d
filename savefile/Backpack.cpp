/*
 * Reads a backpack grid in which each cell is empty, an anchor naming an item slot, or a mark
 * pointing at an anchor cell, and answers questions about it without ever writing to it. The
 * constructor runs findItems, which turns each anchor of an occupied slot into an item and gives
 * every cell an owning item, then findProblems, which records every contradiction and flags the
 * items it touches as damaged. moved and repaired each return a rewritten copy of the cells: moved
 * shifts one undamaged item, while repaired runs GridRepair's three passes over its own copy.
 * occupy and firstFit are the shared writers and searchers that both of these rely on.
 */
#include "Backpack.h"

#include "ItemCatalogue.h"

#include <algorithm>

namespace {
using GridCode::anchorNamedBy;
using GridCode::cellAt;
using GridCode::columnOf;
using GridCode::rowOf;

// The smallest rectangle holding the cells, e.g. cells at columns 2–3 of rows 1–2 give {2, 1, 2,
// 2}; every caller passes a list that holds at least the anchor, so the empty case never arises.
GridArea boundingArea(const std::vector<int> &cells) {
    // The starting bounds lie outside the grid so the first cell sets all four.
    int left = kGridColumns, top = kGridRows, right = -1, bottom = -1;
    for (const int cell : cells) {
        left = std::min(left, columnOf(cell));
        right = std::max(right, columnOf(cell));
        top = std::min(top, rowOf(cell));
        bottom = std::max(bottom, rowOf(cell));
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace

bool GridArea::contains(int cell) const {
    const int c = columnOf(cell), r = rowOf(cell);
    // The bounds are half-open: column 2 with width 2 covers columns 2 and 3 only.
    return c >= column && c < column + width && r >= row && r < row + height;
}

bool GridArea::insideGrid() const {
    // A zero width or height counts as outside, so moved and firstFit reject such an area.
    return width > 0 && height > 0 && column >= 0 && row >= 0 && column + width <= kGridColumns &&
           row + height <= kGridRows;
}

std::vector<int> GridArea::cells() const {
    std::vector<int> result;
    for (int r = row; r < row + height; ++r)
        for (int c = column; c < column + width; ++c)
            result.push_back(cellAt(c, r));
    return result;
}

Backpack::Backpack(const BackpackCells &cells, const ItemSlots &slots, const ItemCatalogue &catalogue)
    : m_cells(cells)
    , m_slots(slots)
    , m_catalogue(catalogue) {
    // findProblems reads m_items and m_owner, so findItems must run first.
    findItems();
    findProblems();
}

void Backpack::findItems() {
    // Maps an anchor cell to its item index, or -1; the second pass resolves marks through it.
    std::array<int, kGridCells> anchored;
    anchored.fill(-1);
    for (int cell = 0; cell < kGridCells; ++cell) {
        const std::int32_t value = m_cells[static_cast<std::size_t>(cell)];
        // Only anchors of occupied slots become items, and two anchors naming one slot both become
        // items; other positive values are left for findProblems to report.
        if (GridCode::namesSlot(value) && slot(value).kind != 0) {
            anchored[static_cast<std::size_t>(cell)] = static_cast<int>(m_items.size());
            m_items.push_back({value, cell, slot(value).kind, {}, {}, false});
        }
    }
    m_owner.fill(-1);
    for (int cell = 0; cell < kGridCells; ++cell) {
        const std::int32_t value = m_cells[static_cast<std::size_t>(cell)];
        int owner = anchored[static_cast<std::size_t>(cell)];
        // The bound check keeps the lookup inside the array; a mark whose anchor is no item gets
        // -1 from it.
        if (value < 0 && anchorNamedBy(value) < kGridCells)
            owner = anchored[static_cast<std::size_t>(anchorNamedBy(value))];
        m_owner[static_cast<std::size_t>(cell)] = owner;
        // Cells are scanned in ascending order, so each item's cells list stays in grid order.
        if (owner >= 0)
            m_items[static_cast<std::size_t>(owner)].cells.push_back(cell);
    }
    for (BackpackItem &item : m_items)
        item.area = boundingArea(item.cells);
}

// Both items named by a problem become damaged, which makes moved refuse them.
void Backpack::addProblem(int cell, BackpackProblem problem, int item, int otherItem) {
    m_problems.push_back({cell, problem, item, otherItem});
    for (const int damaged : {item, otherItem})
        if (damaged >= 0)
            m_items[static_cast<std::size_t>(damaged)].damaged = true;
}

void Backpack::findProblems() {
    // One extra entry lets slot numbers index the array directly.
    std::array<bool, kItemSlotCount + 1> named{};
    for (int cell = 0; cell < kGridCells; ++cell) {
        const std::int32_t value = m_cells[static_cast<std::size_t>(cell)];
        // The range test comes first so slot(value) is only reached for numbers inside the slot
        // array.
        if (value > kItemSlotCount)
            addProblem(cell, BackpackProblem::AnchorBeyondSlots);
        else if (value > 0 && slot(value).kind == 0)
            addProblem(cell, BackpackProblem::AnchorOfEmptySlot);
        else if (value < 0 && m_owner[static_cast<std::size_t>(cell)] < 0)
            addProblem(cell, BackpackProblem::MarkWithoutItem);
        if (GridCode::namesSlot(value))
            named[static_cast<std::size_t>(value)] = true;
    }

    // Every ordered pair is visited, so two anchors sharing a slot yield two SharedSlot problems,
    // one at each anchor.
    for (std::size_t i = 0; i < m_items.size(); ++i)
        for (std::size_t j = 0; j < m_items.size(); ++j)
            if (i != j && m_items[i].slot == m_items[j].slot)
                addProblem(m_items[i].anchor, BackpackProblem::SharedSlot, static_cast<int>(i),
                           static_cast<int>(j));

    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const BackpackItem &item = m_items[i];
        const int index = static_cast<int>(i);
        // A mark left of or above the anchor that points at it stretches the bounding rectangle
        // past the anchor.
        if (item.area.column < columnOf(item.anchor) || item.area.row < rowOf(item.anchor))
            addProblem(item.anchor, BackpackProblem::BrokenShape, index);
        for (const int cell : item.area.cells()) {
            const int owner = m_owner[static_cast<std::size_t>(cell)];
            if (owner == index)
                continue;
            // Another item's cell inside this rectangle is an overlap; an unowned cell there means
            // the marks do not fill the rectangle.
            if (owner >= 0)
                addProblem(cell, BackpackProblem::TwoItems, index, owner);
            else
                addProblem(cell, BackpackProblem::BrokenShape, index);
        }
    }
    // Stable, so problems on one cell keep the order they were found in.
    std::stable_sort(m_problems.begin(), m_problems.end(),
                     [](const CellProblem &a, const CellProblem &b) { return a.cell < b.cell; });

    // An occupied slot whose number no cell holds cannot be seen on the grid.
    for (int number = 1; number <= kItemSlotCount; ++number)
        if (slot(number).kind != 0 && !named[static_cast<std::size_t>(number)])
            m_unshownSlots.push_back(number);
}

int Backpack::itemAt(int cell) const {
    if (cell < 0 || cell >= kGridCells)
        return -1;
    return m_owner[static_cast<std::size_t>(cell)];
}

int Backpack::itemAnchoredAt(int anchor) const {
    const int item = itemAt(anchor);
    // A cell holding only a mark yields -1.
    return item >= 0 && m_items[static_cast<std::size_t>(item)].anchor == anchor ? item : -1;
}

std::optional<BackpackCells> Backpack::moved(int item, int column, int row) const {
    if (item < 0 || static_cast<std::size_t>(item) >= m_items.size())
        return std::nullopt;
    const BackpackItem &moving = m_items[static_cast<std::size_t>(item)];
    if (moving.damaged)
        return std::nullopt;
    // The item keeps its bounding size; an undamaged item's cells fill that rectangle exactly,
    // since any gap would have been flagged BrokenShape.
    const GridArea target{column, row, moving.area.width, moving.area.height};
    if (!target.insideGrid())
        return std::nullopt;
    const std::vector<int> targetCells = target.cells();
    // Cells already the item's own are allowed, so a move that overlaps the old position still
    // succeeds.
    for (const int cell : targetCells)
        if (m_cells[static_cast<std::size_t>(cell)] != 0 && m_owner[static_cast<std::size_t>(cell)] != item)
            return std::nullopt;

    BackpackCells result = m_cells;
    // The old cells are cleared before the new ones are written, so overlapping cells end up with
    // the new marks.
    for (const int cell : moving.cells)
        result[static_cast<std::size_t>(cell)] = 0;
    const int anchor = cellAt(column, row);
    for (const int cell : targetCells)
        result[static_cast<std::size_t>(cell)] = GridCode::coveredBy(anchor);
    // Written last because the loop above also put a mark on the anchor cell.
    result[static_cast<std::size_t>(anchor)] = moving.slot;
    return result;
}

void occupy(BackpackCells &cells, const GridArea &area, int slot) {
    const int anchor = cellAt(area.column, area.row);
    for (const int cell : area.cells())
        cells[static_cast<std::size_t>(cell)] = GridCode::coveredBy(anchor);
    // The anchor is written after the marks for the same reason as in moved.
    cells[static_cast<std::size_t>(anchor)] = slot;
}

std::optional<int> firstFit(const BackpackCells &cells, int width, int height) {
    // Anchors are tried in row order, so the topmost, then leftmost, free spot wins.
    for (int anchor = 0; anchor < kGridCells; ++anchor) {
        const GridArea area{columnOf(anchor), rowOf(anchor), width, height};
        if (!area.insideGrid())
            continue;
        const std::vector<int> covered = area.cells();
        if (std::all_of(covered.begin(), covered.end(),
                        [&](int cell) { return cells[static_cast<std::size_t>(cell)] == 0; }))
            return anchor;
    }
    return std::nullopt;
}

namespace {
// One repair of a grid, in its three steps: clear the marks that point at nothing (and an anchor that
// repeats a slot named earlier), give each item whose marks are broken a sound shape, then place the
// items of slots no cell names. Only the grid's cells change.
class GridRepair {
public:
    GridRepair(const Backpack &backpack, const ItemCatalogue &catalogue)
        : m_backpack(backpack)
        , m_catalogue(catalogue) {
        m_repair.cells = backpack.cells();
    }

    // clearStrayMarks fills m_anchors and m_named, which the later passes read; placing comes last
    // so first fit sees the reshaped items.
    BackpackRepair run() {
        clearStrayMarks();
        for (const int anchor : m_anchors)
            reshape(anchor);
        placeUnshownItems();
        return std::move(m_repair);
    }

private:
    std::int32_t &at(int cell) { return m_repair.cells[static_cast<std::size_t>(cell)]; }
    void clear(int cell) {
        at(cell) = 0;
        ++m_repair.marksCleared;
    }

    // An anchor keeps its item when it names an occupied slot no earlier anchor named; a mark keeps
    // its place when it points at a kept anchor.
    void clearStrayMarks() {
        std::array<bool, kGridCells> kept{};
        for (int cell = 0; cell < kGridCells; ++cell) {
            const std::int32_t value = at(cell);
            // Marks are left to the second loop, because a mark may point at an anchor that comes
            // later in the grid.
            if (value <= 0)
                continue;
            const bool item = GridCode::namesSlot(value) && m_backpack.slot(value).kind != 0;
            if (item && !m_named[static_cast<std::size_t>(value)]) {
                m_named[static_cast<std::size_t>(value)] = true;
                kept[static_cast<std::size_t>(cell)] = true;
                m_anchors.push_back(cell);
            } else if (item) {
                // Told apart from stray marks: the player sees an item lose one of its two places.
                at(cell) = 0;
                ++m_repair.extraAnchorsCleared;
            } else {
                // Values beyond the slot count and anchors of empty slots are cleared here.
                clear(cell);
            }
        }
        for (int cell = 0; cell < kGridCells; ++cell) {
            const std::int32_t value = at(cell);
            if (value < 0 &&
                (anchorNamedBy(value) >= kGridCells || !kept[static_cast<std::size_t>(anchorNamedBy(value))]))
                clear(cell);
        }
    }

    // An item whose own marks do not fill a rectangle from its anchor takes its catalogue footprint
    // there, or where that does not fit, the rectangle its own marks fill; marks outside it go.
    void reshape(int anchor) {
        const int slotNumber = at(anchor);
        const auto own = [&](int cell) { return cell == anchor || at(cell) == GridCode::coveredBy(anchor); };
        std::vector<int> owned;
        for (int cell = 0; cell < kGridCells; ++cell)
            if (own(cell))
                owned.push_back(cell);
        const GridArea shape = boundingArea(owned);
        // Sound when the owned cells fill the rectangle that starts at the anchor; e.g. 6 cells in
        // a 3×2 area from the anchor.
        if (shape.column == columnOf(anchor) && shape.row == rowOf(anchor) &&
            owned.size() == static_cast<std::size_t>(shape.width * shape.height))
            return;

        ++m_repair.itemsReshaped;
        GridArea target{columnOf(anchor), rowOf(anchor), 0, 0};
        const auto footprint = m_catalogue.footprint(m_backpack.slot(slotNumber).kind);
        bool fits = false;
        if (footprint) {
            target.width = footprint->width;
            target.height = footprint->height;
            const std::vector<int> wanted = target.cells();
            // The footprint fits when it stays inside the grid and covers only empty cells or the
            // item's own.
            fits = target.insideGrid() && std::all_of(wanted.begin(), wanted.end(),
                                                      [&](int cell) { return at(cell) == 0 || own(cell); });
        }
        // filledFrom always returns at least the 1×1 anchor cell.
        if (!fits)
            target = filledFrom(target.column, target.row, own);
        // Owned cells outside the new shape are cleared before occupy writes the shape.
        for (const int cell : owned)
            if (!target.contains(cell))
                clear(cell);
        occupy(m_repair.cells, target, slotNumber);
    }

    // The largest rectangle the item's own cells fill rightwards and downwards from its anchor.
    template <typename Own> static GridArea filledFrom(int column, int row, const Own &own) {
        GridArea area{column, row, 1, 1};
        // Width grows along the anchor's row first, then height grows by whole rows; with columns
        // 3–5 owned on the anchor row and only 3–4 on the next, the result is 3 wide and 1 high.
        while (area.column + area.width < kGridColumns && own(cellAt(area.column + area.width, area.row)))
            ++area.width;
        const auto rowIsOwn = [&](int r) {
            for (int c = area.column; c < area.column + area.width; ++c)
                if (!own(cellAt(c, r)))
                    return false;
            return true;
        };
        while (area.row + area.height < kGridRows && rowIsOwn(area.row + area.height))
            ++area.height;
        return area;
    }

    void placeUnshownItems() {
        // Slots are placed in number order, and each placed item is written before the next
        // search, so later slots fit around it.
        for (int number = 1; number <= kItemSlotCount; ++number) {
            const int kind = m_backpack.slot(number).kind;
            if (kind == 0 || m_named[static_cast<std::size_t>(number)])
                continue;
            const auto footprint = m_catalogue.footprint(kind);
            // Without a footprint no search is made and the item is listed as unplaced, so
            // footprint is dereferenced only after a fit.
            const std::optional<int> anchor =
                footprint ? firstFit(m_repair.cells, footprint->width, footprint->height) : std::nullopt;
            if (!anchor) {
                m_repair.unplacedNames.push_back(m_catalogue.displayName(kind));
                continue;
            }
            occupy(m_repair.cells, {columnOf(*anchor), rowOf(*anchor), footprint->width, footprint->height},
                   number);
            ++m_repair.itemsPlaced;
        }
    }

    const Backpack &m_backpack;
    const ItemCatalogue &m_catalogue;
    BackpackRepair m_repair;
    std::array<bool, kItemSlotCount + 1> m_named{};
    std::vector<int> m_anchors;
};
} // namespace

BackpackRepair Backpack::repaired() const {
    // The repair works on its own copy of the cells; this Backpack stays unchanged.
    return GridRepair(*this, m_catalogue).run();
}
