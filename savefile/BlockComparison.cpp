/*
 * Compares two views of a party block and lists their differences, each told once in English for
 * scripts and once in the reader's words for display. Comparison::run returns nothing at once for
 * identical blocks; otherwise it compares the party area (game time, numbers, buffs), then each
 * member's conditions, numbers, name, skills, awards, spell book, items and active spells. Every
 * pass claims the bytes of the fields it looks at in m_covered, whether or not they changed, so
 * the last pass reports only differing bytes that no field explains, grouped into short ranges.
 * The list is then sorted by block offset, and summarizeDifferences condenses it into one short
 * line.
 */
#include "BlockComparison.h"

#include "AwardCatalogue.h"
#include "CharacterLayout.h"
#include "DocumentKeys.h"
#include "DocumentShape.h"
#include "FieldKey.h"
#include "GameNames.h"
#include "ItemCatalogue.h"
#include "JsonPointer.h"
#include "ShownWords.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>

using namespace CharacterInternal;

namespace {

// Joins the first and last offset in the English name of an uncovered byte range; the reader's
// words carry their own dash in the pattern.
constexpr std::string_view kDash = "\xE2\x80\x93"; // "–"
// Bytes no field covers are reported together when only this few equal bytes part them.
constexpr std::size_t kRangeGap = 3;

// A pattern of the comparison in the reader's words.
std::string say(const Phrasing &words, const char *pattern,
                std::initializer_list<std::string_view> values = {}) {
    // Every pattern of the comparison is looked up under the one "Comparison" context, with values
    // filling %1, %2 and so on in order.
    return words.phrase("Comparison", pattern, values);
}

// "Might 11 → 50": the one way a value's change is told.
std::string changeText(const Phrasing &words, std::string_view what, std::string_view from,
                       std::string_view to) {
    return say(words, ROSMER_SHOWN_WORD("Comparison", "%1 %2 → %3"), {what, from, to});
}

// Plain decimal, with no grouping, so the same number reads alike in every language.
std::string number(std::int64_t value) {
    return std::to_string(value);
}

// `digits` is a minimum width padded with zeros, so hex(0x1F, 4) gives "0x001F"; "0x", sixteen
// digits and the terminator fit in the buffer.
std::string hex(std::uint64_t value, int digits) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%0*llX", digits, static_cast<unsigned long long>(value));
    return text;
}

// Lowercase pairs parted by single spaces, e.g. bytes 0x0A and 0xFF give "0a ff"; an empty span
// gives an empty string.
std::string hexBytes(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        if (!text.empty())
            text += ' ';
        text += pair;
    }
    return text;
}

// No separator before the first part, so an empty list gives an empty string and one part comes
// back unchanged.
std::string join(const std::vector<std::string> &parts, std::string_view separator) {
    std::string text;
    for (const std::string &part : parts) {
        if (!text.empty())
            text += separator;
        text += part;
    }
    return text;
}

// A value told twice: in English as Difference keeps it for scripts, and in the reader's words for
// the line.
struct Told {
    std::string value;
    std::string text;
};

// Two renderings that read the same although the stored values differ show the stored values.
void distinguish(Told &before, Told &after, const Told &storedBefore, const Told &storedAfter) {
    if (before.value != after.value)
        return;
    // E.g. two dates that both read the same day at ticks 100 and 200 become "<date> (tick 100)"
    // and "<date> (tick 200)".
    before.value += " (" + storedBefore.value + ")";
    after.value += " (" + storedAfter.value + ")";
    before.text += " (" + storedBefore.text + ")";
    after.text += " (" + storedAfter.text + ")";
}

std::string className(std::int64_t number, const Phrasing &words) {
    // Any number outside the table, negatives included, is told as "class N" rather than indexing
    // past it.
    if (number >= 0 && static_cast<std::size_t>(number) < kClassNames.size())
        return std::string(kClassNames[static_cast<std::size_t>(number)]);
    return say(words, ROSMER_SHOWN_WORD("Comparison", "class %1"), {std::to_string(number)});
}

// The mastery of a skill word, whose codes differ from those of timed spells.
std::string skillText(SkillValue value, const Phrasing &words) {
    const std::string_view mastery = value.masteryName();
    // The level, then the mastery's name; a code with no name is shown raw so an unusual stored
    // word is still visible.
    return number(value.level()) + ' ' +
           (mastery.empty() ? say(words, ROSMER_SHOWN_WORD("Comparison", "(mastery code %1)"),
                                  {number(value.masteryCode())})
                            : std::string(mastery));
}

// The skill of a buff or timed spell: 0 none, 1 novice to 4 grand.
std::string castingSkill(std::int64_t skill, const Phrasing &words) {
    // Zero means the entry stores no skill, and it gives an empty string.
    if (skill == 0)
        return {};
    // Codes 1 to the table's size map to kMasteryNames[skill - 1]; anything else is told as a raw
    // number.
    if (skill >= 1 && skill <= static_cast<std::int64_t>(kMasteryNames.size()))
        return std::string(kMasteryNames[static_cast<std::size_t>(skill - 1)]);
    return say(words, ROSMER_SHOWN_WORD("Comparison", "skill %1"), {number(skill)});
}

// A timed entry told against its own side's game time: "none", "2 h 5 min left" or
// "expired 3 h ago", then whatever else it stores.
std::string timedState(GameTime expiry, GameTime now, std::int64_t power, std::int64_t skill,
                       std::optional<std::int64_t> caster, const Phrasing &words) {
    std::string state;
    // An expiry of 0 marks an unused entry; timeLeft answers only while the expiry lies ahead of
    // the side's own game time.
    if (expiry == 0)
        state = say(words, ROSMER_SHOWN_WORD("Comparison", "none"));
    else if (const std::optional<Duration> left = timeLeft(expiry, now))
        state = say(words, ROSMER_SHOWN_WORD("Comparison", "%1 left"), {durationText(*left, words)});
    else if (const Duration ago = durationFromTicks(clampedDifference(now, expiry)); ago == Duration{})
        state = say(words, ROSMER_SHOWN_WORD("Comparison", "expired"));
    else
        state = say(words, ROSMER_SHOWN_WORD("Comparison", "expired %1 ago"), {durationText(ago, words)});
    std::vector<std::string> details;
    // Only nonzero values are listed, so an entry holding nothing but an expiry has no
    // parentheses.
    if (power != 0)
        details.push_back(say(words, ROSMER_SHOWN_WORD("Comparison", "power %1"), {number(power)}));
    if (skill != 0)
        details.push_back(castingSkill(skill, words));
    // A caster within the member numbers is named as a member; any other nonzero value is shown
    // raw, and an absent caster (active spells store none) adds nothing.
    if (caster && *caster >= 1 && *caster <= MemberNumber::kCount)
        details.push_back(
            say(words, ROSMER_SHOWN_WORD("Comparison", "cast by member %1"), {number(*caster)}));
    else if (caster && *caster != 0)
        details.push_back(say(words, ROSMER_SHOWN_WORD("Comparison", "caster %1"), {number(*caster)}));
    if (!details.empty())
        state += " (" + join(details, ", ") + ")";
    return state;
}

std::string conditionState(GameTime onset, GameTime now, const Phrasing &words) {
    // An onset equal to the game time reads as set a zero duration ago; only an onset later than
    // the side's time reads "from now".
    if (onset <= now)
        return say(words, ROSMER_SHOWN_WORD("Comparison", "set %1 ago"),
                   {durationText(durationFromTicks(clampedDifference(now, onset)), words)});
    return say(words, ROSMER_SHOWN_WORD("Comparison", "set %1 from now"),
               {durationText(durationFromTicks(clampedDifference(onset, now)), words)});
}

std::string standardEnchantment(std::int64_t value) {
    // An index outside the table falls back to the stored number.
    if (value >= 0 && static_cast<std::size_t>(value) < kStandardEnchantments.size())
        return std::string(kStandardEnchantments[static_cast<std::size_t>(value)]);
    return number(value);
}

std::string specialEnchantment(std::int64_t value) {
    // Same fallback as standardEnchantment, over the special enchantment table.
    if (value >= 0 && static_cast<std::size_t>(value) < kSpecialEnchantments.size())
        return std::string(kSpecialEnchantments[static_cast<std::size_t>(value)]);
    return number(value);
}

// Where an item lies: its anchor cell, counted from 1 as the player counts, or its slot when no
// grid cell names it.
std::string itemPlace(int anchor, int slot, const Phrasing &words) {
    // A negative anchor means no grid cell names the item; columns and rows are counted from 0 in
    // the grid, so anchor column 0, row 2 reads "column 1, row 3".
    if (anchor >= 0)
        return say(words, ROSMER_SHOWN_WORD("Comparison", "column %1, row %2"),
                   {number(GridCode::columnOf(anchor) + 1), number(GridCode::rowOf(anchor) + 1)});
    return say(words, ROSMER_SHOWN_WORD("Comparison", "slot %1, outside the grid"), {number(slot)});
}

// Same choice as itemPlace, worded to follow an item's name ("at ...", "in slot ...").
std::string itemAt(int anchor, int slot, const Phrasing &words) {
    if (anchor >= 0)
        return say(words, ROSMER_SHOWN_WORD("Comparison", "at column %1, row %2"),
                   {number(GridCode::columnOf(anchor) + 1), number(GridCode::rowOf(anchor) + 1)});
    return say(words, ROSMER_SHOWN_WORD("Comparison", "in slot %1, outside the grid"), {number(slot)});
}

// A flag's word: "identified".
std::string flagWord(const ItemFlag &flag, const Phrasing &words) {
    // The four known masks have words of their own; any other flag falls back to its field key,
    // which is not translated.
    switch (flag.mask) {
    case ItemSlot::kIdentified:
        return say(words, ROSMER_SHOWN_WORD("Comparison", "identified"));
    case ItemSlot::kDamaged:
        return say(words, ROSMER_SHOWN_WORD("Comparison", "damaged"));
    case ItemSlot::kStolen:
        return say(words, ROSMER_SHOWN_WORD("Comparison", "stolen"));
    case ItemSlot::kHardened:
        return say(words, ROSMER_SHOWN_WORD("Comparison", "hardened"));
    default:
        return fieldKey(flag.name);
    }
}

// What an item word is called where its values are told: "modifier", "power" for a potion's first
// enchantment, "reserved word 2".
std::string itemWordName(const ItemWord &word, int kind, const Phrasing &words) {
    switch (word.meaning) {
    case ItemWordMeaning::Enchantment1:
        return ItemCatalogue::isPotion(kind) ? say(words, ROSMER_SHOWN_WORD("Comparison", "power"))
                                             : say(words, ROSMER_SHOWN_WORD("Comparison", "enchantment 1"));
    case ItemWordMeaning::Enchantment2:
        return say(words, ROSMER_SHOWN_WORD("Comparison", "enchantment 2"));
    case ItemWordMeaning::Modifier:
        return say(words, ROSMER_SHOWN_WORD("Comparison", "modifier"));
    case ItemWordMeaning::Charges:
        return say(words, ROSMER_SHOWN_WORD("Comparison", "charges"));
    case ItemWordMeaning::Reserved:
        // The last character of the field's name gives the number shown.
        return say(words, ROSMER_SHOWN_WORD("Comparison", "reserved word %1"),
                   {word.field.name.substr(word.field.name.size() - 1)});
    default:
        return fieldKey(word.field.name);
    }
}

// An item word's value in words: an enchantment's name, otherwise the number.
std::string itemWordValue(const ItemWord &word, std::int32_t value, int kind) {
    // A potion's first enchantment is a power and stays a number; other first enchantments and
    // every second one are looked up by name.
    switch (word.meaning) {
    case ItemWordMeaning::Enchantment1:
        return ItemCatalogue::isPotion(kind) ? number(value) : standardEnchantment(value);
    case ItemWordMeaning::Enchantment2:
        return specialEnchantment(value);
    default:
        return number(value);
    }
}

// Everything an item stores that is not zero, in words: an enchantment by its name, a number with
// its word ("charges 5"), each flag set.
std::vector<std::string> itemDetails(const ItemSlot &item, const Phrasing &words) {
    std::vector<std::string> details;
    // The kind word is skipped (the name already tells it), and so is every word holding zero.
    for (const ItemWord &word : kItemWords) {
        const std::int32_t value = word.of(item);
        if (word.meaning == ItemWordMeaning::Kind || value == 0)
            continue;
        if (word.meaning == ItemWordMeaning::Flags) {
            for (const ItemFlag &flag : kItemFlags)
                if (value & flag.mask)
                    details.push_back(flagWord(flag, words));
            // Bits outside the known flags are shown together in hex so nothing stored is hidden.
            if (value & ~kKnownItemFlags)
                details.push_back(say(words, ROSMER_SHOWN_WORD("Comparison", "flags %1"),
                                      {hex(static_cast<std::uint32_t>(value), 8)}));
            continue;
        }
        // Named enchantments stand alone ("<enchantment>"); every other word is its name followed
        // by its value ("charges 5").
        const bool named =
            (word.meaning == ItemWordMeaning::Enchantment1 && !ItemCatalogue::isPotion(item.kind)) ||
            word.meaning == ItemWordMeaning::Enchantment2;
        details.push_back(named ? itemWordValue(word, value, item.kind)
                                : itemWordName(word, item.kind, words) + ' ' +
                                      itemWordValue(word, value, item.kind));
    }
    return details;
}

// " (identified, modifier 2)", or nothing for an item that stores nothing but its kind.
std::string inParentheses(const std::vector<std::string> &details) {
    // Empty details give an empty string, so callers can append the result unconditionally.
    return details.empty() ? std::string() : " (" + join(details, ", ") + ")";
}

// The item with everything it stores that is not zero.
std::string itemDescription(const ItemSlot &item, int anchor, int slot, const Phrasing &words) {
    // The catalogue's name, its place, then any nonzero details.
    return ItemCatalogue::instance().displayName(item.kind) + ' ' + itemAt(anchor, slot, words) +
           inParentheses(itemDetails(item, words));
}

std::vector<std::string> itemChanges(const ItemSlot &before, const ItemSlot &after, const Phrasing &words) {
    std::vector<std::string> changes;
    // Only rendered values that differ become a change, so equal words and equal flags produce
    // nothing.
    const auto change = [&](const std::string &what, const std::string &from, const std::string &to) {
        if (from != to)
            changes.push_back(changeText(words, what, from, to));
    };
    // Rendered once, since every flag is compared as yes or no.
    const std::string yes = say(words, ROSMER_SHOWN_WORD("Comparison", "yes"));
    const std::string no = say(words, ROSMER_SHOWN_WORD("Comparison", "no"));
    for (const ItemWord &word : kItemWords) {
        const std::int32_t from = word.of(before);
        const std::int32_t to = word.of(after);
        switch (word.meaning) {
        case ItemWordMeaning::Kind:
            break; // an item of another kind is told as removed and added
        case ItemWordMeaning::Flags:
            for (const ItemFlag &flag : kItemFlags)
                change(flagWord(flag, words), from & flag.mask ? yes : no, to & flag.mask ? yes : no);
            // Unknown bits are compared as one hex value, masked so known flags do not show here
            // twice.
            change(say(words, ROSMER_SHOWN_WORD("Comparison", "other flags")),
                   hex(static_cast<std::uint32_t>(from & ~kKnownItemFlags), 8),
                   hex(static_cast<std::uint32_t>(to & ~kKnownItemFlags), 8));
            break;
        default:
            // Names and values use the after side's kind; compareItem calls this only when both
            // kinds are equal.
            change(itemWordName(word, after.kind, words), itemWordValue(word, from, after.kind),
                   itemWordValue(word, to, after.kind));
        }
    }
    return changes;
}

// Which cell anchors each slot, and which slot each cell belongs to, as one side's grid says; and
// where `rosmer show` lists each slot's item: its place in the items the grid shows, or in those of
// slots no cell names.
struct SlotPlaces {
    // Indexed by slot number 1..kItemSlotCount, with index 0 unused; -1 means no cell anchors the
    // slot.
    std::array<int, kItemSlotCount + 1> anchorOf;
    std::array<int, kGridCells> ownerOf{}; // 0: no slot
    // Index into backpack.items() for slots the grid shows, or -1.
    std::array<int, kItemSlotCount + 1> listedAt;
    // Index into backpack.unshownSlots() for slots no cell names, or -1.
    std::array<int, kItemSlotCount + 1> unplacedAt;

    explicit SlotPlaces(const Backpack &backpack) {
        anchorOf.fill(-1);
        listedAt.fill(-1);
        unplacedAt.fill(-1);
        // A slot named by two anchors is at the first, as the inventory list finds it.
        for (std::size_t i = 0; i < backpack.items().size(); ++i) {
            const BackpackItem &item = backpack.items()[i];
            // Only the first anchor found for a slot is kept, together with its place in the list.
            if (anchorOf[static_cast<std::size_t>(item.slot)] < 0) {
                anchorOf[static_cast<std::size_t>(item.slot)] = item.anchor;
                listedAt[static_cast<std::size_t>(item.slot)] = static_cast<int>(i);
            }
        }
        for (std::size_t i = 0; i < backpack.unshownSlots().size(); ++i)
            unplacedAt[static_cast<std::size_t>(backpack.unshownSlots()[i])] = static_cast<int>(i);
        // Each cell records the slot of the item covering it; a cell that backpack.itemAt answers
        // negatively keeps 0.
        for (int cell = 0; cell < kGridCells; ++cell)
            if (const int item = backpack.itemAt(cell); item >= 0)
                ownerOf[static_cast<std::size_t>(cell)] =
                    backpack.items()[static_cast<std::size_t>(item)].slot;
    }
};

// One pass over a pair of blocks: it holds references to both views and the phrasing, so it must
// not outlive them, and run moves the list out, so it is meant to be called once.
class Comparison {
public:
    Comparison(const PartyBlockView &before, const PartyBlockView &after, const Phrasing &words)
        : m_before(before)
        , m_after(after)
        , m_words(words) {}

    std::vector<Difference> run() {
        // Identical blocks skip every pass.
        if (std::equal(m_before.bytes().begin(), m_before.bytes().end(), m_after.bytes().begin()))
            return {};
        // The field passes must run before reportUncoveredBytes, which reports only bytes they
        // left unclaimed.
        compareParty();
        for (const MemberNumber member : MemberNumber::all())
            compareMember(member);
        reportUncoveredBytes();
        // Stable, so entries at one offset keep the order their pass added them in, e.g. several
        // awards in one byte, or an item removed before the one added in its slot.
        std::stable_sort(m_differences.begin(), m_differences.end(),
                         [](const Difference &a, const Difference &b) { return a.offset < b.offset; });
        return std::move(m_differences);
    }

private:
    struct Member {
        MemberNumber number;
        // Block offset of the member's record; addMember adds it to record-relative offsets.
        std::size_t base;    // the record's first block byte
        std::string subject; // "Member 2 (Brisel)"
        std::string owner;   // "Brisel", or "member 2" for a member without a name
        JsonPointer path;    // "/members/1", where `rosmer show` has the member
    };

    // The rendering in English for the value and in the reader's words for the line.
    template <typename Render> Told tell(Render render) const {
        // The English rendering is always made; when the reader's words are the English phrasing
        // itself (same object) it is reused instead of rendering twice.
        std::string value = render(Phrasing::english());
        if (&m_words == &Phrasing::english())
            return {value, value};
        return {std::move(value), render(m_words)};
    }
    std::string say(const char *pattern, std::initializer_list<std::string_view> values = {}) const {
        return ::say(m_words, pattern, values);
    }
    std::string field(std::string_view name) const {
        // Field names are looked up under the "Field" context, apart from the comparison's
        // patterns.
        return m_words.translated("Field", std::string(name).c_str());
    }

    bool differs(std::size_t offset, std::size_t width) const {
        // A raw byte comparison at the same offset on both sides.
        return std::memcmp(m_before.bytes().data() + offset, m_after.bytes().data() + offset, width) != 0;
    }
    void claim(std::size_t offset, std::size_t width) {
        // Marks the bytes as explained even when they are equal, so reportUncoveredBytes never
        // reports them.
        std::fill_n(m_covered.begin() + static_cast<std::ptrdiff_t>(offset), width, true);
    }
    // Claims the field's bytes; true when they differ.
    bool claimDiffers(std::size_t offset, std::size_t width) {
        claim(offset, width);
        return differs(offset, width);
    }
    // Claims the bytes of every stored number of an entry of the shape at `entry`; true when any differ.
    bool claimStoredDiffers(const ValueShape &shape, std::size_t entry) {
        // The claim comes before `|| changed` so every key's bytes are claimed; with the operands
        // swapped, claiming would stop at the first difference.
        bool changed = false;
        // Keys with no stored field are skipped.
        for (const KeyShape &key : shape.keys)
            if (key.field)
                changed = claimDiffers(entry + key.field->offset(), key.field->width()) || changed;
        return changed;
    }

    static JsonPointer partyPath() { return JsonPointer() / DocumentKey::Party; }

    // `name` is the English name Difference keeps, `shown` the reader's word for it.
    void addParty(std::size_t offset, const JsonPointer &path, const std::string &name,
                  const std::string &shown, const std::string &change, Difference::Value before,
                  Difference::Value after) {
        // The line is prefixed "Party:"; the offset is the block offset of the field.
        m_differences.push_back({offset, path.text(), name, shown,
                                 say(ROSMER_SHOWN_WORD("Comparison", "Party: %1"), {change}),
                                 std::move(before), std::move(after)});
    }
    void addMember(const Member &member, std::size_t recordOffset, const JsonPointer &path,
                   const std::string &name, const std::string &shown, const std::string &change,
                   Difference::Value before, Difference::Value after) {
        // The short label is "<what> of <owner>", the line "<subject>: <change>".
        m_differences.push_back({member.base + recordOffset, path.text(), name, ofMember(member, shown),
                                 memberLine(member, change), std::move(before), std::move(after)});
    }
    // "Might of Brisel", short for a summary.
    std::string ofMember(const Member &member, const std::string &what) const {
        return say(ROSMER_SHOWN_WORD("Comparison", "%1 of %2"), {what, member.owner});
    }
    std::string memberLine(const Member &member, const std::string &change) const {
        return say(ROSMER_SHOWN_WORD("Comparison", "%1: %2"), {member.subject, change});
    }

    // Each party field is claimed and compared separately, so one changed number yields one
    // difference.
    void compareParty() {
        const auto before = m_before.partyArea();
        const auto after = m_after.partyArea();

        const auto &time = PartyField::GameTime;
        // The game time is told as a date from the game's calendar, not as raw ticks.
        if (claimDiffers(kPartyAreaOffset + time.offset, time.kWidth)) {
            const GameTime from = time.read(before);
            const GameTime to = time.read(after);
            // The calendar is the game's: its date reads the same in every language.
            Told fromText{dateText(dateFromTime(from)), dateText(dateFromTime(from))};
            Told toText{dateText(dateFromTime(to)), dateText(dateFromTime(to))};
            const auto tick = [this](GameTime ticks) {
                return tell([&](const Phrasing &words) {
                    return ::say(words, ROSMER_SHOWN_WORD("Comparison", "tick %1"), {number(ticks)});
                });
            };
            // Two times within one shown date would read alike, so the tick counts are added then.
            distinguish(fromText, toText, tick(from), tick(to));
            addParty(kPartyAreaOffset + time.offset, partyPath() / fieldKey(time.name),
                     std::string(time.name), field(time.name),
                     changeText(m_words, field(time.name), fromText.text, toText.text), fromText.value,
                     toText.value);
        }
        for (const AnyField &numberField : PartyField::kNumbers) {
            // Unchanged numbers are still claimed by claimDiffers before being skipped.
            if (!claimDiffers(kPartyAreaOffset + numberField.offset(), numberField.width()))
                continue;
            const std::int64_t from = numberField.read(before);
            const std::int64_t to = numberField.read(after);
            const std::string shown = field(numberField.name());
            addParty(kPartyAreaOffset + numberField.offset(), partyPath() / fieldKey(numberField.name()),
                     std::string(numberField.name()), shown,
                     changeText(m_words, shown, number(from), number(to)), from, to);
        }
        // Every party buff is compared, each as one entry.
        for (const PartyBuff buff : allPartyBuffs())
            compareBuff(buff);
    }

    // A timed entry's state on both sides, told apart by the stored expiries when it reads the same.
    template <typename State, typename Expiry>
    std::pair<Told, Told> timedStates(const State &state, const Expiry &expiry) const {
        // Each side's state is told against that side's own game time, so a buff can read
        // differently with equal bytes elsewhere.
        Told from = tell([&](const Phrasing &words) { return state(m_before, words); });
        Told to = tell([&](const Phrasing &words) { return state(m_after, words); });
        const auto stored = [this](std::int64_t value) {
            return tell([&](const Phrasing &words) {
                return ::say(words, ROSMER_SHOWN_WORD("Comparison", "expiry %1"), {number(value)});
            });
        };
        // When both states read the same (e.g. both "expired"), the stored expiries are added to
        // tell them apart.
        distinguish(from, to, stored(expiry(m_before)), stored(expiry(m_after)));
        return {std::move(from), std::move(to)};
    }

    // A buff's whole entry is claimed and told as one difference at the entry's first byte,
    // whichever of its numbers changed.
    void compareBuff(PartyBuff buff) {
        namespace Entry = PartyBuffField;
        const std::size_t entry = kPartyAreaOffset + partyBuffOffset(buff);
        // The shape's keys decide which bytes belong to the entry.
        if (!claimStoredDiffers(DocumentShape::instance().partyBuff(), entry))
            return;
        const auto [from, to] = timedStates(
            [buff](const PartyBlockView &view, const Phrasing &words) {
                const auto bytes = view.partyBuffEntry(buff);
                return timedState(Entry::Expiry.read(bytes), view.gameTime(), Entry::Power.read(bytes),
                                  Entry::Skill.read(bytes), Entry::Caster.read(bytes), words);
            },
            [buff](const PartyBlockView &view) { return Entry::Expiry.read(view.partyBuffEntry(buff)); });
        const std::string_view buffName = partyBuffName(buff);
        // The English name Difference keeps; the label and line below are in the reader's words.
        const std::string name = "Party buff " + std::string(buffName);
        m_differences.push_back(
            {entry, (partyPath() / DocumentKey::Buffs / fieldKey(buffName)).text(), name,
             say(ROSMER_SHOWN_WORD("Comparison", "Party buff %1"), {buffName}),
             say(ROSMER_SHOWN_WORD("Comparison", "Party buff %1: %2 → %3"), {buffName, from.text, to.text}),
             from.value, to.value});
    }

    void compareMember(MemberNumber which) {
        // The name is taken from the after side, so a renamed member is called by the new name
        // throughout.
        const std::string name = m_after.name(which);
        const std::string numbered = number(which.number());
        // The number counts from 1 for people, while row() indexes the members array of `rosmer
        // show`'s document.
        Member member{which, RecordAddress::ofMember(which),
                      name.empty() ? say(ROSMER_SHOWN_WORD("Comparison", "Member %1"), {numbered})
                                   : say(ROSMER_SHOWN_WORD("Comparison", "Member %1 (%2)"), {numbered, name}),
                      name.empty() ? say(ROSMER_SHOWN_WORD("Comparison", "member %1"), {numbered}) : name,
                      JsonPointer() / DocumentKey::Members / which.row()};
        // The order of passes does not decide the final order, since run sorts by offset
        // afterwards.
        compareConditions(member);
        compareNumbers(member);
        compareName(member);
        compareSkills(member);
        compareAwards(member);
        compareSpellBook(member);
        compareItems(member);
        compareActiveSpells(member);
    }

    void compareConditions(const Member &member) {
        for (int k = 0; k < kConditionCount; ++k) {
            const auto condition = static_cast<Condition>(k);
            const auto slot = RecordAddress::conditionSlot(condition);
            // A condition slot holds the game time at which the condition began; 0 means it is not
            // set.
            if (!claimDiffers(member.base + slot.offset, slot.kWidth))
                continue;
            const GameTime from = m_before.conditionOnset(member.number, condition);
            const GameTime to = m_after.conditionOnset(member.number, condition);
            // An unset condition gives an empty Told, which becomes an empty Difference value
            // below.
            const auto state = [&](GameTime onset, GameTime now) {
                return onset == 0
                           ? Told()
                           : tell([&](const Phrasing &words) { return conditionState(onset, now, words); });
            };
            Told fromText = state(from, m_before.gameTime());
            Told toText = state(to, m_after.gameTime());
            const std::string name = conditionName(condition);
            std::string change;
            // Newly set: the condition's name then its state, e.g. "<condition> set 2 h ago".
            if (from == 0) {
                change = name + ' ' + toText.text;
            } else if (to == 0) {
                change = say(ROSMER_SHOWN_WORD("Comparison", "%1 cleared"), {name});
            } else {
                // Both set: if the two onsets read the same relative to each side's time, the raw
                // onsets are appended.
                const auto onset = [this](GameTime value) {
                    return tell([&](const Phrasing &words) {
                        return ::say(words, ROSMER_SHOWN_WORD("Comparison", "onset %1"), {number(value)});
                    });
                };
                distinguish(fromText, toText, onset(from), onset(to));
                change = changeText(m_words, name, fromText.text, toText.text);
            }
            const auto value = [](const std::string &text) {
                return text.empty() ? Difference::Value() : Difference::Value(text);
            };
            // The condition's name serves both as the English name and as the shown word.
            addMember(member, slot.offset, member.path / DocumentKey::Conditions / fieldKey(name), name, name,
                      change, value(fromText.value), value(toText.value));
        }
    }

    void compareNumbers(const Member &member) {
        const auto before = m_before.record(member.number);
        const auto after = m_after.record(member.number);
        for (const AnyField &numberField : kCharacterNumbers) {
            if (!claimDiffers(member.base + numberField.offset(), numberField.width()))
                continue;
            const std::int64_t from = numberField.read(before);
            const std::int64_t to = numberField.read(after);
            const std::string name(numberField.name());
            const std::string shown = field(name);
            // The class is recognised by its offset and told by name, in English for the values
            // and in the reader's words for the line.
            if (numberField.offset() == CharacterField::Class.offset) {
                addMember(member, numberField.offset(), member.path / fieldKey(name), name, shown,
                          changeText(m_words, shown, className(from, m_words), className(to, m_words)),
                          className(from, Phrasing::english()), className(to, Phrasing::english()));
                continue;
            }
            addMember(member, numberField.offset(), member.path / fieldKey(name), name, shown,
                      changeText(m_words, shown, number(from), number(to)), from, to);
        }
    }

    void compareName(const Member &member) {
        // The whole name field is claimed at once and reported as one difference.
        if (!claimDiffers(member.base + kNameOffset, kNameBytes))
            return;
        const std::string fromName = m_before.name(member.number);
        const std::string toName = m_after.name(member.number);
        // Quotes appear only in the texts; the values below hold the plain names.
        Told from{"\"" + fromName + "\"", "\"" + fromName + "\""};
        Told to{"\"" + toName + "\"", "\"" + toName + "\""};
        const auto stored = [this](std::span<const std::uint8_t> bytes) {
            return tell([&](const Phrasing &words) {
                return ::say(words, ROSMER_SHOWN_WORD("Comparison", "bytes %1"), {hexBytes(bytes)});
            });
        };
        // Different bytes that decode to the same name get their hex bytes appended.
        distinguish(from, to, stored(m_before.nameBytes(member.number)),
                    stored(m_after.nameBytes(member.number)));
        const std::string shown = m_words.translated("Field", ROSMER_SHOWN_WORD("Field", "Name"));
        // "Name" is the English name kept in every language, while `shown` is its translation.
        addMember(member, kNameOffset, member.path / DocumentKey::Name, "Name", shown,
                  changeText(m_words, shown, from.text, to.text), fromName, toName);
    }

    void compareSkills(const Member &member) {
        for (const Skill skill : allSkills()) {
            // One stored word per skill holds both level and mastery, and it is claimed as a
            // whole.
            const auto word = RecordAddress::skillWord(skill);
            if (!claimDiffers(member.base + word.offset, word.kWidth))
                continue;
            const SkillValue from = m_before.skill(member.number, skill);
            const SkillValue to = m_after.skill(member.number, skill);
            Told fromText = tell([&](const Phrasing &words) { return skillText(from, words); });
            Told toText = tell([&](const Phrasing &words) { return skillText(to, words); });
            // When two words read alike, each side's word is appended in hex, e.g. "word 0x0005".
            const auto stored = [this](SkillValue value) {
                return tell([&](const Phrasing &words) {
                    return ::say(words, ROSMER_SHOWN_WORD("Comparison", "word %1"),
                                 {hex(static_cast<std::uint16_t>(value.word), 4)});
                });
            };
            distinguish(fromText, toText, stored(from), stored(to));
            const Told name = tell([&](const Phrasing &words) {
                return ::say(words, ROSMER_SHOWN_WORD("Comparison", "%1 skill"), {skillName(skill)});
            });
            addMember(member, word.offset, member.path / DocumentKey::Skills / fieldKey(skillName(skill)),
                      name.value, name.text, changeText(m_words, name.text, fromText.text, toText.text),
                      fromText.value, toText.value);
        }
    }

    void compareAwards(const Member &member) {
        // The award flags are claimed as one area; nothing is reported when the area is equal.
        if (!claimDiffers(member.base + kAwardsOffset, kAwardBytes))
            return;
        for (int award = 0; award < kAwardCount; ++award) {
            // testAward answers the masked byte (or -1 out of range), so any nonzero answer counts
            // as held.
            const bool from = m_before.testAward(member.number, award) != 0;
            const bool to = m_after.testAward(member.number, award) != 0;
            if (from == to)
                continue;
            const std::string text(AwardCatalogue::instance().label(award).value_or(""));
            // Into the awards list of the side that holds it, which lists held awards in number order.
            const PartyBlockView &side = to ? m_after : m_before;
            std::size_t index = 0;
            for (int earlier = 0; earlier < award; ++earlier)
                index += side.testAward(member.number, earlier) > 0 ? 1u : 0u;
            m_differences.push_back(
                {member.base + kAwardsOffset + static_cast<std::size_t>(award / 8),
                 (member.path / DocumentKey::Awards / index).text(), text,
                 ofMember(member, say(ROSMER_SHOWN_WORD("Comparison", "Award"))),
                 to ? say(ROSMER_SHOWN_WORD("Comparison", "%1: award added: %2"), {member.subject, text})
                    : say(ROSMER_SHOWN_WORD("Comparison", "%1: award removed: %2"), {member.subject, text}),
                 from, to});
        }
    }

    void compareSpellBook(const Member &member) {
        // A school's spells are one byte each, claimed together; schools with equal bytes are
        // skipped.
        for (int g = 0; g < kMagicSchoolCount; ++g) {
            const auto school = static_cast<MagicSchool>(g);
            const std::size_t first = RecordAddress::ofSchool(school);
            if (!claimDiffers(member.base + first, kSpellsPerSchool))
                continue;
            const SchoolSpells from = m_before.schoolSpells(member.number, school);
            const SchoolSpells to = m_after.schoolSpells(member.number, school);
            for (std::size_t k = 0; k < from.size(); ++k) {
                if (from[k] == to[k])
                    continue;
                const std::string name(kSpellNames[static_cast<std::size_t>(g)][k]);
                // Into the school's list of known spells on the side that knows it.
                const SchoolSpells &side = to[k] != 0 ? to : from;
                // Counts the known spells before k on that side, e.g. known spells at 0 and 2 and
                // a change at 4 give index 2.
                const auto index = static_cast<std::size_t>(
                    std::count_if(side.begin(), side.begin() + static_cast<std::ptrdiff_t>(k),
                                  [](std::int8_t known) { return known != 0; }));
                const JsonPointer key = member.path / DocumentKey::Spells /
                                        fieldKey(kSchoolNames[static_cast<std::size_t>(g)]) / index;
                // Only a 0/1 flip reads as learned or forgot; any other stored value is told raw
                // with both numbers.
                if ((from[k] == 0 && to[k] == 1) || (from[k] == 1 && to[k] == 0))
                    addMember(member, first + k, key, name, name,
                              to[k] ? say(ROSMER_SHOWN_WORD("Comparison", "learned %1"), {name})
                                    : say(ROSMER_SHOWN_WORD("Comparison", "forgot %1"), {name}),
                              from[k] != 0, to[k] != 0);
                else
                    addMember(member, first + k, key, name, name,
                              say(ROSMER_SHOWN_WORD("Comparison", "%1 stored %2 → %3"),
                                  {name, number(from[k]), number(to[k])}),
                              std::int64_t{from[k]}, std::int64_t{to[k]});
            }
        }
    }

    void compareItems(const Member &member) {
        // A backpack whose slots and grid are equal byte for byte holds nothing to tell.
        const std::size_t slots = member.base + RecordAddress::ofItemSlot(1);
        // Every slot's bytes form one contiguous run from slot 1.
        const std::size_t slotBytes = static_cast<std::size_t>(kItemSlotCount) * kItemSlotSize;
        const std::size_t grid = member.base + RecordAddress::gridCell(0).offset;
        // Each grid cell is 4 bytes.
        const std::size_t gridBytes = 4 * static_cast<std::size_t>(kGridCells);
        // Unchanged slots and grid are claimed at once and the per-slot work is skipped.
        if (!differs(slots, slotBytes) && !differs(grid, gridBytes)) {
            claim(slots, slotBytes);
            claim(grid, gridBytes);
            return;
        }
        const SlotPlaces before(m_before.backpack(member.number));
        const SlotPlaces after(m_after.backpack(member.number));
        const auto cellOffset = [&](int cell) { return member.base + RecordAddress::gridCell(cell).offset; };

        // Indexed by slot: true when a cell covered by that slot on either side changed.
        std::array<bool, kItemSlotCount + 1> cellsChanged{};
        for (int cell = 0; cell < kGridCells; ++cell) {
            if (!differs(cellOffset(cell), 4))
                continue;
            cellsChanged[static_cast<std::size_t>(before.ownerOf[static_cast<std::size_t>(cell)])] = true;
            cellsChanged[static_cast<std::size_t>(after.ownerOf[static_cast<std::size_t>(cell)])] = true;
        }
        // Slot 0 stands for "no slot", so changes to empty cells never mark a slot.
        cellsChanged[0] = false;

        std::array<bool, kItemSlotCount + 1> reported{};
        for (int slot = 1; slot <= kItemSlotCount; ++slot) {
            const auto s = static_cast<std::size_t>(slot);
            const std::size_t offset = RecordAddress::ofItemSlot(slot);
            const int fromAnchor = before.anchorOf[s];
            const int toAnchor = after.anchorOf[s];
            const bool bytesDiffer = differs(member.base + offset, kItemSlotSize);
            // A slot is passed over only when its bytes, its anchor and every cell it covers are
            // unchanged.
            if (!bytesDiffer && fromAnchor == toAnchor && !cellsChanged[s]) {
                claim(member.base + offset, kItemSlotSize);
                continue;
            }
            const ItemSlot from = m_before.itemSlot(member.number, slot);
            const ItemSlot to = m_after.itemSlot(member.number, slot);
            // A slot holds an item when its kind is nonzero or a cell anchors it, even with kind
            // 0.
            const bool had = from.kind != 0 || fromAnchor >= 0;
            const bool has = to.kind != 0 || toAnchor >= 0;
            // Words left behind in a free slot belong to no item; they are told as bytes.
            if (!had && !has)
                continue;
            claim(member.base + offset, kItemSlotSize);
            reported[s] = true;
            // Where `rosmer show` lists the slot's item on one side: in the items list when a cell
            // names it, else among the unplaced items.
            const auto listed = [&](const SlotPlaces &places) {
                const int placed = places.listedAt[s];
                return placed >= 0 ? member.path / DocumentKey::Items / placed
                                   : member.path / DocumentKey::UnplacedItems / places.unplacedAt[s];
            };
            compareItem(member, slot, offset, had ? std::optional(from) : std::nullopt, fromAnchor,
                        listed(before), has ? std::optional(to) : std::nullopt, toAnchor, listed(after));
        }

        // A grid cell that changed is told with the item it belongs to; one that belongs to no
        // reported item is told as bytes.
        for (int cell = 0; cell < kGridCells; ++cell) {
            const auto c = static_cast<std::size_t>(cell);
            if (reported[static_cast<std::size_t>(before.ownerOf[c])] ||
                reported[static_cast<std::size_t>(after.ownerOf[c])] || !differs(cellOffset(cell), 4))
                claim(cellOffset(cell), 4);
        }
    }

    // Removing is told where the first side lists the item, anything else where the second does.
    void compareItem(const Member &member, int slot, std::size_t offset, const std::optional<ItemSlot> &from,
                     int fromAnchor, const JsonPointer &fromPath, const std::optional<ItemSlot> &to,
                     int toAnchor, const JsonPointer &toPath) {
        const auto nameOf = [](const ItemSlot &item) {
            return ItemCatalogue::instance().displayName(item.kind);
        };
        const auto description = [&](const ItemSlot &item, int anchor) {
            // Values are always described in English, as Difference keeps them for scripts.
            return itemDescription(item, anchor, slot, Phrasing::english());
        };
        const auto removed = [&] {
            addMember(member, offset, fromPath, nameOf(*from), nameOf(*from),
                      say(ROSMER_SHOWN_WORD("Comparison", "%1 removed from %2"),
                          {nameOf(*from), itemPlace(fromAnchor, slot, m_words)}),
                      description(*from, fromAnchor), Difference::Value());
        };
        const auto added = [&] {
            addMember(member, offset, toPath, nameOf(*to), nameOf(*to),
                      say(ROSMER_SHOWN_WORD("Comparison", "%1 added %2"),
                          {nameOf(*to) + inParentheses(itemDetails(*to, m_words)),
                           itemAt(toAnchor, slot, m_words)}),
                      Difference::Value(), description(*to, toAnchor));
        };
        // A missing side or a change of kind is told as removal and addition, both at the slot's
        // offset, removal first.
        if (!to || !from || from->kind != to->kind) {
            if (from)
                removed();
            if (to)
                added();
            return;
        }
        // Both sides hold an item of one kind from here on.
        const std::string name = nameOf(*to);
        const std::string values = join(itemChanges(*from, *to, m_words), ", ");
        std::string change;
        // A changed anchor is told as a move, with any value changes after a semicolon.
        if (fromAnchor != toAnchor) {
            const std::string fromPlace = itemPlace(fromAnchor, slot, m_words);
            const std::string toPlace = itemPlace(toAnchor, slot, m_words);
            change = values.empty() ? say(ROSMER_SHOWN_WORD("Comparison", "%1 moved from %2 to %3"),
                                          {name, fromPlace, toPlace})
                                    : say(ROSMER_SHOWN_WORD("Comparison", "%1 moved from %2 to %3; %4"),
                                          {name, fromPlace, toPlace, values});
        } else {
            const std::string place = itemAt(toAnchor, slot, m_words);
            // With the anchor and every told value equal, what changed is taken to be the cells
            // the item covers.
            change = values.empty()
                         ? say(ROSMER_SHOWN_WORD("Comparison", "%1 %2: covered cells changed"), {name, place})
                         : say(ROSMER_SHOWN_WORD("Comparison", "%1 %2: %3"), {name, place, values});
        }
        // The values are full English descriptions, so a script sees the whole item on both sides.
        addMember(member, offset, toPath, name, name, change, description(*from, fromAnchor),
                  description(*to, toAnchor));
    }

    void compareActiveSpells(const Member &member) {
        namespace Entry = ActiveSpellField;
        for (int e = 0; e < kActiveSpellCount; ++e) {
            const auto spell = static_cast<ActiveSpell>(e);
            const std::size_t entry = RecordAddress::ofActiveSpell(spell);
            // Each active spell entry is claimed whole and told as one difference.
            if (!claimStoredDiffers(DocumentShape::instance().activeSpell(), member.base + entry))
                continue;
            const auto [from, to] = timedStates(
                [&](const PartyBlockView &view, const Phrasing &words) {
                    const auto bytes = view.activeSpellEntry(member.number, spell);
                    return timedState(Entry::Expiry.read(bytes), view.gameTime(), Entry::Power.read(bytes),
                                      Entry::Skill.read(bytes), std::nullopt, words);
                },
                [&](const PartyBlockView &view) {
                    return Entry::Expiry.read(view.activeSpellEntry(member.number, spell));
                });
            const Told name = tell([&](const Phrasing &words) {
                return ::say(words, ROSMER_SHOWN_WORD("Comparison", "Active spell %1"),
                             {activeSpellName(spell)});
            });
            addMember(member, entry,
                      member.path / DocumentKey::ActiveSpells / fieldKey(activeSpellName(spell)), name.value,
                      name.text, changeText(m_words, name.text, from.text, to.text), from.value, to.value);
        }
    }

    void reportUncoveredBytes() {
        // Runs after every field pass, so m_covered marks every byte a field explained.
        const std::uint8_t *before = m_before.bytes().data();
        const std::uint8_t *after = m_after.bytes().data();
        // A byte is reported only if it is both unclaimed and different.
        const auto differsAt = [&](std::size_t i) { return !m_covered[i] && before[i] != after[i]; };
        constexpr std::size_t kWord = 8;
        for (std::size_t i = 0; i < kPartyBlockSize;) {
            // Most of a block is the same on both sides: equal stretches are passed a word at a time.
            if (i + kWord <= kPartyBlockSize && std::memcmp(before + i, after + i, kWord) == 0) {
                i += kWord;
                continue;
            }
            if (!differsAt(i)) {
                ++i;
                continue;
            }
            // A range grows while bytes are unclaimed and the next differing byte follows within
            // kRangeGap equal bytes of the last one; a claimed byte ends it.
            std::size_t last = i;
            // E.g. differing uncovered bytes at 100, 103 and 108: the range reaches 103, the
            // search stops at 107, so 100–103 is reported, then 108 alone.
            for (std::size_t next = i + 1;
                 next < kPartyBlockSize && next <= last + kRangeGap + 1 && !m_covered[next]; ++next)
                if (before[next] != after[next])
                    last = next;
            reportBytes(i, last);
            // The scan resumes after the range's last differing byte, so trailing equal bytes are
            // looked at again.
            i = last + 1;
        }
    }

    // Bytes no field covers have no key of their own in `rosmer show`'s document: they are told at the
    // smallest part of it that holds them (a member, the party, or the whole block).
    static JsonPointer enclosingPath(std::size_t offset) {
        // Offsets past the last member record fall back to the whole block.
        if (offset >= kFirstCharacterOffset) {
            const std::size_t row = (offset - kFirstCharacterOffset) / kCharacterRecordSize;
            if (row < static_cast<std::size_t>(MemberNumber::kCount))
                return JsonPointer() / DocumentKey::Members / row;
            return JsonPointer();
        }
        // Bytes before the party area have no part of their own.
        return offset >= kPartyAreaOffset ? partyPath() : JsonPointer();
    }

    void reportBytes(std::size_t first, std::size_t last) {
        const std::string from = number(static_cast<std::int64_t>(first));
        const std::string to = number(static_cast<std::int64_t>(last));
        // The English name uses the dash; the label and line use the reader's patterns.
        const std::string range = first == last ? "byte " + from : "bytes " + from + std::string(kDash) + to;
        // The values show every byte in the range, including equal ones inside it.
        const std::size_t count = last - first + 1;
        m_differences.push_back(
            {first, enclosingPath(first).text(), "Block " + range,
             first == last ? say(ROSMER_SHOWN_WORD("Comparison", "block byte %1"), {from})
                           : say(ROSMER_SHOWN_WORD("Comparison", "block bytes %1–%2"), {from, to}),
             first == last ? say(ROSMER_SHOWN_WORD("Comparison", "block byte %1 differs"), {from})
                           : say(ROSMER_SHOWN_WORD("Comparison", "block bytes %1–%2 differ"), {from, to}),
             hexBytes(m_before.bytes().subspan(first, count)),
             hexBytes(m_after.bytes().subspan(first, count))});
    }

    const PartyBlockView &m_before;
    const PartyBlockView &m_after;
    const Phrasing &m_words;
    // One flag per block byte, set by claim.
    std::array<bool, kPartyBlockSize> m_covered{};
    std::vector<Difference> m_differences;
};

} // namespace

std::vector<Difference> compareBlocks(const PartyBlockView &before, const PartyBlockView &after,
                                      const Phrasing &words) {
    // A fresh Comparison for each call, so no state carries over between pairs.
    return Comparison(before, after, words).run();
}

// Uses the short labels, naming at most two, e.g. five differences give "<first>, <second> and 3
// more".
std::string summarizeDifferences(const std::vector<Difference> &differences, const Phrasing &words) {
    switch (differences.size()) {
    case 0:
        return {};
    case 1:
        return differences[0].label;
    case 2:
        return say(words, ROSMER_SHOWN_WORD("Comparison", "%1 and %2"),
                   {differences[0].label, differences[1].label});
    default:
        return say(words, ROSMER_SHOWN_WORD("Comparison", "%1, %2 and %3 more"),
                   {differences[0].label, differences[1].label, std::to_string(differences.size() - 2)});
    }
}
