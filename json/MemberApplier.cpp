/*
 * Reads a document's list of members into the save document, reporting each bad value through the
 * reader's problem calls and going on with the rest. apply walks the list, finds the member each
 * entry names and refuses a second entry for the same number. applyMember then passes the entry's
 * parts to the name, number and award steps here and to the skill, timed-entry and item appliers,
 * which all share one apply state. When the options name a target member, each entry is first
 * rewritten by movedToTargetClock and goes into that target.
 */
#include "MemberApplier.h"

#include "AwardCatalogue.h"
#include "DocumentKeys.h"
#include "FieldKey.h"
#include "FieldRules.h"
#include "ItemApplier.h"
#include "SaveDocument.h"
#include "SaveJson.h"
#include "SkillApplier.h"
#include "TimedEntryApplier.h"
#include "Utf8Text.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {
namespace Key = DocumentKey;
} // namespace

void MemberApplier::apply(const QJsonValue &value, const Where &at) {
    const std::optional<QJsonArray> members = list(value, at);
    if (!members)
        return;
    // Numbers already taken. The first entry naming a number is applied; any later one is reported
    // and skipped, so a repeated member never overwrites the first.
    std::set<int> seen;
    for (qsizetype i = 0; i < members->size(); ++i) {
        const Where memberAt = at / static_cast<std::size_t>(i);
        const std::optional<QJsonObject> fields = object(members->at(i), memberAt);
        if (!fields)
            continue;
        const std::optional<MemberNumber> member = memberNamed(*fields, memberAt);
        if (!member)
            continue;
        if (!seen.insert(member->number()).second) {
            problem(memberAt / Key::Member, ROSMER_SENTENCE("DocumentProblem", "member %1 is given twice")
                                                .arg(std::to_string(member->number())));
            continue;
        }
        // With a target member, the named number is still checked and counted in seen. The fields
        // go into the target, their times first moved from the file's clock to the document's.
        applyMember(m_options.intoMember ? movedToTargetClock(*fields) : *fields, memberAt,
                    m_options.intoMember.value_or(*member));
    }
}

std::optional<MemberNumber> MemberApplier::memberNamed(const QJsonObject &fields, const Where &memberAt) {
    const QJsonValue given = fields.value(m_keys.member[Entry::Member].key);
    if (given.isUndefined()) {
        problem(memberAt, ROSMER_SENTENCE("DocumentProblem", "names no member (\"%1\": %2 to %3)")
                              .arg(std::string(Key::Member))
                              .arg(std::to_string(1))
                              .arg(std::to_string(MemberNumber::kCount)));
        return std::nullopt;
    }
    const auto number = integer(given, memberAt / Key::Member);
    if (!number)
        return std::nullopt;
    // Clamping before the int cast keeps a 64-bit number from wrapping into range: 4294967297
    // would cast to 1 but clamps to 5, so fromNumber judges an edge value. The message still shows
    // the number as given.
    const std::optional<MemberNumber> member =
        MemberNumber::fromNumber(static_cast<int>(std::clamp<std::int64_t>(*number, -1, 5)));
    if (!member)
        problem(memberAt / Key::Member,
                ROSMER_SENTENCE("DocumentProblem", "%1 is not a member number (%2 to %3)")
                    .arg(std::to_string(*number))
                    .arg(std::to_string(1))
                    .arg(std::to_string(MemberNumber::kCount)));
    return member;
}

QJsonObject MemberApplier::movedToTargetClock(QJsonObject member) const {
    // Without the file's own time there is nothing to measure from, and the fields go in
    // unchanged.
    if (!m_state.sourceNow)
        return member;
    const GameTime now = m_doc.gameTime();
    const auto moved = [&](const QJsonValue &time) {
        const qint64 ticks = time.toInteger(0);
        // A time of 0, or one that does not read as an integer (toInteger then gives its default
        // 0), stays as given for a later step. Any other moves by the gap between the clocks: with
        // the file at 1000, the target at 1500 and an expiry at 1200, the expiry becomes 1700,
        // still 200 ticks ahead.
        return ticks == 0 || ticks != time.toInteger(1)
                   ? time
                   : QJsonValue(qint64{wrappingAdd(ticks, wrappingSubtract(now, *m_state.sourceNow))});
    };
    const QString activeSpells = toQString(Key::ActiveSpells);
    QJsonObject spells = member.value(activeSpells).toObject();
    for (auto it = spells.begin(); it != spells.end(); ++it) {
        QJsonObject entry = it.value().toObject();
        const QString expiry = toQString(fieldKey(ActiveSpellField::Expiry.name));
        if (entry.contains(expiry))
            entry.insert(expiry, moved(entry.value(expiry)));
        it.value() = entry;
    }
    // Written back only when the file gave an object, so a value of another type reaches the spell
    // applier as given and is reported there.
    if (member.value(activeSpells).isObject())
        member.insert(activeSpells, spells);
    const QString conditionsKey = toQString(Key::Conditions);
    QJsonObject conditions = member.value(conditionsKey).toObject();
    for (auto it = conditions.begin(); it != conditions.end(); ++it) {
        QJsonObject entry = it.value().toObject();
        if (entry.contains(toQString(Key::Onset)))
            entry.insert(toQString(Key::Onset), moved(entry.value(toQString(Key::Onset))));
        if (it.value().isObject())
            it.value() = entry;
    }
    if (member.value(conditionsKey).isObject())
        member.insert(conditionsKey, conditions);
    const QString birthYear = toQString(fieldKey(CharacterInternal::BirthYear.name));
    const QJsonValue year = member.value(birthYear);
    // A year its field cannot hold is refused as the file gives it; any other moves by less than
    // the calendar's span and stays a 64-bit number.
    if (year.isDouble() && year.toInteger(0) == year.toInteger(1) &&
        fitsField(CharacterInternal::BirthYear, year.toInteger()))
        member.insert(birthYear, qint64{year.toInteger() + std::int64_t{dateFromTime(now).year} -
                                        dateFromTime(*m_state.sourceNow).year});
    return member;
}

void MemberApplier::applyMember(const QJsonObject &object, const Where &at, MemberNumber member) {
    const Lookup fields(object, m_keys.member);
    knownKeys(object, fields, at, m_keys.member);
    if (fields.has(Entry::Name))
        applyName(fields[Entry::Name], at / Key::Name, member);
    applyNumbers(fields, at, member);
    // Runs after the name and numbers are written, so a value memberValueJson derives from a
    // written one is compared with what is now stored.
    checkReadOnly(fields, m_keys.member, at,
                  [&](std::size_t entry) { return memberValueJson(m_doc.view(), member, entry); });
    if (fields.has(Entry::Skills))
        SkillApplier(m_state).applySkills(fields[Entry::Skills], at / Key::Skills, member);
    if (fields.has(Entry::Spells))
        SkillApplier(m_state).applySpells(fields[Entry::Spells], at / Key::Spells, member);
    if (fields.has(Entry::Conditions))
        TimedEntryApplier(m_state).applyConditions(fields[Entry::Conditions], at / Key::Conditions, member);
    if (fields.has(Entry::ActiveSpells))
        TimedEntryApplier(m_state).applyActiveSpells(fields[Entry::ActiveSpells], at / Key::ActiveSpells,
                                                     member);
    if (fields.has(Entry::Awards))
        applyAwards(fields[Entry::Awards], at / Key::Awards, member);
    if (fields.has(Entry::Items) || fields.has(Entry::UnplacedItems))
        ItemApplier(m_state).apply(fields, at, member);
}

void MemberApplier::applyName(const QJsonValue &value, const Where &at, MemberNumber member) {
    const std::optional<QString> name = text(value, at);
    // A name equal to the stored one is neither checked nor written, so a stored name that
    // nameProblem would refuse goes through without a problem.
    if (!name || name->toStdString() == m_doc.name(member))
        return;
    if (std::optional<Sentence> why = nameProblem(name->toStdString(), quoted(value))) {
        problem(at, std::move(*why));
        return;
    }
    [[maybe_unused]] const bool stored = m_doc.setName(member, name->toStdString());
}

void MemberApplier::applyNumbers(const Lookup &fields, const Where &at, MemberNumber member) {
    // A number shown for reading only is one the block writes with another (the portrait's copy with
    // the portrait): the read-only step compares it once that is written. A character file's is a
    // number its save stored, which may differ from the one it follows: it is stored after all others.
    std::vector<std::size_t> following;
    for (std::size_t i = 0; i < kCharacterNumbers.size(); ++i) {
        const AnyField &field = kCharacterNumbers[i];
        const std::size_t entry = Entry::FirstMemberNumber + i;
        if (!fields.has(entry))
            continue;
        // In a full document a read-only number is left to checkReadOnly; from a character file it
        // is kept for the second loop.
        if (m_keys.member.isReadOnly(entry)) {
            if (m_options.intoMember)
                following.push_back(entry);
            continue;
        }
        StoreRule rule;
        if (field == AnyField(CharacterField::Class))
            rule = RangeRule{FieldRule::kClass, ROSMER_SENTENCE("DocumentProblem", "a class")};
        else if (field == AnyField(CharacterInternal::Portrait))
            rule = PortraitRule{};
        const auto stored = number(fields.ref(entry), at / m_keys.member[entry].text, field,
                                   m_doc.characterField(member, field), rule);
        if (!stored)
            continue;
        if (field == AnyField(CharacterInternal::Portrait) && *stored != m_doc.portrait(member))
            m_doc.setPortrait(member, static_cast<std::int32_t>(*stored));
        else
            m_doc.setCharacterField(member, field, *stored);
    }
    // Stored after all others, so the file's own value overwrites the copy that setPortrait wrote
    // above.
    for (const std::size_t entry : following) {
        const AnyField &field = kCharacterNumbers[entry - Entry::FirstMemberNumber];
        if (const auto stored = number(fields.ref(entry), at / m_keys.member[entry].text, field,
                                       m_doc.characterField(member, field)))
            m_doc.setCharacterField(member, field, *stored);
    }
}

void MemberApplier::applyAwards(const QJsonValue &value, const Where &at, MemberNumber member) {
    const std::optional<QJsonArray> awards = list(value, at);
    if (!awards)
        return;
    std::set<int> held;
    // Cleared by any entry that cannot be read. The member's awards then stay as they are, because
    // applying the rest would clear awards the unread entries may have named.
    bool clean = true;
    for (qsizetype i = 0; i < awards->size(); ++i) {
        const Where awardAt = at / static_cast<std::size_t>(i);
        const std::optional<QJsonObject> award = object(awards->at(i), awardAt);
        if (!award) {
            clean = false;
            continue;
        }
        const Lookup given(*award, m_keys.award);
        // knownKeys reports unknown keys itself; only a missing number needs its own message here.
        if (!knownKeys(*award, given, awardAt, m_keys.award) || !given.has(Entry::Number)) {
            if (!given.has(Entry::Number))
                problem(awardAt, ROSMER_SENTENCE("DocumentProblem", "names no award (\"%1\")")
                                     .arg(std::string(Key::Number)));
            clean = false;
            continue;
        }
        const auto number = integer(given.ref(Entry::Number), awardAt / Key::Number);
        // The clamp keeps the int cast within -1 to kAwardCount, so a huge number cannot wrap onto
        // a catalogue entry; the label lookup decides whether the award exists.
        if (!number || !AwardCatalogue::instance().label(
                           static_cast<int>(std::clamp<std::int64_t>(*number, -1, kAwardCount)))) {
            if (number)
                problem(awardAt / Key::Number,
                        ROSMER_SENTENCE("DocumentProblem", "%1 is no award of the catalogue")
                            .arg(std::to_string(*number)));
            clean = false;
            continue;
        }
        const int awardNumber = static_cast<int>(*number);
        held.insert(awardNumber);
        checkReadOnly(given, m_keys.award, awardAt,
                      [&](std::size_t entry) { return awardValueJson(awardNumber, entry); });
    }
    if (!clean)
        return;
    // Each catalogue award is set or cleared to match the list, writing only where they differ, so
    // an empty list clears all of the member's awards.
    for (int award = 0; award < kAwardCount; ++award) {
        const bool has = m_doc.testAward(member, award) > 0;
        if (held.count(award) && !has)
            m_doc.setAward(member, award);
        else if (!held.count(award) && has)
            m_doc.clearAward(member, award);
    }
}
