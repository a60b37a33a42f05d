#pragma once

#include "Backpack.h"
#include "DocumentReader.h"
#include "GivenItem.h"
#include "MemberNumber.h"

#include <vector>

// A member's items: the grid's items and those of slots no cell names, each list replacing the member's
// when it differs from it. An item the member has is taken as it is; a new or changed one as the
// Inventory page would add it. Names and flags are for reading.
class ItemApplier : DocumentReader {
public:
    explicit ItemApplier(ApplyState &state)
        : DocumentReader(state) {}

    // `fields` holds the member's keys, one or both lists among them.
    void apply(const Lookup &fields, const Where &at, MemberNumber member);

private:
    GivenItems readList(const Lookup &fields, std::size_t entry, const Where &at, bool placed,
                        const std::vector<ItemSlot> &present);
    std::optional<GivenItem> readItem(const QJsonValue &value, const Where &at, bool placed,
                                      const std::vector<ItemSlot> &present);
    // The item's words into `item`; false after a problem.
    bool readWords(const Lookup &given, const Where &at, const KeySet &known, ItemSlot &item);
    std::optional<int> readSlot(const Lookup &given, const Where &at);
    std::optional<std::pair<int, int>> readPlace(const Lookup &given, const Where &at);
    bool newItemAllowed(const GivenItem &given);
    // The keys shown for reading that the items give, against the items as they now lie.
    void checkShown(const GivenItems &items, const KeySet &known, MemberNumber member,
                    const SlotsTaken &slotOf);
};
