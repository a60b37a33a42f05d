// Compares two party blocks made from arbitrary bytes: the comparison reads every field,
// backpack grid and timed value of both and must never fail, whatever they hold.
#include "BlockComparison.h"

#include <array>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    // Both blocks are tiled from the input, the second shifted and flipped in places, so short
    // inputs reach the records at the far end of the block too.
    static std::array<std::uint8_t, kPartyBlockSize> first, second;
    for (std::size_t i = 0; i < kPartyBlockSize; ++i) {
        first[i] = data[i % size];
        second[i] = static_cast<std::uint8_t>(data[(i * 7 + 3) % size] ^ (i % 5 == 0 ? 0xFF : 0));
    }
    const PartyBlockView a(first), b(second);
    if (!compareBlocks(a, a).empty())
        __builtin_trap();
    const std::vector<Difference> differences = compareBlocks(a, b);
    if (differences.empty() != (first == second))
        __builtin_trap();
    for (const Difference &difference : differences)
        // Every path is a JSON Pointer; the empty one names the whole document.
        if (difference.offset >= kPartyBlockSize || difference.text.empty() ||
            (!difference.path.empty() && difference.path.front() != '/'))
            __builtin_trap();
    (void)summarizeDifferences(differences);
    return 0;
}
