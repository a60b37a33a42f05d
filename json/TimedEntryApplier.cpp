/*
 * Writes the party's buffs and a member's timed spells and conditions from a document into the
 * save document. Buffs and timed spells share applyEntry: an array pairs each stored field with
 * its rule, numbers that pass are written through a callback, and the keys shown for reading are
 * then compared with the entry as it is now stored. A condition is either null, which clears it,
 * or an object whose onset is checked with OnsetRule.
 */
#include "TimedEntryApplier.h"

#include "DocumentKeys.h"
#include "PartyLayout.h"
#include "SaveDocument.h"
#include "SaveJson.h"

namespace {
namespace Key = DocumentKey;
// Shared by the buff and timed-spell skill rules.
const Sentence kCastingSkill = ROSMER_SENTENCE("DocumentProblem", "a casting skill");
} // namespace

template <std::size_t N, typename Bytes, typename Write>
void TimedEntryApplier::applyEntry(const QJsonValue &value, const Where &at, const KeySet &known,
                                   const std::array<TimedField, N> &timed, const Bytes &entry,
                                   const Write &write) {
    const std::optional<QJsonObject> fields = object(value, at);
    if (!fields)
        return;
    const Lookup given(*fields, known);
    knownKeys(*fields, given, at, known);
    for (std::size_t i = 0; i < N; ++i) {
        // Stored fields follow Entry::FirstField in the key set in the order of timed, so both
        // must keep the same order.
        const std::size_t key = Entry::FirstField + i;
        // A field shown for reading only is compared below, not stored.
        if (!given.has(key) || known.isReadOnly(key))
            continue;
        const AnyField &field = timed[i].field;
        // entry() is called anew for each field rather than read once, so each current value is
        // taken from the entry as it stands after the earlier writes.
        if (const auto stored =
                number(given.ref(key), at / known[key].text, field, field.read(entry()), timed[i].rule))
            write(field, *stored);
    }
    // Runs after the writes, so whether the entry runs and its time left are judged against the
    // expiry just stored and the save's game time.
    checkReadOnly(given, known, at,
                  [&](std::size_t key) { return timedValueJson(known, entry(), m_doc.gameTime(), key); });
}

void TimedEntryApplier::applyBuffs(const QJsonValue &value, const Where &at) {
    const std::optional<QJsonObject> buffs = object(value, at);
    if (!buffs)
        return;
    const Lookup fields(*buffs, m_keys.buffs);
    knownKeys(*buffs, fields, at, m_keys.buffs);
    // A default-constructed rule is NoRule, the variant's first kind, so Power takes any number
    // its field holds; a buff's expiry is bounded by kBuffMinutes.
    const std::array<TimedField, 4> timed = {
        {{AnyField(PartyBuffField::Expiry), ExpiryRule{m_doc.gameTime(), FieldRule::kBuffMinutes}},
         {AnyField(PartyBuffField::Power), {}},
         {AnyField(PartyBuffField::Skill), RangeRule{FieldRule::kCastingSkill, kCastingSkill}},
         {AnyField(PartyBuffField::Caster),
          RangeRule{FieldRule::kCaster, ROSMER_SENTENCE("DocumentProblem", "a caster")}}}};
    // The buff's enum value indexes the buff key set.
    for (const PartyBuff buff : allPartyBuffs()) {
        const auto b = static_cast<std::size_t>(buff);
        if (!fields.has(b))
            continue;
        // The getter and setter capture this buff, so the shared template reads and writes the
        // right entry.
        applyEntry(
            fields[b], at / m_keys.buffs[b].text, m_keys.buffEntry, timed,
            [&] { return m_doc.view().partyBuffEntry(buff); },
            [&](const AnyField &field, std::int64_t stored) {
                m_doc.setPartyBuffField(buff, field, stored);
            });
    }
}

void TimedEntryApplier::applyActiveSpells(const QJsonValue &value, const Where &at, MemberNumber member) {
    const std::optional<QJsonObject> spells = object(value, at);
    if (!spells)
        return;
    const Lookup fields(*spells, m_keys.activeSpells);
    knownKeys(*spells, fields, at, m_keys.activeSpells);
    // A timed spell's expiry is bounded by kStorableMinutes instead, and it has no caster field.
    const std::array<TimedField, 3> timed = {
        {{AnyField(ActiveSpellField::Expiry), ExpiryRule{m_doc.gameTime(), FieldRule::kStorableMinutes}},
         {AnyField(ActiveSpellField::Power), {}},
         {AnyField(ActiveSpellField::Skill), RangeRule{FieldRule::kCastingSkill, kCastingSkill}}}};
    for (int e = 0; e < kActiveSpellCount; ++e) {
        const auto spell = static_cast<ActiveSpell>(e);
        const auto s = static_cast<std::size_t>(e);
        if (!fields.has(s))
            continue;
        applyEntry(
            fields[s], at / m_keys.activeSpells[s].text, m_keys.spellEntry, timed,
            [&] { return m_doc.view().activeSpellEntry(member, spell); },
            [&](const AnyField &field, std::int64_t stored) {
                m_doc.setActiveSpellField(member, spell, field, stored);
            });
    }
}

void TimedEntryApplier::applyConditions(const QJsonValue &value, const Where &at, MemberNumber member) {
    const std::optional<QJsonObject> conditions = object(value, at);
    if (!conditions)
        return;
    const Lookup fields(*conditions, m_keys.conditions);
    knownKeys(*conditions, fields, at, m_keys.conditions);
    for (int k = 0; k < kConditionCount; ++k) {
        const auto condition = static_cast<Condition>(k);
        const auto c = static_cast<std::size_t>(k);
        if (!fields.has(c))
            continue;
        const Where conditionAt = at / m_keys.conditions[c].text;
        const QJsonValue &entry = fields[c];
        // null clears the condition by storing onset 0, with no keys left to check.
        if (entry.isNull()) {
            m_doc.setConditionOnset(member, condition, 0);
            continue;
        }
        const std::optional<QJsonObject> parts = object(entry, conditionAt);
        if (!parts)
            continue;
        const Lookup given(*parts, m_keys.condition);
        // When knownKeys refuses the object, neither the onset nor the read-only keys are handled.
        if (!knownKeys(*parts, given, conditionAt, m_keys.condition))
            continue;
        if (given.has(Entry::Onset)) {
            const auto onset = number(
                given.ref(Entry::Onset), conditionAt / Key::Onset, RecordAddress::conditionSlot(condition),
                m_doc.view().conditionOnset(member, condition), OnsetRule{m_doc.gameTime()});
            if (onset)
                m_doc.setConditionOnset(member, condition, *onset);
        } else if (m_doc.view().conditionOnset(member, condition) == 0) {
            problem(conditionAt, ROSMER_SENTENCE("DocumentProblem", "a condition to set needs its onset"));
        }
        // Compared with the onset as now stored, so the time passed is told against a newly given
        // onset.
        checkReadOnly(given, m_keys.condition, conditionAt, [&](std::size_t key) {
            return conditionValueJson(m_doc.view().conditionOnset(member, condition), m_doc.gameTime(), key);
        });
    }
}
