#pragma once

#include "CharacterLayout.h"
#include "JsonPointer.h"

#include <QJsonValue>

#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// An item of a document's lists as it was read: where it lies in the document, its words, the slot and
// the place in the grid it names, and the keys it gives for reading, checked once it lies where it goes.
struct GivenItem {
    JsonPointer at;
    ItemSlot item;
    std::optional<int> slot;
    std::optional<std::pair<int, int>> place; // column and row, from 0
    // Keys shown for reading: entries of the item's key set, and the values given.
    std::vector<std::pair<std::size_t, QJsonValue>> readOnly;
};

// A list of items given, or nothing when the document leaves the list alone.
using GivenItems = std::optional<std::vector<GivenItem>>;
// Where an item given went: its slot and, for an item of the grid, its top-left cell.
struct PlaceTaken {
    int slot = 0;
    std::optional<int> anchor;
};
// The place each item given went to.
using SlotsTaken = std::map<const GivenItem *, PlaceTaken>;
