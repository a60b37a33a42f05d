#pragma once

#include "DocumentReader.h"
#include "MemberNumber.h"

// A member's skills (each its stored word; its level and mastery for reading) and the spells each
// school's book holds, by name.
class SkillApplier : DocumentReader {
public:
    explicit SkillApplier(ApplyState &state)
        : DocumentReader(state) {}

    void applySkills(const QJsonValue &value, const Where &at, MemberNumber member);
    void applySpells(const QJsonValue &value, const Where &at, MemberNumber member);
};
