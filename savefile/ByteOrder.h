/*
 * Reads and writes integers of any width as little-endian bytes, shifting one byte at a time so
 * every host agrees; signed types pass through their unsigned twin.
 */
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Every number in a save is little-endian, whatever the machine running the editor.
template <std::integral T> T loadLittleEndian(const std::uint8_t *at) {
    std::make_unsigned_t<T> raw = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        raw = static_cast<std::make_unsigned_t<T>>(raw | (std::make_unsigned_t<T>(at[i]) << (8 * i)));
    // bit_cast keeps the bits unchanged, so a byte 0xFF read as int8_t gives -1.
    return std::bit_cast<T>(raw);
}

template <std::integral T> void storeLittleEndian(std::uint8_t *at, T value) {
    auto raw = std::bit_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        at[i] = static_cast<std::uint8_t>(raw >> (8 * i));
}
