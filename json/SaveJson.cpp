#include "SaveJson.h"

#include "AwardCatalogue.h"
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

// The stored numbers an object of the shape holds, each under its key.
void insertStoredNumbers(QJsonObject &object, const ValueShape &shape, std::span<const std::uint8_t> area) {
    for (const KeyShape &stored : shape.keys)
        if (stored.field && stored.value->type == ValueShape::Type::Integer)
            object.insert(text(stored.key), qint64{stored.field->read(area)});
}

// A timed entry's stored fields, whether it runs, and its time left while it does.
QJsonObject timedJson(std::span<const std::uint8_t> entry, const ValueShape &shape,
                      const Field<std::int64_t> &expiry, GameTime now) {
    QJsonObject object;
    insertStoredNumbers(object, shape, entry);
    const GameTime ends = expiry.read(entry);
    object.insert(text(Key::Running), timeLeft(ends, now).has_value());
    object.insert(text(Key::Remaining), remainingJson(ends, now));
    return object;
}

QJsonObject partyJson(const PartyBlockView &block) {
    QJsonObject party;
    const DocumentShape &shape = DocumentShape::instance();
    party.insert(key(PartyField::GameTime.name), dateJson(block.gameTime()));
    insertStoredNumbers(party, shape.party(), block.partyArea());
    QJsonObject buffs;
    for (const PartyBuff buff : allPartyBuffs())
        buffs.insert(key(partyBuffName(buff)), timedJson(block.partyBuffEntry(buff), shape.partyBuff(),
                                                         PartyBuffField::Expiry, block.gameTime()));
    party.insert(text(Key::Buffs), buffs);
    return party;
}

QJsonObject itemJson(const ItemSlot &item, int slot) {
    QJsonObject object{{text(Key::Slot), slot}, {text(Key::Name), itemNameJson(item.kind)}};
    for (const ItemWord &word : kItemWords)
        object.insert(key(word.field.name), word.of(item));
    for (const ItemFlag &flag : kItemFlags)
        object.insert(key(flag.name), (item.flags & flag.mask) != 0);
    return object;
}

QJsonObject skillsJson(const PartyBlockView &block, MemberNumber member) {
    QJsonObject skills;
    for (const Skill skill : allSkills()) {
        const SkillValue value = block.skill(member, skill);
        skills.insert(key(skillName(skill)), QJsonObject{{text(Key::Level), value.level()},
                                                         {text(Key::Mastery), masteryJson(value)},
                                                         {text(Key::Word), value.word}});
    }
    return skills;
}

// Each school's known spells by name, in stored order.
QJsonObject spellsJson(const PartyBlockView &block, MemberNumber member) {
    QJsonObject spells;
    for (int g = 0; g < kMagicSchoolCount; ++g) {
        const SchoolSpells known = block.schoolSpells(member, static_cast<MagicSchool>(g));
        QJsonArray names;
        for (std::size_t k = 0; k < known.size(); ++k)
            if (known[k] != 0)
                names.append(toQString(kSpellNames[static_cast<std::size_t>(g)][k]));
        spells.insert(key(kSchoolNames[static_cast<std::size_t>(g)]), names);
    }
    return spells;
}

// Each condition: null when absent, otherwise its onset and the time passed since.
QJsonObject conditionsJson(const PartyBlockView &block, MemberNumber member) {
    QJsonObject conditions;
    for (int k = 0; k < kConditionCount; ++k) {
        const auto condition = static_cast<Condition>(k);
        const GameTime onset = block.conditionOnset(member, condition);
        const QJsonObject present{{text(Key::Onset), qint64{onset}},
                                  {text(Key::Elapsed), elapsedJson(onset, block.gameTime())}};
        conditions.insert(key(conditionName(condition)), onset == 0 ? QJsonValue() : QJsonValue(present));
    }
    return conditions;
}

QJsonObject activeSpellsJson(const PartyBlockView &block, MemberNumber member) {
    QJsonObject activeSpells;
    for (int e = 0; e < kActiveSpellCount; ++e) {
        const auto spell = static_cast<ActiveSpell>(e);
        activeSpells.insert(key(activeSpellName(spell)),
                            timedJson(block.activeSpellEntry(member, spell),
                                      DocumentShape::instance().activeSpell(), ActiveSpellField::Expiry,
                                      block.gameTime()));
    }
    return activeSpells;
}

QJsonArray awardsJson(const PartyBlockView &block, MemberNumber member) {
    QJsonArray awards;
    for (int award = 0; award < kAwardCount; ++award)
        if (block.testAward(member, award) > 0)
            awards.append(QJsonObject{
                {text(Key::Number), award},
                {text(Key::Text), toQString(AwardCatalogue::instance().label(award).value_or(""))}});
    return awards;
}

QJsonObject memberJson(const PartyBlockView &block, MemberNumber member) {
    QJsonObject object{{text(Key::Member), member.number()},
                       {text(Key::Name), toQString(block.name(member))}};
    insertStoredNumbers(object, DocumentShape::instance().member(), block.record(member));
    object.insert(text(Key::ClassName), classNameJson(block.characterField(member, CharacterField::Class)));
    object.insert(text(Key::Skills), skillsJson(block, member));
    object.insert(text(Key::Spells), spellsJson(block, member));
    object.insert(text(Key::Conditions), conditionsJson(block, member));
    object.insert(text(Key::ActiveSpells), activeSpellsJson(block, member));
    object.insert(text(Key::Awards), awardsJson(block, member));

    // As the Inventory page shows them: the items the grid names, then those of slots it does not.
    const Backpack backpack = block.backpack(member);
    QJsonArray items;
    for (const BackpackItem &placed : backpack.items()) {
        QJsonObject item = itemJson(backpack.slot(placed.slot), placed.slot);
        item.insert(text(Key::Column), GridCode::columnOf(placed.anchor) + 1);
        item.insert(text(Key::Row), GridCode::rowOf(placed.anchor) + 1);
        items.append(item);
    }
    object.insert(text(Key::Items), items);
    QJsonArray unplaced;
    for (const int slot : backpack.unshownSlots())
        unplaced.append(itemJson(backpack.slot(slot), slot));
    object.insert(text(Key::UnplacedItems), unplaced);
    return object;
}

QJsonValue valueJson(const Difference::Value &value) {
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

QJsonObject dateJson(GameTime time) {
    const GameDate date = dateFromTime(time);
    return {{text(Key::Ticks), qint64{time}},
            {text(Key::Year), date.year},
            {text(Key::Month), date.month + 1},
            {text(Key::Day), date.day + 1},
            {text(Key::Hour), date.hour},
            {text(Key::Minute), date.minute},
            {text(Key::Text), toQString(dateText(date))}};
}

QJsonValue remainingJson(GameTime expiry, GameTime now) {
    const std::optional<Duration> left = timeLeft(expiry, now);
    return left ? QJsonValue(durationJson(*left)) : QJsonValue();
}

QJsonObject elapsedJson(GameTime onset, GameTime now) {
    return durationJson(durationFromTicks(clampedDifference(now, onset)));
}

QJsonValue classNameJson(std::int32_t classNumber) {
    return FieldRule::kClass.contains(classNumber)
               ? QJsonValue(toQString(kClassNames[static_cast<std::size_t>(classNumber)]))
               : QJsonValue();
}

QJsonValue masteryJson(SkillValue value) {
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
    for (const MemberNumber member : MemberNumber::all())
        members.append(memberJson(block, member));
    return {{text(Key::Party), partyJson(block)}, {text(Key::Members), members}};
}

QJsonObject characterJson(const PartyBlockView &block, MemberNumber member) {
    return {{text(Key::Party), QJsonObject{{key(PartyField::GameTime.name), dateJson(block.gameTime())}}},
            {text(Key::Members), QJsonArray{memberJson(block, member)}}};
}

QJsonObject fileJson(const SaveSnapshot &save) {
    return {{text(Key::SaveName), toQString(save.saveName())},
            {text(Key::Size), static_cast<qint64>(save.fileSize())}};
}

QJsonObject saveJson(const SaveSnapshot &save) {
    QJsonObject document = partyBlockJson(save.block());
    document.insert(text(Key::File), fileJson(save));
    return document;
}

QJsonArray differencesJson(const std::vector<Difference> &differences) {
    QJsonArray list;
    for (const Difference &difference : differences)
        list.append(QJsonObject{{text(DifferenceKey::Path), toQString(difference.path)},
                                {text(DifferenceKey::Name), toQString(difference.name)},
                                {text(DifferenceKey::Before), valueJson(difference.before)},
                                {text(DifferenceKey::After), valueJson(difference.after)}});
    return list;
}
