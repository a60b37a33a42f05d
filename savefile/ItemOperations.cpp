/*
 * Edits a party member's items in the save record. placeItem takes the first free item slot,
 * writes the item, and searches an in-memory copy of the backpack grid for room. If there is no
 * room it clears the slot again, so a failed placement leaves nothing behind. removeItemAtCell
 * clears a slot together with the grid cells that the grid itself marks for it. Reads go through
 * view().
 */
#include "SaveDocument.h"

#include "ItemCatalogue.h"

#include <algorithm>

using namespace CharacterInternal;
using RecordAddress::gridCell;

namespace {
// Each field listed in kItemWords is written at its place inside the slot's bytes.
void writeSlot(std::span<std::uint8_t> record, int slot, const ItemSlot &item) {
    const auto bytes = record.subspan(RecordAddress::ofItemSlot(slot), kItemSlotSize);
    for (const ItemWord &word : kItemWords)
        word.field.write(bytes, word.of(item));
}

// The grid is copied so that firstFit and occupy can work in memory before setItemCells writes it
// back.
BackpackCells readCells(std::span<const std::uint8_t> record) {
    BackpackCells cells{};
    for (int cell = 0; cell < kGridCells; ++cell)
        cells[static_cast<std::size_t>(cell)] = gridCell(cell).read(record);
    return cells;
}

void clearSlot(std::span<std::uint8_t> record, int slot) {
    const auto bytes = record.subspan(RecordAddress::ofItemSlot(slot), kItemSlotSize);
    std::fill(bytes.begin(), bytes.end(), 0);
}
} // namespace

ItemAtCell SaveDocument::itemAtCell(MemberNumber member, int cell) const {
    return view().itemAtCell(member, cell);
}

// Returns the anchor cell, or -1 when the kind has no footprint, no slot is free, or no place
// fits.
int SaveDocument::placeItem(MemberNumber member, const ItemSlot &item) {
    const auto footprint = itemCatalogue().footprint(item.kind);
    if (!footprint)
        return -1;
    const auto rec = record(member);
    // Slots are numbered from 1, so 0 means none was found. The loop stops at the first slot whose
    // kind is 0.
    int slot = 0;
    for (int s = 1; s <= kItemSlotCount && slot == 0; ++s)
        if (view().itemSlot(member, s).kind == 0)
            slot = s;
    if (slot == 0)
        return -1;
    writeSlot(rec, slot, item);

    BackpackCells cells = readCells(rec);
    const std::optional<int> anchor = firstFit(cells, footprint->width, footprint->height);
    if (!anchor) {
        clearSlot(rec, slot);
        return -1;
    }
    // The footprint's rectangle is marked with the slot, starting at the anchor's column and row.
    occupy(cells,
           {GridCode::columnOf(*anchor), GridCode::rowOf(*anchor), footprint->width, footprint->height},
           slot);
    setBackpackCells(member, cells);
    return *anchor;
}

void SaveDocument::removeItemAtCell(MemberNumber member, int cell) {
    // A cell out of range, or one whose code names no slot, leaves the record unchanged.
    if (cell < 0 || cell >= kGridCells)
        return;
    const auto rec = record(member);
    const std::int32_t slot = gridCell(cell).read(rec);
    if (!GridCode::namesSlot(slot))
        return;
    clearSlot(rec, slot);
    // Clear what the grid itself marks as this item's: a save may place an item differently
    // from our catalogue's footprint, and a neighbour's cells must never be cleared.
    gridCell(cell).write(rec, 0);
    for (int other = 0; other < kGridCells; ++other)
        if (gridCell(other).read(rec) == GridCode::coveredBy(cell))
            gridCell(other).write(rec, 0);
}

Backpack SaveDocument::backpack(MemberNumber member) const {
    return view().backpack(member);
}

void SaveDocument::setItemSlot(MemberNumber member, int slot, const ItemSlot &item) {
    writeSlot(record(member), slot, item);
}

// Every cell is written, whether it changed or not.
void SaveDocument::setBackpackCells(MemberNumber member, const BackpackCells &cells) {
    const auto rec = record(member);
    for (int cell = 0; cell < kGridCells; ++cell)
        gridCell(cell).write(rec, cells[static_cast<std::size_t>(cell)]);
}
