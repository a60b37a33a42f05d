#pragma once

#include "Backpack.h"
#include "DocumentReader.h"
#include "GivenItem.h"
#include "ItemCatalogue.h"
#include "MemberNumber.h"

#include <array>
#include <set>

// Puts the items of a member's lists where they go when the lists replace what the member holds: it
// empties what the lists given replace, then gives each item its slot (the one it names when that is
// free, else the first free one) and, for the grid's items, its place (the one it names when that is
// free, else the first fit). An item that finds no slot or no place is refused; the member's slots and
// grid are written only when every item found both.
class BackpackPlacer : DocumentReader {
public:
    BackpackPlacer(ApplyState &state, const Backpack &backpack, MemberNumber member);

    void replace(const GivenItems &placed, const GivenItems &unplaced, SlotsTaken &slotOf);
    // The slots of lists that hold what the member holds now.
    static void noteSlots(const Backpack &backpack, const GivenItems &placed, const GivenItems &unplaced,
                          SlotsTaken &slotOf);

private:
    void empty(const GivenItems &placed, const GivenItems &unplaced);
    // Slots an item names are kept for it before anyone else takes them.
    void keepNamedSlots(const GivenItems &placed, const GivenItems &unplaced);
    // A slot is free when it holds nothing and no cell left in the grid names it: an item put in a
    // slot that an anchor names would lie where that anchor is, not where it was given.
    bool isFree(int slot) const;
    std::optional<int> takeSlot(const GivenItem &given);
    void placeInGrid(const GivenItem &given, SlotsTaken &slotOf);
    // The cell the item's top-left corner goes to: the place it names when that is free, else the first
    // fit.
    std::optional<int> anchorFor(const GivenItem &given, const Footprint &footprint) const;
    void placeOutsideGrid(const GivenItem &given, SlotsTaken &slotOf);
    void write();

    const Backpack &m_backpack;
    MemberNumber m_member;
    ItemSlots m_itemSlots;
    BackpackCells m_cells;
    std::array<bool, kItemSlotCount + 1> m_named{}; // by slot: a cell of the grid names it
    std::set<int> m_wanted;
};
