#pragma once

#include "ByteOrder.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

// One stored number: where it lies (relative to its area), how wide and signed it is, and the
// name the comparison and `rosmer show` give it. Reads sign-extend, writes keep the low bits of
// the value given; both are derived from this one declaration so they can never disagree.
template <std::signed_integral Stored> struct Field {
    std::size_t offset;
    std::string_view name = {};

    static constexpr std::size_t kWidth = sizeof(Stored);

    using Value = std::conditional_t<(sizeof(Stored) > 4), std::int64_t, std::int32_t>;

    Value read(std::span<const std::uint8_t> area) const {
        return loadLittleEndian<Stored>(area.subspan(offset, sizeof(Stored)).data());
    }
    // C++20 defines the narrowing conversion as modulo 2^N, which is exactly the save's rule.
    void write(std::span<std::uint8_t> area, Value value) const {
        storeLittleEndian<Stored>(area.subspan(offset, sizeof(Stored)).data(), static_cast<Stored>(value));
    }
};

// Any one of the declared fields, so fields of different widths can stand in one list.
class AnyField {
public:
    template <std::signed_integral Stored>
    constexpr AnyField(Field<Stored> field)
        : m_field(field) {}

    constexpr std::size_t offset() const {
        return std::visit([](auto field) { return field.offset; }, m_field);
    }
    constexpr std::size_t width() const {
        return std::visit([](auto field) { return decltype(field)::kWidth; }, m_field);
    }
    constexpr std::string_view name() const {
        return std::visit([](auto field) { return field.name; }, m_field);
    }
    std::int64_t read(std::span<const std::uint8_t> area) const {
        return std::visit([area](auto field) { return std::int64_t{field.read(area)}; }, m_field);
    }
    // Keeps the value's low bits, as the field's own write does.
    void write(std::span<std::uint8_t> area, std::int64_t value) const {
        std::visit(
            [area, value](auto field) {
                field.write(area, static_cast<typename decltype(field)::Value>(value));
            },
            m_field);
    }
    friend constexpr bool operator==(const AnyField &a, const AnyField &b) {
        return a.offset() == b.offset() && a.width() == b.width();
    }

private:
    std::variant<Field<std::int8_t>, Field<std::int16_t>, Field<std::int32_t>, Field<std::int64_t>> m_field;
};
