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
        if (!fields.has(entry))
            continue;
        if (const auto stored = number(fields.ref(entry), at / m_keys.party[entry].text, field,
                                       field.read(m_doc.view().partyArea())))
            m_doc.setPartyField(field, *stored);
    }
    if (fields.has(Entry::Buffs))
        TimedEntryApplier(m_state).applyBuffs(fields[Entry::Buffs], at / Key::Buffs);
}

void PartyApplier::applyDate(const QJsonValue &value, const Where &at) {
    const std::optional<QJsonObject> date = object(value, at);
    if (!date || !knownKeys(*date, Lookup(*date, m_keys.date), at, m_keys.date))
        return;
    const QString &ticksKey = m_keys.date[Entry::Ticks].key;
    if (date->contains(ticksKey)) {
        const auto ticks = number(date->value(ticksKey), at / Key::Ticks, PartyField::GameTime,
                                  m_doc.gameTime(), kCalendarTimeRule);
        if (ticks)
            m_doc.setGameTime(*ticks);
    }
    checkShownParts(*date, m_doc.gameTime(), at);
}

void PartyApplier::checkDateParts(const QJsonValue &value, const Where &at) {
    const std::optional<QJsonObject> date = object(value, at);
    if (!date || !m_state.sourceNow || !knownKeys(*date, Lookup(*date, m_keys.date), at, m_keys.date))
        return;
    checkShownParts(*date, *m_state.sourceNow, at);
}

// Every part of a date but its ticks is shown for reading: each must be what show prints for `time`.
void PartyApplier::checkShownParts(const QJsonObject &date, GameTime time, const Where &at) {
    const QString &ticksKey = m_keys.date[Entry::Ticks].key;
    const QJsonObject shown = dateJson(time);
    for (auto it = date.begin(); it != date.end(); ++it) {
        if (it.key() == ticksKey)
            continue;
        const std::string key = it.key().toStdString();
        readOnly(it.value(), at / key, shown.value(it.key()));
    }
}
