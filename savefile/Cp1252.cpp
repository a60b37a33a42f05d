/*
 * Converts between the code page's bytes and UTF-8: bytes 0x80 to 0x9F go through the table, every
 * other byte is the code point of its own number, and encoding searches the same table in reverse.
 */
#include "Cp1252.h"

#include "Utf8.h"

#include <array>
#include <cstdint>

namespace {
// Bytes 0x80 to 0x9F; the five the code page leaves undefined stand for themselves.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t characterOf(std::uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80u];
    return byte;
}

std::optional<std::uint8_t> byteOf(char32_t character) {
    // Those ranges are their own byte; anything else must be found in the table, so U+20AC gives
    // 0x80 and U+4E00 gives nothing.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<std::uint8_t>(character);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == character)
            return static_cast<std::uint8_t>(0x80 + i);
    return std::nullopt;
}

} // namespace

std::string decodeCp1252(std::string_view bytes) {
    std::string out;
    // A decoded byte takes at most three UTF-8 bytes, so twice the size is only a first guess.
    out.reserve(bytes.size() * 2);
    for (const char b : bytes)
        appendUtf8(out, characterOf(static_cast<std::uint8_t>(b)));
    return out;
}

std::optional<std::string> encodeCp1252(std::string_view utf8) {
    // Only well-formed UTF-8: an overlong or cut-short sequence is no character to store.
    if (!isValidUtf8(utf8))
        return std::nullopt;
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto byte = byteOf(nextCodePoint(utf8, at));
        // One character outside the code page rejects the whole text.
        if (!byte)
            return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

bool isCp1252Encodable(char32_t character) {
    return byteOf(character).has_value();
}
