// Writes the seed corpora of the save-file fuzz targets with the test fixture builder:
//   make_fuzz_seeds fuzz/corpus
#include "SaveFixture.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {
// A backpack seed: 126 cells, then 138 slot kinds, each a little-endian word.
class BackpackSeed {
public:
    // Sets one word by position; cells are words 0 to 125. Returns *this so seed calls chain.
    BackpackSeed &cell(int index, std::int32_t value) {
        m_words[static_cast<std::size_t>(index)] = value;
        return *this;
    }
    BackpackSeed &kind(int slot, std::int32_t kind) {
        // Slots count from 1, so slot 1's kind lands in word 126, just after the 126 cells.
        m_words[static_cast<std::size_t>(126 + slot - 1)] = kind;
        return *this;
    }
    // An item as the game places it: the anchor names the slot, the rest point at the anchor.
    BackpackSeed &placed(int slot, int kind, int anchor, int width, int height) {
        // Rows are 14 cells wide: anchor 16 with width 2 and height 2 covers cells 16, 17, 30 and
        // 31, each set to ~16, before the anchor cell is overwritten with the slot number.
        for (int dy = 0; dy < height; ++dy)
            for (int dx = 0; dx < width; ++dx)
                cell(anchor + dx + 14 * dy, ~anchor);
        return cell(anchor, slot).kind(slot, kind);
    }
    void writeTo(const std::filesystem::path &path) const {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // Each word goes out lowest byte first, the little-endian order the backpack target reads.
        for (const std::int32_t word : m_words)
            for (int byte = 0; byte < 4; ++byte)
                out.put(static_cast<char>(static_cast<std::uint32_t>(word) >> (8 * byte)));
    }

private:
    std::array<std::int32_t, 126 + 138> m_words{};
};
} // namespace

int main(int argc, char **argv) {
    const std::filesystem::path corpus = argc > 1 ? argv[1] : "fuzz/corpus";
    // Both save-file targets get the same six fixture files.
    for (const char *target : {"archive", "document"}) {
        const auto folder = corpus / target;
        std::filesystem::create_directories(folder);
        SaveFixture().writeTo(folder / "plain.qel");
        SaveFixture().setHeaderSize(8).writeTo(folder / "misaligned.qel");
        SaveFixture().removeEntry("header.bin").writeTo(folder / "no-header.qel");
        SaveFixture().setPartyOffset(1000).writeTo(folder / "offset-1000.qel");
        // A second default fixture is built only to read its party offset for the cut position.
        SaveFixture().cutAt(SaveFixture().partyOffset() + 32767).writeTo(folder / "cut.qel");
        SaveFixture().removeEntry("party.bin").writeTo(folder / "no-party.qel");
    }

    const auto backpack = corpus / "backpack";
    std::filesystem::create_directories(backpack);
    BackpackSeed().writeTo(backpack / "empty.bin");
    // One 1x3 item at cell 0 (cells 0, 14, 28), one 2x2 at 16 and one 1x1 at the last cell, 125.
    BackpackSeed()
        .placed(1, 15, 0, 1, 3)
        .placed(4, 115, 16, 2, 2)
        .placed(7, 120, 125, 1, 1)
        .writeTo(backpack / "placed.bin");
    // Cells 5 to 8 hold words outside a placed item's pattern, cell 45 is cleared inside the item
    // anchored at 30 (cells 30, 31, 44, 45), and slots 10 and 11 get kinds with no cell naming
    // them.
    BackpackSeed()
        .placed(1, 115, 0, 2, 2)
        .placed(2, 120, 14, 1, 1)
        .cell(5, ~3)
        .cell(6, 9)
        .cell(7, 200)
        .cell(8, 1)
        .placed(3, 115, 30, 2, 2)
        .cell(45, 0)
        .kind(10, 2)
        .kind(11, 165)
        .writeTo(backpack / "damaged.bin");
    return 0;
}
