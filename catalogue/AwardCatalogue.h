#pragma once

#include <array>
#include <optional>
#include <string_view>

// The 104 award texts, indexed by award number. Constant game data; a placeholder X stays
// the letter X. No text is empty, equal to another or the beginning of another (ignoring case).
class AwardCatalogue {
public:
    static constexpr int kAwardCount = 104;

    static const AwardCatalogue &instance();

    // Text b for 0 <= b < 104, nothing otherwise.
    std::optional<std::string_view> label(int award) const;
    const std::array<std::string_view, kAwardCount> &all() const;
};

// Label tables of the inventory page: position i stands for the stored value i.
extern const std::array<std::string_view, 26> kStandardEnchantments;
extern const std::array<std::string_view, 73> kSpecialEnchantments;
extern const std::array<std::string_view, 2> kYesNo;
