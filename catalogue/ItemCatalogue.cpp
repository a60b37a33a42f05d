/*
 * Looks up item kinds in the constant kItemKinds table, where kind k sits at position k − 1. Every
 * other query goes through entry, so a kind outside 1 to 771 reads as an unnamed kind with no
 * footprint.
 */
#include "ItemCatalogue.h"

#include "ItemTable.h"

#include <cstddef>

const ItemCatalogue &ItemCatalogue::instance() {
    static const ItemCatalogue catalogue;
    return catalogue;
}

ItemKind ItemCatalogue::entry(int kind) const {
    if (kind < kFirstKind || kind > kLastKind)
        return {};
    // Kind 1 reads position 0 and kind 771 reads position 770.
    return kItemKinds[static_cast<std::size_t>(kind - kFirstKind)];
}

std::string ItemCatalogue::displayName(int kind) const {
    const std::string_view stored = name(kind);
    // Out-of-range and unnamed kinds both get the fallback; kind 0, for example, shows as "Unknown
    // item (kind 0)".
    if (stored.empty())
        return "Unknown item (kind " + std::to_string(kind) + ")";
    return std::string(stored);
}

std::optional<Footprint> ItemCatalogue::footprint(int kind) const {
    const ItemKind item = entry(kind);
    // Whether a kind has a footprint depends on its name, not on its width and height.
    if (item.name.empty())
        return std::nullopt;
    return Footprint{item.width, item.height};
}

const std::array<std::string_view, ItemCatalogue::kKindCount> &ItemCatalogue::allNames() const {
    return kItemNames;
}
