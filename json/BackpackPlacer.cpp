/*
 * Rebuilds one member's item slots and backpack grid in working copies, then writes back only what
 * differs. replace() works in a fixed order: empty() clears what the given lists replace and marks
 * slots that surviving grid cells still name, keepNamedSlots() reserves each free slot an item
 * names, then grid items get a slot and an anchor cell and other items get a slot only. Refusals
 * go into the shared problem list, and any problem recorded so far skips the write. slotOf maps
 * each given item to the slot and anchor it ended in.
 */
#include "BackpackPlacer.h"

#include "SaveDocument.h"

#include <algorithm>

namespace {
// Shared by grid and non-grid items, since both can run out of slots in takeSlot.
const Sentence kNoFreeSlot = ROSMER_SENTENCE("DocumentProblem", "no free slot is left for it");
} // namespace

BackpackPlacer::BackpackPlacer(ApplyState &state, const Backpack &backpack, MemberNumber member)
    : DocumentReader(state)
    , m_backpack(backpack)
    , m_member(member)
    , m_itemSlots(backpack.itemSlots())
    , m_cells(backpack.cells()) {}

// Reserving named slots before any placement stops an item without a named slot from taking a slot
// that a later item names.
void BackpackPlacer::replace(const GivenItems &placed, const GivenItems &unplaced, SlotsTaken &slotOf) {
    empty(placed, unplaced);
    keepNamedSlots(placed, unplaced);
    if (placed)
        for (const GivenItem &given : *placed)
            placeInGrid(given, slotOf);
    if (unplaced)
        for (const GivenItem &given : *unplaced)
            placeOutsideGrid(given, slotOf);
    if (m_state.problems.empty())
        write();
}

void BackpackPlacer::noteSlots(const Backpack &backpack, const GivenItems &placed, const GivenItems &unplaced,
                               SlotsTaken &slotOf) {
    // Pairs by index: entry i of placed takes items()[i]'s slot and anchor, and entry i of
    // unplaced takes unshownSlots()[i] with no anchor.
    if (placed)
        for (std::size_t i = 0; i < placed->size(); ++i)
            slotOf[&(*placed)[i]] = {backpack.items()[i].slot, backpack.items()[i].anchor};
    if (unplaced)
        for (std::size_t i = 0; i < unplaced->size(); ++i)
            slotOf[&(*unplaced)[i]] = {backpack.unshownSlots()[i], std::nullopt};
}

// Slots are numbered from 1, hence slot - 1 when indexing m_itemSlots. A grid list clears the
// whole grid along with every grid item's slot; an unplaced list clears only the unshown slots.
void BackpackPlacer::empty(const GivenItems &placed, const GivenItems &unplaced) {
    if (placed) {
        m_cells = {};
        for (const BackpackItem &item : m_backpack.items())
            m_itemSlots[static_cast<std::size_t>(item.slot - 1)] = {};
    }
    if (unplaced)
        for (const int slot : m_backpack.unshownSlots())
            m_itemSlots[static_cast<std::size_t>(slot - 1)] = {};
    // After the grid is cleared no cells remain, so slots are marked as named only when no grid
    // list was given.
    for (const std::int32_t cell : m_cells)
        if (GridCode::namesSlot(cell))
            m_named[static_cast<std::size_t>(cell)] = true;
}

void BackpackPlacer::keepNamedSlots(const GivenItems &placed, const GivenItems &unplaced) {
    for (const GivenItems *items : {&placed, &unplaced})
        if (*items)
            for (const GivenItem &given : **items)
                if (given.slot && isFree(*given.slot))
                    m_wanted.insert(*given.slot);
}

// m_named is indexed by the slot number itself, which is why it holds kItemSlotCount + 1 entries.
bool BackpackPlacer::isFree(int slot) const {
    return m_itemSlots[static_cast<std::size_t>(slot - 1)].kind == 0 &&
           !m_named[static_cast<std::size_t>(slot)];
}

// If A and B both name slot 3, A takes 3 and drops the reservation. B then gets the lowest slot
// that is empty, named by no cell and reserved by nobody.
std::optional<int> BackpackPlacer::takeSlot(const GivenItem &given) {
    if (given.slot && m_wanted.count(*given.slot)) {
        m_wanted.erase(*given.slot);
        return *given.slot;
    }
    for (int slot = 1; slot <= kItemSlotCount; ++slot)
        if (isFree(slot) && !m_wanted.count(slot))
            return slot;
    return std::nullopt;
}

void BackpackPlacer::placeInGrid(const GivenItem &given, SlotsTaken &slotOf) {
    const auto footprint = ItemCatalogue::instance().footprint(given.item.kind);
    if (!footprint) {
        problem(given.at,
                ROSMER_SENTENCE("DocumentProblem",
                                "this kind of item has no size, so it cannot lie in the backpack's grid"));
        return;
    }
    // When both slot and anchor fail, the reported reason is the missing slot.
    const std::optional<int> anchor = anchorFor(given, *footprint);
    const std::optional<int> slot = takeSlot(given);
    if (!anchor || !slot) {
        problem(given.at,
                !slot ? kNoFreeSlot : ROSMER_SENTENCE("DocumentProblem", "it does not fit in the backpack"));
        return;
    }
    m_itemSlots[static_cast<std::size_t>(*slot - 1)] = given.item;
    occupy(m_cells,
           {GridCode::columnOf(*anchor), GridCode::rowOf(*anchor), footprint->width, footprint->height},
           *slot);
    slotOf[&given] = {*slot, *anchor};
}

// A named place that leaves the grid or overlaps a non-zero cell is not refused; it falls back to
// the first fit.
std::optional<int> BackpackPlacer::anchorFor(const GivenItem &given, const Footprint &footprint) const {
    if (given.place) {
        const GridArea area{given.place->first, given.place->second, footprint.width, footprint.height};
        // Cells are listed only for an area inside the grid, so every index checked below lies
        // within m_cells.
        const std::vector<int> covered = area.insideGrid() ? area.cells() : std::vector<int>();
        if (area.insideGrid() && std::all_of(covered.begin(), covered.end(), [&](int cell) {
                return m_cells[static_cast<std::size_t>(cell)] == 0;
            }))
            return GridCode::cellAt(given.place->first, given.place->second);
    }
    return firstFit(m_cells, footprint.width, footprint.height);
}

void BackpackPlacer::placeOutsideGrid(const GivenItem &given, SlotsTaken &slotOf) {
    const std::optional<int> slot = takeSlot(given);
    if (!slot) {
        problem(given.at, kNoFreeSlot);
        return;
    }
    m_itemSlots[static_cast<std::size_t>(*slot - 1)] = given.item;
    slotOf[&given] = {*slot, std::nullopt};
}

// Each slot and the grid are compared with the backpack as read, so unchanged parts are left
// untouched in the document.
void BackpackPlacer::write() {
    for (int slot = 1; slot <= kItemSlotCount; ++slot)
        if (m_itemSlots[static_cast<std::size_t>(slot - 1)] != m_backpack.slot(slot))
            m_doc.setItemSlot(m_member, slot, m_itemSlots[static_cast<std::size_t>(slot - 1)]);
    if (m_cells != m_backpack.cells())
        m_doc.setBackpackCells(m_member, m_cells);
}
