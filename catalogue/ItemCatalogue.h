#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// How many backpack cells an item covers across and down.
struct Footprint {
    int width = 0;
    int height = 0;
    friend bool operator==(const Footprint &, const Footprint &) = default;
};

struct ItemKind {
    std::string_view name; // empty for the kinds the game leaves unnamed
    int width = 0;         // 0 for unnamed kinds
    int height = 0;
};

// The item kinds 1 to 771 with their names and footprints. Constant game data.
class ItemCatalogue {
public:
    static constexpr int kFirstKind = 1;
    static constexpr int kLastKind = 771;
    static constexpr int kKindCount = 771;
    static constexpr int kFirstPotion = 221;
    static constexpr int kLastPotion = 271;

    static const ItemCatalogue &instance();

    // Kind k's entry; an empty name and no footprint outside 1 to 771.
    ItemKind entry(int kind) const;
    // The stored name; empty for unnamed kinds and outside 1 to 771.
    std::string_view name(int kind) const { return entry(kind).name; }
    // A name the inventory list can always show: the stored name, or "Unknown item (kind N)".
    std::string displayName(int kind) const;
    // Only named kinds have a footprint.
    std::optional<Footprint> footprint(int kind) const;
    // The 771 names in kind order, empty ones included: position + 1 is the kind.
    const std::array<std::string_view, kKindCount> &allNames() const;

    static constexpr bool isPotion(int kind) { return kind >= kFirstPotion && kind <= kLastPotion; }
};
