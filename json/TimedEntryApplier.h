#pragma once

#include "DocumentReader.h"
#include "MemberNumber.h"

#include <array>
#include <cstddef>

// The timed entries of a document: the party's buffs, a member's timed spells (each its stored
// fields, then whether it runs and its time left, for reading) and a member's conditions (each its
// onset, or null for none, and the time passed since, for reading).
class TimedEntryApplier : DocumentReader {
public:
    explicit TimedEntryApplier(ApplyState &state)
        : DocumentReader(state) {}

    void applyBuffs(const QJsonValue &value, const Where &at);
    void applyActiveSpells(const QJsonValue &value, const Where &at, MemberNumber member);
    void applyConditions(const QJsonValue &value, const Where &at, MemberNumber member);

private:
    // A stored field of a timed entry and its rule.
    struct TimedField {
        AnyField field;
        StoreRule rule;
    };

    // A buff or a timed spell: its stored fields, then whether it runs and its time left, for reading.
    template <std::size_t N, typename Bytes, typename Write>
    void applyEntry(const QJsonValue &value, const Where &at, const KeySet &known,
                    const std::array<TimedField, N> &timed, const Bytes &entry, const Write &write);
};
