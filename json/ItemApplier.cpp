/*
 * Takes a member's two item lists from a document into the save. First it reads both lists, then
 * it rewrites the backpack only when either list differs from it, then it checks the read-only
 * keys against the items where they ended up. apply collects the items the member already has,
 * then reads the placed and the unplaced list. If either list adds a problem, apply stops before
 * writing anything. Next, BackpackPlacer::replace or noteSlots fills slotOf with each given item's
 * slot and anchor, and checkShown reads those slots back. slotOf is keyed by GivenItem addresses,
 * so the two item vectors must stay unmoved between placing and checking.
 */
#include "ItemApplier.h"

#include "BackpackPlacer.h"
#include "DocumentKeys.h"
#include "FieldKey.h"
#include "FieldRules.h"
#include "ItemCatalogue.h"
#include "SaveDocument.h"
#include "SaveJson.h"

#include <algorithm>

namespace {

namespace Key = DocumentKey;

// Whether the lists given hold what the member holds now: then every byte is left alone.
bool samePlaced(const GivenItems &placed, const Backpack &backpack) {
    // An absent list leaves the member's items alone, so it counts as the same.
    if (!placed)
        return true;
    if (placed->size() != backpack.items().size())
        return false;
    for (std::size_t i = 0; i < placed->size(); ++i) {
        const GivenItem &given = (*placed)[i];
        const BackpackItem &now = backpack.items()[i];
        // Items are compared by position: the i-th given item against the i-th backpack item. A
        // slot or place the given item leaves out is not compared. A given place must turn,
        // through GridCode::cellAt, into the same anchor cell.
        if (given.item != backpack.slot(now.slot) || (given.slot && *given.slot != now.slot) ||
            (given.place && GridCode::cellAt(given.place->first, given.place->second) != now.anchor))
            return false;
    }
    return true;
}

bool sameUnplaced(const GivenItems &unplaced, const Backpack &backpack) {
    if (!unplaced)
        return true;
    // The unplaced list is matched in order against the slots no cell names, which come from
    // unshownSlots().
    if (unplaced->size() != backpack.unshownSlots().size())
        return false;
    for (std::size_t i = 0; i < unplaced->size(); ++i) {
        const GivenItem &given = (*unplaced)[i];
        const int slot = backpack.unshownSlots()[i];
        if (given.item != backpack.slot(slot) || (given.slot && *given.slot != slot))
            return false;
    }
    return true;
}

} // namespace

void ItemApplier::apply(const Lookup &fields, const Where &at, MemberNumber member) {
    const Backpack backpack = m_doc.backpack(member);
    std::vector<ItemSlot> present;
    // Slots run from 1 to kItemSlotCount, and a kind of 0 counts as an empty slot. An item equal
    // to one listed here is taken without the Inventory page's rules.
    for (int slot = 1; slot <= kItemSlotCount; ++slot)
        if (backpack.slot(slot).kind != 0)
            present.push_back(backpack.slot(slot));

    // The count is compared instead of testing for empty, so problems from earlier parts of the
    // document do not stop this member's items. Only problems added by these two lists do.
    const std::size_t problemsBefore = m_state.problems.size();
    const GivenItems placed = readList(fields, Entry::Items, at, true, present);
    const GivenItems unplaced = readList(fields, Entry::UnplacedItems, at, false, present);
    if (m_state.problems.size() != problemsBefore)
        return;

    SlotsTaken slotOf;
    // If either list differs, both go through replace. When neither differs, noteSlots only
    // records where the items already lie.
    if (!samePlaced(placed, backpack) || !sameUnplaced(unplaced, backpack))
        BackpackPlacer(m_state, backpack, member).replace(placed, unplaced, slotOf);
    else
        BackpackPlacer::noteSlots(backpack, placed, unplaced, slotOf);
    // Any problem so far skips the read-only checks, including one from replace or from earlier
    // parts of the document.
    if (!m_state.problems.empty())
        return;
    checkShown(placed, m_keys.placedItem, member, slotOf);
    checkShown(unplaced, m_keys.unplacedItem, member, slotOf);
}

GivenItems ItemApplier::readList(const Lookup &fields, std::size_t entry, const Where &at, bool placed,
                                 const std::vector<ItemSlot> &present) {
    // An absent key returns nothing, which leaves that list alone. A key whose value is not a list
    // returns an empty vector after a problem, and apply then stops on that problem.
    if (!fields.has(entry))
        return std::nullopt;
    const Where listAt = at / m_keys.member[entry].text;
    const std::optional<QJsonArray> entries = list(fields[entry], listAt);
    if (!entries)
        return std::vector<GivenItem>{};
    std::vector<GivenItem> items;
    // An item that fails to read is dropped, but the loop goes on so every item's problems are
    // told. Each item's path ends in its index, e.g. ".../items/3".
    for (qsizetype i = 0; i < entries->size(); ++i)
        if (auto item = readItem(entries->at(i), listAt / static_cast<std::size_t>(i), placed, present))
            items.push_back(std::move(*item));
    return items;
}

std::optional<GivenItem> ItemApplier::readItem(const QJsonValue &value, const Where &at, bool placed,
                                               const std::vector<ItemSlot> &present) {
    const std::optional<QJsonObject> fields = object(value, at);
    if (!fields)
        return std::nullopt;
    const KeySet &known = placed ? m_keys.placedItem : m_keys.unplacedItem;
    const Lookup given(*fields, known);
    // An item with an unknown key is refused before any of its words are read.
    if (!knownKeys(*fields, given, at, known))
        return std::nullopt;
    GivenItem item{at.pointer(), {}, std::nullopt, std::nullopt, {}};
    const bool clean = readWords(given, at, known, item.item);
    if (given.has(Entry::Slot))
        item.slot = readSlot(given, at);
    if (placed && (given.has(Entry::Column) || given.has(Entry::Row)))
        item.place = readPlace(given, at);
    // Read-only keys are kept with their entries and checked only after placing, once the item's
    // stored slot is known.
    for (const std::size_t entry : known.readOnly())
        if (given.has(entry))
            item.readOnly.emplace_back(entry, given[entry]);
    if (!clean)
        return std::nullopt;
    // An item as the member has it now is taken as it is; a new or changed one as the Inventory
    // page would add it.
    if (std::find(present.begin(), present.end(), item.item) == present.end() && !newItemAllowed(item))
        return std::nullopt;
    return item;
}

bool ItemApplier::readWords(const Lookup &given, const Where &at, const KeySet &known, ItemSlot &item) {
    bool clean = true;
    for (std::size_t w = 0; w < kItemWords.size(); ++w) {
        const ItemWord &word = kItemWords[w];
        const std::size_t entry = Entry::FirstWord + w;
        // A missing word keeps the value-initialised ItemSlot's value. Only a missing kind word is
        // a problem.
        if (!given.has(entry)) {
            if (word.meaning == ItemWordMeaning::Kind) {
                problem(at, ROSMER_SENTENCE("DocumentProblem", "names no kind of item (\"%1\")")
                                .arg(known[entry].text));
                clean = false;
            }
            continue;
        }
        const auto number = integer(given.ref(entry), at / known[entry].text);
        // integer() has already told the problem for a value that is not a whole number. Only a
        // number too wide for the field is told here, so each bad word gives one problem. The loop
        // continues so every word is checked.
        if (!number || !fitsField(word.field, *number)) {
            if (number)
                problem(at / known[entry].text, doesNotFit(*number, word.field));
            clean = false;
            continue;
        }
        word.in(item) = static_cast<std::int32_t>(*number);
    }
    return clean;
}

std::optional<int> ItemApplier::readSlot(const Lookup &given, const Where &at) {
    const auto slot = integer(given.ref(Entry::Slot), at / Key::Slot);
    // The number is clamped into 0..kItemSlotCount+1 before the 32-bit cast, so an out-of-range
    // number stays out of range instead of wrapping. For example, 4294967297 becomes
    // kItemSlotCount+1, not 1.
    if (slot && GridCode::namesSlot(
                    static_cast<std::int32_t>(std::clamp<std::int64_t>(*slot, 0, kItemSlotCount + 1))))
        return static_cast<int>(*slot);
    if (slot)
        problem(at / Key::Slot, ROSMER_SENTENCE("DocumentProblem", "%1 is not a slot (1 to %2)")
                                    .arg(std::to_string(*slot))
                                    .arg(std::to_string(kItemSlotCount)));
    return std::nullopt;
}

std::optional<std::pair<int, int>> ItemApplier::readPlace(const Lookup &given, const Where &at) {
    // Both column and row are read, so both problems are told. A column given without a row fails
    // with the row's value undefined, which is not a whole number.
    const auto column = integer(given[Entry::Column], at / Key::Column);
    const auto row = integer(given[Entry::Row], at / Key::Row);
    // Document values are shifted by each rule's min into 0-based indices. With a min of 1, column
    // 3 becomes index 2.
    if (column && row && FieldRule::kGridColumn.contains(*column) && FieldRule::kGridRow.contains(*row))
        return std::pair(static_cast<int>(*column - FieldRule::kGridColumn.min),
                         static_cast<int>(*row - FieldRule::kGridRow.min));
    if (column && row)
        problem(at, ROSMER_SENTENCE("DocumentProblem",
                                    "column %1, row %2 lies outside the backpack (%3 columns, %4 rows)")
                        .arg(std::to_string(*column))
                        .arg(std::to_string(*row))
                        .arg(std::to_string(FieldRule::kGridColumn.max))
                        .arg(std::to_string(FieldRule::kGridRow.max)));
    return std::nullopt;
}

bool ItemApplier::newItemAllowed(const GivenItem &given) {
    const ItemSlot &item = given.item;
    bool clean = true;
    // The Inventory page offers the named kinds only.
    if (!FieldRule::isNamedItemKind(item.kind)) {
        problem(given.at / fieldKey(ItemSlotField::Kind.name),
                ROSMER_SENTENCE("DocumentProblem", "%1 is no kind of item of the catalogue")
                    .arg(std::to_string(item.kind)));
        return false;
    }
    // A character file's item is as a save stored it: its words and flags travel as they are.
    if (m_options.intoMember)
        return true;
    // A potion's first enchantment word is not held to the standard range.
    if (!ItemCatalogue::isPotion(item.kind) && !FieldRule::kStandardEnchantment.contains(item.enchantment1)) {
        problem(given.at / fieldKey(ItemSlotField::Enchantment1.name),
                ROSMER_SENTENCE("DocumentProblem", "%1 is no standard enchantment (0 to %2)")
                    .arg(std::to_string(item.enchantment1))
                    .arg(std::to_string(FieldRule::kStandardEnchantment.max)));
        clean = false;
    }
    if (!FieldRule::kSpecialEnchantment.contains(item.enchantment2)) {
        problem(given.at / fieldKey(ItemSlotField::Enchantment2.name),
                ROSMER_SENTENCE("DocumentProblem", "%1 is no special enchantment (0 to %2)")
                    .arg(std::to_string(item.enchantment2))
                    .arg(std::to_string(FieldRule::kSpecialEnchantment.max)));
        clean = false;
    }
    if (!FieldRule::setsOnlyPageFlags(item.flags)) {
        problem(given.at / fieldKey(ItemSlotField::Flags.name),
                ROSMER_SENTENCE("DocumentProblem",
                                "%1 sets flags the Inventory page does not (only identified, damaged, "
                                "stolen and hardened)")
                    .arg(std::to_string(item.flags)));
        clean = false;
    }
    // Each nonzero reserved word is told at its own key.
    for (std::size_t i = 0; i < item.reserved.size(); ++i) {
        if (item.reserved[i] != 0) {
            problem(
                given.at / fieldKey(ItemSlotField::Reserved[i].name),
                ROSMER_SENTENCE("DocumentProblem", "the Inventory page writes 0 here for an item it adds"));
            clean = false;
        }
    }
    return clean;
}

void ItemApplier::checkShown(const GivenItems &items, const KeySet &known, MemberNumber member,
                             const SlotsTaken &slotOf) {
    if (!items)
        return;
    for (const GivenItem &given : *items) {
        // This relies on the placer having recorded every given item. at() throws
        // std::out_of_range for one it did not record.
        const PlaceTaken &taken = slotOf.at(&given);
        // The item is read back from the save at its new slot, so the shown values are those of
        // the block after the writes.
        const ItemSlot item = m_doc.view().itemSlot(member, taken.slot);
        // A key the item did not give comes back undefined, and checkReadOnly skips it.
        const auto givenValue = [&](std::size_t entry) {
            const auto found = std::find_if(given.readOnly.begin(), given.readOnly.end(),
                                            [&](const auto &value) { return value.first == entry; });
            return found == given.readOnly.end() ? QJsonValue(QJsonValue::Undefined) : found->second;
        };
        checkReadOnly(known, given.at, givenValue, [&](std::size_t entry) {
            return itemValueJson(item, taken.slot, taken.anchor, entry);
        });
    }
}
