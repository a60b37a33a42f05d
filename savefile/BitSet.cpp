/*
 * Single-flag access to a byte run: holds checks the flag lies inside the span before any byte is
 * read or changed, and maskOf picks the bit within its byte.
 */
#include "BitSet.h"

namespace {
bool holds(std::span<const std::uint8_t> run, int bit) {
    return bit >= 0 && static_cast<std::size_t>(bit) < run.size() * 8;
}
std::uint8_t maskOf(int bit) {
    // Bit 9 is in byte 9 / 8 = 1 with mask 0x80 >> 1 = 0x40.
    return static_cast<std::uint8_t>(0x80u >> (bit % 8));
}
} // namespace

int testBit(std::span<const std::uint8_t> run, int bit) {
    if (!holds(run, bit))
        return -1;
    return run[static_cast<std::size_t>(bit / 8)] & maskOf(bit);
}

void setBit(std::span<std::uint8_t> run, int bit) {
    if (holds(run, bit))
        run[static_cast<std::size_t>(bit / 8)] |= maskOf(bit);
}

void clearBit(std::span<std::uint8_t> run, int bit) {
    if (holds(run, bit))
        run[static_cast<std::size_t>(bit / 8)] &= static_cast<std::uint8_t>(~maskOf(bit));
}
