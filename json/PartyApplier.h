#pragma once

#include "DocumentReader.h"
#include "GameTime.h"

// A document's party: its date (which everything timed is measured against, so it is taken first), its
// numbers and its buffs. A character file's party holds its save's date alone.
class PartyApplier : DocumentReader {
public:
    explicit PartyApplier(ApplyState &state)
        : DocumentReader(state) {}

    void apply(const QJsonValue &value, const Where &at);

private:
    void applyDate(const QJsonValue &value, const Where &at);
    // A character file's date parts agree with its own ticks.
    void checkDateParts(const QJsonValue &value, const Where &at);
    void checkShownParts(const Lookup &given, GameTime time, const Where &at);
};
