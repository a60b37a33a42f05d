/*
 * Renders a save's party block as a JSON tree and comparison results as a JSON list.
 * partyBlockJson builds a "party" object (game date, numeric party fields, timed buffs) and a
 * "members" array with one object for each member's numbers, skills, spells, conditions, timed
 * spells, awards and items. differencesJson turns each Difference into its path, name and both
 * values. Stored numbers appear as read, beside readable forms such as names, dates and remaining
 * times measured against the block's own game time.
 */
#include "SaveJson.h"

#include "AwardCatalogue.h"
#include "FieldKey.h"
#include "GameNames.h"
#include "ItemCatalogue.h"
#include "Utf8Text.h"

namespace {

QString key(std::string_view name) {
    // Keys taken from field and table names pass through fieldKey, so one name gives the same key
    // wherever it appears.
    return QString::fromStdString(fieldKey(name));
}

QJsonObject durationJson(const Duration &duration) {
    // Days are built as qint64 so QJsonValue takes a 64-bit number; hours and minutes go as they
    // are.
    return {{"days", qint64{duration.days}}, {"hours", duration.hours}, {"minutes", duration.minutes}};
}

QJsonObject dateJson(GameTime time) {
    const GameDate date = dateFromTime(time);
    // Month and day are stored counting from 0 and shown from 1: a stored month 0, day 0 prints as
    // month 1, day 1.
    return {{"ticks", qint64{time}},
            {"year", date.year},
            {"month", date.month + 1},
            {"day", date.day + 1},
            {"hour", date.hour},
            {"minute", date.minute},
            {"text", toQString(dateText(date))}};
}

// A timed entry's stored fields, and its remaining time while it runs.
QJsonObject timedJson(std::span<const std::uint8_t> entry, const Field<std::int64_t> &expiry,
                      std::initializer_list<Field<std::int16_t>> fields, GameTime now) {
    QJsonObject object;
    const GameTime ends = expiry.read(entry);
    object.insert(key(expiry.name), qint64{ends});
    for (const auto &field : fields)
        object.insert(key(field.name), field.read(entry));
    // When timeLeft gives nothing the entry counts as not running and "remaining" is null; the
    // stored fields are written either way.
    const std::optional<Duration> left = timeLeft(ends, now);
    object.insert("running", left.has_value());
    object.insert("remaining", left ? QJsonValue(durationJson(*left)) : QJsonValue());
    return object;
}

QJsonObject partyJson(const PartyBlockView &block) {
    QJsonObject party;
    party.insert(key(PartyField::GameTime.name), dateJson(block.gameTime()));
    // Each numeric party field is read from the party area and written as a 64-bit number.
    for (const AnyField &field : PartyField::kNumbers)
        party.insert(key(field.name()), qint64{field.read(block.partyArea())});
    QJsonObject buffs;
    // Every buff is listed, running or not, each measured against the block's game time.
    for (const PartyBuff buff : allPartyBuffs())
        buffs.insert(key(partyBuffName(buff)),
                     timedJson(block.partyBuffEntry(buff), PartyBuffField::Expiry,
                               {PartyBuffField::Power, PartyBuffField::Skill, PartyBuffField::Caster},
                               block.gameTime()));
    party.insert("buffs", buffs);
    return party;
}

QJsonObject itemJson(const ItemSlot &item, int slot) {
    using namespace ItemSlotField;
    // The display name comes from the item catalogue beside the raw kind; the four booleans are
    // single bits of flags, which is also written whole.
    QJsonObject object{{"slot", slot},
                       {"name", toQString(ItemCatalogue::instance().displayName(item.kind))},
                       {key(Kind.name), item.kind},
                       {key(Enchantment1.name), item.enchantment1},
                       {key(Modifier.name), item.modifier},
                       {key(Enchantment2.name), item.enchantment2},
                       {key(Charges.name), item.charges},
                       {key(Flags.name), item.flags},
                       {"identified", (item.flags & ItemSlot::kIdentified) != 0},
                       {"damaged", (item.flags & ItemSlot::kDamaged) != 0},
                       {"stolen", (item.flags & ItemSlot::kStolen) != 0},
                       {"hardened", (item.flags & ItemSlot::kHardened) != 0}};
    for (std::size_t i = 0; i < Reserved.size(); ++i)
        object.insert(key(Reserved[i].name), item.reserved[i]);
    return object;
}

QJsonObject memberJson(const PartyBlockView &block, MemberNumber member) {
    QJsonObject object{{"member", member.number()}, {"name", toQString(block.name(member))}};
    for (const AnyField &field : kCharacterNumbers)
        object.insert(key(field.name()), qint64{field.read(block.record(member))});
    const std::int32_t classNumber = block.characterField(member, CharacterField::Class);
    // A class number below zero or past the end of kClassNames gives null instead of an index
    // outside the table.
    object.insert("className", classNumber >= 0 && static_cast<std::size_t>(classNumber) < kClassNames.size()
                                   ? QJsonValue(toQString(kClassNames[static_cast<std::size_t>(classNumber)]))
                                   : QJsonValue());

    QJsonObject skills;
    for (const Skill skill : allSkills()) {
        const SkillValue value = block.skill(member, skill);
        // An empty mastery name gives null; the level and the stored word are always written.
        const std::string_view mastery = value.masteryName();
        skills.insert(
            key(skillName(skill)),
            QJsonObject{{"level", value.level()},
                        {"mastery", mastery.empty() ? QJsonValue() : QJsonValue(toQString(mastery))},
                        {"word", value.word}});
    }
    object.insert("skills", skills);

    QJsonObject spells;
    for (int g = 0; g < kMagicSchoolCount; ++g) {
        const SchoolSpells known = block.schoolSpells(member, static_cast<MagicSchool>(g));
        QJsonArray names;
        // Only spells whose entry is nonzero are listed, by their name in school g, so a school
        // with none is an empty array.
        for (std::size_t k = 0; k < known.size(); ++k)
            if (known[k] != 0)
                names.append(toQString(kSpellNames[static_cast<std::size_t>(g)][k]));
        spells.insert(key(kSchoolNames[static_cast<std::size_t>(g)]), names);
    }
    object.insert("spells", spells);

    QJsonObject conditions;
    for (int k = 0; k < kConditionCount; ++k) {
        const auto condition = static_cast<Condition>(k);
        // An onset of 0 means the condition is absent and gives null; otherwise the elapsed time
        // is the clamped difference between game time and onset.
        const GameTime onset = block.conditionOnset(member, condition);
        conditions.insert(
            key(conditionName(condition)),
            onset == 0 ? QJsonValue()
                       : QJsonValue(QJsonObject{{"onset", qint64{onset}},
                                                {"elapsed", durationJson(durationFromTicks(clampedDifference(
                                                                block.gameTime(), onset)))}}));
    }
    object.insert("conditions", conditions);

    QJsonObject activeSpells;
    for (int e = 0; e < kActiveSpellCount; ++e) {
        const auto spell = static_cast<ActiveSpell>(e);
        activeSpells.insert(key(activeSpellName(spell)),
                            timedJson(block.activeSpellEntry(member, spell), ActiveSpellField::Expiry,
                                      {ActiveSpellField::Power, ActiveSpellField::Skill}, block.gameTime()));
    }
    object.insert("activeSpells", activeSpells);

    QJsonArray awards;
    // Only awards that testAward reports above zero are listed, with an empty text when the
    // catalogue has no label.
    for (int award = 0; award < kAwardCount; ++award)
        if (block.testAward(member, award) > 0)
            awards.append(
                QJsonObject{{"number", award},
                            {"text", toQString(AwardCatalogue::instance().label(award).value_or(""))}});
    object.insert("awards", awards);

    // As the Inventory page shows them: the items the grid names, then those of slots it does not.
    const Backpack backpack = block.backpack(member);
    QJsonArray items;
    for (const BackpackItem &placed : backpack.items()) {
        QJsonObject item = itemJson(backpack.slot(placed.slot), placed.slot);
        // The anchor counts cells row by row: anchor kGridColumns + 1 is column 2, row 2, both
        // shown from 1.
        item.insert("column", placed.anchor % kGridColumns + 1);
        item.insert("row", placed.anchor / kGridColumns + 1);
        items.append(item);
    }
    object.insert("items", items);
    QJsonArray unplaced;
    // These carry no column or row, as the grid places them nowhere.
    for (const int slot : backpack.unshownSlots())
        unplaced.append(itemJson(backpack.slot(slot), slot));
    object.insert("unplacedItems", unplaced);
    return object;
}

QJsonValue valueJson(const Difference::Value &value) {
    // A monostate gives null, strings are converted, int64 goes as qint64, and any other
    // alternative passes straight to QJsonValue.
    return std::visit(
        [](const auto &v) -> QJsonValue {
            using T = std::decay_t<decltype(v)>;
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

QJsonObject partyBlockJson(const PartyBlockView &block) {
    QJsonArray members;
    // One object for each member, in the order MemberNumber::all gives.
    for (const MemberNumber member : MemberNumber::all())
        members.append(memberJson(block, member));
    return {{"party", partyJson(block)}, {"members", members}};
}

QJsonArray differencesJson(const std::vector<Difference> &differences) {
    QJsonArray list;
    for (const Difference &difference : differences)
        list.append(QJsonObject{{"path", toQString(difference.path)},
                                {"name", toQString(difference.name)},
                                {"before", valueJson(difference.before)},
                                {"after", valueJson(difference.after)}});
    return list;
}
