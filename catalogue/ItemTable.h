#pragma once

#include "ItemCatalogue.h"

#include <array>
#include <string_view>

// The constant item data: position k - 1 holds kind k. Unnamed kinds hold an empty name and a 0 x 0
// footprint.
extern const std::array<ItemKind, ItemCatalogue::kKindCount> kItemKinds;
extern const std::array<std::string_view, ItemCatalogue::kKindCount> kItemNames;
