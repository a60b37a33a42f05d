#include "Backpack.h"

#include "ItemCatalogue.h"

#include <algorithm>

namespace {
using GridCode::anchorNamedBy;
using GridCode::cellAt;
using GridCode::columnOf;
using GridCode::rowOf;

GridArea boundingArea(const std::vector<int> &cells) {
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
    return c >= column && c < column + width && r >= row && r < row + height;
}

bool GridArea::insideGrid() const {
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
    findItems();
    findProblems();
}

void Backpack::findItems() {
    std::array<int, kGridCells> anchored;
    anchored.fill(-1);
    for (int cell = 0; cell < kGridCells; ++cell) {
        const std::int32_t value = m_cells[static_cast<std::size_t>(cell)];
        if (GridCode::namesSlot(value) && slot(value).kind != 0) {
            anchored[static_cast<std::size_t>(cell)] = static_cast<int>(m_items.size());
            m_items.push_back({value, cell, slot(value).kind, {}, {}, false});
        }
    }
    m_owner.fill(-1);
    for (int cell = 0; cell < kGridCells; ++cell) {
        const std::int32_t value = m_cells[static_cast<std::size_t>(cell)];
        int owner = anchored[static_cast<std::size_t>(cell)];
        if (value < 0 && anchorNamedBy(value) < kGridCells)
            owner = anchored[static_cast<std::size_t>(anchorNamedBy(value))];
        m_owner[static_cast<std::size_t>(cell)] = owner;
        if (owner >= 0)
            m_items[static_cast<std::size_t>(owner)].cells.push_back(cell);
    }
    for (BackpackItem &item : m_items)
        item.area = boundingArea(item.cells);
}

void Backpack::addProblem(int cell, BackpackProblem problem, int item, int otherItem) {
    m_problems.push_back({cell, problem, item, otherItem});
    for (const int damaged : {item, otherItem})
        if (damaged >= 0)
            m_items[static_cast<std::size_t>(damaged)].damaged = true;
}

void Backpack::findProblems() {
    std::array<bool, kItemSlotCount + 1> named{};
    for (int cell = 0; cell < kGridCells; ++cell) {
        const std::int32_t value = m_cells[static_cast<std::size_t>(cell)];
        if (value > kItemSlotCount)
            addProblem(cell, BackpackProblem::AnchorBeyondSlots);
        else if (value > 0 && slot(value).kind == 0)
            addProblem(cell, BackpackProblem::AnchorOfEmptySlot);
        else if (value < 0 && m_owner[static_cast<std::size_t>(cell)] < 0)
            addProblem(cell, BackpackProblem::MarkWithoutItem);
        if (GridCode::namesSlot(value))
            named[static_cast<std::size_t>(value)] = true;
    }

    for (std::size_t i = 0; i < m_items.size(); ++i)
        for (std::size_t j = 0; j < m_items.size(); ++j)
            if (i != j && m_items[i].slot == m_items[j].slot)
                addProblem(m_items[i].anchor, BackpackProblem::SharedSlot, static_cast<int>(i),
                           static_cast<int>(j));

    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const BackpackItem &item = m_items[i];
        const int index = static_cast<int>(i);
        if (item.area.column < columnOf(item.anchor) || item.area.row < rowOf(item.anchor))
            addProblem(item.anchor, BackpackProblem::BrokenShape, index);
        for (const int cell : item.area.cells()) {
            const int owner = m_owner[static_cast<std::size_t>(cell)];
            if (owner == index)
                continue;
            if (owner >= 0)
                addProblem(cell, BackpackProblem::TwoItems, index, owner);
            else
                addProblem(cell, BackpackProblem::BrokenShape, index);
        }
    }
    std::stable_sort(m_problems.begin(), m_problems.end(),
                     [](const CellProblem &a, const CellProblem &b) { return a.cell < b.cell; });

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
    return item >= 0 && m_items[static_cast<std::size_t>(item)].anchor == anchor ? item : -1;
}

std::optional<BackpackCells> Backpack::moved(int item, int column, int row) const {
    if (item < 0 || static_cast<std::size_t>(item) >= m_items.size())
        return std::nullopt;
    const BackpackItem &moving = m_items[static_cast<std::size_t>(item)];
    if (moving.damaged)
        return std::nullopt;
    const GridArea target{column, row, moving.area.width, moving.area.height};
    if (!target.insideGrid())
        return std::nullopt;
    const std::vector<int> targetCells = target.cells();
    for (const int cell : targetCells)
        if (m_cells[static_cast<std::size_t>(cell)] != 0 && m_owner[static_cast<std::size_t>(cell)] != item)
            return std::nullopt;

    BackpackCells result = m_cells;
    for (const int cell : moving.cells)
        result[static_cast<std::size_t>(cell)] = 0;
    const int anchor = cellAt(column, row);
    for (const int cell : targetCells)
        result[static_cast<std::size_t>(cell)] = GridCode::coveredBy(anchor);
    result[static_cast<std::size_t>(anchor)] = moving.slot;
    return result;
}

void occupy(BackpackCells &cells, const GridArea &area, int slot) {
    const int anchor = cellAt(area.column, area.row);
    for (const int cell : area.cells())
        cells[static_cast<std::size_t>(cell)] = GridCode::coveredBy(anchor);
    cells[static_cast<std::size_t>(anchor)] = slot;
}

std::optional<int> firstFit(const BackpackCells &cells, int width, int height) {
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

BackpackRepair Backpack::repaired() const {
    BackpackRepair repair;
    BackpackCells &cells = repair.cells;
    cells = m_cells;
    auto at = [&cells](int cell) -> std::int32_t & { return cells[static_cast<std::size_t>(cell)]; };
    auto clear = [&](int cell) {
        at(cell) = 0;
        ++repair.marksCleared;
    };

    // An anchor keeps its item when it names an occupied slot no earlier anchor named.
    std::array<bool, kItemSlotCount + 1> named{};
    std::array<bool, kGridCells> kept{};
    std::vector<int> anchors;
    for (int cell = 0; cell < kGridCells; ++cell) {
        const std::int32_t value = at(cell);
        if (value <= 0)
            continue;
        const bool item = GridCode::namesSlot(value) && slot(value).kind != 0;
        if (item && !named[static_cast<std::size_t>(value)]) {
            named[static_cast<std::size_t>(value)] = true;
            kept[static_cast<std::size_t>(cell)] = true;
            anchors.push_back(cell);
        } else if (item) {
            // Told apart from stray marks: the player sees an item lose one of its two places.
            at(cell) = 0;
            ++repair.extraAnchorsCleared;
        } else {
            clear(cell);
        }
    }
    for (int cell = 0; cell < kGridCells; ++cell) {
        const std::int32_t value = at(cell);
        if (value < 0 &&
            (anchorNamedBy(value) >= kGridCells || !kept[static_cast<std::size_t>(anchorNamedBy(value))]))
            clear(cell);
    }

    for (const int anchor : anchors) {
        const int slotNumber = at(anchor);
        auto own = [&](int cell) { return cell == anchor || at(cell) == GridCode::coveredBy(anchor); };
        std::vector<int> owned;
        for (int cell = 0; cell < kGridCells; ++cell)
            if (own(cell))
                owned.push_back(cell);
        const GridArea shape = boundingArea(owned);
        if (shape.column == columnOf(anchor) && shape.row == rowOf(anchor) &&
            owned.size() == static_cast<std::size_t>(shape.width * shape.height))
            continue;

        ++repair.itemsReshaped;
        GridArea target{columnOf(anchor), rowOf(anchor), 0, 0};
        const auto footprint = m_catalogue.footprint(slot(slotNumber).kind);
        bool fits = false;
        if (footprint) {
            target.width = footprint->width;
            target.height = footprint->height;
            const std::vector<int> wanted = target.cells();
            fits = target.insideGrid() && std::all_of(wanted.begin(), wanted.end(),
                                                      [&](int cell) { return at(cell) == 0 || own(cell); });
        }
        if (!fits) {
            // The largest rectangle the item's own marks fill from its anchor.
            target.width = 1;
            while (target.column + target.width < kGridColumns &&
                   own(cellAt(target.column + target.width, target.row)))
                ++target.width;
            target.height = 1;
            auto rowIsOwn = [&](int row) {
                for (int column = target.column; column < target.column + target.width; ++column)
                    if (!own(cellAt(column, row)))
                        return false;
                return true;
            };
            while (target.row + target.height < kGridRows && rowIsOwn(target.row + target.height))
                ++target.height;
        }
        for (const int cell : owned)
            if (!target.contains(cell))
                clear(cell);
        occupy(cells, target, slotNumber);
    }

    for (int number = 1; number <= kItemSlotCount; ++number) {
        const int kind = slot(number).kind;
        if (kind == 0 || named[static_cast<std::size_t>(number)])
            continue;
        const auto footprint = m_catalogue.footprint(kind);
        const std::optional<int> anchor =
            footprint ? firstFit(cells, footprint->width, footprint->height) : std::nullopt;
        if (!anchor) {
            repair.unplacedNames.push_back(m_catalogue.displayName(kind));
            continue;
        }
        occupy(cells, {columnOf(*anchor), rowOf(*anchor), footprint->width, footprint->height}, number);
        ++repair.itemsPlaced;
    }
    return repair;
}
