#pragma once

#include "Field.h"
#include "FieldRules.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The shape of `rosmer show`'s document, declared once: every kind of object it holds with its keys in
// the order `rosmer apply` reads them, and for every key what it holds (a stored number of a field, a
// point on the game's clock, a text, a choice among the catalogue's names, an object, a list), the field
// it reads and writes, whether it is shown for reading only, its limits and its description. `show`
// prints its objects key by key by it, `apply` takes a document's keys from it and compares those shown
// for reading only with what show prints, the comparison claims a timed entry's fields by it, and the
// published JSON Schema (schema/save.schema.json) is generated from it by schema/MakeSchema.cpp. A plain
// number of the party or of a member comes from the layouts' lists (PartyField::kNumbers,
// kCharacterNumbers): adding one there adds it to all four.
struct ValueShape;

// One key of an object and what it holds.
struct KeyShape {
    std::string key{};
    const ValueShape *value = nullptr;
    // The stored number it reads and writes, for a key holding one.
    std::optional<AnyField> field{};
    // `show` prints it for reading; `apply` takes it only when it agrees with the save.
    bool readOnly = false;
    // Every object of its kind holds it.
    bool required = false;
    // Null stands for its absence.
    bool nullable = false;
    // 0 would mean the value is absent, which null or a missing entry says instead.
    bool notZero = false;
    // The key that must come with it, if any.
    std::string_view requiresAlso{};
    std::string description{};
};

// What a key holds.
struct ValueShape {
    enum class Type { Integer, Text, Boolean, Choice, Object, List };
    Type type = Type::Integer;
    // The name under which the schema defines it once, for a shape several keys share; empty for one
    // written in place.
    std::string_view name{};
    std::string description{};
    // An integer: the shape it narrows (a time is a 64-bit number), or the range it lies in.
    const ValueShape *narrows = nullptr;
    std::optional<IntegerRange> range{};
    // A text's length in characters, and the pattern it follows.
    std::optional<std::size_t> minLength{};
    std::optional<std::size_t> maxLength{};
    std::string_view pattern{};
    // A choice: one of these texts, or null when `nullable`.
    std::vector<std::string> choices{};
    // An object's keys.
    std::vector<KeyShape> keys{};
    // A list's entries, how many it holds at most and whether each is there once.
    const ValueShape *entries = nullptr;
    std::optional<std::size_t> maxEntries{};
    bool distinctEntries = false;
    // Null stands for absence (a choice's "no name", a condition the character does not have).
    bool nullable = false;

    const KeyShape &operator[](std::string_view key) const;
};

class DocumentShape {
public:
    static const DocumentShape &instance();

    // The document, and the kinds of object it holds.
    const ValueShape &document() const { return *m_document; }
    const ValueShape &party() const { return *m_party; }
    const ValueShape &date() const { return *m_date; }
    const ValueShape &buffs() const { return *m_buffs; }
    const ValueShape &partyBuff() const { return *m_partyBuff; }
    const ValueShape &activeSpells() const { return *m_activeSpells; }
    const ValueShape &activeSpell() const { return *m_activeSpell; }
    const ValueShape &member() const { return *m_member; }
    const ValueShape &skills() const { return *m_skills; }
    const ValueShape &skill() const { return *m_skill; }
    const ValueShape &spells() const { return *m_spells; }
    const ValueShape &conditions() const { return *m_conditions; }
    const ValueShape &condition() const { return *m_condition; }
    const ValueShape &award() const { return *m_award; }
    const ValueShape &placedItem() const { return *m_placedItem; }
    const ValueShape &unplacedItem() const { return *m_unplacedItem; }
    const ValueShape &file() const { return *m_file; }
    // `rosmer list --json`'s entries, one a slot.
    const ValueShape &listEntry() const { return *m_listEntry; }
    const ValueShape &duration() const { return *m_duration; }
    const ValueShape &timeLeft() const { return *m_timeLeft; }
    // The shapes defined once and referred to by name, in the order the schema defines them.
    const std::vector<const ValueShape *> &named() const { return m_named; }

private:
    DocumentShape();
    ValueShape &add(ValueShape value);
    ValueShape &addNamed(ValueShape value);
    const ValueShape &integer(std::size_t width) const;

    std::deque<ValueShape> m_values; // every shape; a deque keeps their addresses
    std::vector<const ValueShape *> m_named;
    std::vector<const ValueShape *> m_integers; // by width in bytes: 1, 2, 4, 8
    const ValueShape *m_document = nullptr;
    const ValueShape *m_party = nullptr;
    const ValueShape *m_date = nullptr;
    const ValueShape *m_buffs = nullptr;
    const ValueShape *m_partyBuff = nullptr;
    const ValueShape *m_activeSpells = nullptr;
    const ValueShape *m_activeSpell = nullptr;
    const ValueShape *m_member = nullptr;
    const ValueShape *m_skills = nullptr;
    const ValueShape *m_skill = nullptr;
    const ValueShape *m_spells = nullptr;
    const ValueShape *m_conditions = nullptr;
    const ValueShape *m_condition = nullptr;
    const ValueShape *m_award = nullptr;
    const ValueShape *m_placedItem = nullptr;
    const ValueShape *m_unplacedItem = nullptr;
    const ValueShape *m_file = nullptr;
    const ValueShape *m_listEntry = nullptr;
    const ValueShape *m_duration = nullptr;
    const ValueShape *m_timeLeft = nullptr;
};
