/*
 * Builds, once, the description of the document `rosmer show` prints. It is a tree of ValueShape
 * nodes (type, range, choices, flags, description) joined by KeyShape entries, each of which names
 * a key, points at its value's shape and, for stored numbers, carries the block field behind it.
 * Every node is owned by m_values through add, addNamed also lists it in m_named, and the m_
 * pointers mark the main parts. The constructor builds leaves before whatever holds them and keeps
 * pointers to earlier nodes, so those nodes must stay where they were stored.
 */
#include "DocumentShape.h"

#include "DocumentKeys.h"
#include "FieldKey.h"
#include "GameTime.h"
#include "PartyLayout.h"
#include "SaveArchive.h"
#include "SaveSlotList.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

namespace Key = DocumentKey;
using Type = ValueShape::Type;

std::string text(std::string_view key) {
    return std::string(key);
}

std::string number(std::int64_t value) {
    return std::to_string(value);
}

// "1 to 12": a range as the descriptions give it.
std::string fromTo(std::int64_t first, std::int64_t last) {
    return number(first) + " to " + number(last);
}

template <typename T> IntegerRange rangeOf() {
    // The full range of T, for example -32768 to 32767 for int16_t.
    return {std::numeric_limits<T>::min(), std::numeric_limits<T>::max()};
}

// The calendar's parts, from its minute counts.
constexpr std::int64_t kDaysPerMonth = kMinutesPerMonth / kMinutesPerDay;
// Days per month, months per year and hours per day follow from the minute counts, so the
// descriptions and ranges track GameTime's constants.
constexpr std::int64_t kMonthsPerYear = kMinutesPerYear / kMinutesPerMonth;
constexpr std::int64_t kHoursPerDay = kMinutesPerDay / kMinutesPerHour;
// The most whole days a stored 64-bit time lies from another.
constexpr std::int64_t kMostDays =
    std::numeric_limits<std::int64_t>::max() / (kTicksPerMinute * kMinutesPerDay);

// These three texts are shared by the party buff and the active spell, which use the same timed
// entry.
const std::string kTimedRunning =
    "Whether the entry runs: its expiry is set (not 0) and lies after the save's date.";
const std::string kTimedRemaining = "The time left while the entry runs, null otherwise.";
const std::string kTimedExpiry = "When the entry ends; 0 for an entry never set.";

// "The casting skill: 0 none, 1 Novice, 2 Expert, 3 Master, 4 Grand."
std::string castingSkillDescription() {
    // The text is built from FieldRule::kCastingSkill and kMasteryNames, so it follows any change
    // to either.
    std::string described = "The casting skill: " + number(FieldRule::kCastingSkill.min) + " none";
    // Masteries follow the "none" number in table order, so a minimum of 0 numbers Novice 1 up to
    // Grand 4.
    for (std::size_t m = 0; m < kMasteryNames.size(); ++m)
        described += ", " + number(FieldRule::kCastingSkill.min + 1 + static_cast<std::int64_t>(m)) + " " +
                     std::string(kMasteryNames[m]);
    return described + ".";
}

} // namespace

const KeyShape &ValueShape::operator[](std::string_view key) const {
    // A linear search; a key the shape lacks throws std::logic_error instead of returning
    // anything, so a caller never gets a missing key back.
    const auto found =
        std::find_if(keys.begin(), keys.end(), [&](const KeyShape &k) { return k.key == key; });
    if (found == keys.end())
        throw std::logic_error("the document's shape has no key " + std::string(key));
    return *found;
}

const DocumentShape &DocumentShape::instance() {
    // Built on the first call with C++'s thread-safe static initialisation; every call returns the
    // same shape.
    static const DocumentShape shape;
    return shape;
}

ValueShape &DocumentShape::add(ValueShape value) {
    // Returns the stored node, not the argument, so pointers taken from it point into m_values.
    return m_values.emplace_back(std::move(value));
}

ValueShape &DocumentShape::addNamed(ValueShape value) {
    ValueShape &added = add(std::move(value));
    // The pointer kept is to the stored node, so the named list and the ownership list share that
    // node.
    m_named.push_back(&added);
    return added;
}

const ValueShape &DocumentShape::integer(std::size_t width) const {
    // Maps a width in bytes to the shapes the constructor pushed for 8, 16, 32 and 64 bits; any
    // width other than 1, 2 or 4 gets the 64-bit shape.
    switch (width) {
    case 1:
        return *m_integers[0];
    case 2:
        return *m_integers[1];
    case 4:
        return *m_integers[2];
    default:
        return *m_integers[3];
    }
}

// Order matters: the four integer shapes come first because stored() and the time shape look them
// up through integer().
DocumentShape::DocumentShape() {
    // The stored numbers, by width: every field's values are bounded by its width alone.
    const auto addInteger = [&](std::size_t bits, IntegerRange range) {
        // For example, 16 bits gives "A signed 16-bit field." with the range -32768 to 32767.
        ValueShape shape{.type = Type::Integer,
                         .description = "A signed " + number(static_cast<std::int64_t>(bits)) + "-bit field.",
                         .range = range};
        shape.name = bits == 8 ? "int8" : bits == 16 ? "int16" : bits == 32 ? "int32" : "int64";
        // The push order fixes m_integers' indexes 0 to 3, which integer() relies on.
        m_integers.push_back(&addNamed(std::move(shape)));
    };
    addInteger(8, rangeOf<std::int8_t>());
    addInteger(16, rangeOf<std::int16_t>());
    addInteger(32, rangeOf<std::int32_t>());
    addInteger(64, rangeOf<std::int64_t>());
    // A stored number's key comes from its field's name and its shape from the field's width, so a
    // 4-byte field is bounded to int32.
    const auto stored = [&](const AnyField &field, std::string description = {}) {
        return KeyShape{.key = fieldKey(field.name()),
                        .value = &integer(field.width()),
                        .field = field,
                        .description = std::move(description)};
    };

    // integer(8) is the 64-bit shape, because width counts bytes; a time is a 64-bit number
    // described in the calendar's units.
    const ValueShape &time =
        addNamed({.type = Type::Integer,
                  .name = "time",
                  .description = "A point on the game's clock in ticks: " + number(kTicksPerMinute) +
                                 " ticks to the game minute, counted from the first minute "
                                 "of year " +
                                 number(kFirstYear) + " (" + number(kDaysPerMonth) + "-day months, " +
                                 number(kMonthsPerYear) + " months to the year).",
                  .narrows = &integer(8)});
    // Works like stored(), but the value is always the time shape, whatever the field's width.
    const auto timeKey = [&](std::string key, const AnyField &field, std::string description = {}) {
        return KeyShape{
            .key = std::move(key), .value = &time, .field = field, .description = std::move(description)};
    };
    const auto spanOf = [&](std::string_view name, std::string description, bool signedParts) {
        // Each part gets its own unnamed shape; with signedParts its range runs from -most to
        // most, otherwise from 0 to most.
        const auto part = [&](std::string_view key, std::int64_t most) {
            return KeyShape{
                .key = text(key),
                .value = &add({.type = Type::Integer, .range = IntegerRange{signedParts ? -most : 0, most}})};
        };
        // The span object itself is named, so duration and timeLeft each appear in m_named.
        return &addNamed({.type = Type::Object,
                          .name = name,
                          .description = std::move(description),
                          .keys = {part(Key::Days, kMostDays), part(Key::Hours, kHoursPerDay - 1),
                                   part(Key::Minutes, kMinutesPerHour - 1)}});
    };
    m_duration = spanOf(
        "duration", "A span of game time, whole days, hours and minutes; each part carries the span's sign.",
        true);
    // Its parts start at 0: an entry that is not running reports null, not a negative span.
    m_timeLeft = spanOf("timeLeft", "The game time from the save's date until an entry ends.", false);

    // The date's parts below the first year are 0 or less: each runs from 2 - its count (a month
    // counted from 1) up, or from -(its count - 1) for an hour and a minute counted from 0.
    const auto datePart = [&](std::string_view key, std::string description, IntegerRange range) {
        // Each date part is read-only; only the ticks are ever written.
        return KeyShape{.key = text(key),
                        .value = &add({.type = Type::Integer, .range = range}),
                        .readOnly = true,
                        .description = std::move(description)};
    };
    // Only ticks is writable and is tied to PartyField::GameTime, while year through minute and
    // the text are derived from it. The text pattern allows a minus sign in every number and a
    // number in place of the month's name.
    m_date = &addNamed(
        {.type = Type::Object,
         .name = "date",
         .description =
             "The save's date: the stored ticks and, for reading, the date they give (\"10 Apr 1172 2:25 "
             "PM\"). A time before the first year breaks down into parts of 0 or less, a time past year " +
             number(std::numeric_limits<std::int32_t>::max()) + " into a year that wraps around in 32 bits.",
         .keys = {
             timeKey(text(Key::Ticks), PartyField::GameTime),
             datePart(Key::Year, "From " + number(kFirstYear) + " on", rangeOf<std::int32_t>()),
             datePart(Key::Month, fromTo(1, kMonthsPerYear), {2 - kMonthsPerYear, kMonthsPerYear}),
             datePart(Key::Day, fromTo(1, kDaysPerMonth), {2 - kDaysPerMonth, kDaysPerMonth}),
             datePart(Key::Hour, fromTo(0, kHoursPerDay - 1), {1 - kHoursPerDay, kHoursPerDay - 1}),
             datePart(Key::Minute, fromTo(0, kMinutesPerHour - 1),
                      {1 - kMinutesPerHour, kMinutesPerHour - 1}),
             KeyShape{.key = text(Key::Text),
                      .value = &add({.type = Type::Text,
                                     .pattern =
                                         "^-?[0-9]+ ([A-Z][a-z]{2}|-?[0-9]+) -?[0-9]+ -?[0-9]+:-?[0-9]{1,2} "
                                         "(AM|PM)$"}),
                      .readOnly = true}}});

    // A timed entry: whether it runs and its time left, for reading, then its stored fields.
    const ValueShape &running = add({.type = Type::Boolean});
    // running and remaining are derived and read-only; the expiry is written as a time, and power
    // and skill as stored numbers of their own width.
    const auto timedEntry = [&](std::string_view name, std::string description,
                                const Field<std::int64_t> &expiry, const Field<std::int16_t> &power,
                                const Field<std::int16_t> &skill) {
        return ValueShape{.type = Type::Object,
                          .name = name,
                          .description = std::move(description),
                          .keys = {KeyShape{.key = text(Key::Running),
                                            .value = &running,
                                            .readOnly = true,
                                            .description = kTimedRunning},
                                   KeyShape{.key = text(Key::Remaining),
                                            .value = m_timeLeft,
                                            .readOnly = true,
                                            .nullable = true,
                                            .description = kTimedRemaining},
                                   timeKey(fieldKey(expiry.name), expiry, kTimedExpiry), stored(power),
                                   stored(skill, castingSkillDescription())}};
    };
    ValueShape partyBuff = timedEntry("partyBuff", "A timed party buff.", PartyBuffField::Expiry,
                                      PartyBuffField::Power, PartyBuffField::Skill);
    // The party buff's shape is a copy extended with its caster before addNamed stores it, so the
    // active spell gets no caster key.
    partyBuff.keys.push_back(
        stored(PartyBuffField::Caster,
               "The member who cast it (" + fromTo(1, MemberNumber::kCount) + "), 0 for none."));
    m_partyBuff = &addNamed(std::move(partyBuff));
    // The active spell uses the same builder with ActiveSpellField's fields and adds no key of its
    // own.
    m_activeSpell =
        &addNamed(timedEntry("activeSpell", "A timed spell on a character.", ActiveSpellField::Expiry,
                             ActiveSpellField::Power, ActiveSpellField::Skill));

    // The names are copied into strings because a Choice holds std::string values.
    std::vector<std::string> masteries(kMasteryNames.begin(), kMasteryNames.end());
    // Only the word is writable; level and mastery are read from its bits, and mastery is nullable
    // to match masteryName's empty result.
    m_skill = &addNamed(
        {.type = Type::Object,
         .name = "skill",
         .description = "A skill as stored, with its level and mastery for reading.",
         .keys = {KeyShape{.key = text(Key::Level),
                           .value = &add({.type = Type::Integer, .range = FieldRule::kSkillLevel}),
                           .readOnly = true,
                           .description = "Bits 0 to 5 of the word."},
                  KeyShape{.key = text(Key::Mastery),
                           .value = &add({.type = Type::Choice, .choices = masteries, .nullable = true}),
                           .readOnly = true,
                           .description = "Bits 6 to 8 of the word; null for a code that is no mastery."},
                  KeyShape{.key = text(Key::Word),
                           .value = &integer(2),
                           .description =
                               "The stored skill word: the level in bits 0 to 5, the mastery in bits 6 "
                               "to 8 (0 Novice, 1 Expert, 2 Master, 4 Grand)."}}});

    // The whole condition is nullable for an absent one; onset is notZero because a stored 0 means
    // absence, and elapsed is derived.
    m_condition = &addNamed(
        {.type = Type::Object,
         .name = "condition",
         .description = "A condition: null when the character does not have it.",
         .keys = {KeyShape{.key = text(Key::Onset),
                           .value = &time,
                           .notZero = true,
                           .description = "When the condition began; never 0, which stands for its absence."},
                  KeyShape{.key = text(Key::Elapsed),
                           .value = m_duration,
                           .readOnly = true,
                           .description = "The time from the onset to the save's date."}},
         .nullable = true});

    // The number is required and bounded to 0 to 103, while the award's text is read-only.
    m_award = &addNamed(
        {.type = Type::Object,
         .name = "award",
         .description = "An award the character holds.",
         .keys = {KeyShape{.key = text(Key::Number),
                           .value = &add({.type = Type::Integer, .range = IntegerRange{0, kAwardCount - 1}}),
                           .required = true},
                  KeyShape{.key = text(Key::Text),
                           .value = &add({.type = Type::Text, .minLength = 1}),
                           .readOnly = true,
                           .description = "The award's text."}}});

    // An item: its slot and name, its words, its flags, then (in the grid) where it lies.
    const ValueShape &flag = add({.type = Type::Boolean});
    const auto itemOf = [&](std::string_view name, std::string description) {
        // Keys come in this order: slot, name, the nine item words, then the four flag booleans.
        ValueShape item{.type = Type::Object, .name = name, .description = std::move(description)};
        // Slot numbers run from 1 to 138, matching RecordAddress::ofItemSlot's numbering from 1.
        item.keys.push_back({.key = text(Key::Slot),
                             .value = &add({.type = Type::Integer, .range = IntegerRange{1, kItemSlotCount}}),
                             .description = "The item's slot."});
        item.keys.push_back({.key = text(Key::Name),
                             .value = &add({.type = Type::Text, .minLength = 1}),
                             .readOnly = true,
                             .description = "The catalogue's name of the kind."});
        // Walking kItemWords keeps these keys in the same set and order that reading and writing
        // use.
        for (const ItemWord &word : kItemWords) {
            KeyShape key = stored(word.field);
            // Kind is the one item word that is both required and notZero; the other words carry
            // no such rule.
            if (word.meaning == ItemWordMeaning::Kind) {
                key.required = true;
                key.notZero = true;
                key.description = "The kind of item; a slot of kind 0 is free.";
            } else if (word.meaning == ItemWordMeaning::Flags) {
                key.description =
                    "Bit 0 identified, 1 damaged, 8 stolen, 9 hardened; other bits as the game keeps them.";
            }
            item.keys.push_back(std::move(key));
        }
        // The flag booleans are read-only; the flags word is what gets written.
        for (const ItemFlag &itemFlag : kItemFlags)
            item.keys.push_back({.key = fieldKey(itemFlag.name),
                                 .value = &flag,
                                 .readOnly = true,
                                 .description = "Its bit of flags."});
        return item;
    };
    // An unplaced item has no column or row; only the placed item gets them below.
    m_unplacedItem = &addNamed(itemOf("item", "An item the backpack's grid does not show."));
    ValueShape placedItem = itemOf("placedItem", "An item in the backpack's grid.");
    // Column and row each name the other in requiresAlso, so an item is placed by both or by
    // neither.
    placedItem.keys.push_back({.key = text(Key::Column),
                               .value = &add({.type = Type::Integer, .range = FieldRule::kGridColumn}),
                               .requiresAlso = Key::Row,
                               .description = "The column of its top-left cell."});
    placedItem.keys.push_back({.key = text(Key::Row),
                               .value = &add({.type = Type::Integer, .range = FieldRule::kGridRow}),
                               .requiresAlso = Key::Column,
                               .description = "The row of its top-left cell."});
    m_placedItem = &addNamed(std::move(placedItem));

    // A member: its sections, then its numbers.
    const auto objectOf = [&](const auto &names, const ValueShape &each, std::string description = {}) {
        // One key per name, all sharing the single value shape; the object itself is added
        // unnamed.
        ValueShape object{.type = Type::Object, .description = std::move(description)};
        for (const auto &name : names)
            object.keys.push_back({.key = fieldKey(name), .value = &each});
        return &add(std::move(object));
    };
    std::vector<std::string_view> skillNames;
    // allSkills skips words 27 and 28, so only the 35 named skills get keys.
    for (const Skill skill : allSkills())
        skillNames.push_back(skillName(skill));
    m_skills = objectOf(skillNames, *m_skill);
    ValueShape spells{.type = Type::Object, .description = "The spells each school's book holds, by name."};
    // g indexes both kSchoolNames and kSpellNames; each school's key holds a list of distinct
    // choices from its own spell names.
    for (std::size_t g = 0; g < kSchoolNames.size(); ++g) {
        const ValueShape &spell =
            add({.type = Type::Choice,
                 .choices = std::vector<std::string>(kSpellNames[g].begin(), kSpellNames[g].end())});
        spells.keys.push_back(
            {.key = fieldKey(kSchoolNames[g]),
             .value = &add({.type = Type::List, .entries = &spell, .distinctEntries = true})});
    }
    m_spells = &add(std::move(spells));
    std::vector<std::string> conditionNames;
    // conditionName gives unique names, so the shared Poison and Diseased names do not collide as
    // keys.
    for (int k = 0; k < kConditionCount; ++k)
        conditionNames.push_back(conditionName(static_cast<Condition>(k)));
    m_conditions = objectOf(conditionNames, *m_condition);
    m_activeSpells = objectOf(kActiveSpellNames, *m_activeSpell);

    // The member's fixed keys come first, and its stored numbers follow in kCharacterNumbers'
    // stored order.
    ValueShape member{.type = Type::Object, .name = "member", .description = "A character."};
    // The name text may run to 16 bytes, since a stored name without a terminator reads back that
    // long; writing keeps at most 15.
    member.keys = {
        {.key = text(Key::Member),
         .value = &add({.type = Type::Integer, .range = IntegerRange{1, MemberNumber::kCount}}),
         .required = true,
         .description = "Which member: " + fromTo(1, MemberNumber::kCount) + "."},
        {.key = text(Key::Name),
         .value = &add({.type = Type::Text, .maxLength = CharacterInternal::kNameBytes}),
         .description = "At most " + number(CharacterInternal::kNameMaxCharacters) +
                        " characters are stored; a name without its terminator reads as its " +
                        number(CharacterInternal::kNameBytes) + " bytes."},
        {.key = text(Key::ClassName),
         .value = &add({.type = Type::Choice,
                        .choices = std::vector<std::string>(kClassNames.begin(), kClassNames.end()),
                        .nullable = true}),
         .readOnly = true,
         .description = "The name of the class number, null for a number that is no class."},
        {.key = text(Key::Skills), .value = m_skills},
        {.key = text(Key::Spells), .value = m_spells},
        {.key = text(Key::Conditions), .value = m_conditions},
        {.key = text(Key::ActiveSpells), .value = m_activeSpells},
        {.key = text(Key::Awards), .value = &add({.type = Type::List, .entries = m_award})},
        {.key = text(Key::Items),
         .value = &add({.type = Type::List, .entries = m_placedItem, .maxEntries = kGridCells}),
         .description = "The items the grid shows, in the order of their top-left cells."},
        {.key = text(Key::UnplacedItems),
         .value = &add({.type = Type::List, .entries = m_unplacedItem, .maxEntries = kItemSlotCount}),
         .description = "Items held in slots that no cell of the grid names."},
    };
    // PortraitCopy is marked read-only; SaveDocument::setPortrait writes it together with the
    // portrait.
    for (const AnyField &field : kCharacterNumbers) {
        KeyShape key = stored(field);
        if (field == AnyField(CharacterInternal::PortraitCopy)) {
            key.readOnly = true;
            key.description = "A second copy of the portrait, written with it.";
        }
        member.keys.push_back(std::move(key));
    }
    // The member is named, and the document's members list uses it as its entries.
    m_member = &addNamed(std::move(member));

    // The party: its date, its buffs, then its numbers.
    std::vector<std::string_view> buffNames;
    // allPartyBuffs' names give the buffs' keys, and each key shares the named party buff shape.
    for (const PartyBuff buff : allPartyBuffs())
        buffNames.push_back(partyBuffName(buff));
    m_buffs = objectOf(buffNames, *m_partyBuff);
    ValueShape party{.type = Type::Object, .description = "The party-wide values."};
    // The date key takes its name from PartyField::GameTime and links that field; the buffs and
    // then PartyField::kNumbers follow.
    party.keys = {
        {.key = fieldKey(PartyField::GameTime.name), .value = m_date, .field = PartyField::GameTime},
        {.key = text(Key::Buffs), .value = m_buffs}};
    for (const AnyField &field : PartyField::kNumbers)
        party.keys.push_back(stored(field));
    m_party = &add(std::move(party));

    // The file section only reports; saveName and size are bounded by kSaveNameBytes and
    // kSaveSizeLimit.
    m_file = &add(
        {.type = Type::Object,
         .description = "The save file, for reading.",
         .keys = {
             KeyShape{.key = text(Key::SaveName),
                      .value = &add({.type = Type::Text, .maxLength = kSaveNameBytes}),
                      .readOnly = true,
                      .description = "The name the game shows for the save."},
             KeyShape{.key = text(Key::Size),
                      .value = &add({.type = Type::Integer,
                                     .range = IntegerRange{0, static_cast<std::int64_t>(kSaveSizeLimit)}}),
                      .readOnly = true,
                      .description = "The save file's size in bytes."}}});

    // The document's root holds the party, a list of at most MemberNumber::kCount members, and the
    // read-only file section.
    m_document = &add(
        {.type = Type::Object,
         .keys = {KeyShape{.key = text(Key::Party), .value = m_party},
                  KeyShape{.key = text(Key::Members),
                           .value = &add({.type = Type::List,
                                          .description = "The four characters; a character file holds one.",
                                          .entries = m_member,
                                          .maxEntries = MemberNumber::kCount})},
                  KeyShape{.key = text(Key::File), .value = m_file, .readOnly = true}}});

    // What `rosmer list --json` tells of each slot, for scripts that pick a save: the same key as the
    // document's for the same thing.
    m_listEntry = &addNamed(
        {.type = Type::Object,
         .name = "listEntry",
         .description = "A save slot as `rosmer list --json` prints it.",
         .keys = {
             KeyShape{.key = text(Key::Slot),
                      .value = &add({.type = Type::Integer, .range = IntegerRange{0, kSaveSlotCount - 1}}),
                      .required = true,
                      .description = "The slot's number."},
             KeyShape{.key = text(Key::File),
                      .value = &add({.type = Type::Text, .minLength = 1}),
                      .required = true,
                      .description = "The slot's file name as the folder holds it."},
             KeyShape{.key = text(Key::SaveName),
                      .value = &add({.type = Type::Text, .maxLength = kSaveNameBytes}),
                      .required = true,
                      .description = "The name the game shows for the save."},
             KeyShape{.key = fieldKey(PartyField::GameTime.name),
                      .value =
                          &add({.type = Type::Object,
                                .keys = {KeyShape{.key = text(Key::Ticks), .value = &time, .required = true},
                                         KeyShape{.key = text(Key::Text),
                                                  .value = &add({.type = Type::Text, .minLength = 1}),
                                                  .required = true,
                                                  .description = "The date in the calendar's words."}}}),
                      .required = true,
                      .nullable = true,
                      .description = "The party's date in the game; null for a save whose party data cannot "
                                     "be read."},
             KeyShape{.key = text(Key::Saved),
                      .value = &add({.type = Type::Text, .minLength = 1}),
                      .required = true,
                      .nullable = true,
                      .description = "When the file was last written, in ISO 8601 with its offset from UTC; "
                                     "null when that cannot be told."}}});
}
