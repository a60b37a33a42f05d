/*
 * Checks the names behind save fields and the keys derived from them. Character-record numbers
 * must have distinct names and keys and occupy disjoint bytes in stored order. fieldKey must form
 * lower camel case, and condition and skill names must be unique.
 */
#include "CharacterLayout.h"
#include "FieldKey.h"
#include "PartyLayout.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(FieldNames, RecordNumbersHaveOwnNamesKeysAndBytes) {
    std::set<std::string_view> names;
    std::set<std::string> keys;
    // One flag per record byte. Each field marks offset through offset + width - 1, so a byte
    // marked twice means two fields overlap.
    std::vector<bool> used(kCharacterRecordSize, false);
    std::size_t previous = 0;
    for (const AnyField &field : kCharacterNumbers) {
        EXPECT_FALSE(field.name().empty()) << field.offset();
        EXPECT_TRUE(names.insert(field.name()).second) << field.name();
        EXPECT_TRUE(keys.insert(fieldKey(field.name())).second) << field.name();
        EXPECT_GE(field.offset(), previous) << field.name() << " is out of stored order";
        previous = field.offset();
        for (std::size_t i = field.offset(); i < field.offset() + field.width(); ++i) {
            EXPECT_FALSE(used[i]) << field.name() << " overlaps byte " << i;
            used[i] = true;
        }
    }
}

TEST(FieldNames, KeysAreLowerCamelCase) {
    // Punctuation, underscores, parentheses and apostrophes vanish and each later word gains a
    // capital. The first word is lowered, even an all-capital one such as AC.
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"Might", "might"},
        {"AC modifier", "acModifier"},
        {"Day of the Gods", "dayOfTheGods"},
        {"ID Monster", "idMonster"},
        {"Tmp_Intelligence", "tmpIntelligence"},
        {"Poison (mild)", "poisonMild"},
        {"Prot. from Magic", "protFromMagic"},
        {"Lloyd's Beacon", "lloydsBeacon"},
        {"Enchantment 1", "enchantment1"},
    };
    for (const auto &[name, key] : cases)
        EXPECT_EQ(fieldKey(name), key);
}

TEST(FieldNames, ConditionsSharingANameCarryTheirGroup) {
    std::set<std::string> names;
    for (int k = 0; k < kConditionCount; ++k)
        EXPECT_TRUE(names.insert(conditionName(static_cast<Condition>(k))).second);
    // Conditions that share a word are told apart by the part in parentheses, while single ones
    // such as Cursed carry none.
    EXPECT_EQ(conditionName(Condition::PoisonMild), "Poison (mild)");
    EXPECT_EQ(conditionName(Condition::DiseasedSevere), "Diseased (severe)");
    EXPECT_EQ(conditionName(Condition::Cursed), "Cursed");
    EXPECT_EQ(conditionName(Condition::Zombie), "Zombie");
}

TEST(FieldNames, EveryHandledSkillHasAName) {
    std::set<std::string_view> names;
    for (const Skill skill : allSkills())
        EXPECT_TRUE(names.insert(skillName(skill)).second) << static_cast<int>(skill);
    EXPECT_FALSE(names.contains(""));
    EXPECT_EQ(skillName(Skill::IdMonster), "ID Monster");
}

} // namespace
