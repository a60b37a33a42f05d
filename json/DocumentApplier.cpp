#include "DocumentApplier.h"

#include "AwardCatalogue.h"
#include "DocumentKeys.h"
#include "DocumentShape.h"
#include "FieldKey.h"
#include "FieldRules.h"
#include "File.h"
#include "GameNames.h"
#include "ItemCatalogue.h"
#include "JsonPointer.h"
#include "JsonTextCheck.h"
#include "PathText.h"
#include "SaveDocument.h"
#include "SaveJson.h"
#include "Utf8Text.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <type_traits>

namespace {

namespace Key = DocumentKey;

// Every problem names where its value lies in the document: "/members/1/might: ...".
const Sentence kProblemAt = ROSMER_SENTENCE("DocumentProblem", "%1: %2");
const Sentence kCastingSkill = ROSMER_SENTENCE("DocumentProblem", "a casting skill");
const Sentence kNoFreeSlot = ROSMER_SENTENCE("DocumentProblem", "no free slot is left for it");
const Sentence kCalendarTime = ROSMER_SENTENCE("DocumentProblem", "a time the game's calendar holds");

QString qs(std::string_view text) {
    return toQString(text);
}

Sentence what(const QJsonValue &value) {
    switch (value.type()) {
    case QJsonValue::Null:
        return "null";
    case QJsonValue::Bool:
        return ROSMER_SENTENCE("DocumentProblem", "true or false");
    case QJsonValue::Double:
        return ROSMER_SENTENCE("DocumentProblem", "a number");
    case QJsonValue::String:
        return ROSMER_SENTENCE("DocumentProblem", "a text");
    case QJsonValue::Array:
        return ROSMER_SENTENCE("DocumentProblem", "a list");
    case QJsonValue::Object:
        return ROSMER_SENTENCE("DocumentProblem", "an object");
    case QJsonValue::Undefined:
        break;
    }
    return ROSMER_SENTENCE("DocumentProblem", "nothing");
}

// A value as a message quotes it.
std::string quoted(const QJsonValue &value) {
    if (value.isString())
        return (u'"' + value.toString() + u'"').toStdString();
    if (value.isDouble()) {
        const qint64 whole = value.toInteger(0);
        if (whole == value.toInteger(1))
            return std::to_string(whole);
        // A whole number past 64 bits (2^63) as the integer it is, not in exponent form.
        const double number = value.toDouble();
        if (std::isfinite(number) && std::trunc(number) == number)
            return QString::number(number, 'f', 0).toStdString();
        return QString::number(number).toStdString();
    }
    if (value.isNull())
        return "null";
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    // An object or a list, as compact JSON.
    const QJsonDocument document =
        value.isObject() ? QJsonDocument(value.toObject()) : QJsonDocument(value.toArray());
    return document.toJson(QJsonDocument::Compact).toStdString();
}

// Two values a reader takes for the same: numbers compare as numbers.
bool sameValue(const QJsonValue &a, const QJsonValue &b) {
    if (a.isDouble() && b.isDouble()) {
        const qint64 x = a.toInteger(0), y = b.toInteger(0);
        if (x == a.toInteger(1) && y == b.toInteger(1))
            return x == y;
        return a.toDouble() == b.toDouble();
    }
    return a == b;
}

// "%1 does not fit a %2-bit field", for a number and a field.
Sentence doesNotFit(std::int64_t number, const AnyField &field) {
    return ROSMER_SENTENCE("DocumentProblem", "%1 does not fit a %2-bit field")
        .arg(std::to_string(number))
        .arg(std::to_string(8 * field.width()));
}

// Where a value lies in the document: a chain of keys and indexes held by the callers' frames, spelled
// as a JSON Pointer only when a message names it. Its keys outlive it (they are the tables' below), and
// one is kept in a variable only when the one it extends is a variable too.
class Where {
public:
    Where() = default;
    Where operator/(std::string_view key) const { return Where(this, key, 0); }
    Where operator/(std::size_t index) const { return Where(this, {}, index + 1); }
    JsonPointer pointer() const {
        if (!m_parent)
            return JsonPointer();
        const JsonPointer up = m_parent->pointer();
        return m_index != 0 ? up / (m_index - 1) : up / m_key;
    }

private:
    Where(const Where *parent, std::string_view key, std::size_t index)
        : m_parent(parent)
        , m_key(key)
        , m_index(index) {}

    const Where *m_parent = nullptr;
    std::string_view m_key;
    std::size_t m_index = 0; // an index + 1, or 0 for a key
};

// A key below a pointer kept for later, spelled when a message names it.
struct Below {
    const JsonPointer &at;
    std::string_view key;
};

std::string pointerText(const Where &at) {
    return at.pointer().text();
}
std::string pointerText(const JsonPointer &at) {
    return at.text();
}
std::string pointerText(const Below &below) {
    return (below.at / below.key).text();
}

// The keys one kind of object may hold, in the order they are read, each spelled for messages and for
// lookups; `distinct` holds each key once.
class KeySet {
public:
    struct Name {
        std::string text;
        QString key;
    };

    explicit KeySet(const ValueShape &shape) {
        for (const KeyShape &keyShape : shape.keys) {
            const std::string &key = keyShape.key;
            const auto found = std::find_if(m_distinct.begin(), m_distinct.end(),
                                            [&](const Name &name) { return name.text == key; });
            m_of.push_back(static_cast<std::size_t>(found - m_distinct.begin()));
            if (found == m_distinct.end()) {
                m_index.insert(qs(key), m_distinct.size());
                m_distinct.push_back({key, qs(key)});
            }
        }
        for (std::size_t i = 0; i < m_distinct.size(); ++i)
            m_sorted.push_back(i);
        std::sort(m_sorted.begin(), m_sorted.end(),
                  [&](std::size_t a, std::size_t b) { return m_distinct[a].key < m_distinct[b].key; });
    }

    std::size_t size() const { return m_of.size(); }
    const Name &operator[](std::size_t entry) const { return m_distinct[m_of[entry]]; }
    const std::vector<Name> &distinct() const { return m_distinct; }
    std::size_t distinctOf(std::size_t entry) const { return m_of[entry]; }
    // The distinct keys in the order of their text, the order in which an object holds its keys.
    const std::vector<std::size_t> &sorted() const { return m_sorted; }
    bool contains(const QString &key) const { return m_index.contains(key); }
    std::optional<std::size_t> indexOf(const QString &key) const {
        const auto found = m_index.constFind(key);
        return found == m_index.constEnd() ? std::nullopt : std::optional<std::size_t>(found.value());
    }

private:
    std::vector<Name> m_distinct;
    std::vector<std::size_t> m_of;
    QHash<QString, std::size_t> m_index; // into m_distinct
    std::vector<std::size_t> m_sorted;   // into m_distinct
};

// An object's values under a key set's keys, one lookup each; undefined where absent.
class Lookup {
public:
    Lookup(const QJsonObject &object, const KeySet &keys)
        : m_object(object)
        , m_keys(keys)
        , m_at(keys.distinct().size(), -1) {
        // One walk over the object costs less than a search for each key: its keys come in order, so
        // each is most often the next known key in order; any other is looked up.
        const std::vector<std::size_t> &sorted = keys.sorted();
        std::size_t next = 0;
        for (auto it = m_object.constBegin(); it != m_object.constEnd(); ++it) {
            const QString key = it.key();
            while (next < sorted.size() && keys.distinct()[sorted[next]].key < key)
                ++next;
            std::optional<std::size_t> index;
            if (next < sorted.size() && keys.distinct()[sorted[next]].key == key)
                index = sorted[next++];
            else
                index = keys.indexOf(key);
            if (index && m_at[*index] < 0) {
                m_at[*index] = it - m_object.constBegin();
                ++m_found;
            }
        }
    }
    Lookup(const Lookup &) = delete;
    Lookup &operator=(const Lookup &) = delete;

    // Whether the object holds no other key.
    bool complete(const QJsonObject &object) const { return m_found == object.size(); }
    bool has(std::size_t entry) const { return m_at[m_keys.distinctOf(entry)] >= 0; }
    // The value where it lies, read without a copy (a QJsonValueConstRef from Qt 6.4 on); only for a
    // key the object has.
    auto ref(std::size_t entry) const { return m_object.constBegin()[m_at[m_keys.distinctOf(entry)]]; }
    // The value, undefined when absent.
    QJsonValue operator[](std::size_t entry) const {
        return has(entry) ? QJsonValue(ref(entry)) : QJsonValue(QJsonValue::Undefined);
    }

private:
    const QJsonObject m_object;
    const KeySet &m_keys;
    std::vector<qsizetype> m_at; // where each key lies in the object, or -1
    qsizetype m_found = 0;
};

// Every kind of object a document holds, with its keys in the order they are read: the document's
// shape's own.
struct Keys {
    const DocumentShape &shape = DocumentShape::instance();
    KeySet root{shape.document()};
    KeySet party{shape.party()};
    KeySet date{shape.date()};
    KeySet buffs{shape.buffs()};
    KeySet buffEntry{shape.partyBuff()};
    KeySet spellEntry{shape.activeSpell()};
    KeySet member{shape.member()};
    KeySet skills{shape.skills()};
    KeySet skill{shape.skill()};
    KeySet schools{shape.spells()};
    KeySet conditions{shape.conditions()};
    KeySet condition{shape.condition()};
    KeySet activeSpells{shape.activeSpells()};
    KeySet award{shape.award()};
    KeySet placedItem{shape.placedItem()};
    KeySet unplacedItem{shape.unplacedItem()};
    KeySet file{shape.file()};
};

const Keys &keys() {
    static const Keys all;
    return all;
}

// Entries of the key sets above: the place of each key in its object's shape.
namespace Entry {
enum RootKey : std::size_t { Party, Members, File };
enum PartyKey : std::size_t { Date, Buffs, FirstNumber };
enum DateKey : std::size_t { Ticks };
enum TimedKey : std::size_t { Running, Remaining, FirstField };
enum MemberKey : std::size_t {
    Member,
    Name,
    ClassName,
    Skills,
    Spells,
    Conditions,
    ActiveSpells,
    Awards,
    Items,
    UnplacedItems,
    FirstMemberNumber
};
enum SkillKey : std::size_t { Level, Mastery, Word };
enum ConditionKey : std::size_t { Onset, Elapsed };
enum AwardKey : std::size_t { Number, AwardText };
enum ItemKey : std::size_t {
    Slot,
    ItemName,
    FirstWord,
    FirstFlag = FirstWord + kItemWords.size(),
    Column = FirstFlag + kItemFlags.size(),
    Row
};
} // namespace Entry

// A rule a stored number must pass besides fitting its field.
struct Rule {
    enum class Kind { None, Range, Expiry, Portrait, SkillWord, Onset };
    Kind kind = Kind::None;
    IntegerRange range{0, 0};
    Sentence what;
    GameTime now = 0;

    static Rule within(const IntegerRange &range, Sentence what) {
        return {Kind::Range, range, std::move(what), 0};
    }
    // The time a timed entry may end at: 0 (never set), or a duration from now that its boxes store.
    static Rule expiry(GameTime now, const IntegerRange &minutes) { return {Kind::Expiry, minutes, "", now}; }
    static Rule onset(GameTime now) { return {Kind::Onset, {0, 0}, "", now}; }
    static Rule portrait() { return {Kind::Portrait, {0, 0}, "", 0}; }
    static Rule skillWord() { return {Kind::SkillWord, {0, 0}, "", 0}; }

    // Why the value may not be stored, or nothing.
    std::optional<Sentence> operator()(std::int64_t value) const {
        // Spelled only for a refusal: most values pass.
        const auto number = [value] { return std::to_string(value); };
        switch (kind) {
        case Kind::None:
            return std::nullopt;
        case Kind::Range:
            if (range.contains(value))
                return std::nullopt;
            return ROSMER_SENTENCE("DocumentProblem", "%1 is not %2 (%3 to %4)")
                .arg(number())
                .arg(what)
                .arg(std::to_string(range.min))
                .arg(std::to_string(range.max));
        case Kind::Expiry: {
            if (value == 0)
                return std::nullopt;
            const std::int64_t ticks = clampedDifference(value, now);
            if (range.contains(ticks >> 8))
                return std::nullopt;
            return (range.min >= 0 && ticks < 0
                        ? ROSMER_SENTENCE("DocumentProblem", "%1 lies before the save's date")
                        : ROSMER_SENTENCE(
                              "DocumentProblem",
                              "%1 lies further from the save's date than a duration the dialogs store"))
                .arg(number());
        }
        case Kind::Portrait:
            if (FieldRule::isPortrait(value))
                return std::nullopt;
            return ROSMER_SENTENCE("DocumentProblem", "%1 is not a portrait (%2 to %3, without %4)")
                .arg(number())
                .arg(std::to_string(FieldRule::kPortrait.min))
                .arg(std::to_string(FieldRule::kPortrait.max))
                .arg(std::to_string(FieldRule::kMissingPortrait));
        case Kind::SkillWord: {
            const SkillValue skill{static_cast<std::int32_t>(value)};
            const auto &codes = FieldRule::kMasteryCodes;
            if (value == SkillValue::compose(skill.level(), skill.masteryCode()).word &&
                std::find(codes.begin(), codes.end(), skill.masteryCode()) != codes.end())
                return std::nullopt;
            return ROSMER_SENTENCE(
                       "DocumentProblem",
                       "%1 is no skill word the Skills page writes (a level of %2 to %3 in bits %4 "
                       "to %5, a mastery in bits %6 to %7)")
                .arg(number())
                .arg(std::to_string(FieldRule::kSkillLevel.min))
                .arg(std::to_string(FieldRule::kSkillLevel.max))
                .arg(std::to_string(0))
                .arg(std::to_string(SkillValue::kLevelBits - 1))
                .arg(std::to_string(SkillValue::kLevelBits))
                .arg(std::to_string(SkillValue::kLevelBits + SkillValue::kMasteryBits - 1));
        }
        case Kind::Onset:
            if (value == 0)
                return ROSMER_SENTENCE("DocumentProblem", "%1 would clear the condition; give null for that")
                    .arg(number());
            if (FieldRule::kStorableMinutes.contains(clampedDifference(now, value) >> 8))
                return std::nullopt;
            return ROSMER_SENTENCE("DocumentProblem",
                                   "%1 lies further from the save's date than the Condition page stores")
                .arg(number());
        }
        return std::nullopt;
    }
};

// Problems as they are found: the first kShownProblemLimit told whole, the rest only counted, so that
// a document of millions of bad values costs neither the memory nor the time to spell each.
class ProblemList {
public:
    template <typename Make> void add(const Make &make) {
        if (m_told.size() < kShownProblemLimit)
            m_told.push_back(make());
        ++m_count;
    }
    bool empty() const { return m_count == 0; }
    std::size_t size() const { return m_count; }
    // The problems told, and a last line counting the rest.
    std::vector<Sentence> told() {
        if (m_count > m_told.size()) {
            const std::size_t more = m_count - m_told.size();
            m_told.push_back(ROSMER_SENTENCE("DocumentProblem", "… and %1 more").arg(std::to_string(more)));
        }
        return std::move(m_told);
    }

private:
    std::vector<Sentence> m_told;
    std::size_t m_count = 0;
};

// A stored field of a timed entry and its rule.
struct TimedField {
    AnyField field;
    Rule rule;
};

class Applier {
public:
    Applier(SaveDocument &document, const ApplyOptions &options)
        : m_doc(document)
        , m_options(options)
        , m_keys(keys()) {}

    std::vector<Sentence> run(const QJsonObject &input) {
        const Where root;
        const Lookup fields(input, m_keys.root);
        knownKeys(input, fields, root, m_keys.root);
        if (m_options.intoMember)
            readCharacterFileDate(input, root);
        if (fields.has(Entry::Party))
            applyParty(fields[Entry::Party], root / Key::Party);
        if (fields.has(Entry::Members))
            applyMembers(fields[Entry::Members], root / Key::Members);
        if (fields.has(Entry::File)) {
            if (m_options.intoMember)
                problem(root / Key::File,
                        ROSMER_SENTENCE("DocumentProblem",
                                        "a character file carries nothing of its save's file"));
            else
                readOnlyFile(fields[Entry::File], root / Key::File);
        }
        // Keys shown for reading are told only when every value could be stored.
        if (m_problems.empty())
            return m_readOnlyProblems.told();
        return m_problems.told();
    }

private:
    template <typename At> void problem(const At &at, Sentence why) {
        m_problems.add([&] { return kProblemAt.arg(pointerText(at)).arg(std::move(why)); });
    }
    // The same, with the reason spelled only when it is told: for the problems a document may hold
    // millions of (a long list of wrong values, of unknown keys).
    template <typename At, typename Why>
    requires std::is_invocable_r_v<Sentence, Why>
    void problem(const At &at, const Why &why) {
        m_problems.add([&] { return kProblemAt.arg(pointerText(at)).arg(why()); });
    }

    // Refuses every key of the object that is not one of `known`, in the object's order; true when
    // there was none. `found` looked the known keys up already.
    bool knownKeys(const QJsonObject &object, const Lookup &found, const Where &at, const KeySet &known) {
        if (found.complete(object))
            return true;
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!known.contains(it.key())) {
                const std::string key = it.key().toStdString();
                problem(at / key, [] { return ROSMER_SENTENCE("DocumentProblem", "unknown key"); });
            }
        }
        return false;
    }

    // A key `show` prints for reading only: it must agree with what the block holds once the writes
    // its value depends on are made, which they are when it is read.
    template <typename At> void readOnly(const QJsonValue &value, const At &at, const QJsonValue &expected) {
        if (sameValue(value, expected))
            return;
        m_readOnlyProblems.add([&] {
            return kProblemAt.arg(pointerText(at))
                .arg(ROSMER_SENTENCE("DocumentProblem",
                                     "%1 is shown for reading only and does not agree with the save "
                                     "(%2); change the stored value instead")
                         .arg(quoted(value))
                         .arg(expected.isUndefined() ? ROSMER_SENTENCE("DocumentProblem", "nothing")
                                                     : Sentence(quoted(expected))));
        });
    }

    std::optional<QJsonObject> object(const QJsonValue &value, const Where &at) {
        if (!value.isObject()) {
            problem(at, [&] {
                return ROSMER_SENTENCE("DocumentProblem", "an object is expected, not %1").arg(what(value));
            });
            return std::nullopt;
        }
        return value.toObject();
    }

    std::optional<QJsonArray> list(const QJsonValue &value, const Where &at) {
        if (!value.isArray()) {
            problem(at, [&] {
                return ROSMER_SENTENCE("DocumentProblem", "a list is expected, not %1").arg(what(value));
            });
            return std::nullopt;
        }
        return value.toArray();
    }

    // Of a QJsonValue, or of a value read where it lies (Lookup::ref).
    template <typename Value> std::optional<std::int64_t> integer(const Value &value, const Where &at) {
        if (!value.isDouble()) {
            problem(at, [&] {
                return ROSMER_SENTENCE("DocumentProblem", "a whole number is expected, not %1")
                    .arg(what(QJsonValue(value)));
            });
            return std::nullopt;
        }
        const qint64 whole = value.toInteger(0);
        if (whole != value.toInteger(1)) {
            problem(at, [&] {
                return ROSMER_SENTENCE("DocumentProblem", "%1 is not a whole number a 64-bit field holds")
                    .arg(quoted(QJsonValue(value)));
            });
            return std::nullopt;
        }
        return whole;
    }

    std::optional<QString> text(const QJsonValue &value, const Where &at) {
        if (!value.isString()) {
            problem(at, [&] {
                return ROSMER_SENTENCE("DocumentProblem", "a text is expected, not %1").arg(what(value));
            });
            return std::nullopt;
        }
        return value.toString();
    }

    // A stored number of a field: the value when it may be stored, the stored value when it is
    // unchanged (a value the dialogs could not write is kept as it is), nothing after a problem.
    template <typename Value>
    std::optional<std::int64_t> number(const Value &value, const Where &at, const AnyField &field,
                                       std::int64_t stored, const Rule &rule = {}) {
        const std::optional<std::int64_t> given = integer(value, at);
        if (!given || *given == stored)
            return given;
        if (!fitsField(field, *given)) {
            problem(at, doesNotFit(*given, field));
            return std::nullopt;
        }
        // A character file carries what a save stored, values no dialog would write among them: it
        // travels as it is when the target's field holds it.
        if (m_options.intoMember)
            return given;
        if (std::optional<Sentence> why = rule(*given)) {
            problem(at, std::move(*why));
            return std::nullopt;
        }
        return given;
    }

    // The save's "file" part, for reading only.
    void readOnlyFile(const QJsonValue &value, const Where &at) {
        const std::optional<QJsonObject> fields = object(value, at);
        if (!fields || !knownKeys(*fields, Lookup(*fields, m_keys.file), at, m_keys.file))
            return;
        for (auto it = fields->begin(); it != fields->end(); ++it) {
            const std::string key = it.key().toStdString();
            readOnly(it.value(), at / key, m_options.file.value(it.key()));
        }
    }

    // A character file's date: the clock its times are told against.
    void readCharacterFileDate(const QJsonObject &input, const Where &root) {
        const KeySet::Name &dateKey = m_keys.party[Entry::Date];
        const QJsonObject party = input.value(m_keys.root[Entry::Party].key).toObject();
        const QJsonValue date = party.value(dateKey.key);
        const Where partyAt = root / Key::Party;
        const Where at = partyAt / dateKey.text;
        const QString ticks = m_keys.date[Entry::Ticks].key;
        if (!date.isObject() || !date.toObject().contains(ticks)) {
            problem(at, ROSMER_SENTENCE("DocumentProblem",
                                        "a character file needs its save's date, for the times it carries"));
            return;
        }
        const Where ticksAt = at / Key::Ticks;
        const std::optional<std::int64_t> sourceNow = integer(date.toObject().value(ticks), ticksAt);
        if (sourceNow && FieldRule::kDateTicks.contains(*sourceNow))
            m_sourceNow = sourceNow;
        else if (sourceNow)
            problem(ticksAt, Rule::within(FieldRule::kDateTicks, kCalendarTime)(*sourceNow).value());
        const QJsonArray members = input.value(m_keys.root[Entry::Members].key).toArray();
        if (members.size() != 1)
            problem(root / Key::Members,
                    ROSMER_SENTENCE("DocumentProblem", "a character file holds one member"));
    }

    // --- The party -------------------------------------------------------------------------------

    void applyParty(const QJsonValue &value, const Where &at) {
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
            applyBuffs(fields[Entry::Buffs], at / Key::Buffs);
    }

    void applyDate(const QJsonValue &value, const Where &at) {
        const std::optional<QJsonObject> date = object(value, at);
        if (!date || !knownKeys(*date, Lookup(*date, m_keys.date), at, m_keys.date))
            return;
        const QString &ticksKey = m_keys.date[Entry::Ticks].key;
        if (date->contains(ticksKey)) {
            const auto ticks = number(date->value(ticksKey), at / Key::Ticks, PartyField::GameTime,
                                      m_doc.gameTime(), Rule::within(FieldRule::kDateTicks, kCalendarTime));
            if (ticks)
                m_doc.setGameTime(*ticks);
        }
        // The date is written nowhere else.
        const QJsonObject shown = dateJson(m_doc.gameTime());
        for (auto it = date->begin(); it != date->end(); ++it) {
            if (it.key() == ticksKey)
                continue;
            const std::string key = it.key().toStdString();
            readOnly(it.value(), at / key, shown.value(it.key()));
        }
    }

    // A character file's date parts agree with its own ticks.
    void checkDateParts(const QJsonValue &value, const Where &at) {
        const std::optional<QJsonObject> date = object(value, at);
        if (!date || !m_sourceNow || !knownKeys(*date, Lookup(*date, m_keys.date), at, m_keys.date))
            return;
        const GameDate parts = dateFromTime(*m_sourceNow);
        const std::map<std::string_view, QJsonValue> expected = {
            {Key::Year, parts.year}, {Key::Month, parts.month + 1}, {Key::Day, parts.day + 1},
            {Key::Hour, parts.hour}, {Key::Minute, parts.minute},   {Key::Text, qs(dateText(parts))}};
        for (const auto &[key, want] : expected)
            if (date->contains(qs(key)))
                readOnly(date->value(qs(key)), at / key, want);
    }

    void applyBuffs(const QJsonValue &value, const Where &at) {
        const std::optional<QJsonObject> buffs = object(value, at);
        if (!buffs)
            return;
        const Lookup fields(*buffs, m_keys.buffs);
        knownKeys(*buffs, fields, at, m_keys.buffs);
        const std::array<TimedField, 4> timed = {
            {{AnyField(PartyBuffField::Expiry), Rule::expiry(m_doc.gameTime(), FieldRule::kBuffMinutes)},
             {AnyField(PartyBuffField::Power), {}},
             {AnyField(PartyBuffField::Skill), Rule::within(FieldRule::kCastingSkill, kCastingSkill)},
             {AnyField(PartyBuffField::Caster),
              Rule::within(FieldRule::kCaster, ROSMER_SENTENCE("DocumentProblem", "a caster"))}}};
        for (const PartyBuff buff : allPartyBuffs()) {
            const auto b = static_cast<std::size_t>(buff);
            if (!fields.has(b))
                continue;
            applyTimedEntry(
                fields[b], at / m_keys.buffs[b].text, m_keys.buffEntry, timed,
                [&] { return m_doc.view().partyBuffEntry(buff); },
                [&](const AnyField &field, std::int64_t stored) {
                    m_doc.setPartyBuffField(buff, field, stored);
                });
        }
    }

    // A buff or a timed spell: its stored fields, then whether it runs and its time left, for reading.
    template <std::size_t N, typename Bytes, typename Write>
    void applyTimedEntry(const QJsonValue &value, const Where &at, const KeySet &known,
                         const std::array<TimedField, N> &timed, const Bytes &entry, const Write &write) {
        const std::optional<QJsonObject> fields = object(value, at);
        if (!fields)
            return;
        const Lookup given(*fields, known);
        knownKeys(*fields, given, at, known);
        for (std::size_t i = 0; i < N; ++i) {
            const std::size_t key = Entry::FirstField + i;
            if (!given.has(key))
                continue;
            const AnyField &field = timed[i].field;
            if (const auto stored =
                    number(given.ref(key), at / known[key].text, field, field.read(entry()), timed[i].rule))
                write(field, *stored);
        }
        const GameTime ends = timed[0].field.read(entry());
        if (given.has(Entry::Running))
            readOnly(given[Entry::Running], at / Key::Running, timeLeft(ends, m_doc.gameTime()).has_value());
        if (given.has(Entry::Remaining))
            readOnly(given[Entry::Remaining], at / Key::Remaining, remainingJson(ends, m_doc.gameTime()));
    }

    // --- The members -----------------------------------------------------------------------------

    void applyMembers(const QJsonValue &value, const Where &at) {
        const std::optional<QJsonArray> members = list(value, at);
        if (!members)
            return;
        std::set<int> seen;
        for (qsizetype i = 0; i < members->size(); ++i) {
            const Where memberAt = at / static_cast<std::size_t>(i);
            const std::optional<QJsonObject> fields = object(members->at(i), memberAt);
            if (!fields)
                continue;
            const QJsonValue given = fields->value(m_keys.member[Entry::Member].key);
            if (given.isUndefined()) {
                problem(memberAt, ROSMER_SENTENCE("DocumentProblem", "names no member (\"%1\": %2 to %3)")
                                      .arg(std::string(Key::Member))
                                      .arg(std::to_string(1))
                                      .arg(std::to_string(MemberNumber::kCount)));
                continue;
            }
            const auto number = integer(given, memberAt / Key::Member);
            if (!number)
                continue;
            const std::optional<MemberNumber> member =
                MemberNumber::fromNumber(static_cast<int>(std::clamp<std::int64_t>(*number, -1, 5)));
            if (!member) {
                problem(memberAt / Key::Member,
                        ROSMER_SENTENCE("DocumentProblem", "%1 is not a member number (%2 to %3)")
                            .arg(std::to_string(*number))
                            .arg(std::to_string(1))
                            .arg(std::to_string(MemberNumber::kCount)));
                continue;
            }
            if (!seen.insert(member->number()).second) {
                problem(memberAt / Key::Member, ROSMER_SENTENCE("DocumentProblem", "member %1 is given twice")
                                                    .arg(std::to_string(*number)));
                continue;
            }
            applyMember(m_options.intoMember ? movedToTargetClock(*fields) : *fields, memberAt,
                        m_options.intoMember.value_or(*member));
        }
    }

    // A character file's times, moved from its own clock to the target's: a timed spell keeps its time
    // left, a condition the time since it began, the character its age.
    QJsonObject movedToTargetClock(QJsonObject member) const {
        if (!m_sourceNow)
            return member;
        const GameTime now = m_doc.gameTime();
        const auto moved = [&](const QJsonValue &time) {
            const qint64 ticks = time.toInteger(0);
            return ticks == 0 || ticks != time.toInteger(1)
                       ? time
                       : QJsonValue(qint64{wrappingAdd(ticks, wrappingSubtract(now, *m_sourceNow))});
        };
        const QString activeSpells = qs(Key::ActiveSpells);
        QJsonObject spells = member.value(activeSpells).toObject();
        for (auto it = spells.begin(); it != spells.end(); ++it) {
            QJsonObject entry = it.value().toObject();
            const QString expiry = qs(fieldKey(ActiveSpellField::Expiry.name));
            if (entry.contains(expiry))
                entry.insert(expiry, moved(entry.value(expiry)));
            it.value() = entry;
        }
        if (member.value(activeSpells).isObject())
            member.insert(activeSpells, spells);
        const QString conditionsKey = qs(Key::Conditions);
        QJsonObject conditions = member.value(conditionsKey).toObject();
        for (auto it = conditions.begin(); it != conditions.end(); ++it) {
            QJsonObject entry = it.value().toObject();
            if (entry.contains(qs(Key::Onset)))
                entry.insert(qs(Key::Onset), moved(entry.value(qs(Key::Onset))));
            if (it.value().isObject())
                it.value() = entry;
        }
        if (member.value(conditionsKey).isObject())
            member.insert(conditionsKey, conditions);
        const QString birthYear = qs(fieldKey(CharacterInternal::BirthYear.name));
        const QJsonValue year = member.value(birthYear);
        // A year its field cannot hold is refused as the file gives it; any other moves by less than
        // the calendar's span and stays a 64-bit number.
        if (year.isDouble() && year.toInteger(0) == year.toInteger(1) &&
            fitsField(CharacterInternal::BirthYear, year.toInteger()))
            member.insert(birthYear, qint64{year.toInteger() + std::int64_t{dateFromTime(now).year} -
                                            dateFromTime(*m_sourceNow).year});
        return member;
    }

    void applyMember(const QJsonObject &object, const Where &at, MemberNumber member) {
        const Lookup fields(object, m_keys.member);
        knownKeys(object, fields, at, m_keys.member);
        if (fields.has(Entry::Name))
            applyName(fields[Entry::Name], at / Key::Name, member);
        applyNumbers(fields, at, member);
        if (fields.has(Entry::ClassName))
            readOnly(fields[Entry::ClassName], at / Key::ClassName,
                     classNameJson(m_doc.characterField(member, CharacterField::Class)));
        if (fields.has(Entry::Skills))
            applySkills(fields[Entry::Skills], at / Key::Skills, member);
        if (fields.has(Entry::Spells))
            applySpells(fields[Entry::Spells], at / Key::Spells, member);
        if (fields.has(Entry::Conditions))
            applyConditions(fields[Entry::Conditions], at / Key::Conditions, member);
        if (fields.has(Entry::ActiveSpells))
            applyActiveSpells(fields[Entry::ActiveSpells], at / Key::ActiveSpells, member);
        if (fields.has(Entry::Awards))
            applyAwards(fields[Entry::Awards], at / Key::Awards, member);
        if (fields.has(Entry::Items) || fields.has(Entry::UnplacedItems))
            applyItems(fields, at, member);
    }

    void applyName(const QJsonValue &value, const Where &at, MemberNumber member) {
        const std::optional<QString> name = text(value, at);
        if (!name || name->toStdString() == m_doc.name(member))
            return;
        if (std::optional<Sentence> why = nameProblem(name->toStdString(), quoted(value))) {
            problem(at, std::move(*why));
            return;
        }
        [[maybe_unused]] const bool stored = m_doc.setName(member, name->toStdString());
    }

    void applyNumbers(const Lookup &fields, const Where &at, MemberNumber member) {
        std::optional<std::size_t> copy;
        for (std::size_t i = 0; i < kCharacterNumbers.size(); ++i) {
            const AnyField &field = kCharacterNumbers[i];
            const std::size_t entry = Entry::FirstMemberNumber + i;
            if (!fields.has(entry))
                continue;
            // The page writes the portrait's copy with the portrait; the copy is read as it follows.
            if (field == AnyField(CharacterInternal::PortraitCopy)) {
                copy = entry;
                continue;
            }
            Rule rule;
            if (field == AnyField(CharacterField::Class))
                rule = Rule::within(FieldRule::kClass, ROSMER_SENTENCE("DocumentProblem", "a class"));
            else if (field == AnyField(CharacterInternal::Portrait))
                rule = Rule::portrait();
            const auto stored = number(fields.ref(entry), at / m_keys.member[entry].text, field,
                                       m_doc.characterField(member, field), rule);
            if (!stored)
                continue;
            if (field == AnyField(CharacterInternal::Portrait) && *stored != m_doc.portrait(member))
                m_doc.setPortrait(member, static_cast<std::int32_t>(*stored));
            else
                m_doc.setCharacterField(member, field, *stored);
        }
        if (!copy)
            return;
        const AnyField copyField(CharacterInternal::PortraitCopy);
        const Where copyAt = at / m_keys.member[*copy].text;
        // A character file's copy is a number its save stored, which may differ from the portrait.
        if (m_options.intoMember) {
            if (const auto stored =
                    number(fields.ref(*copy), copyAt, copyField, m_doc.characterField(member, copyField)))
                m_doc.setCharacterField(member, copyField, *stored);
        } else {
            readOnly(fields[*copy], copyAt, qint64{m_doc.characterField(member, copyField)});
        }
    }

    void applySkills(const QJsonValue &value, const Where &at, MemberNumber member) {
        const std::optional<QJsonObject> skills = object(value, at);
        if (!skills)
            return;
        const Lookup fields(*skills, m_keys.skills);
        knownKeys(*skills, fields, at, m_keys.skills);
        for (std::size_t s = 0; s < allSkills().size(); ++s) {
            const Skill skill = allSkills()[s];
            if (!fields.has(s))
                continue;
            const Where skillAt = at / m_keys.skills[s].text;
            const std::optional<QJsonObject> parts = object(fields[s], skillAt);
            if (!parts)
                continue;
            const Lookup given(*parts, m_keys.skill);
            if (!knownKeys(*parts, given, skillAt, m_keys.skill))
                continue;
            if (given.has(Entry::Word)) {
                const auto word =
                    number(given.ref(Entry::Word), skillAt / Key::Word, RecordAddress::skillWord(skill),
                           m_doc.skill(member, skill).word, Rule::skillWord());
                if (word)
                    m_doc.setSkill(member, skill, SkillValue{static_cast<std::int32_t>(*word)});
            }
            const SkillValue stored = m_doc.skill(member, skill);
            if (given.has(Entry::Level))
                readOnly(given[Entry::Level], skillAt / Key::Level, stored.level());
            if (given.has(Entry::Mastery))
                readOnly(given[Entry::Mastery], skillAt / Key::Mastery, masteryJson(stored));
        }
    }

    void applySpells(const QJsonValue &value, const Where &at, MemberNumber member) {
        const std::optional<QJsonObject> schools = object(value, at);
        if (!schools)
            return;
        const Lookup fields(*schools, m_keys.schools);
        knownKeys(*schools, fields, at, m_keys.schools);
        for (int g = 0; g < kMagicSchoolCount; ++g) {
            const auto s = static_cast<std::size_t>(g);
            if (!fields.has(s))
                continue;
            const Where schoolAt = at / m_keys.schools[s].text;
            const std::optional<QJsonArray> names = list(fields[s], schoolAt);
            if (!names)
                continue;
            const auto school = static_cast<MagicSchool>(g);
            const SchoolSpells stored = m_doc.schoolSpells(member, school);
            SchoolSpells known{};
            bool clean = true;
            for (qsizetype i = 0; i < names->size(); ++i) {
                const Where spellAt = schoolAt / static_cast<std::size_t>(i);
                const std::optional<QString> name = text(names->at(i), spellAt);
                if (!name) {
                    clean = false;
                    continue;
                }
                const auto &spells = kSpellNames[s];
                const std::string spell = name->toStdString();
                const auto found = std::find(spells.begin(), spells.end(), spell);
                if (found == spells.end()) {
                    problem(spellAt, ROSMER_SENTENCE("DocumentProblem", "%1 is no spell of this school")
                                         .arg(quoted(names->at(i))));
                    clean = false;
                    continue;
                }
                const auto k = static_cast<std::size_t>(found - spells.begin());
                // A spell known already keeps what it stores.
                known[k] = stored[k] != 0 ? stored[k] : std::int8_t{1};
            }
            if (clean && known != stored)
                m_doc.setSchoolSpells(member, school, known);
        }
    }

    void applyConditions(const QJsonValue &value, const Where &at, MemberNumber member) {
        const std::optional<QJsonObject> conditions = object(value, at);
        if (!conditions)
            return;
        const Lookup fields(*conditions, m_keys.conditions);
        knownKeys(*conditions, fields, at, m_keys.conditions);
        for (int k = 0; k < kConditionCount; ++k) {
            const auto condition = static_cast<Condition>(k);
            const auto c = static_cast<std::size_t>(k);
            if (!fields.has(c))
                continue;
            const Where conditionAt = at / m_keys.conditions[c].text;
            const QJsonValue &entry = fields[c];
            if (entry.isNull()) {
                m_doc.setConditionOnset(member, condition, 0);
                continue;
            }
            const std::optional<QJsonObject> parts = object(entry, conditionAt);
            if (!parts)
                continue;
            const Lookup given(*parts, m_keys.condition);
            if (!knownKeys(*parts, given, conditionAt, m_keys.condition))
                continue;
            if (given.has(Entry::Onset)) {
                const auto onset =
                    number(given.ref(Entry::Onset), conditionAt / Key::Onset,
                           RecordAddress::conditionSlot(condition),
                           m_doc.view().conditionOnset(member, condition), Rule::onset(m_doc.gameTime()));
                if (onset)
                    m_doc.setConditionOnset(member, condition, *onset);
            } else if (m_doc.view().conditionOnset(member, condition) == 0) {
                problem(conditionAt,
                        ROSMER_SENTENCE("DocumentProblem", "a condition to set needs its onset"));
            }
            if (given.has(Entry::Elapsed)) {
                const GameTime onset = m_doc.view().conditionOnset(member, condition);
                readOnly(given[Entry::Elapsed], conditionAt / Key::Elapsed,
                         onset == 0 ? QJsonValue(QJsonValue::Undefined)
                                    : QJsonValue(elapsedJson(onset, m_doc.gameTime())));
            }
        }
    }

    void applyActiveSpells(const QJsonValue &value, const Where &at, MemberNumber member) {
        const std::optional<QJsonObject> spells = object(value, at);
        if (!spells)
            return;
        const Lookup fields(*spells, m_keys.activeSpells);
        knownKeys(*spells, fields, at, m_keys.activeSpells);
        const std::array<TimedField, 3> timed = {
            {{AnyField(ActiveSpellField::Expiry),
              Rule::expiry(m_doc.gameTime(), FieldRule::kStorableMinutes)},
             {AnyField(ActiveSpellField::Power), {}},
             {AnyField(ActiveSpellField::Skill), Rule::within(FieldRule::kCastingSkill, kCastingSkill)}}};
        for (int e = 0; e < kActiveSpellCount; ++e) {
            const auto spell = static_cast<ActiveSpell>(e);
            const auto s = static_cast<std::size_t>(e);
            if (!fields.has(s))
                continue;
            applyTimedEntry(
                fields[s], at / m_keys.activeSpells[s].text, m_keys.spellEntry, timed,
                [&] { return m_doc.view().activeSpellEntry(member, spell); },
                [&](const AnyField &field, std::int64_t stored) {
                    m_doc.setActiveSpellField(member, spell, field, stored);
                });
        }
    }

    void applyAwards(const QJsonValue &value, const Where &at, MemberNumber member) {
        const std::optional<QJsonArray> awards = list(value, at);
        if (!awards)
            return;
        std::set<int> held;
        bool clean = true;
        for (qsizetype i = 0; i < awards->size(); ++i) {
            const Where awardAt = at / static_cast<std::size_t>(i);
            const std::optional<QJsonObject> award = object(awards->at(i), awardAt);
            if (!award) {
                clean = false;
                continue;
            }
            const Lookup given(*award, m_keys.award);
            if (!knownKeys(*award, given, awardAt, m_keys.award) || !given.has(Entry::Number)) {
                if (!given.has(Entry::Number))
                    problem(awardAt, ROSMER_SENTENCE("DocumentProblem", "names no award (\"%1\")")
                                         .arg(std::string(Key::Number)));
                clean = false;
                continue;
            }
            const auto number = integer(given.ref(Entry::Number), awardAt / Key::Number);
            if (!number || !AwardCatalogue::instance().label(
                               static_cast<int>(std::clamp<std::int64_t>(*number, -1, kAwardCount)))) {
                if (number)
                    problem(awardAt / Key::Number,
                            ROSMER_SENTENCE("DocumentProblem", "%1 is no award of the catalogue")
                                .arg(std::to_string(*number)));
                clean = false;
                continue;
            }
            held.insert(static_cast<int>(*number));
            if (given.has(Entry::AwardText))
                readOnly(given[Entry::AwardText], awardAt / Key::Text,
                         qs(*AwardCatalogue::instance().label(static_cast<int>(*number))));
        }
        if (!clean)
            return;
        for (int award = 0; award < kAwardCount; ++award) {
            const bool has = m_doc.testAward(member, award) > 0;
            if (held.count(award) && !has)
                m_doc.setAward(member, award);
            else if (!held.count(award) && has)
                m_doc.clearAward(member, award);
        }
    }

    // --- The backpack ----------------------------------------------------------------------------

    struct GivenItem {
        JsonPointer at;
        ItemSlot item;
        std::optional<int> slot;
        std::optional<std::pair<int, int>> place; // column and row, from 0
        std::vector<std::pair<std::size_t, QJsonValue>>
            readOnly; // keys shown for reading: entries of the item's keys
    };

    std::optional<GivenItem> readItem(const QJsonValue &value, const Where &at, bool placed,
                                      const std::vector<ItemSlot> &present) {
        const std::optional<QJsonObject> fields = object(value, at);
        if (!fields)
            return std::nullopt;
        const KeySet &known = placed ? m_keys.placedItem : m_keys.unplacedItem;
        const Lookup given(*fields, known);
        if (!knownKeys(*fields, given, at, known))
            return std::nullopt;
        GivenItem item{at.pointer(), {}, std::nullopt, std::nullopt, {}};
        bool clean = true;
        for (std::size_t w = 0; w < kItemWords.size(); ++w) {
            const ItemWord &word = kItemWords[w];
            const std::size_t entry = Entry::FirstWord + w;
            if (!given.has(entry)) {
                if (word.meaning == ItemWordMeaning::Kind) {
                    problem(at, ROSMER_SENTENCE("DocumentProblem", "names no kind of item (\"%1\")")
                                    .arg(known[entry].text));
                    clean = false;
                }
                continue;
            }
            const auto number = integer(given.ref(entry), at / known[entry].text);
            if (!number || !fitsField(word.field, *number)) {
                if (number)
                    problem(at / known[entry].text, doesNotFit(*number, word.field));
                clean = false;
                continue;
            }
            word.in(item.item) = static_cast<std::int32_t>(*number);
        }
        if (given.has(Entry::Slot)) {
            const auto slot = integer(given.ref(Entry::Slot), at / Key::Slot);
            if (slot && GridCode::namesSlot(static_cast<std::int32_t>(
                            std::clamp<std::int64_t>(*slot, 0, kItemSlotCount + 1))))
                item.slot = static_cast<int>(*slot);
            else if (slot)
                problem(at / Key::Slot, ROSMER_SENTENCE("DocumentProblem", "%1 is not a slot (1 to %2)")
                                            .arg(std::to_string(*slot))
                                            .arg(std::to_string(kItemSlotCount)));
        }
        if (placed && (given.has(Entry::Column) || given.has(Entry::Row))) {
            const auto column = integer(given[Entry::Column], at / Key::Column);
            const auto row = integer(given[Entry::Row], at / Key::Row);
            if (column && row && FieldRule::kGridColumn.contains(*column) &&
                FieldRule::kGridRow.contains(*row))
                item.place = std::pair(static_cast<int>(*column - FieldRule::kGridColumn.min),
                                       static_cast<int>(*row - FieldRule::kGridRow.min));
            else if (column && row)
                problem(at,
                        ROSMER_SENTENCE("DocumentProblem",
                                        "column %1, row %2 lies outside the backpack (%3 columns, %4 rows)")
                            .arg(std::to_string(*column))
                            .arg(std::to_string(*row))
                            .arg(std::to_string(FieldRule::kGridColumn.max))
                            .arg(std::to_string(FieldRule::kGridRow.max)));
        }
        if (given.has(Entry::ItemName))
            item.readOnly.emplace_back(Entry::ItemName, given[Entry::ItemName]);
        for (std::size_t f = 0; f < kItemFlags.size(); ++f)
            if (given.has(Entry::FirstFlag + f))
                item.readOnly.emplace_back(Entry::FirstFlag + f, given[Entry::FirstFlag + f]);
        if (!clean)
            return std::nullopt;
        // An item as the member has it now is taken as it is; a new or changed one as the Inventory
        // page would add it.
        if (std::find(present.begin(), present.end(), item.item) == present.end() && !newItemAllowed(item))
            return std::nullopt;
        return item;
    }

    bool newItemAllowed(const GivenItem &given) {
        const ItemSlot &item = given.item;
        bool clean = true;
        // The Inventory page offers the named kinds only.
        if (!FieldRule::isNamedItemKind(item.kind)) {
            problem(given.at / fieldKey(ItemSlotField::Kind.name),
                    ROSMER_SENTENCE("DocumentProblem", "%1 is no kind of item of the catalogue")
                        .arg(std::to_string(item.kind)));
            return false;
        }
        // A character file's item is as a save stored it: its words and flags travel as they are.
        if (m_options.intoMember)
            return true;
        if (!ItemCatalogue::isPotion(item.kind) &&
            !FieldRule::kStandardEnchantment.contains(item.enchantment1)) {
            problem(given.at / fieldKey(ItemSlotField::Enchantment1.name),
                    ROSMER_SENTENCE("DocumentProblem", "%1 is no standard enchantment (0 to %2)")
                        .arg(std::to_string(item.enchantment1))
                        .arg(std::to_string(FieldRule::kStandardEnchantment.max)));
            clean = false;
        }
        if (!FieldRule::kSpecialEnchantment.contains(item.enchantment2)) {
            problem(given.at / fieldKey(ItemSlotField::Enchantment2.name),
                    ROSMER_SENTENCE("DocumentProblem", "%1 is no special enchantment (0 to %2)")
                        .arg(std::to_string(item.enchantment2))
                        .arg(std::to_string(FieldRule::kSpecialEnchantment.max)));
            clean = false;
        }
        if (!FieldRule::setsOnlyPageFlags(item.flags)) {
            problem(given.at / fieldKey(ItemSlotField::Flags.name),
                    ROSMER_SENTENCE("DocumentProblem",
                                    "%1 sets flags the Inventory page does not (only identified, damaged, "
                                    "stolen and hardened)")
                        .arg(std::to_string(item.flags)));
            clean = false;
        }
        for (std::size_t i = 0; i < item.reserved.size(); ++i) {
            if (item.reserved[i] != 0) {
                problem(given.at / fieldKey(ItemSlotField::Reserved[i].name),
                        ROSMER_SENTENCE("DocumentProblem",
                                        "the Inventory page writes 0 here for an item it adds"));
                clean = false;
            }
        }
        return clean;
    }

    void applyItems(const Lookup &fields, const Where &at, MemberNumber member) {
        const Backpack backpack = m_doc.backpack(member);
        std::vector<ItemSlot> present;
        for (int slot = 1; slot <= kItemSlotCount; ++slot)
            if (backpack.slot(slot).kind != 0)
                present.push_back(backpack.slot(slot));

        const auto readList = [&](std::size_t entry, std::string_view key,
                                  bool placed) -> std::optional<std::vector<GivenItem>> {
            if (!fields.has(entry))
                return std::nullopt;
            const Where listAt = at / key;
            const std::optional<QJsonArray> entries = list(fields[entry], listAt);
            if (!entries)
                return std::vector<GivenItem>{};
            std::vector<GivenItem> items;
            for (qsizetype i = 0; i < entries->size(); ++i)
                if (auto item =
                        readItem(entries->at(i), listAt / static_cast<std::size_t>(i), placed, present))
                    items.push_back(std::move(*item));
            return items;
        };
        const std::size_t problemsBefore = m_problems.size();
        const std::optional<std::vector<GivenItem>> placed = readList(Entry::Items, Key::Items, true);
        const std::optional<std::vector<GivenItem>> unplaced =
            readList(Entry::UnplacedItems, Key::UnplacedItems, false);
        if (m_problems.size() != problemsBefore)
            return;

        // A list equal to the member's present one leaves every byte alone.
        const auto samePlaced = [&] {
            if (!placed)
                return true;
            if (placed->size() != backpack.items().size())
                return false;
            for (std::size_t i = 0; i < placed->size(); ++i) {
                const GivenItem &given = (*placed)[i];
                const BackpackItem &now = backpack.items()[i];
                if (given.item != backpack.slot(now.slot) || (given.slot && *given.slot != now.slot) ||
                    (given.place && GridCode::cellAt(given.place->first, given.place->second) != now.anchor))
                    return false;
            }
            return true;
        };
        const auto sameUnplaced = [&] {
            if (!unplaced)
                return true;
            if (unplaced->size() != backpack.unshownSlots().size())
                return false;
            for (std::size_t i = 0; i < unplaced->size(); ++i) {
                const GivenItem &given = (*unplaced)[i];
                const int slot = backpack.unshownSlots()[i];
                if (given.item != backpack.slot(slot) || (given.slot && *given.slot != slot))
                    return false;
            }
            return true;
        };
        std::map<const GivenItem *, int> slotOf;
        if (!samePlaced() || !sameUnplaced())
            replaceBackpack(backpack, placed, unplaced, member, slotOf);
        else
            noteSlots(backpack, placed, unplaced, slotOf);
        if (!m_problems.empty())
            return;

        // Names and flags are read against the items as they now lie.
        for (const auto *items : {&placed, &unplaced}) {
            if (!*items)
                continue;
            for (const GivenItem &given : **items) {
                const ItemSlot item = m_doc.view().itemSlot(member, slotOf.at(&given));
                for (const auto &[entry, value] : given.readOnly) {
                    const KeySet::Name &key = m_keys.placedItem[entry];
                    if (entry == Entry::ItemName)
                        readOnly(value, Below{given.at, key.text}, itemNameJson(item.kind));
                    else
                        readOnly(value, Below{given.at, key.text},
                                 (item.flags & kItemFlags[entry - Entry::FirstFlag].mask) != 0);
                }
            }
        }
    }

    void noteSlots(const Backpack &backpack, const std::optional<std::vector<GivenItem>> &placed,
                   const std::optional<std::vector<GivenItem>> &unplaced,
                   std::map<const GivenItem *, int> &slotOf) {
        if (placed)
            for (std::size_t i = 0; i < placed->size(); ++i)
                slotOf[&(*placed)[i]] = backpack.items()[i].slot;
        if (unplaced)
            for (std::size_t i = 0; i < unplaced->size(); ++i)
                slotOf[&(*unplaced)[i]] = backpack.unshownSlots()[i];
    }

    // Empties what the lists given replace, then gives each item its slot (the one it names when that
    // is free, else the first free one) and, for the grid's items, its place (the one it names when
    // that is free, else the first fit). An item that finds no slot or no place is refused.
    void replaceBackpack(const Backpack &backpack, const std::optional<std::vector<GivenItem>> &placed,
                         const std::optional<std::vector<GivenItem>> &unplaced, MemberNumber member,
                         std::map<const GivenItem *, int> &slotOf) {
        ItemSlots itemSlots = backpack.itemSlots();
        BackpackCells cells = backpack.cells();
        if (placed) {
            cells = {};
            for (const BackpackItem &item : backpack.items())
                itemSlots[static_cast<std::size_t>(item.slot - 1)] = {};
        }
        if (unplaced)
            for (const int slot : backpack.unshownSlots())
                itemSlots[static_cast<std::size_t>(slot - 1)] = {};
        // A slot is free when it holds nothing and no cell left in the grid names it: an item put in a
        // slot that an anchor names would lie where that anchor is, not where it was given.
        std::array<bool, kItemSlotCount + 1> named{};
        for (const std::int32_t cell : cells)
            if (GridCode::namesSlot(cell))
                named[static_cast<std::size_t>(cell)] = true;
        const auto isFree = [&](int slot) {
            return itemSlots[static_cast<std::size_t>(slot - 1)].kind == 0 &&
                   !named[static_cast<std::size_t>(slot)];
        };
        // Slots an item names are kept for it before anyone else takes them.
        std::set<int> wanted;
        for (const auto *items : {&placed, &unplaced})
            if (*items)
                for (const GivenItem &given : **items)
                    if (given.slot && isFree(*given.slot))
                        wanted.insert(*given.slot);
        const auto takeSlot = [&](const GivenItem &given) -> std::optional<int> {
            if (given.slot && wanted.count(*given.slot)) {
                wanted.erase(*given.slot);
                return *given.slot;
            }
            for (int slot = 1; slot <= kItemSlotCount; ++slot)
                if (isFree(slot) && !wanted.count(slot))
                    return slot;
            return std::nullopt;
        };
        const auto &catalogue = ItemCatalogue::instance();
        if (placed) {
            for (const GivenItem &given : *placed) {
                const auto footprint = catalogue.footprint(given.item.kind);
                if (!footprint) {
                    problem(given.at,
                            ROSMER_SENTENCE(
                                "DocumentProblem",
                                "this kind of item has no size, so it cannot lie in the backpack's grid"));
                    continue;
                }
                std::optional<int> anchor;
                if (given.place) {
                    const GridArea area{given.place->first, given.place->second, footprint->width,
                                        footprint->height};
                    const std::vector<int> covered = area.insideGrid() ? area.cells() : std::vector<int>();
                    if (area.insideGrid() && std::all_of(covered.begin(), covered.end(), [&](int cell) {
                            return cells[static_cast<std::size_t>(cell)] == 0;
                        }))
                        anchor = GridCode::cellAt(given.place->first, given.place->second);
                }
                if (!anchor)
                    anchor = firstFit(cells, footprint->width, footprint->height);
                const std::optional<int> slot = takeSlot(given);
                if (!anchor || !slot) {
                    problem(given.at,
                            !slot ? kNoFreeSlot
                                  : ROSMER_SENTENCE("DocumentProblem", "it does not fit in the backpack"));
                    continue;
                }
                itemSlots[static_cast<std::size_t>(*slot - 1)] = given.item;
                occupy(cells,
                       {GridCode::columnOf(*anchor), GridCode::rowOf(*anchor), footprint->width,
                        footprint->height},
                       *slot);
                slotOf[&given] = *slot;
            }
        }
        if (unplaced) {
            for (const GivenItem &given : *unplaced) {
                const std::optional<int> slot = takeSlot(given);
                if (!slot) {
                    problem(given.at, kNoFreeSlot);
                    continue;
                }
                itemSlots[static_cast<std::size_t>(*slot - 1)] = given.item;
                slotOf[&given] = *slot;
            }
        }
        if (!m_problems.empty())
            return;
        for (int slot = 1; slot <= kItemSlotCount; ++slot)
            if (itemSlots[static_cast<std::size_t>(slot - 1)] != backpack.slot(slot))
                m_doc.setItemSlot(member, slot, itemSlots[static_cast<std::size_t>(slot - 1)]);
        if (cells != backpack.cells())
            m_doc.setBackpackCells(member, cells);
    }

    SaveDocument &m_doc;
    const ApplyOptions &m_options;
    const Keys &m_keys;
    ProblemList m_problems;
    ProblemList m_readOnlyProblems;
    std::optional<GameTime> m_sourceNow;
};

} // namespace

const Sentence kStandardInput = ROSMER_SENTENCE("FileError", "standard input");

Sentence documentTooLarge(const Sentence &name) {
    return ROSMER_SENTENCE("FileError", "%1: the document is larger than %2 MiB")
        .arg(name)
        .arg(std::to_string(kDocumentSizeLimit >> 20));
}

// Why text is no JSON, in words of the program's own (Qt's are English only).
Sentence jsonParseReason(const QJsonParseError &parsing) {
    switch (parsing.error) {
    case QJsonParseError::UnterminatedObject:
        return ROSMER_SENTENCE("FileError", "unterminated object");
    case QJsonParseError::MissingNameSeparator:
        return ROSMER_SENTENCE("FileError", "missing name separator");
    case QJsonParseError::UnterminatedArray:
        return ROSMER_SENTENCE("FileError", "unterminated array");
    case QJsonParseError::MissingValueSeparator:
        return ROSMER_SENTENCE("FileError", "missing value separator");
    case QJsonParseError::IllegalValue:
        return ROSMER_SENTENCE("FileError", "illegal value");
    case QJsonParseError::TerminationByNumber:
        return ROSMER_SENTENCE("FileError", "invalid termination by number");
    case QJsonParseError::IllegalNumber:
        return ROSMER_SENTENCE("FileError", "illegal number");
    case QJsonParseError::IllegalEscapeSequence:
        return ROSMER_SENTENCE("FileError", "invalid escape sequence");
    case QJsonParseError::IllegalUTF8String:
        return ROSMER_SENTENCE("FileError", "invalid UTF8 string");
    case QJsonParseError::UnterminatedString:
        return ROSMER_SENTENCE("FileError", "unterminated string");
    case QJsonParseError::MissingObject:
        return ROSMER_SENTENCE("FileError", "object is missing after a comma");
    case QJsonParseError::DeepNesting:
        return ROSMER_SENTENCE("FileError", "too deeply nested document");
    case QJsonParseError::DocumentTooLarge:
        return ROSMER_SENTENCE("FileError", "too large document");
    case QJsonParseError::GarbageAtEnd:
        return ROSMER_SENTENCE("FileError", "garbage at the end of the document");
    case QJsonParseError::NoError:
        break;
    }
    return parsing.errorString().toStdString();
}

QJsonObject parseDocument(const QByteArray &text, const Sentence &name) {
    const auto notAJsonDocument = [&](const Sentence &reason, std::size_t offset) {
        return FileError(ROSMER_SENTENCE("FileError", "%1: not a JSON document (%2 at byte %3)")
                             .arg(name)
                             .arg(reason)
                             .arg(std::to_string(offset)));
    };
    // Each object and list costs a parser far more than its few bytes of text; show's document holds
    // a few thousand.
    const JsonTextFindings found = checkJsonText(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())), kDocumentContainerLimit);
    if (found.containers > kDocumentContainerLimit)
        throw FileError(ROSMER_SENTENCE("FileError", "%1: the document holds more than %2 objects and lists")
                            .arg(name)
                            .arg(std::to_string(kDocumentContainerLimit)));
    QJsonParseError parsing{};
    const QJsonDocument json = QJsonDocument::fromJson(text, &parsing);
    if (parsing.error != QJsonParseError::NoError) {
        // A parser takes nothing but an object or a list as a whole document.
        const QByteArray trimmed = text.trimmed();
        if (!trimmed.startsWith('{') && !trimmed.startsWith('[') &&
            QJsonDocument::fromJson('[' + text + ']').array().size() == 1)
            throw FileError(ROSMER_SENTENCE("FileError", "%1: not a JSON object").arg(name));
        throw notAJsonDocument(jsonParseReason(parsing), static_cast<std::size_t>(parsing.offset));
    }
    if (!json.isObject())
        throw FileError(ROSMER_SENTENCE("FileError", "%1: not a JSON object").arg(name));
    if (found.loneSurrogateAt)
        throw notAJsonDocument(ROSMER_SENTENCE("FileError", "a lone surrogate"), *found.loneSurrogateAt);
    if (found.keyGivenTwice)
        throw FileError(ROSMER_SENTENCE("FileError", "%1: %2: the key is given twice in one object")
                            .arg(name)
                            .arg(*found.keyGivenTwice));
    return json.object();
}

QJsonObject readDocumentFile(const std::filesystem::path &path) {
    const auto file = FileSystem::native().openForReading(path, kDocumentSizeLimit);
    const std::vector<std::uint8_t> bytes = readWholeFile(*file, kDocumentSizeLimit);
    // Read where it lies, without a copy: a document may be 64 MiB.
    return parseDocument(QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.data()),
                                                 static_cast<qsizetype>(bytes.size())),
                         utf8FromPath(path));
}

std::vector<Sentence> applyDocument(const QJsonObject &input, SaveDocument &document,
                                    const ApplyOptions &options) {
    const std::array<std::uint8_t, SaveDocument::kBlockSize> before = [&] {
        std::array<std::uint8_t, SaveDocument::kBlockSize> copy;
        std::copy(document.block().begin(), document.block().end(), copy.begin());
        return copy;
    }();
    std::vector<Sentence> problems = Applier(document, options).run(input);
    if (!problems.empty())
        document.setBlock(before);
    return problems;
}
