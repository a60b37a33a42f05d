/*
 * Reads a document's party object into the save document. For a full document the date is applied
 * first, then the stored numbers. The read-only values are then compared with what partyValueJson
 * shows, and last the buffs go to the timed-entry applier. For a character file nothing is stored:
 * any key but the date is a problem, and the date's shown parts are only checked against the
 * file's own clock.
 */
#include "PartyApplier.h"

#include "DocumentKeys.h"
#include "PartyLayout.h"
#include "SaveDocument.h"
#include "SaveJson.h"
#include "TimedEntryApplier.h"
#include "Utf8Text.h"

#include <string>

namespace {
namespace Key = DocumentKey;
} // namespace

void PartyApplier::apply(const QJsonValue &value, const Where &at) {
    const std::optional<QJsonObject> party = object(value, at);
    if (!party)
        return;
    const KeySet::Name &dateKey = m_keys.party[Entry::Date];
    if (m_options.intoMember) {
        for (auto it = party->begin(); it != party->end(); ++it) {
            if (it.key() != dateKey.key) {
                const std::string key = it.key().toStdString();
                problem(at / key,
                        ROSMER_SENTENCE("DocumentProblem", "a character file carries no party data"));
            }
        }
        if (party->contains(dateKey.key))
            checkDateParts(party->value(dateKey.key), at / dateKey.text);
        return;
    }
    const Lookup fields(*party, m_keys.party);
    knownKeys(*party, fields, at, m_keys.party);
    // The date first: buffs are measured against it.
    if (fields.has(Entry::Date))
        applyDate(fields[Entry::Date], at / dateKey.text);
    for (std::size_t i = 0; i < PartyField::kNumbers.size(); ++i) {
        const AnyField &field = PartyField::kNumbers[i];
        const std::size_t entry = Entry::FirstNumber + i;
        // A number shown for reading only is compared below, not stored.
        if (!fields.has(entry) || m_keys.party.isReadOnly(entry))
            continue;
        if (const auto stored = number(fields.ref(entry), at / m_keys.party[entry].text, field,
                                       field.read(m_doc.view().partyArea())))
            m_doc.setPartyField(field, *stored);
    }
    // Runs after the date and numbers are written, so a read-only value derived from them is
    // compared with the new state.
    checkReadOnly(fields, m_keys.party, at,
                  [&](std::size_t entry) { return partyValueJson(m_doc.view(), entry); });
    if (fields.has(Entry::Buffs))
        TimedEntryApplier(m_state).applyBuffs(fields[Entry::Buffs], at / Key::Buffs);
}

void PartyApplier::applyDate(const QJsonValue &value, const Where &at) {
    const std::optional<QJsonObject> date = object(value, at);
    if (!date)
        return;
    const Lookup given(*date, m_keys.date);
    // With an unknown key in the date, nothing of it is applied or checked.
    if (!knownKeys(*date, given, at, m_keys.date))
        return;
    if (given.has(Entry::Ticks)) {
        const auto ticks = number(given.ref(Entry::Ticks), at / Key::Ticks, PartyField::GameTime,
                                  m_doc.gameTime(), kCalendarTimeRule);
        if (ticks)
            m_doc.setGameTime(*ticks);
    }
    // Runs whether or not ticks were given: the shown parts must match the time now stored, new or
    // old.
    checkShownParts(given, m_doc.gameTime(), at);
}

void PartyApplier::checkDateParts(const QJsonValue &value, const Where &at) {
    const std::optional<QJsonObject> date = object(value, at);
    // Without the file's own time there is nothing to compare its parts with.
    if (!date || !m_state.sourceNow)
        return;
    const Lookup given(*date, m_keys.date);
    if (knownKeys(*date, given, at, m_keys.date))
        checkShownParts(given, *m_state.sourceNow, at);
}

// The parts of a date shown for reading must be what show prints for `time`.
void PartyApplier::checkShownParts(const Lookup &given, GameTime time, const Where &at) {
    checkReadOnly(given, m_keys.date, at, [&](std::size_t entry) { return dateValueJson(time, entry); });
}
