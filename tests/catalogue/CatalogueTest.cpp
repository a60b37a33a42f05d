/*
 * Checks the name tables for fixed counts, positions and shapes: item kinds 1 to 771 with their
 * names, footprints and fallbacks, the potion range, the 104 award texts and their promotion
 * pairs, and the enchantment, class and spell tables. Small helpers lower-case text, find a needle
 * as a whole word and flatten the spell schools into one ordered list; items() and awards() reach
 * the catalogues through instance().
 */
#include "AwardCatalogue.h"
#include "GameNames.h"
#include "ItemCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// tolower gets each char as unsigned char, since passing a negative char value is undefined.
std::string lowered(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// True when needle occurs in text with no letter directly before or after it.
bool containsWord(std::string_view text, std::string_view needle) {
    // Every hit is tried, each search starting one past the last, so "Fireball" does not hold the
    // word "Fire" while "Ring of Fire" does.
    for (std::size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at + 1)) {
        const bool startsWord = at == 0 || !isLetter(text[at - 1]);
        const std::size_t end = at + needle.size();
        const bool endsWord = end == text.size() || !isLetter(text[end]);
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

// Flattens kSpellNames school by school, each school's spells in table order, so entry i is the
// i-th spell overall.
std::vector<std::string_view> spellsInOrder() {
    std::vector<std::string_view> spells;
    for (const auto &school : kSpellNames)
        spells.insert(spells.end(), school.begin(), school.end());
    return spells;
}

const ItemCatalogue &items() {
    return ItemCatalogue::instance();
}

// ---- Item catalogue ----

TEST(ItemCatalogueTest, ExactlyTheUnnamedKindsAreEmpty) {
    // Closed ranges, both bounds included; their kinds are the only ones whose name may be empty.
    const std::vector<std::pair<int, int>> unnamedRanges = {{160, 185}, {272, 299}, {399, 399}, {499, 499},
                                                            {553, 569}, {571, 599}, {671, 672}};
    std::set<int> unnamed;
    for (const auto &[first, last] : unnamedRanges)
        for (int kind = first; kind <= last; ++kind)
            unnamed.insert(kind);
    // 26 + 28 + 1 + 1 + 17 + 29 + 2 = 104, which catches a mistyped bound before the loop relies
    // on the set.
    ASSERT_EQ(unnamed.size(), 104u);

    const auto &names = items().allNames();
    // allNames is indexed from 0, so kind k is entry k - 1; an unnamed kind must also lack a
    // footprint and have zero width and height.
    ASSERT_EQ(names.size(), 771u);
    for (int kind = 1; kind <= 771; ++kind) {
        SCOPED_TRACE(kind);
        const bool shouldBeUnnamed = unnamed.contains(kind);
        EXPECT_EQ(names[kind - 1], items().name(kind));
        EXPECT_EQ(items().name(kind).empty(), shouldBeUnnamed);
        EXPECT_EQ(items().footprint(kind).has_value(), !shouldBeUnnamed);
        if (shouldBeUnnamed) {
            EXPECT_EQ(items().entry(kind).width, 0);
            EXPECT_EQ(items().entry(kind).height, 0);
        }
    }
}

TEST(ItemCatalogueTest, BindingRows) {
    struct Row {
        int kind;
        std::string_view name;
        Footprint footprint;
    };
    // Exact names and footprints, width then height, for chosen kinds across the catalogue.
    const Row rows[] = {
        {9, "Broadsword", {1, 5}},     {15, "Dagger", {1, 3}},         {47, "Crossbow", {2, 6}},
        {50, "Mace", {1, 4}},          {61, "Staff", {1, 8}},          {66, "Leather Armor", {3, 4}},
        {71, "Chain Mail", {3, 5}},    {76, "Plate Armor", {4, 3}},    {80, "Wooden Shield", {3, 4}},
        {100, "Leather Belt", {2, 1}}, {110, "Gauntlets", {1, 2}},     {115, "Leather Boots", {2, 2}},
        {120, "Brass Ring", {1, 1}},   {197, "Gold (small)", {2, 1}},  {198, "Gold (medium)", {3, 1}},
        {199, "Gold (large)", {3, 2}}, {220, "Potion Bottle", {1, 2}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(items().name(row.kind), row.name);
        EXPECT_EQ(items().footprint(row.kind), row.footprint);
    }
}

TEST(ItemCatalogueTest, DiamondIsTwoKindsAndOtherNamesRepeatRarely) {
    EXPECT_EQ(items().name(192), "Diamond");
    EXPECT_EQ(items().name(195), "Diamond");

    std::map<std::string_view, int> uses;
    for (std::string_view name : items().allNames())
        if (!name.empty())
            ++uses[name];
    // Diamond counts as one of these; at most 5 names may be shared by more than one kind.
    const auto repeated = std::ranges::count_if(uses, [](const auto &use) { return use.second > 1; });
    EXPECT_LE(repeated, 5);
}

TEST(ItemCatalogueTest, EveryNamedFootprintFitsItsGroup) {
    struct Group {
        int first;
        int last;
        std::set<int> widths;
        std::set<int> heights;
        std::vector<Footprint> only; // when set, the footprint must be one of these
    };
    // A group with a list under only admits exactly those footprints; otherwise any width in its
    // set may pair with any height in its set.
    const Group groups[] = {
        {1, 22, {1, 2}, {3, 4, 5, 6}, {}},
        {23, 30, {1, 2}, {4, 5, 7, 9}, {}},
        {31, 41, {}, {}, {{1, 8}, {1, 9}, {2, 9}}},
        {42, 49, {1, 2, 3}, {4, 6, 7}, {}},
        {50, 60, {}, {}, {{1, 4}, {1, 5}, {2, 4}}},
        {61, 63, {}, {}, {{1, 8}, {1, 9}}},
        {64, 65, {}, {}, {{1, 2}, {1, 4}}},
        {66, 78, {3, 4}, {3, 4, 5}, {}},
        {79, 88, {2, 3}, {2, 3, 4, 5, 6}, {}},
        {89, 99, {1, 2}, {1, 2}, {}},
        {100, 109, {}, {}, {{2, 1}}},
        {110, 114, {}, {}, {{1, 2}}},
        {115, 119, {}, {}, {{2, 2}, {2, 3}, {3, 3}}},
        {120, 129, {}, {}, {{1, 1}}},
        {130, 134, {}, {}, {{1, 1}, {1, 2}}},
        {135, 159, {}, {}, {{1, 4}, {1, 5}, {2, 5}}},
        {186, 196, {}, {}, {{1, 1}}},
        {200, 219, {}, {}, {{1, 1}, {1, 2}}},
        {220, 271, {}, {}, {{1, 2}}},
        {300, 398, {}, {}, {{2, 1}}},
        {400, 400, {}, {}, {{2, 2}}},
        {401, 498, {}, {}, {{2, 1}}},
        {500, 552, {1, 2, 3, 4}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}},
        {570, 570, {}, {}, {{2, 6}}},
        {600, 697, {1, 2, 3, 4}, {1, 2, 3, 4, 5, 6, 7}, {}},
        {698, 771, {}, {}, {{2, 1}}},
    };
    // checked must reach 667 - 3: 771 kinds less 104 unnamed leave 667 named, and no group covers
    // the three gold kinds 197 to 199.
    int checked = 0;
    for (const Group &group : groups) {
        for (int kind = group.first; kind <= group.last; ++kind) {
            const auto footprint = items().footprint(kind);
            // Unnamed kinds inside a group have no footprint and are skipped, so only named kinds
            // are counted.
            if (!footprint)
                continue;
            SCOPED_TRACE(kind);
            ++checked;
            if (group.only.empty()) {
                EXPECT_TRUE(group.widths.contains(footprint->width));
                EXPECT_TRUE(group.heights.contains(footprint->height));
            } else {
                EXPECT_NE(std::ranges::find(group.only, *footprint), group.only.end());
            }
        }
    }
    // The gold kinds 197 to 199 are covered by the binding rows.
    EXPECT_EQ(checked, 667 - 3);

    // Kinds 79 to 88 and 115 to 119: the group rules allow 2 by 3 in both ranges, and at least one
    // of these kinds must actually have it.
    std::vector<int> shieldsAndBoots(10 + 5);
    std::iota(shieldsAndBoots.begin(), shieldsAndBoots.begin() + 10, 79);
    std::iota(shieldsAndBoots.begin() + 10, shieldsAndBoots.end(), 115);
    EXPECT_TRUE(std::ranges::any_of(shieldsAndBoots, [](int kind) {
        return items().footprint(kind) == Footprint{2, 3};
    }));
}

// Scroll 300 + i and book 400 + i must each hold spell i as a whole word and differ from each
// other, so the 99 spells cover kinds 300 to 398 and 400 to 498.
TEST(ItemCatalogueTest, ScrollsAndBooksFollowTheSpellOrder) {
    const auto spells = spellsInOrder();
    ASSERT_EQ(spells.size(), 99u);
    for (int i = 0; i < 99; ++i) {
        SCOPED_TRACE(spells[i]);
        const std::string_view scroll = items().name(300 + i);
        const std::string_view book = items().name(400 + i);
        EXPECT_TRUE(containsWord(scroll, spells[i])) << scroll;
        EXPECT_TRUE(containsWord(book, spells[i])) << book;
        EXPECT_NE(scroll, book);
    }
}

TEST(ItemCatalogueTest, LookUpsOutsideTheCatalogueNeverFail) {
    // Zero, negative and past-the-end kinds give empty values rather than failing, and displayName
    // falls back to a text with the kind's number.
    for (int kind : {0, -5, 772, 900}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(items().name(kind).empty());
        EXPECT_FALSE(items().footprint(kind).has_value());
        EXPECT_EQ(items().displayName(kind), "Unknown item (kind " + std::to_string(kind) + ")");
    }
    // Kind 165 lies inside the catalogue but is unnamed, and gets the same fallback.
    EXPECT_EQ(items().displayName(165), "Unknown item (kind 165)");
    EXPECT_EQ(items().displayName(15), "Dagger");
    EXPECT_FALSE(items().name(771).empty());
}

// Potions are 221 to 271: 220, the bottle, and 272, the first unnamed kind after them, fall
// outside.
TEST(ItemCatalogueTest, PotionRangeExcludesTheBottle) {
    EXPECT_FALSE(ItemCatalogue::isPotion(220));
    EXPECT_TRUE(ItemCatalogue::isPotion(221));
    EXPECT_TRUE(ItemCatalogue::isPotion(271));
    EXPECT_FALSE(ItemCatalogue::isPotion(272));
}

// ---- Award catalogue ----

const AwardCatalogue &awards() {
    return AwardCatalogue::instance();
}

TEST(AwardCatalogueTest, LabelsCoverExactlyTheHundredAndFourAwards) {
    // label(b) is set exactly for 0 to 103 and equals all()[b]; -1, 104 and 1000 give nothing.
    for (int b = 0; b < 104; ++b) {
        SCOPED_TRACE(b);
        ASSERT_TRUE(awards().label(b).has_value());
        EXPECT_FALSE(awards().label(b)->empty());
        EXPECT_EQ(*awards().label(b), awards().all()[b]);
    }
    EXPECT_FALSE(awards().label(-1).has_value());
    EXPECT_FALSE(awards().label(104).has_value());
    EXPECT_FALSE(awards().label(1000).has_value());
}

TEST(AwardCatalogueTest, QuotedTextsAndTallies) {
    EXPECT_EQ(awards().all()[0], "Current Fines Due: X");
    EXPECT_EQ(awards().all()[84], "X Deaths");
    EXPECT_EQ(awards().all()[85], "Collected X in Bounties");
    EXPECT_EQ(awards().all()[86], "Served X Prison Terms");

    // Each of these texts must carry X as a whole word, not only inside another word.
    for (int b : {0, 84, 85, 86, 87, 88, 89, 90, 102, 103}) {
        SCOPED_TRACE(b);
        EXPECT_TRUE(containsWord(awards().all()[b], "X")) << awards().all()[b];
    }
}

TEST(AwardCatalogueTest, NoTextBeginsWithAnotherIgnoringCase) {
    const auto &texts = awards().all();
    // Every pair is tried both ways, so two texts equal but for case fail as well.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string shorter = lowered(texts[i]);
        for (std::size_t j = 0; j < texts.size(); ++j) {
            if (i != j) {
                EXPECT_FALSE(lowered(texts[j]).starts_with(shorter))
                    << '"' << texts[i] << "\" begins \"" << texts[j] << '"';
            }
        }
    }
}

// The longest class name that the text holds as whole words ("Master Archer" rather than "Master").
std::string_view classNamed(std::string_view text) {
    // The longest whole-word match wins, so a text holding "Master Archer" returns that although
    // "Archer" matches too.
    std::string_view best;
    for (std::string_view name : kClassNames)
        if (name.size() > best.size() && containsWord(text, name))
            best = name;
    return best;
}

TEST(AwardCatalogueTest, PromotionPairsNameEachPromotedClassOnce) {
    const std::set<std::string_view> baseClasses = {"Knight", "Thief",  "Monk",  "Paladin", "Archer",
                                                    "Ranger", "Cleric", "Druid", "Sorceror"};
    std::vector<int> pairStarts;
    // Promotion awards come in pairs, the promotion first and its honorary form right after: 18
    // pairs start at 9 to 43 and 9 more at 61 to 77.
    for (int b = 9; b <= 43; b += 2)
        pairStarts.push_back(b);
    for (int b = 61; b <= 77; b += 2)
        pairStarts.push_back(b);
    ASSERT_EQ(pairStarts.size(), 27u);

    std::map<std::string_view, int> named;
    for (int b : pairStarts) {
        const std::string_view promotion = awards().all()[b];
        const std::string_view honorary = awards().all()[b + 1];
        SCOPED_TRACE(promotion);
        const std::string_view promotedTo = classNamed(promotion);
        EXPECT_FALSE(promotedTo.empty());
        EXPECT_EQ(classNamed(honorary), promotedTo);
        EXPECT_EQ(lowered(promotion).find("honorary"), std::string::npos);
        EXPECT_NE(lowered(honorary).find("honorary"), std::string::npos);
        ++named[promotedTo];
    }
    // The 36 class names less the 9 base classes leave 27, one per pair: each promoted class must
    // be named exactly once and no base class at all.
    for (std::string_view name : kClassNames) {
        SCOPED_TRACE(name);
        // operator[] yields 0 for a class that no pair named.
        EXPECT_EQ(named[name], baseClasses.contains(name) ? 0 : 1);
    }
}

// ---- Label tables ----

TEST(LabelTablesTest, EnchantmentsKeepTheirPositions) {
    EXPECT_EQ(kStandardEnchantments[0], "None");
    EXPECT_EQ(kStandardEnchantments[11], "of Fire Resistance");
    EXPECT_EQ(kStandardEnchantments[24], "of the Fist");
    EXPECT_EQ(kStandardEnchantments[25], "of Protection");
    EXPECT_EQ(kSpecialEnchantments[0], "None");
    EXPECT_EQ(kSpecialEnchantments[1], "of Protection");
    EXPECT_EQ(kSpecialEnchantments[16], "Vampiric");
    EXPECT_EQ(kSpecialEnchantments[39], "Demon Slaying");
    EXPECT_EQ(kSpecialEnchantments[72], "of Feather Falling");
    EXPECT_EQ(kYesNo[0], "No");
    EXPECT_EQ(kYesNo[1], "Yes");

    // The tables must hold 26 and 73 distinct texts.
    EXPECT_EQ(std::set<std::string_view>(kStandardEnchantments.begin(), kStandardEnchantments.end()).size(),
              26u);
    EXPECT_EQ(std::set<std::string_view>(kSpecialEnchantments.begin(), kSpecialEnchantments.end()).size(),
              73u);
}

TEST(LabelTablesTest, ClassAndSpellNames) {
    EXPECT_EQ(kClassNames[0], "Knight");
    EXPECT_EQ(kClassNames[15], "Villian");
    EXPECT_EQ(kClassNames[32], "Sorceror");
    EXPECT_EQ(kClassNames[35], "Lich");
    EXPECT_EQ(kSchoolNames[0], "Fire");
    EXPECT_EQ(kSchoolNames[8], "Dark");
    EXPECT_EQ(kSpellNames[0][5], "Fireball");
    EXPECT_EQ(kSpellNames[6][8], "Prot. from Magic");
    EXPECT_EQ(kSpellNames[8][10], "Souldrinker");

    // 99 distinct spell names and 36 distinct class names.
    const auto spells = spellsInOrder();
    EXPECT_EQ(std::set<std::string_view>(spells.begin(), spells.end()).size(), 99u);
    EXPECT_EQ(std::set<std::string_view>(kClassNames.begin(), kClassNames.end()).size(), 36u);
}

} // namespace
