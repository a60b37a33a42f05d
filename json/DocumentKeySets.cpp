/*
 * Builds the one DocumentKeySets on first use and, before handing it out, checks that each Entry
 * enumerator is the place of the key it names in its key set. The key sets come from the document
 * shape. Each check compares the key text at an index against a DocumentKey constant or a key
 * built by fieldKey from the party, character or item field tables. Appliers reach keys only by
 * Entry index, so a mismatch throws std::logic_error from instance() before any document is read.
 */
#include "DocumentKeySets.h"

#include "DocumentKeys.h"
#include "FieldKey.h"
#include "PartyLayout.h"

#include <stdexcept>
#include <string>

namespace {

namespace Key = DocumentKey;

// The appliers reach a key by its place (Entry), the shape lists the keys: a shape whose order no longer
// matches the places stops every application at once instead of reading one key for another.
void expect(const KeySet &keys, std::size_t entry, std::string_view key) {
    // An index past the end counts as a mismatch, so a key set shorter than its Entry enum fails
    // here instead of being read out of range.
    if (entry >= keys.size() || keys[entry].text != key)
        throw std::logic_error("the document's shape does not hold " + std::string(key) + " at place " +
                               std::to_string(entry));
}

void checkPlaces(const DocumentKeySets &sets) {
    expect(sets.root, Entry::Party, Key::Party);
    expect(sets.root, Entry::Members, Key::Members);
    expect(sets.root, Entry::File, Key::File);
    expect(sets.party, Entry::Date, fieldKey(PartyField::GameTime.name));
    expect(sets.party, Entry::Buffs, Key::Buffs);
    // The numbered party fields follow Date and Buffs in table order. With FirstNumber at 2,
    // kNumbers[0] must be at place 2, kNumbers[1] at place 3, and so on.
    for (std::size_t i = 0; i < PartyField::kNumbers.size(); ++i)
        expect(sets.party, Entry::FirstNumber + i, fieldKey(PartyField::kNumbers[i].name()));
    const std::pair<Entry::DateKey, std::string_view> dateParts[] = {
        {Entry::Ticks, Key::Ticks},  {Entry::Year, Key::Year}, {Entry::Month, Key::Month},
        {Entry::Day, Key::Day},      {Entry::Hour, Key::Hour}, {Entry::Minute, Key::Minute},
        {Entry::DateText, Key::Text}};
    for (const auto &[entry, key] : dateParts)
        expect(sets.date, entry, key);
    // Buff entries and active-spell entries share the TimedKey places, so both sets are held to
    // the same three keys. The third is the expiry field's key.
    for (const KeySet *timed : {&sets.buffEntry, &sets.spellEntry}) {
        expect(*timed, Entry::Running, Key::Running);
        expect(*timed, Entry::Remaining, Key::Remaining);
        expect(*timed, Entry::FirstField, fieldKey(PartyBuffField::Expiry.name));
    }
    const std::pair<Entry::MemberKey, std::string_view> sections[] = {
        {Entry::Member, Key::Member},
        {Entry::Name, Key::Name},
        {Entry::ClassName, Key::ClassName},
        {Entry::Skills, Key::Skills},
        {Entry::Spells, Key::Spells},
        {Entry::Conditions, Key::Conditions},
        {Entry::ActiveSpells, Key::ActiveSpells},
        {Entry::Awards, Key::Awards},
        {Entry::Items, Key::Items},
        {Entry::UnplacedItems, Key::UnplacedItems}};
    for (const auto &[entry, key] : sections)
        expect(sets.member, entry, key);
    // The character numbers follow the ten section keys in table order, starting at
    // FirstMemberNumber (10).
    for (std::size_t i = 0; i < kCharacterNumbers.size(); ++i)
        expect(sets.member, Entry::FirstMemberNumber + i, fieldKey(kCharacterNumbers[i].name()));
    expect(sets.skill, Entry::Level, Key::Level);
    expect(sets.skill, Entry::Mastery, Key::Mastery);
    expect(sets.skill, Entry::Word, Key::Word);
    expect(sets.condition, Entry::Onset, Key::Onset);
    expect(sets.condition, Entry::Elapsed, Key::Elapsed);
    expect(sets.award, Entry::Number, Key::Number);
    expect(sets.award, Entry::AwardText, Key::Text);
    // Placed and unplaced items share the leading places: Slot, ItemName, then every word, then
    // every flag. Only the placed set is checked for Column and Row after those, which is where
    // ItemKey puts them.
    for (const KeySet *item : {&sets.placedItem, &sets.unplacedItem}) {
        expect(*item, Entry::Slot, Key::Slot);
        expect(*item, Entry::ItemName, Key::Name);
        for (std::size_t w = 0; w < kItemWords.size(); ++w)
            expect(*item, Entry::FirstWord + w, fieldKey(kItemWords[w].field.name));
        for (std::size_t f = 0; f < kItemFlags.size(); ++f)
            expect(*item, Entry::FirstFlag + f, fieldKey(kItemFlags[f].name));
    }
    expect(sets.placedItem, Entry::Column, Key::Column);
    expect(sets.placedItem, Entry::Row, Key::Row);
}

} // namespace

const DocumentKeySets &DocumentKeySets::instance() {
    // A function-local static is built and checked on the first call only. If checkPlaces throws,
    // the static is left unset and the exception reaches that first caller.
    static const DocumentKeySets all = [] {
        DocumentKeySets made;
        checkPlaces(made);
        return made;
    }();
    return all;
}
