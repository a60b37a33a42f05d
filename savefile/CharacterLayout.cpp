/*
 * Gives each condition a unique display name by counting how many table entries share its name,
 * and adds the group's word only when more than one does.
 */
#include "CharacterLayout.h"

#include <algorithm>

namespace {
std::string_view groupWord(ConditionGroup group) {
    switch (group) {
    case ConditionGroup::Mild:
        return "mild";
    case ConditionGroup::Medium:
        return "medium";
    case ConditionGroup::Severe:
        return "severe";
    case ConditionGroup::Other:
        break;
    }
    return "other";
}
} // namespace

std::string conditionName(Condition condition) {
    const ConditionKind kind = conditionKind(condition);
    const auto sharing = std::count_if(kConditionKinds.begin(), kConditionKinds.end(),
                                       [&](const ConditionKind &other) { return other.name == kind.name; });
    // For example, Zombie occurs once and stays "Zombie", while DiseasedSevere gives "Diseased
    // (severe)".
    if (sharing == 1)
        return std::string(kind.name);
    return std::string(kind.name) + " (" + std::string(groupWord(kind.group)) + ")";
}
