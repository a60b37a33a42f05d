// Temporary stand-in until the catalogue data lands.
#include "ItemCatalogue.h"

const ItemCatalogue &ItemCatalogue::instance()
{
    static const ItemCatalogue catalogue;
    return catalogue;
}

ItemKind ItemCatalogue::entry(int kind) const
{
    if (kind < 1 || kind > 771)
        return {};
    return {"Item", 1, 1};
}

std::string ItemCatalogue::displayName(int kind) const
{
    return "Unknown item (kind " + std::to_string(kind) + ")";
}

std::optional<Footprint> ItemCatalogue::footprint(int kind) const
{
    const auto e = entry(kind);
    if (e.name.empty())
        return std::nullopt;
    return Footprint{e.width, e.height};
}

const std::array<std::string_view, ItemCatalogue::kKindCount> &ItemCatalogue::allNames() const
{
    static const std::array<std::string_view, kKindCount> names{};
    return names;
}
