#pragma once

#include <array>
#include <optional>

// A party member, 1 to 4; no other value can be constructed.
class MemberNumber {
public:
    static constexpr int kCount = 4;

    static constexpr std::optional<MemberNumber> fromNumber(int number) {
        if (number < 1 || number > kCount)
            return std::nullopt;
        return MemberNumber(number);
    }
    // Row r of a member list stands for member r + 1.
    static constexpr std::optional<MemberNumber> fromRow(int row) { return fromNumber(row + 1); }
    static constexpr std::array<MemberNumber, kCount> all() {
        return {MemberNumber(1), MemberNumber(2), MemberNumber(3), MemberNumber(4)};
    }

    constexpr int number() const { return m_number; }
    constexpr int row() const { return m_number - 1; }

    friend constexpr bool operator==(MemberNumber, MemberNumber) = default;

private:
    explicit constexpr MemberNumber(int number)
        : m_number(number) {}
    int m_number;
};
