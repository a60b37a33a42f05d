#pragma once

#include "ByteOrder.h"

#include <cstddef>
#include <cstdint>
#include <span>

// One stored number: where it lies (relative to its area) and how wide and signed it is.
// Reads sign-extend, writes keep the low bits of the value given; both are derived from
// this one declaration so they can never disagree about a field.
template <std::signed_integral Stored> struct Field {
    std::size_t offset;

    using Value = std::conditional_t<(sizeof(Stored) > 4), std::int64_t, std::int32_t>;

    Value read(std::span<const std::uint8_t> area) const {
        return loadLittleEndian<Stored>(area.subspan(offset, sizeof(Stored)).data());
    }
    // C++20 defines the narrowing conversion as modulo 2^N, which is exactly the save's rule.
    void write(std::span<std::uint8_t> area, Value value) const {
        storeLittleEndian<Stored>(area.subspan(offset, sizeof(Stored)).data(), static_cast<Stored>(value));
    }
};
