#pragma once

#include <cstddef>

// Where things lie in a party block, spelt as plain numbers apart from the program's own layout
// declarations, so that a wrong declaration shows in a test instead of agreeing with itself.
namespace BlockAddress {
constexpr std::size_t kGameTime = 332;
constexpr std::size_t kFood = 2120;
constexpr std::size_t kGold = 2132;
constexpr std::size_t kBank = 2136;

// Party buff e (0 to 19), in stored order.
constexpr std::size_t partyBuff(int e) {
    return 2476 + 16 * static_cast<std::size_t>(e);
}
// A byte of member n's record (n from 1 to 4).
constexpr std::size_t ofMember(int member, std::size_t recordOffset) {
    return 2796 + static_cast<std::size_t>(member - 1) * 6972 + recordOffset;
}
// Item slot s (from 1), grid cell c, condition slot k and timed spell e of member n.
constexpr std::size_t itemSlot(int member, int slot) {
    return ofMember(member, 532 + 36 * static_cast<std::size_t>(slot - 1));
}
constexpr std::size_t gridCell(int member, int cell) {
    return ofMember(member, 5500 + 4 * static_cast<std::size_t>(cell));
}
constexpr std::size_t conditionSlot(int member, int condition) {
    return ofMember(member, 8 * static_cast<std::size_t>(condition));
}
constexpr std::size_t activeSpell(int member, int entry) {
    return ofMember(member, 6048 + 16 * static_cast<std::size_t>(entry));
}
} // namespace BlockAddress
