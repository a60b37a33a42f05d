/*
 * Reads a JSON document of show's shape and writes what it says into a save's party block through
 * SaveDocument's setters. Applier walks the document from run: the party (date first, then
 * numbers, then buffs), the members, then the file object. Each stored value is checked for type,
 * width and the rule its page keeps, and it is written at once when it passes. Keys that show
 * prints only for reading are gathered and, after every write, compared with the block rendered
 * again by partyBlockJson. applyDocument puts back the whole block when any problem arose, so a
 * document applies wholly or not at all.
 */
#include "DocumentApplier.h"

#include "AwardCatalogue.h"
#include "DocumentKeys.h"
#include "FieldKey.h"
#include "FieldRules.h"
#include "File.h"
#include "GameNames.h"
#include "ItemCatalogue.h"
#include "JsonPointer.h"
#include "PathText.h"
#include "SaveDocument.h"
#include "SaveJson.h"
#include "Utf8Text.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>

namespace {

namespace Key = DocumentKey;

QString qs(std::string_view text) {
    return toQString(text);
}

// Names the JSON type in messages; Undefined, the value of a missing key, reads as "nothing".
std::string what(const QJsonValue &value) {
    switch (value.type()) {
    case QJsonValue::Null:
        return "null";
    case QJsonValue::Bool:
        return "true or false";
    case QJsonValue::Double:
        return "a number";
    case QJsonValue::String:
        return "a text";
    case QJsonValue::Array:
        return "a list";
    case QJsonValue::Object:
        return "an object";
    case QJsonValue::Undefined:
        break;
    }
    return "nothing";
}

// A value as a message quotes it.
std::string quoted(const QJsonValue &value) {
    if (value.isString())
        return "\"" + value.toString().toStdString() + "\"";
    if (value.isDouble()) {
        // toInteger returns its default unless the double holds a whole qint64, so the two calls
        // agree only for whole numbers: 7 gives 7 and 7, while 2.5 gives 0 and 1 and is printed as
        // a double.
        const qint64 whole = value.toInteger(0);
        if (whole == value.toInteger(1))
            return std::to_string(whole);
        return QString::number(value.toDouble()).toStdString();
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
    // Whole numbers compare as qint64 so that large values compare exactly; any other pair falls
    // back to QJsonValue equality, which also compares types.
    if (a.isDouble() && b.isDouble()) {
        const qint64 x = a.toInteger(0), y = b.toInteger(0);
        if (x == a.toInteger(1) && y == b.toInteger(1))
            return x == y;
        return a.toDouble() == b.toDouble();
    }
    return a == b;
}

std::string widthWords(const AnyField &field) {
    // The width is multiplied by 8 for the message: a width of 2 reads "16-bit field".
    return std::to_string(8 * field.width()) + "-bit field";
}

// A key the document's reader knows, and whether it is stored or only shown.
enum class Access { Stored, ReadOnly };

// One pass of one document over one SaveDocument. Values that pass are written straight into the
// document as the walk goes, while problems are only collected. Applier never undoes its own
// writes: applyDocument does that from a copy of the block.
class Applier {
public:
    Applier(SaveDocument &document, const ApplyOptions &options)
        : m_doc(document)
        , m_options(options) {}

    std::vector<std::string> run(const QJsonObject &input) {
        // An empty pointer; each step appends a key or an index, so every problem names the exact
        // place in the input.
        const JsonPointer root;
        knownKeys(input, root, {Key::Party, Key::Members, Key::File});
        // The character file's own date must be read before the party and the members, since
        // checkDateParts and movedToTargetClock both depend on m_sourceNow.
        if (m_options.intoMember)
            readCharacterFileDate(input, root);
        if (input.contains(qs(Key::Party)))
            applyParty(input.value(qs(Key::Party)), root / Key::Party);
        if (input.contains(qs(Key::Members)))
            applyMembers(input.value(qs(Key::Members)), root / Key::Members);
        if (input.contains(qs(Key::File))) {
            // A character file may not carry the file object. For a save it is only read: its keys
            // are compared at the end with options.file, which checkReadOnly puts under the same
            // key.
            if (m_options.intoMember)
                problem(root / Key::File, "a character file carries nothing of its save's file");
            else
                readOnlyObject(input.value(qs(Key::File)), root / Key::File, JsonPointer() / Key::File,
                               {Key::SaveName, Key::Size});
        }
        // Runs last, so read-only keys are checked against the block as every write left it.
        checkReadOnly();
        return m_problems;
    }

private:
    // A key `show` prints for reading only, to compare with what is stored once every write is made.
    struct ReadOnlyKey {
        // Where the key lies in the given document; the problem names this place.
        JsonPointer input;
        // The value as given, compared through sameValue.
        QJsonValue value;
        JsonPointer result;                 // where the result's document has it
        std::optional<QJsonValue> expected; // the value it must have, where the result cannot tell it
    };

    void problem(const JsonPointer &at, const std::string &why) {
        // Each problem is the pointer's text, a colon and the reason, and problems are reported in
        // the order they were found.
        m_problems.push_back(at.text() + ": " + why);
    }

    // Refuses every key that is not one of `known`; true when there was none.
    bool knownKeys(const QJsonObject &object, const JsonPointer &at,
                   std::initializer_list<std::string_view> known, const std::vector<std::string> &more = {}) {
        bool clean = true;
        for (auto it = object.begin(); it != object.end(); ++it) {
            const std::string key = it.key().toStdString();
            // A key counts as known when either list holds it: `known` carries fixed keys, while
            // `more` carries keys built at run time from field and catalogue names.
            if (std::find(known.begin(), known.end(), key) == known.end() &&
                std::find(more.begin(), more.end(), key) == more.end()) {
                // Callers that go on after a false result still apply the keys they know; the
                // problem alone makes applyDocument discard every write.
                problem(at / key, "unknown key");
                clean = false;
            }
        }
        return clean;
    }

    // object, list, integer and text each return the value in its type, or note one problem naming
    // what was found and return nothing, so a caller only has to skip on nothing.
    std::optional<QJsonObject> object(const QJsonValue &value, const JsonPointer &at) {
        if (!value.isObject()) {
            problem(at, "an object is expected, not " + what(value));
            return std::nullopt;
        }
        return value.toObject();
    }

    std::optional<QJsonArray> list(const QJsonValue &value, const JsonPointer &at) {
        if (!value.isArray()) {
            problem(at, "a list is expected, not " + what(value));
            return std::nullopt;
        }
        return value.toArray();
    }

    std::optional<std::int64_t> integer(const QJsonValue &value, const JsonPointer &at) {
        if (!value.isDouble()) {
            problem(at, "a whole number is expected, not " + what(value));
            return std::nullopt;
        }
        const qint64 whole = value.toInteger(0);
        // The same toInteger test as in quoted: 2.5, or a double too large for qint64, makes the
        // two defaults differ and is refused.
        if (whole != value.toInteger(1)) {
            problem(at, quoted(value) + " is not a whole number a 64-bit field holds");
            return std::nullopt;
        }
        return whole;
    }

    std::optional<QString> text(const QJsonValue &value, const JsonPointer &at) {
        if (!value.isString()) {
            problem(at, "a text is expected, not " + what(value));
            return std::nullopt;
        }
        return value.toString();
    }

    // A stored number of a field: the value when it may be stored, the stored value when it is
    // unchanged (a value the dialogs could not write is kept as it is), nothing after a problem.
    std::optional<std::int64_t>
    number(const QJsonValue &value, const JsonPointer &at, const AnyField &field, std::int64_t stored,
           const std::function<std::optional<std::string>(std::int64_t)> &rule = {}) {
        const std::optional<std::int64_t> given = integer(value, at);
        // A value equal to the stored one is returned before the width and rule checks, so a value
        // already in the save is accepted back unchanged even when a rule would refuse it.
        if (!given || *given == stored)
            return given;
        // Width comes before the rule, so a rule only ever sees a value the field can hold.
        if (!fitsField(field, *given)) {
            problem(at, std::to_string(*given) + " does not fit a " + widthWords(field));
            return std::nullopt;
        }
        if (rule) {
            if (const std::optional<std::string> why = rule(*given)) {
                problem(at, std::to_string(*given) + " " + *why);
                return std::nullopt;
            }
        }
        return given;
    }

    static std::function<std::optional<std::string>(std::int64_t)> within(const IntegerRange &range,
                                                                          const std::string &what) {
        // The message quotes the range: with {0, 10} and "a class", a given 12 reads "12 is not a
        // class (0 to 10)".
        return [range, what](std::int64_t value) -> std::optional<std::string> {
            if (range.contains(value))
                return std::nullopt;
            return "is not " + what + " (" + std::to_string(range.min) + " to " + std::to_string(range.max) +
                   ")";
        };
    }

    // The time a timed entry may end at: 0 (never set), or a duration from now that its boxes store.
    static std::function<std::optional<std::string>(std::int64_t)> expiryRule(GameTime now,
                                                                              const IntegerRange &minutes) {
        // The distance from now to the expiry, shifted right by 8, must lie in `minutes`. With now
        // at 1000 and an expiry of 1000 + 7680, the shift gives 30, which passes when the range
        // holds 30. A negative distance stays negative after the shift, so a range that starts at
        // 0 or above refuses any expiry before now; that case gets its own message.
        return [now, minutes](std::int64_t expiry) -> std::optional<std::string> {
            if (expiry == 0)
                return std::nullopt;
            const std::int64_t ticks = clampedDifference(expiry, now);
            if (minutes.contains(ticks >> 8))
                return std::nullopt;
            return minutes.min >= 0 && ticks < 0
                       ? std::string("lies before the save's date")
                       : std::string("lies further from the save's date than a duration "
                                     "the dialogs store");
        };
    }

    void readOnly(const QJsonValue &value, const JsonPointer &input, const JsonPointer &result) {
        // With no expected value, checkReadOnly looks the key up at `result` in the rebuilt
        // document.
        m_readOnly.push_back({input, value, result, std::nullopt});
    }

    void readOnlyObject(const QJsonValue &value, const JsonPointer &at, const JsonPointer &result,
                        std::initializer_list<std::string_view> keys) {
        const std::optional<QJsonObject> fields = object(value, at);
        // When the object has an unknown key, nothing in it is queued; the problem is already
        // noted.
        if (!fields || !knownKeys(*fields, at, keys))
            return;
        for (auto it = fields->begin(); it != fields->end(); ++it)
            readOnly(it.value(), at / it.key().toStdString(), result / it.key().toStdString());
    }

    // A character file's date: the clock its times are told against.
    void readCharacterFileDate(const QJsonObject &input, const JsonPointer &root) {
        // toObject and toArray give empty values for a missing key or a wrong type, so a file with
        // no party, no date or no member list ends in one of the problems below.
        const QJsonObject party = input.value(qs(Key::Party)).toObject();
        const QJsonValue date = party.value(qs(fieldKey(PartyField::GameTime.name)));
        const JsonPointer at = root / Key::Party / fieldKey(PartyField::GameTime.name);
        if (!date.isObject() || !date.toObject().contains(qs(Key::Ticks))) {
            problem(at, "a character file needs its save's date, for the times it carries");
            return;
        }
        // Stays empty when the ticks are not a whole number; then checkDateParts and
        // movedToTargetClock do nothing, and the problem noted by integer already rolls back the
        // apply.
        m_sourceNow = integer(date.toObject().value(qs(Key::Ticks)), at / Key::Ticks);
        const QJsonArray members = input.value(qs(Key::Members)).toArray();
        // Any count but one is refused, including a members key that is missing or not a list.
        if (members.size() != 1)
            problem(root / Key::Members, "a character file holds one member");
    }

    // --- The party -------------------------------------------------------------------------------

    void applyParty(const QJsonValue &value, const JsonPointer &at) {
        const std::optional<QJsonObject> party = object(value, at);
        if (!party)
            return;
        const std::string dateKey = fieldKey(PartyField::GameTime.name);
        // Into a member, only the party's date is allowed. It is never written, only checked
        // against the file's own ticks, because the target keeps its own date.
        if (m_options.intoMember) {
            for (auto it = party->begin(); it != party->end(); ++it)
                if (it.key().toStdString() != dateKey)
                    problem(at / it.key().toStdString(), "a character file carries no party data");
            if (party->contains(qs(dateKey)))
                checkDateParts(party->value(qs(dateKey)), at / dateKey);
            return;
        }
        // The keys a save's party may hold: the date, the buffs and one key per number field of
        // PartyField::kNumbers.
        std::vector<std::string> keys{dateKey, std::string(Key::Buffs)};
        for (const AnyField &field : PartyField::kNumbers)
            keys.push_back(fieldKey(field.name()));
        knownKeys(*party, at, {}, keys);
        // The date first: buffs are measured against it.
        if (party->contains(qs(dateKey)))
            applyDate(party->value(qs(dateKey)), at / dateKey);
        for (const AnyField &field : PartyField::kNumbers) {
            const std::string key = fieldKey(field.name());
            if (!party->contains(qs(key)))
                continue;
            // The stored value is read from the party area as it is now, so an unchanged number
            // passes number without checks.
            if (const auto stored =
                    number(party->value(qs(key)), at / key, field, field.read(m_doc.view().partyArea())))
                m_doc.setPartyField(field, *stored);
        }
        if (party->contains(qs(Key::Buffs)))
            applyBuffs(party->value(qs(Key::Buffs)), at / Key::Buffs);
    }

    void applyDate(const QJsonValue &value, const JsonPointer &at) {
        const std::optional<QJsonObject> date = object(value, at);
        if (!date ||
            !knownKeys(*date, at,
                       {Key::Ticks, Key::Year, Key::Month, Key::Day, Key::Hour, Key::Minute, Key::Text}))
            return;
        // Only the ticks are stored. Year, month, day, hour, minute and text are queued as
        // read-only keys, so changing the year without the ticks is reported as a disagreement
        // once the block is rebuilt.
        if (date->contains(qs(Key::Ticks))) {
            const auto ticks =
                number(date->value(qs(Key::Ticks)), at / Key::Ticks, PartyField::GameTime, m_doc.gameTime(),
                       within(FieldRule::kDateTicks, "a time the game's calendar holds"));
            if (ticks)
                m_doc.setGameTime(*ticks);
        }
        const JsonPointer result = JsonPointer() / Key::Party / fieldKey(PartyField::GameTime.name);
        for (auto it = date->begin(); it != date->end(); ++it)
            if (it.key() != qs(Key::Ticks))
                readOnly(it.value(), at / it.key().toStdString(), result / it.key().toStdString());
    }

    // A character file's date parts agree with its own ticks.
    void checkDateParts(const QJsonValue &value, const JsonPointer &at) {
        const std::optional<QJsonObject> date = object(value, at);
        // Without the file's ticks there is nothing to compare the parts with, and the missing
        // date was already reported.
        if (!date || !m_sourceNow ||
            !knownKeys(*date, at,
                       {Key::Ticks, Key::Year, Key::Month, Key::Day, Key::Hour, Key::Minute, Key::Text}))
            return;
        const GameDate parts = dateFromTime(*m_sourceNow);
        // dateFromTime counts month and day from 0, so they are shown with 1 added, as the
        // document has them.
        const std::map<std::string_view, QJsonValue> expected = {
            {Key::Year, parts.year}, {Key::Month, parts.month + 1}, {Key::Day, parts.day + 1},
            {Key::Hour, parts.hour}, {Key::Minute, parts.minute},   {Key::Text, qs(dateText(parts))}};
        // Each part carries its expected value, because the target save's document shows the
        // target's date and could not be used here.
        for (const auto &[key, want] : expected)
            if (date->contains(qs(key)))
                m_readOnly.push_back({at / key, date->value(qs(key)), at / key, want});
    }

    void applyBuffs(const QJsonValue &value, const JsonPointer &at) {
        const std::optional<QJsonObject> buffs = object(value, at);
        if (!buffs)
            return;
        std::vector<std::string> keys;
        // One key per buff that allPartyBuffs lists; an unknown key is reported and the known ones
        // are still applied.
        for (const PartyBuff buff : allPartyBuffs())
            keys.push_back(fieldKey(partyBuffName(buff)));
        knownKeys(*buffs, at, {}, keys);
        for (const PartyBuff buff : allPartyBuffs()) {
            const std::string key = fieldKey(partyBuffName(buff));
            if (!buffs->contains(qs(key)))
                continue;
            // The entry's bytes are read before this buff's writes, so every field's stored value
            // is compared as it was.
            const auto entry = m_doc.view().partyBuffEntry(buff);
            // m_doc.gameTime() is read here, after applyParty wrote the date, so expiries are
            // judged against the date the document gives. Power has no rule beyond its width.
            applyTimedEntry(
                buffs->value(qs(key)), at / key, JsonPointer() / Key::Party / Key::Buffs / key, entry,
                {{AnyField(PartyBuffField::Expiry), expiryRule(m_doc.gameTime(), FieldRule::kBuffMinutes)},
                 {AnyField(PartyBuffField::Power), {}},
                 {AnyField(PartyBuffField::Skill), within(FieldRule::kCastingSkill, "a casting skill")},
                 {AnyField(PartyBuffField::Caster), within(FieldRule::kCaster, "a caster")}},
                [&](const AnyField &field, std::int64_t stored) {
                    m_doc.setPartyBuffField(buff, field, stored);
                });
        }
    }

    using Rule = std::function<std::optional<std::string>(std::int64_t)>;

    // A buff or a timed spell: its stored fields, then whether it runs and its time left, for reading.
    void applyTimedEntry(const QJsonValue &value, const JsonPointer &at, const JsonPointer &result,
                         std::span<const std::uint8_t> entry,
                         const std::vector<std::pair<AnyField, Rule>> &fields,
                         const std::function<void(const AnyField &, std::int64_t)> &write) {
        // Each listed field goes through number against its value in `entry` and, when it passes,
        // is written through `write`. Running and remaining follow from the expiry and the date,
        // so they are only queued for reading.
        const std::optional<QJsonObject> timed = object(value, at);
        if (!timed)
            return;
        std::vector<std::string> keys{std::string(Key::Running), std::string(Key::Remaining)};
        for (const auto &[field, rule] : fields)
            keys.push_back(fieldKey(field.name()));
        knownKeys(*timed, at, {}, keys);
        for (const auto &[field, rule] : fields) {
            const std::string key = fieldKey(field.name());
            if (timed->contains(qs(key)))
                if (const auto stored =
                        number(timed->value(qs(key)), at / key, field, field.read(entry), rule))
                    write(field, *stored);
        }
        for (const std::string_view key : {Key::Running, Key::Remaining})
            if (timed->contains(qs(key)))
                readOnly(timed->value(qs(key)), at / key, result / key);
    }

    // --- The members -----------------------------------------------------------------------------

    void applyMembers(const QJsonValue &value, const JsonPointer &at) {
        const std::optional<QJsonArray> members = list(value, at);
        if (!members)
            return;
        std::set<int> seen;
        // Each member entry is handled by itself: a bad entry is reported and skipped, and the
        // rest are still applied.
        for (qsizetype i = 0; i < members->size(); ++i) {
            const JsonPointer memberAt = at / static_cast<std::size_t>(i);
            const std::optional<QJsonObject> fields = object(members->at(i), memberAt);
            if (!fields)
                continue;
            if (!fields->contains(qs(Key::Member))) {
                problem(memberAt, "names no member (\"member\": 1 to 4)");
                continue;
            }
            const auto number = integer(fields->value(qs(Key::Member)), memberAt / Key::Member);
            if (!number)
                continue;
            const std::optional<MemberNumber> member =
                MemberNumber::fromNumber(static_cast<int>(std::clamp<std::int64_t>(*number, -1, 5)));
            if (!member) {
                problem(memberAt / Key::Member, std::to_string(*number) + " is not a member number (1 to 4)");
                continue;
            }
            // Only the second mention of a number is refused; the first was already applied.
            if (!seen.insert(member->number()).second) {
                problem(memberAt / Key::Member, "member " + std::to_string(*number) + " is given twice");
                continue;
            }
            // Into a member, the file's one entry goes to the target member whatever its "member"
            // says, with its times first moved to the target's clock.
            applyMember(m_options.intoMember ? movedToTargetClock(*fields) : *fields, memberAt,
                        m_options.intoMember.value_or(*member));
        }
    }

    // A character file's times, moved from its own clock to the target's: a timed spell keeps its time
    // left, a condition the time since it began, the character its age.
    QJsonObject movedToTargetClock(QJsonObject member) const {
        // Without the file's ticks the member is left as given; the missing date was already
        // reported.
        if (!m_sourceNow)
            return member;
        const GameTime now = m_doc.gameTime();
        // 0, meaning never set, and non-whole values stay as they are; the latter are refused
        // later by integer. Others move by the difference of the two dates with wrapping
        // arithmetic: with the file at 1000 and the target at 5000, an expiry of 1500 becomes
        // 5500, keeping 500 ticks left.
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
        // Written back only when the original value was an object, so a wrong type still reaches
        // applyActiveSpells and is reported there.
        if (member.value(activeSpells).isObject())
            member.insert(activeSpells, spells);
        const QString conditionsKey = qs(Key::Conditions);
        QJsonObject conditions = member.value(conditionsKey).toObject();
        for (auto it = conditions.begin(); it != conditions.end(); ++it) {
            QJsonObject entry = it.value().toObject();
            if (entry.contains(qs(Key::Onset)))
                entry.insert(qs(Key::Onset), moved(entry.value(qs(Key::Onset))));
            // A condition that is not an object, such as the null that clears it, is kept as
            // given.
            if (it.value().isObject())
                it.value() = entry;
        }
        if (member.value(conditionsKey).isObject())
            member.insert(conditionsKey, conditions);
        const QString birthYear = qs(fieldKey(CharacterInternal::BirthYear.name));
        const QJsonValue year = member.value(birthYear);
        // The birth year moves by the years between the two dates, keeping the age: a file dated
        // in year 1170 put into a save in 1172 gains 2.
        if (year.isDouble() && year.toInteger(0) == year.toInteger(1))
            member.insert(birthYear, qint64{year.toInteger() + dateFromTime(now).year -
                                            dateFromTime(*m_sourceNow).year});
        return member;
    }

    void applyMember(const QJsonObject &fields, const JsonPointer &at, MemberNumber member) {
        // Read-only keys are looked up at the target member's row, which may differ from the
        // entry's index or its "member" number.
        const JsonPointer result = JsonPointer() / Key::Members / member.row();
        std::vector<std::string> keys;
        for (const AnyField &field : kCharacterNumbers)
            keys.push_back(fieldKey(field.name()));
        knownKeys(fields, at,
                  {Key::Member, Key::Name, Key::ClassName, Key::Skills, Key::Spells, Key::Conditions,
                   Key::ActiveSpells, Key::Awards, Key::Items, Key::UnplacedItems},
                  keys);
        if (fields.contains(qs(Key::Name)))
            applyName(fields.value(qs(Key::Name)), at / Key::Name, member);
        // Called for every entry; it only touches the number keys that are present.
        applyNumbers(fields, at, member);
        if (fields.contains(qs(Key::ClassName)))
            readOnly(fields.value(qs(Key::ClassName)), at / Key::ClassName, result / Key::ClassName);
        if (fields.contains(qs(Key::Skills)))
            applySkills(fields.value(qs(Key::Skills)), at / Key::Skills, result / Key::Skills, member);
        if (fields.contains(qs(Key::Spells)))
            applySpells(fields.value(qs(Key::Spells)), at / Key::Spells, member);
        if (fields.contains(qs(Key::Conditions)))
            applyConditions(fields.value(qs(Key::Conditions)), at / Key::Conditions, result / Key::Conditions,
                            member);
        if (fields.contains(qs(Key::ActiveSpells)))
            applyActiveSpells(fields.value(qs(Key::ActiveSpells)), at / Key::ActiveSpells,
                              result / Key::ActiveSpells, member);
        if (fields.contains(qs(Key::Awards)))
            applyAwards(fields.value(qs(Key::Awards)), at / Key::Awards, member);
        if (fields.contains(qs(Key::Items)) || fields.contains(qs(Key::UnplacedItems)))
            applyItems(fields, at, result, member);
    }

    void applyName(const QJsonValue &value, const JsonPointer &at, MemberNumber member) {
        const std::optional<QString> name = text(value, at);
        // An unchanged name skips nameProblem, so a stored name that the rule would refuse can be
        // given back as it is.
        if (!name || name->toStdString() == m_doc.name(member))
            return;
        if (const std::optional<std::string> why = nameProblem(name->toStdString())) {
            problem(at, quoted(value) + " " + *why);
            return;
        }
        [[maybe_unused]] const bool stored = m_doc.setName(member, name->toStdString());
    }

    void applyNumbers(const QJsonObject &fields, const JsonPointer &at, MemberNumber member) {
        // Rules are keyed by field offset; only the class and the portrait have one, and every
        // other number is checked for its width alone.
        const std::map<std::size_t, Rule> rules = {
            {CharacterField::Class.offset,
             within({0, static_cast<std::int64_t>(kClassNames.size()) - 1}, "a class")},
            {CharacterInternal::Portrait.offset,
             [](std::int64_t portrait) -> std::optional<std::string> {
                 if (FieldRule::isPortrait(portrait))
                     return std::nullopt;
                 return "is not a portrait (0 to 24, without 22)";
             }},
        };
        for (const AnyField &field : kCharacterNumbers) {
            const std::string key = fieldKey(field.name());
            if (!fields.contains(qs(key)))
                continue;
            // The page writes the portrait's copy with the portrait; the copy is read as it follows.
            if (field == AnyField(CharacterInternal::PortraitCopy)) {
                readOnly(fields.value(qs(key)), at / key, JsonPointer() / Key::Members / member.row() / key);
                continue;
            }
            const auto rule = rules.find(field.offset());
            const auto value =
                number(fields.value(qs(key)), at / key, field, m_doc.characterField(member, field),
                       rule == rules.end() ? Rule() : rule->second);
            if (!value)
                continue;
            // A changed portrait goes through setPortrait, which also looks after the portrait's
            // copy; any other field, or an unchanged portrait, is written as given.
            if (field == AnyField(CharacterInternal::Portrait) && *value != m_doc.portrait(member))
                m_doc.setPortrait(member, static_cast<std::int32_t>(*value));
            else
                m_doc.setCharacterField(member, field, *value);
        }
    }

    void applySkills(const QJsonValue &value, const JsonPointer &at, const JsonPointer &result,
                     MemberNumber member) {
        const std::optional<QJsonObject> skills = object(value, at);
        if (!skills)
            return;
        std::vector<std::string> keys;
        for (const Skill skill : allSkills())
            keys.push_back(fieldKey(skillName(skill)));
        knownKeys(*skills, at, {}, keys);
        for (const Skill skill : allSkills()) {
            const std::string key = fieldKey(skillName(skill));
            if (!skills->contains(qs(key)))
                continue;
            const std::optional<QJsonObject> parts = object(skills->value(qs(key)), at / key);
            // Only level, mastery and word are known; an entry with another key is skipped whole.
            if (!parts || !knownKeys(*parts, at / key, {Key::Level, Key::Mastery, Key::Word}))
                continue;
            if (parts->contains(qs(Key::Word))) {
                const auto word = number(
                    parts->value(qs(Key::Word)), at / key / Key::Word, RecordAddress::skillWord(skill),
                    m_doc.skill(member, skill).word, [](std::int64_t stored) -> std::optional<std::string> {
                        const SkillValue asStored{static_cast<std::int32_t>(stored)};
                        const auto &codes = FieldRule::kMasteryCodes;
                        // The word passes only when composing its own level and mastery rebuilds
                        // it exactly, so no other bit is set, and its mastery code is one that
                        // FieldRule::kMasteryCodes lists.
                        if (stored == SkillValue::compose(asStored.level(), asStored.masteryCode()).word &&
                            std::find(codes.begin(), codes.end(), asStored.masteryCode()) != codes.end())
                            return std::nullopt;
                        return "is no skill word the Skills page writes (a level of 0 to 63 in "
                               "bits 0 to 5, a mastery in bits 6 to 8)";
                    });
                if (word)
                    m_doc.setSkill(member, skill, SkillValue{static_cast<std::int32_t>(*word)});
            }
            // Level and mastery are derived from the word, so they are compared after the word is
            // written.
            for (const std::string_view part : {Key::Level, Key::Mastery})
                if (parts->contains(qs(part)))
                    readOnly(parts->value(qs(part)), at / key / part, result / key / part);
        }
    }

    void applySpells(const QJsonValue &value, const JsonPointer &at, MemberNumber member) {
        const std::optional<QJsonObject> schools = object(value, at);
        if (!schools)
            return;
        std::vector<std::string> keys;
        for (const std::string_view school : kSchoolNames)
            keys.push_back(fieldKey(school));
        knownKeys(*schools, at, {}, keys);
        // Each school's list names the spells known: listed spells become known and unlisted ones
        // are cleared, so an empty list clears the school.
        for (int g = 0; g < kMagicSchoolCount; ++g) {
            const std::string key = fieldKey(kSchoolNames[static_cast<std::size_t>(g)]);
            if (!schools->contains(qs(key)))
                continue;
            const std::optional<QJsonArray> names = list(schools->value(qs(key)), at / key);
            if (!names)
                continue;
            const auto school = static_cast<MagicSchool>(g);
            const SchoolSpells stored = m_doc.schoolSpells(member, school);
            // Built from scratch; a name listed twice only sets the same entry twice.
            SchoolSpells known{};
            bool clean = true;
            for (qsizetype i = 0; i < names->size(); ++i) {
                const std::optional<QString> name =
                    text(names->at(i), at / key / static_cast<std::size_t>(i));
                if (!name) {
                    clean = false;
                    continue;
                }
                const auto &spells = kSpellNames[static_cast<std::size_t>(g)];
                const auto found = std::find(spells.begin(), spells.end(), name->toStdString());
                if (found == spells.end()) {
                    problem(at / key / static_cast<std::size_t>(i),
                            quoted(names->at(i)) + " is no spell of this school");
                    clean = false;
                    continue;
                }
                const auto k = static_cast<std::size_t>(found - spells.begin());
                // A spell known already keeps what it stores.
                known[k] = stored[k] != 0 ? stored[k] : std::int8_t{1};
            }
            // Any bad name leaves the whole school as it is, and nothing is written when the set
            // has not changed.
            if (clean && known != stored)
                m_doc.setSchoolSpells(member, school, known);
        }
    }

    void applyConditions(const QJsonValue &value, const JsonPointer &at, const JsonPointer &result,
                         MemberNumber member) {
        const std::optional<QJsonObject> conditions = object(value, at);
        if (!conditions)
            return;
        std::vector<std::string> keys;
        for (int k = 0; k < kConditionCount; ++k)
            keys.push_back(fieldKey(conditionName(static_cast<Condition>(k))));
        knownKeys(*conditions, at, {}, keys);
        for (int k = 0; k < kConditionCount; ++k) {
            const auto condition = static_cast<Condition>(k);
            const std::string key = fieldKey(conditionName(condition));
            if (!conditions->contains(qs(key)))
                continue;
            const QJsonValue entry = conditions->value(qs(key));
            // null clears the condition by writing onset 0.
            if (entry.isNull()) {
                m_doc.setConditionOnset(member, condition, 0);
                continue;
            }
            const std::optional<QJsonObject> parts = object(entry, at / key);
            if (!parts || !knownKeys(*parts, at / key, {Key::Onset, Key::Elapsed}))
                continue;
            if (parts->contains(qs(Key::Onset))) {
                const GameTime now = m_doc.gameTime();
                // The rule refuses 0, which is kept for null, and an onset whose distance before
                // now, shifted right by 8, lies outside FieldRule::kStorableMinutes. An onset
                // equal to the stored one skips the rule.
                const auto onset = number(
                    parts->value(qs(Key::Onset)), at / key / Key::Onset,
                    RecordAddress::conditionSlot(condition), m_doc.view().conditionOnset(member, condition),
                    [now](std::int64_t onsetTicks) -> std::optional<std::string> {
                        if (onsetTicks == 0)
                            return "would clear the condition; give null for that";
                        if (FieldRule::kStorableMinutes.contains(clampedDifference(now, onsetTicks) >> 8))
                            return std::nullopt;
                        return "lies further from the save's date than the Condition page "
                               "stores";
                    });
                if (onset)
                    m_doc.setConditionOnset(member, condition, *onset);
            } else if (m_doc.view().conditionOnset(member, condition) == 0) {
                problem(at / key, "a condition to set needs its onset");
            }
            if (parts->contains(qs(Key::Elapsed)))
                readOnly(parts->value(qs(Key::Elapsed)), at / key / Key::Elapsed,
                         result / key / Key::Elapsed);
        }
    }

    void applyActiveSpells(const QJsonValue &value, const JsonPointer &at, const JsonPointer &result,
                           MemberNumber member) {
        const std::optional<QJsonObject> spells = object(value, at);
        if (!spells)
            return;
        std::vector<std::string> keys;
        for (int e = 0; e < kActiveSpellCount; ++e)
            keys.push_back(fieldKey(activeSpellName(static_cast<ActiveSpell>(e))));
        knownKeys(*spells, at, {}, keys);
        for (int e = 0; e < kActiveSpellCount; ++e) {
            const auto spell = static_cast<ActiveSpell>(e);
            const std::string key = fieldKey(activeSpellName(spell));
            if (!spells->contains(qs(key)))
                continue;
            // As with the buffs, but an active spell has no caster, and its expiry range is
            // FieldRule::kStorableMinutes.
            applyTimedEntry(
                spells->value(qs(key)), at / key, result / key, m_doc.view().activeSpellEntry(member, spell),
                {{AnyField(ActiveSpellField::Expiry),
                  expiryRule(m_doc.gameTime(), FieldRule::kStorableMinutes)},
                 {AnyField(ActiveSpellField::Power), {}},
                 {AnyField(ActiveSpellField::Skill), within(FieldRule::kCastingSkill, "a casting skill")}},
                [&](const AnyField &field, std::int64_t stored) {
                    m_doc.setActiveSpellField(member, spell, field, stored);
                });
        }
    }

    void applyAwards(const QJsonValue &value, const JsonPointer &at, MemberNumber member) {
        // The list is the whole set of awards: held awards missing from it are cleared, and one
        // bad entry leaves every award unchanged.
        const std::optional<QJsonArray> awards = list(value, at);
        if (!awards)
            return;
        std::set<int> held;
        bool clean = true;
        for (qsizetype i = 0; i < awards->size(); ++i) {
            const JsonPointer awardAt = at / static_cast<std::size_t>(i);
            const std::optional<QJsonObject> award = object(awards->at(i), awardAt);
            if (!award || !knownKeys(*award, awardAt, {Key::Number, Key::Text}) ||
                !award->contains(qs(Key::Number))) {
                if (award && !award->contains(qs(Key::Number)))
                    problem(awardAt, "names no award (\"number\")");
                clean = false;
                continue;
            }
            const auto number = integer(award->value(qs(Key::Number)), awardAt / Key::Number);
            if (!number || !AwardCatalogue::instance().label(
                               static_cast<int>(std::clamp<std::int64_t>(*number, -1, kAwardCount)))) {
                if (number)
                    problem(awardAt / Key::Number, std::to_string(*number) + " is no award of the catalogue");
                clean = false;
                continue;
            }
            held.insert(static_cast<int>(*number));
            if (award->contains(qs(Key::Text)))
                m_readOnly.push_back({awardAt / Key::Text, award->value(qs(Key::Text)), awardAt / Key::Text,
                                      qs(*AwardCatalogue::instance().label(static_cast<int>(*number)))});
        }
        if (!clean)
            return;
        // Only awards whose state changes are written.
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
        // Where the item lies in the input, used in problems and to place its read-only keys.
        JsonPointer at;
        // Words missing from the input keep ItemSlot's initial values; only the kind is required.
        ItemSlot item;
        std::optional<int> slot;
        std::optional<std::pair<int, int>> place; // column and row, from 0
        // The name and flag keys with their values, compared once the item has its final slot and
        // index.
        std::vector<std::pair<std::string, QJsonValue>> readOnly;
    };

    // Reads one item's words, its slot, its place and its read-only keys. Column and row are
    // allowed only for the grid's list. It returns nothing after a problem with the words, with
    // the item's keys, or with a new item; a bad slot or place is reported and left unset, and
    // applyItems stops on the problem.
    std::optional<GivenItem> readItem(const QJsonValue &value, const JsonPointer &at, bool placed,
                                      const std::vector<ItemSlot> &present) {
        const std::optional<QJsonObject> fields = object(value, at);
        if (!fields)
            return std::nullopt;
        std::vector<std::string> keys{std::string(Key::Slot), std::string(Key::Name)};
        for (const ItemWord &word : kItemWords)
            keys.push_back(fieldKey(word.field.name));
        for (const ItemFlag &flag : kItemFlags)
            keys.push_back(fieldKey(flag.name));
        if (placed) {
            keys.push_back(std::string(Key::Column));
            keys.push_back(std::string(Key::Row));
        }
        if (!knownKeys(*fields, at, {}, keys))
            return std::nullopt;
        GivenItem given{at, {}, std::nullopt, std::nullopt, {}};
        bool clean = true;
        for (const ItemWord &word : kItemWords) {
            const std::string key = fieldKey(word.field.name);
            if (!fields->contains(qs(key))) {
                if (word.meaning == ItemWordMeaning::Kind) {
                    problem(at, "names no kind of item (\"kind\")");
                    clean = false;
                }
                continue;
            }
            const auto stored = integer(fields->value(qs(key)), at / key);
            if (!stored || !fitsField(word.field, *stored)) {
                if (stored)
                    problem(at / key, std::to_string(*stored) + " does not fit a " + widthWords(word.field));
                clean = false;
                continue;
            }
            // Each word is checked against its own field before it is narrowed into the item.
            word.in(given.item) = static_cast<std::int32_t>(*stored);
        }
        if (fields->contains(qs(Key::Slot))) {
            const auto slot = integer(fields->value(qs(Key::Slot)), at / Key::Slot);
            // Clamped into 0 to kItemSlotCount + 1 before the cast, so a huge number stays out of
            // range and is refused by namesSlot instead of narrowing.
            if (slot && GridCode::namesSlot(static_cast<std::int32_t>(
                            std::clamp<std::int64_t>(*slot, 0, kItemSlotCount + 1))))
                given.slot = static_cast<int>(*slot);
            else if (slot)
                problem(at / Key::Slot, std::to_string(*slot) + " is not a slot (1 to " +
                                            std::to_string(kItemSlotCount) + ")");
        }
        if (fields->contains(qs(Key::Column)) || fields->contains(qs(Key::Row))) {
            // When only one of the two is given, the other is read as missing and integer reports
            // it.
            const auto column = integer(fields->value(qs(Key::Column)), at / Key::Column);
            const auto row = integer(fields->value(qs(Key::Row)), at / Key::Row);
            // The document counts from 1 and the grid from 0: column 14, row 9 becomes place (13,
            // 8).
            if (column && row && *column >= 1 && *column <= kGridColumns && *row >= 1 && *row <= kGridRows)
                given.place = std::pair(static_cast<int>(*column - 1), static_cast<int>(*row - 1));
            else if (column && row)
                problem(at, "column " + std::to_string(*column) + ", row " + std::to_string(*row) +
                                " lies outside the backpack (14 columns, 9 rows)");
        }
        for (const std::string_view key : {Key::Name})
            if (fields->contains(qs(key)))
                given.readOnly.emplace_back(std::string(key), fields->value(qs(key)));
        for (const ItemFlag &flag : kItemFlags)
            if (fields->contains(qs(fieldKey(flag.name))))
                given.readOnly.emplace_back(fieldKey(flag.name), fields->value(qs(fieldKey(flag.name))));
        if (!clean)
            return std::nullopt;
        // An item as the member has it now is taken as it is; a new or changed one as the Inventory
        // page would add it.
        if (std::find(present.begin(), present.end(), given.item) == present.end() && !newItemAllowed(given))
            return std::nullopt;
        return given;
    }

    bool newItemAllowed(const GivenItem &given) {
        const ItemSlot &item = given.item;
        const auto &catalogue = ItemCatalogue::instance();
        bool clean = true;
        // The Inventory page offers the named kinds only.
        if (catalogue.name(item.kind).empty()) {
            problem(given.at / fieldKey(ItemSlotField::Kind.name),
                    std::to_string(item.kind) + " is no kind of item of the catalogue");
            return false;
        }
        // Potions are not checked for a standard enchantment; every other kind needs one in
        // kStandardEnchantments' range.
        if (!ItemCatalogue::isPotion(item.kind) &&
            !(item.enchantment1 >= 0 &&
              static_cast<std::size_t>(item.enchantment1) < kStandardEnchantments.size())) {
            problem(given.at / fieldKey(ItemSlotField::Enchantment1.name),
                    std::to_string(item.enchantment1) + " is no standard enchantment (0 to " +
                        std::to_string(kStandardEnchantments.size() - 1) + ")");
            clean = false;
        }
        if (!(item.enchantment2 >= 0 &&
              static_cast<std::size_t>(item.enchantment2) < kSpecialEnchantments.size())) {
            problem(given.at / fieldKey(ItemSlotField::Enchantment2.name),
                    std::to_string(item.enchantment2) + " is no special enchantment (0 to " +
                        std::to_string(kSpecialEnchantments.size() - 1) + ")");
            clean = false;
        }
        // Any bit outside kKnownItemFlags is refused.
        if (item.flags & ~kKnownItemFlags) {
            problem(given.at / fieldKey(ItemSlotField::Flags.name),
                    std::to_string(item.flags) +
                        " sets flags the Inventory page does not (only identified, damaged, "
                        "stolen and hardened)");
            clean = false;
        }
        for (std::size_t i = 0; i < item.reserved.size(); ++i) {
            if (item.reserved[i] != 0) {
                problem(given.at / fieldKey(ItemSlotField::Reserved[i].name),
                        "the Inventory page writes 0 here for an item it adds");
                clean = false;
            }
        }
        return clean;
    }

    void applyItems(const QJsonObject &fields, const JsonPointer &at, const JsonPointer &result,
                    MemberNumber member) {
        // A copy of the backpack before any item write, used both for comparing and for building
        // the new contents.
        const Backpack backpack = m_doc.backpack(member);
        std::vector<ItemSlot> present;
        // Filled from the slots holding an item (kind not 0), for readItem's test of items kept as
        // they are.
        for (int slot = 1; slot <= kItemSlotCount; ++slot)
            if (backpack.slot(slot).kind != 0)
                present.push_back(backpack.slot(slot));

        const auto readList = [&](std::string_view key,
                                  bool placed) -> std::optional<std::vector<GivenItem>> {
            // An absent key gives nothing, which leaves that list untouched. A key that is not a
            // list gives an empty list, and its problem stops the items below.
            if (!fields.contains(qs(key)))
                return std::nullopt;
            const std::optional<QJsonArray> entries = list(fields.value(qs(key)), at / key);
            if (!entries)
                return std::vector<GivenItem>{};
            std::vector<GivenItem> items;
            for (qsizetype i = 0; i < entries->size(); ++i)
                if (auto item =
                        readItem(entries->at(i), at / key / static_cast<std::size_t>(i), placed, present))
                    items.push_back(std::move(*item));
            return items;
        };
        const std::size_t problemsBefore = m_problems.size();
        const std::optional<std::vector<GivenItem>> placed = readList(Key::Items, true);
        const std::optional<std::vector<GivenItem>> unplaced = readList(Key::UnplacedItems, false);
        // Any problem in either list leaves the backpack untouched.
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
        // Keyed by the address of each GivenItem in `placed` and `unplaced`; those vectors are not
        // touched after this point, so the keys stay valid.
        std::map<const GivenItem *, int> slotOf;
        if (!samePlaced() || !sameUnplaced())
            replaceBackpack(backpack, placed, unplaced, member, slotOf);
        else
            noteSlots(backpack, placed, unplaced, slotOf);
        // Any problem so far, here or elsewhere, stops the read-only keys of items; checkReadOnly
        // would not run anyway.
        if (!m_problems.empty())
            return;

        // Names and flags are read against the items as they now lie.
        const Backpack now = m_doc.backpack(member);
        for (const auto &[given, slot] : slotOf) {
            JsonPointer where;
            const auto listed =
                std::find_if(now.items().begin(), now.items().end(),
                             [slot = slot](const BackpackItem &item) { return item.slot == slot; });
            if (listed != now.items().end()) {
                where = result / Key::Items / static_cast<std::size_t>(listed - now.items().begin());
            } else {
                // A slot that the grid's list does not show is looked for among the unshown slots.
                const auto unshown = std::find(now.unshownSlots().begin(), now.unshownSlots().end(), slot);
                where = result / Key::UnplacedItems /
                        static_cast<std::size_t>(unshown - now.unshownSlots().begin());
            }
            for (const auto &[key, value] : given->readOnly)
                readOnly(value, given->at / key, where / key);
        }
    }

    // The lists matched the backpack index by index, so each given item has the slot that the
    // present item at its index has.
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
        // Working copies; a list that is not given keeps its items, their slots and their cells.
        ItemSlots itemSlots = backpack.itemSlots();
        BackpackCells cells = backpack.cells();
        if (placed) {
            // A new grid list replaces the whole grid: every cell and the slot of every item shown
            // there are emptied.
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
            // Only the first item naming a slot gets it: when two items name slot 3, the second
            // takes the lowest free slot that no one wants.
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
                // Items without a footprint cannot lie in the grid and are refused.
                const auto footprint = catalogue.footprint(given.item.kind);
                if (!footprint) {
                    problem(given.at,
                            "this kind of item has no size, so it cannot lie in the backpack's grid");
                    continue;
                }
                std::optional<int> anchor;
                // The named place is used only when the whole footprint lies inside the grid on
                // empty cells; otherwise, as for an item without a place, firstFit looks for room.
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
                            !slot ? "no free slot is left for it" : "it does not fit in the backpack");
                    continue;
                }
                itemSlots[static_cast<std::size_t>(*slot - 1)] = given.item;
                // Marks the footprint's cells with the slot, so later items see them as taken.
                occupy(cells,
                       {GridCode::columnOf(*anchor), GridCode::rowOf(*anchor), footprint->width,
                        footprint->height},
                       *slot);
                // slotOf only records slots after they are written into the working copies.
                slotOf[&given] = *slot;
            }
        }
        if (unplaced) {
            for (const GivenItem &given : *unplaced) {
                const std::optional<int> slot = takeSlot(given);
                if (!slot) {
                    problem(given.at, "no free slot is left for it");
                    continue;
                }
                itemSlots[static_cast<std::size_t>(*slot - 1)] = given.item;
                slotOf[&given] = *slot;
            }
        }
        // Any refused item leaves the whole backpack unwritten.
        if (!m_problems.empty())
            return;
        // Only slots and cells that differ from the backpack as it was are written.
        for (int slot = 1; slot <= kItemSlotCount; ++slot)
            if (itemSlots[static_cast<std::size_t>(slot - 1)] != backpack.slot(slot))
                m_doc.setItemSlot(member, slot, itemSlots[static_cast<std::size_t>(slot - 1)]);
        if (cells != backpack.cells())
            m_doc.setBackpackCells(member, cells);
    }

    // --- Keys for reading ------------------------------------------------------------------------

    // Every key shown for reading agrees with what the block holds once every write is made.
    void checkReadOnly() {
        // After a problem the block is restored anyway, and comparing against a partly written
        // block would only add noise.
        if (!m_problems.empty())
            return;
        QJsonObject result = partyBlockJson(m_doc.view());
        // The file object is not part of the block, so it is added from the options for the file
        // keys to compare against.
        result.insert(qs(Key::File), m_options.file);
        for (const ReadOnlyKey &key : m_readOnly) {
            // A key with no place in the rebuilt document looks up Undefined, which is reported as
            // "nothing".
            const QJsonValue expected = key.expected ? *key.expected : valueAt(result, key.result);
            if (!sameValue(key.value, expected))
                problem(key.input, quoted(key.value) +
                                       " is shown for reading only and does not agree with the save (" +
                                       (expected.isUndefined() ? std::string("nothing") : quoted(expected)) +
                                       "); change the stored value instead");
        }
    }

    static QJsonValue valueAt(const QJsonObject &document, const JsonPointer &pointer) {
        QJsonValue at = document;
        const std::string &text = pointer.text();
        // Walks a JSON pointer such as "/members/0/name": after the leading '/', each token picks
        // an object's key or an array's index. An empty pointer returns the whole document, and a
        // missing key or index gives Undefined.
        for (std::size_t start = 1; start <= text.size() && !text.empty();) {
            const std::size_t end = std::min(text.find('/', start), text.size());
            QString token = QString::fromStdString(text.substr(start, end - start));
            // "~1" is decoded before "~0", so "~01" becomes "~1" and not "/".
            token.replace(QStringLiteral("~1"), QStringLiteral("/"))
                .replace(QStringLiteral("~0"), QStringLiteral("~"));
            if (at.isObject())
                at = at.toObject().value(token);
            else if (at.isArray())
                at = at.toArray().at(token.toInt());
            else
                return QJsonValue(QJsonValue::Undefined);
            start = end + 1;
        }
        return at;
    }

    // Both references belong to the caller, so an Applier must not outlive the document or the
    // options.
    SaveDocument &m_doc;
    const ApplyOptions &m_options;
    std::vector<std::string> m_problems;
    std::vector<ReadOnlyKey> m_readOnly;
    // The character file's own date; empty when applying a save, or when the file's date was not
    // readable.
    std::optional<GameTime> m_sourceNow;
};

} // namespace

QJsonObject parseDocument(const QByteArray &text, const std::string &name) {
    QJsonParseError parsing{};
    // A parse error throws FileError with the file's name, Qt's reason and the byte offset; a
    // valid document whose top is not an object is refused too.
    const QJsonDocument json = QJsonDocument::fromJson(text, &parsing);
    if (parsing.error != QJsonParseError::NoError)
        throw FileError(name + ": not a JSON document (" + parsing.errorString().toStdString() + " at byte " +
                        std::to_string(parsing.offset) + ")");
    if (!json.isObject())
        throw FileError(name + ": the document is no object of show's shape");
    return json.object();
}

QJsonObject readDocumentFile(const std::filesystem::path &path) {
    // The size limit bounds both the open and the read, so an oversized file fails before it is
    // parsed.
    const auto file = FileSystem::native().openForReading(path, kDocumentSizeLimit);
    const std::vector<std::uint8_t> bytes = readWholeFile(*file, kDocumentSizeLimit);
    return parseDocument(
        QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size())),
        utf8FromPath(path));
}

std::vector<std::string> applyDocument(const QJsonObject &input, SaveDocument &document,
                                       const ApplyOptions &options) {
    // The whole block is copied before any write, because Applier writes as it goes.
    const std::array<std::uint8_t, SaveDocument::kBlockSize> before = [&] {
        std::array<std::uint8_t, SaveDocument::kBlockSize> copy;
        std::copy(document.block().begin(), document.block().end(), copy.begin());
        return copy;
    }();
    std::vector<std::string> problems = Applier(document, options).run(input);
    // Any problem puts back the block as it was, so no partial document is left applied; an empty
    // result means that every value is in.
    if (!problems.empty())
        document.setBlock(before);
    return problems;
}
