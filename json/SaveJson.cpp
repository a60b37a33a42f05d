/*
 * Turns a save's party block into the JSON document the appliers read back. It also supplies the
 * per-entry value functions that those appliers use to check read-only values. Each object is
 * built by shapedJson from a key set: for each entry it asks a value function for that entry's
 * value and leaves out any that give undefined. Stored numbers are read from the block's bytes
 * through the shape's fields, while names, dates, durations and catalogue labels are derived here.
 * saveJson and characterJson assemble the whole-save and one-member documents, and differencesJson
 * lists changes.
 */
#include "SaveJson.h"

#include "AwardCatalogue.h"
#include "Backpack.h"
#include "DocumentKeySets.h"
#include "DocumentKeys.h"
#include "DocumentShape.h"
#include "FieldKey.h"
#include "FieldRules.h"
#include "GameNames.h"
#include "ItemCatalogue.h"
#include "SaveSnapshot.h"
#include "Utf8Text.h"

namespace {

namespace Key = DocumentKey;

QString key(std::string_view name) {
    return QString::fromStdString(fieldKey(name));
}

QString text(std::string_view key) {
    return toQString(key);
}

QJsonObject durationJson(const Duration &duration) {
    return {{text(Key::Days), qint64{duration.days}},
            {text(Key::Hours), duration.hours},
            {text(Key::Minutes), duration.minutes}};
}

const DocumentKeySets &keySets() {
    return DocumentKeySets::instance();
}

// An object of a kind, each key of its shape holding what `valueOf` gives for its place there; a key
// given nothing (undefined) is left out.
template <typename ValueOf> QJsonObject shapedJson(const KeySet &keys, const ValueOf &valueOf) {
    QJsonObject object;
    for (std::size_t entry = 0; entry < keys.size(); ++entry) {
        QJsonValue value = valueOf(entry);
        if (!value.isUndefined())
            object.insert(keys[entry].key, std::move(value));
    }
    return object;
}

// The stored number a key of the shape holds, read from the object's bytes; undefined for a key
// that holds none.
QJsonValue storedJson(const KeySet &keys, std::size_t entry, std::span<const std::uint8_t> area) {
    const KeyShape &stored = keys.shape().keys[entry];
    // Only a key with a field and an integer shape has a stored number. Derived and nested keys
    // give undefined here, and the callers fill them in their own cases.
    if (!stored.field || stored.value->type != ValueShape::Type::Integer)
        return QJsonValue(QJsonValue::Undefined);
    return qint64{stored.field->read(area)};
}

// The party's buffs and a member's skills, spells, conditions and timed spells: objects that hold one
// key for each entry of a list the shape takes in the list's order.
QJsonObject buffsJson(const PartyBlockView &block) {
    // A buff's place b in the key set indexes allPartyBuffs, so the shape lists buffs in that
    // order. Their times are measured against the block's own game time.
    return shapedJson(keySets().buffs, [&](std::size_t b) -> QJsonValue {
        return shapedJson(keySets().buffEntry, [&](std::size_t entry) {
            return timedValueJson(keySets().buffEntry, block.partyBuffEntry(allPartyBuffs()[b]),
                                  block.gameTime(), entry);
        });
    });
}

QJsonObject skillsJson(const PartyBlockView &block, MemberNumber member) {
    return shapedJson(keySets().skills, [&](std::size_t s) -> QJsonValue {
        const SkillValue value = block.skill(member, allSkills()[s]);
        return shapedJson(keySets().skill, [&](std::size_t entry) { return skillValueJson(value, entry); });
    });
}

// Each school's known spells by name, in stored order.
QJsonObject spellsJson(const PartyBlockView &block, MemberNumber member) {
    return shapedJson(keySets().schools, [&](std::size_t g) -> QJsonValue {
        // The school's place g is taken as its MagicSchool, and a spell's place k as its index
        // into kSpellNames for that school; a nonzero entry marks it known.
        const SchoolSpells known = block.schoolSpells(member, static_cast<MagicSchool>(g));
        QJsonArray names;
        for (std::size_t k = 0; k < known.size(); ++k)
            if (known[k] != 0)
                names.append(toQString(kSpellNames[g][k]));
        return names;
    });
}

// Each condition: null when absent, otherwise its onset and the time passed since.
QJsonObject conditionsJson(const PartyBlockView &block, MemberNumber member) {
    return shapedJson(keySets().conditions, [&](std::size_t k) -> QJsonValue {
        const GameTime onset = block.conditionOnset(member, static_cast<Condition>(k));
        // An absent condition is null, not undefined, so its key still appears in the object.
        if (onset == 0)
            return QJsonValue();
        return shapedJson(keySets().condition, [&](std::size_t entry) {
            return conditionValueJson(onset, block.gameTime(), entry);
        });
    });
}

QJsonObject activeSpellsJson(const PartyBlockView &block, MemberNumber member) {
    return shapedJson(keySets().activeSpells, [&](std::size_t e) -> QJsonValue {
        return shapedJson(keySets().spellEntry, [&](std::size_t entry) {
            return timedValueJson(keySets().spellEntry,
                                  block.activeSpellEntry(member, static_cast<ActiveSpell>(e)),
                                  block.gameTime(), entry);
        });
    });
}

QJsonArray awardsJson(const PartyBlockView &block, MemberNumber member) {
    QJsonArray awards;
    // Only held awards, in ascending number, each an object of its number and label.
    for (int award = 0; award < kAwardCount; ++award)
        if (block.testAward(member, award) > 0)
            awards.append(
                shapedJson(keySets().award, [&](std::size_t entry) { return awardValueJson(award, entry); }));
    return awards;
}

// As the Inventory page shows them: the items the grid names, in the order of their top-left cells.
QJsonArray itemsJson(const Backpack &backpack) {
    QJsonArray items;
    for (const BackpackItem &placed : backpack.items())
        items.append(shapedJson(keySets().placedItem, [&](std::size_t entry) {
            return itemValueJson(backpack.slot(placed.slot), placed.slot, placed.anchor, entry);
        }));
    return items;
}

// Then those of slots the grid does not name.
QJsonArray unplacedItemsJson(const Backpack &backpack) {
    QJsonArray unplaced;
    for (const int slot : backpack.unshownSlots())
        unplaced.append(shapedJson(keySets().unplacedItem, [&](std::size_t entry) {
            return itemValueJson(backpack.slot(slot), slot, std::nullopt, entry);
        }));
    return unplaced;
}

QJsonObject memberJson(const PartyBlockView &block, MemberNumber member) {
    return shapedJson(keySets().member,
                      [&](std::size_t entry) { return memberValueJson(block, member, entry); });
}

QJsonValue valueJson(const Difference::Value &value) {
    return std::visit(
        [](const auto &v) -> QJsonValue {
            using T = std::decay_t<decltype(v)>;
            // The variant's empty alternative becomes null and strings and 64-bit integers become
            // their JSON kinds. Any other alternative is passed to QJsonValue as it is.
            if constexpr (std::is_same_v<T, std::monostate>)
                return QJsonValue();
            else if constexpr (std::is_same_v<T, std::string>)
                return toQString(v);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return qint64{v};
            else
                return v;
        },
        value);
}

} // namespace

QJsonObject dateJson(GameTime time) {
    return shapedJson(keySets().date, [&](std::size_t entry) { return dateValueJson(time, entry); });
}

QJsonValue dateValueJson(GameTime time, std::size_t entry) {
    if (entry == Entry::Ticks)
        return qint64{time};
    const GameDate date = dateFromTime(time);
    switch (entry) {
    case Entry::Year:
        return date.year;
    case Entry::Month:
        // Month and day are held counting from 0 and shown counting from 1: month 0 is shown as 1.
        return date.month + 1;
    case Entry::Day:
        return date.day + 1;
    case Entry::Hour:
        return date.hour;
    case Entry::Minute:
        return date.minute;
    case Entry::DateText:
        return toQString(dateText(date));
    default:
        // Keys with no date part give undefined, so dateJson leaves them out.
        return QJsonValue(QJsonValue::Undefined);
    }
}

QJsonValue timedValueJson(const KeySet &keys, std::span<const std::uint8_t> timed, GameTime now,
                          std::size_t entry) {
    // The key set's first field holds the entry's end time. It is read from the entry's bytes only
    // when a derived entry needs it.
    const auto ends = [&] { return GameTime{keys.shape().keys[Entry::FirstField].field->read(timed)}; };
    switch (entry) {
    case Entry::Running:
        // True while timeLeft gives a time; Remaining is null once it gives none.
        return timeLeft(ends(), now).has_value();
    case Entry::Remaining:
        return remainingJson(ends(), now);
    default:
        return storedJson(keys, entry, timed);
    }
}

QJsonValue skillValueJson(SkillValue value, std::size_t entry) {
    switch (entry) {
    case Entry::Level:
        return value.level();
    case Entry::Mastery:
        return masteryJson(value);
    case Entry::Word:
        return value.word;
    default:
        return QJsonValue(QJsonValue::Undefined);
    }
}

QJsonValue conditionValueJson(GameTime onset, GameTime now, std::size_t entry) {
    if (onset == 0)
        return QJsonValue(QJsonValue::Undefined);
    switch (entry) {
    case Entry::Onset:
        return qint64{onset};
    case Entry::Elapsed:
        return elapsedJson(onset, now);
    default:
        return QJsonValue(QJsonValue::Undefined);
    }
}

QJsonValue awardValueJson(int award, std::size_t entry) {
    switch (entry) {
    case Entry::Number:
        return award;
    case Entry::AwardText:
        // An award with no label gives an empty string rather than null.
        return toQString(AwardCatalogue::instance().label(award).value_or(""));
    default:
        return QJsonValue(QJsonValue::Undefined);
    }
}

QJsonValue itemValueJson(const ItemSlot &item, int slot, std::optional<int> anchor, std::size_t entry) {
    // Item entries lie in ranges: the words run from FirstWord, and the flags from FirstFlag up to
    // Column, each flag tested against its own mask. The rest are named cases.
    if (entry >= Entry::FirstWord && entry < Entry::FirstFlag)
        return kItemWords[entry - Entry::FirstWord].of(item);
    if (entry >= Entry::FirstFlag && entry < Entry::Column)
        return (item.flags & kItemFlags[entry - Entry::FirstFlag].mask) != 0;
    switch (entry) {
    case Entry::Slot:
        return slot;
    case Entry::ItemName:
        return itemNameJson(item.kind);
    case Entry::Column:
        // Only a placed item has an anchor. Column and row count from 1, so an anchor in column 0
        // gives column 1; an unplaced item leaves both out.
        return anchor ? QJsonValue(GridCode::columnOf(*anchor) + 1) : QJsonValue(QJsonValue::Undefined);
    case Entry::Row:
        return anchor ? QJsonValue(GridCode::rowOf(*anchor) + 1) : QJsonValue(QJsonValue::Undefined);
    default:
        return QJsonValue(QJsonValue::Undefined);
    }
}

QJsonValue partyValueJson(const PartyBlockView &block, std::size_t entry) {
    switch (entry) {
    case Entry::Date:
        return dateJson(block.gameTime());
    case Entry::Buffs:
        return buffsJson(block);
    default:
        // Any other entry is a stored number read from the party area.
        return storedJson(keySets().party, entry, block.partyArea());
    }
}

QJsonValue memberValueJson(const PartyBlockView &block, MemberNumber member, std::size_t entry) {
    switch (entry) {
    case Entry::Member:
        return member.number();
    case Entry::Name:
        return toQString(block.name(member));
    case Entry::ClassName:
        return classNameJson(block.characterField(member, CharacterField::Class));
    case Entry::Skills:
        return skillsJson(block, member);
    case Entry::Spells:
        return spellsJson(block, member);
    case Entry::Conditions:
        return conditionsJson(block, member);
    case Entry::ActiveSpells:
        return activeSpellsJson(block, member);
    case Entry::Awards:
        return awardsJson(block, member);
    case Entry::Items:
        return itemsJson(block.backpack(member));
    case Entry::UnplacedItems:
        return unplacedItemsJson(block.backpack(member));
    default:
        // Any other entry is a stored number read from the member's record.
        return storedJson(keySets().member, entry, block.record(member));
    }
}

QJsonValue remainingJson(GameTime expiry, GameTime now) {
    const std::optional<Duration> left = timeLeft(expiry, now);
    return left ? QJsonValue(durationJson(*left)) : QJsonValue();
}

QJsonObject elapsedJson(GameTime onset, GameTime now) {
    return durationJson(durationFromTicks(clampedDifference(now, onset)));
}

QJsonValue classNameJson(std::int32_t classNumber) {
    // A class outside kClass's range is null, which also keeps the index into kClassNames in
    // bounds.
    return FieldRule::kClass.contains(classNumber)
               ? QJsonValue(toQString(kClassNames[static_cast<std::size_t>(classNumber)]))
               : QJsonValue();
}

QJsonValue masteryJson(SkillValue value) {
    // Built once, on first use. Composing each of the 8 mastery codes with level 0 gives that
    // code's name, and an empty name becomes null.
    static const std::array<QJsonValue, 8> names = [] {
        std::array<QJsonValue, 8> made;
        for (int code = 0; code < 8; ++code) {
            const std::string_view mastery = SkillValue::compose(0, code).masteryName();
            made[static_cast<std::size_t>(code)] =
                mastery.empty() ? QJsonValue() : QJsonValue(toQString(mastery));
        }
        return made;
    }();
    return names[static_cast<std::size_t>(value.masteryCode())];
}

QString itemNameJson(int kind) {
    return toQString(ItemCatalogue::instance().displayName(kind));
}

QJsonObject partyBlockJson(const PartyBlockView &block) {
    QJsonArray members;
    // One entry per member, in the order of MemberNumber::all.
    for (const MemberNumber member : MemberNumber::all())
        members.append(memberJson(block, member));
    return {{text(Key::Party),
             shapedJson(keySets().party, [&](std::size_t entry) { return partyValueJson(block, entry); })},
            {text(Key::Members), members}};
}

QJsonObject characterJson(const PartyBlockView &block, MemberNumber member) {
    // A character file's party holds only the date, under the game time field's key, and its
    // members list holds the one member.
    return {{text(Key::Party), QJsonObject{{key(PartyField::GameTime.name), dateJson(block.gameTime())}}},
            {text(Key::Members), QJsonArray{memberJson(block, member)}}};
}

QJsonObject fileJson(const SaveSnapshot &save) {
    return {{text(Key::SaveName), toQString(save.saveName())},
            {text(Key::Size), static_cast<qint64>(save.fileSize())}};
}

QJsonObject saveJson(const SaveSnapshot &save) {
    QJsonObject document = partyBlockJson(save.block());
    // The file's name and size are added beside the party and members as their own top-level
    // object.
    document.insert(text(Key::File), fileJson(save));
    return document;
}

QJsonArray differencesJson(const std::vector<Difference> &differences) {
    QJsonArray list;
    // Each difference gives its path, its name and its values before and after, with a missing
    // value shown as null.
    for (const Difference &difference : differences)
        list.append(QJsonObject{{text(DifferenceKey::Path), toQString(difference.path)},
                                {text(DifferenceKey::Name), toQString(difference.name)},
                                {text(DifferenceKey::Before), valueJson(difference.before)},
                                {text(DifferenceKey::After), valueJson(difference.after)}});
    return list;
}
