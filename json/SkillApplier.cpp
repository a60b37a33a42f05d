/*
 * Writes a member's skills and spell books from a document into the save document. Under each
 * skill only the stored word is written, after SkillWordRule checks it; the keys shown for reading
 * are then compared with what the stored word gives. Each school's book is rebuilt from a list of
 * spell names and replaces the stored one only when every name was a spell of that school.
 */
#include "SkillApplier.h"

#include "DocumentKeys.h"
#include "GameNames.h"
#include "SaveDocument.h"
#include "SaveJson.h"

#include <algorithm>

namespace {
namespace Key = DocumentKey;
} // namespace

void SkillApplier::applySkills(const QJsonValue &value, const Where &at, MemberNumber member) {
    const std::optional<QJsonObject> skills = object(value, at);
    if (!skills)
        return;
    const Lookup fields(*skills, m_keys.skills);
    knownKeys(*skills, fields, at, m_keys.skills);
    // The skill key set's entries follow allSkills()'s order, so s indexes both; a skill the
    // object leaves out keeps what it stores.
    for (std::size_t s = 0; s < allSkills().size(); ++s) {
        const Skill skill = allSkills()[s];
        if (!fields.has(s))
            continue;
        const Where skillAt = at / m_keys.skills[s].text;
        const std::optional<QJsonObject> parts = object(fields[s], skillAt);
        if (!parts)
            continue;
        const Lookup given(*parts, m_keys.skill);
        // When knownKeys refuses the skill's object, nothing of that skill is stored or compared.
        if (!knownKeys(*parts, given, skillAt, m_keys.skill))
            continue;
        if (given.has(Entry::Word)) {
            const auto word =
                number(given.ref(Entry::Word), skillAt / Key::Word, RecordAddress::skillWord(skill),
                       m_doc.skill(member, skill).word, SkillWordRule{});
            if (word)
                m_doc.setSkill(member, skill, SkillValue{static_cast<std::int32_t>(*word)});
        }
        // Read after the write, so the level and mastery given for reading must match the new
        // word, not the old one.
        const SkillValue stored = m_doc.skill(member, skill);
        checkReadOnly(given, m_keys.skill, skillAt,
                      [&](std::size_t entry) { return skillValueJson(stored, entry); });
    }
}

void SkillApplier::applySpells(const QJsonValue &value, const Where &at, MemberNumber member) {
    const std::optional<QJsonObject> schools = object(value, at);
    if (!schools)
        return;
    const Lookup fields(*schools, m_keys.schools);
    knownKeys(*schools, fields, at, m_keys.schools);
    for (int g = 0; g < kMagicSchoolCount; ++g) {
        const auto s = static_cast<std::size_t>(g);
        if (!fields.has(s))
            continue;
        const Where schoolAt = at / m_keys.schools[s].text;
        const std::optional<QJsonArray> names = list(fields[s], schoolAt);
        if (!names)
            continue;
        const auto school = static_cast<MagicSchool>(g);
        const SchoolSpells stored = m_doc.schoolSpells(member, school);
        SchoolSpells known{};
        // One unreadable or unknown name leaves the whole school as stored, rather than storing a
        // book short of that spell.
        bool clean = true;
        for (qsizetype i = 0; i < names->size(); ++i) {
            const Where spellAt = schoolAt / static_cast<std::size_t>(i);
            const std::optional<QString> name = text(names->at(i), spellAt);
            if (!name) {
                clean = false;
                continue;
            }
            const auto &spells = kSpellNames[s];
            const std::string spell = name->toStdString();
            const auto found = std::find(spells.begin(), spells.end(), spell);
            if (found == spells.end()) {
                problem(spellAt, ROSMER_SENTENCE("DocumentProblem", "%1 is no spell of this school")
                                     .arg(quoted(names->at(i))));
                clean = false;
                continue;
            }
            // Spells the list leaves out stay 0 in known, so omitting a spell drops it from the
            // book; a name given twice only sets the same slot twice.
            const auto k = static_cast<std::size_t>(found - spells.begin());
            // A spell known already keeps what it stores.
            known[k] = stored[k] != 0 ? stored[k] : std::int8_t{1};
        }
        // For example, a stored book holding spells 0 and 2 and a list naming only spell 2 stores
        // a book with just spell 2, keeping its stored byte.
        if (clean && known != stored)
            m_doc.setSchoolSpells(member, school, known);
    }
}
