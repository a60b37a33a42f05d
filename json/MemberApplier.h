#pragma once

#include "DocumentReader.h"
#include "MemberNumber.h"

// A document's members: each names its member once, and its name, numbers, skills, spells, conditions,
// timed spells, awards and items are taken in. A character file's one member goes into the member the
// options name, its times moved to the target's clock.
class MemberApplier : DocumentReader {
public:
    explicit MemberApplier(ApplyState &state)
        : DocumentReader(state) {}

    void apply(const QJsonValue &value, const Where &at);

private:
    // The member an entry of the list names, or nothing after a problem.
    std::optional<MemberNumber> memberNamed(const QJsonObject &fields, const Where &at);
    // A character file's times, moved from its own clock to the target's: a timed spell keeps its time
    // left, a condition the time since it began, the character its age.
    QJsonObject movedToTargetClock(QJsonObject member) const;
    void applyMember(const QJsonObject &object, const Where &at, MemberNumber member);
    void applyName(const QJsonValue &value, const Where &at, MemberNumber member);
    void applyNumbers(const Lookup &fields, const Where &at, MemberNumber member);
    void applyAwards(const QJsonValue &value, const Where &at, MemberNumber member);
};
