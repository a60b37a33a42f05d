#pragma once

#include <cstdint>
#include <span>

// A run of flags stored most significant bit first: flag 0 is 0x80 of the first byte.
// Flag numbers outside the run are refused: the test answers -1, set and clear do nothing.

// The masked byte: 0 when clear, the mask itself (0x80 >> b % 8) when set.
int testBit(std::span<const std::uint8_t> run, int bit);
void setBit(std::span<std::uint8_t> run, int bit);
void clearBit(std::span<std::uint8_t> run, int bit);
