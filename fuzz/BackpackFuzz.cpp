// The backpack reader, its moves and its repair on arbitrary grids and slots: the input's first
// 504 bytes are the 126 cells, the next 552 the kinds of the 138 slots (little-endian words,
// missing bytes zero). A repair must leave a grid without problems whose unshown items are
// exactly the ones it could not place, and a second repair must change nothing; a move must
// rewrite no cell but the item's old and new ones.
#include "Backpack.h"
#include "ItemCatalogue.h"

#include <algorithm>
#include <cstring>

namespace {
std::int32_t wordAt(const std::uint8_t *data, std::size_t size, std::size_t index) {
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < 4; ++byte)
        if (4 * index + byte < size)
            value |= std::uint32_t{data[4 * index + byte]} << (8 * byte);
    return static_cast<std::int32_t>(value);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    BackpackCells cells{};
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        cells[cell] = wordAt(data, size, cell);
    ItemSlots slots{};
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        slots[slot].kind = wordAt(data, size, cells.size() + slot);
    const ItemCatalogue &catalogue = ItemCatalogue::instance();
    const Backpack backpack(cells, slots, catalogue);

    const BackpackRepair repair = backpack.repaired();
    const Backpack after(repair.cells, slots, catalogue);
    if (!after.problems().empty() || after.unshownSlots().size() != repair.unplacedNames.size())
        __builtin_trap();
    if (after.repaired().cells != repair.cells)
        __builtin_trap();

    for (std::size_t i = 0; i < backpack.items().size(); ++i) {
        const BackpackItem &item = backpack.items()[i];
        const int index = static_cast<int>(i);
        for (const auto &[column, row] : {std::pair{0, 0}, std::pair{item.area.column + 1, item.area.row},
                                          std::pair{item.area.column, item.area.row + 1}}) {
            const std::optional<BackpackCells> moved = backpack.moved(index, column, row);
            if (!moved)
                continue;
            if (item.damaged)
                __builtin_trap();
            const GridArea target{column, row, item.area.width, item.area.height};
            for (int cell = 0; cell < kGridCells; ++cell) {
                const bool own = std::find(item.cells.begin(), item.cells.end(), cell) != item.cells.end();
                if (!own && !target.contains(cell) &&
                    (*moved)[static_cast<std::size_t>(cell)] != cells[static_cast<std::size_t>(cell)])
                    __builtin_trap();
            }
            if (Backpack(*moved, slots, catalogue).items().size() != backpack.items().size())
                __builtin_trap();
        }
    }
    return 0;
}
