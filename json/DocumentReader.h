#pragma once

#include "DocumentApplier.h"
#include "DocumentKeySets.h"
#include "Field.h"
#include "Lookup.h"
#include "ProblemList.h"
#include "StoreRule.h"
#include "ValueText.h"
#include "Where.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <optional>
#include <type_traits>

class SaveDocument;

// What every part of taking a document in shares: the document written to, how it is taken, the
// problems found so far and, for a character file, the clock its times are told against.
struct ApplyState {
    SaveDocument &document;
    const ApplyOptions &options;
    ProblemList problems;
    // Keys shown for reading that disagree with the save: told only when every value could be stored.
    ProblemList readOnlyProblems;
    std::optional<GameTime> sourceNow;
};

// Every problem names where its value lies in the document: "/members/1/might: ...".
inline const Sentence kProblemAt = ROSMER_SENTENCE("DocumentProblem", "%1: %2");

// How the parts of a document are read, for the classes that each take one part in: the value of a
// key as the type it must have, a stored number checked by its field and its rule, a key shown for
// reading compared with the save, and each problem told where it lies.
class DocumentReader {
protected:
    explicit DocumentReader(ApplyState &state)
        : m_state(state)
        , m_doc(state.document)
        , m_options(state.options)
        , m_keys(DocumentKeySets::instance()) {}

    template <typename At> void problem(const At &at, Sentence why) {
        m_state.problems.add([&] { return kProblemAt.arg(pointerText(at)).arg(std::move(why)); });
    }
    // The same, with the reason spelled only when it is told: for the problems a document may hold
    // millions of (a long list of wrong values, of unknown keys).
    template <typename At, typename Why>
    requires std::is_invocable_r_v<Sentence, Why>
    void problem(const At &at, const Why &why) {
        m_state.problems.add([&] { return kProblemAt.arg(pointerText(at)).arg(why()); });
    }

    // Refuses every key of the object that is not one of `known`, in the object's order; true when
    // there was none. `found` looked the known keys up already.
    bool knownKeys(const QJsonObject &object, const Lookup &found, const Where &at, const KeySet &known);

    // A key `show` prints for reading only: it must agree with what the block holds once the writes
    // its value depends on are made, which they are when it is read.
    template <typename At> void readOnly(const QJsonValue &value, const At &at, const QJsonValue &expected) {
        if (sameValue(value, expected))
            return;
        m_state.readOnlyProblems.add(
            [&] { return kProblemAt.arg(pointerText(at)).arg(disagrees(value, expected)); });
    }

    // Every key an object's shape shows for reading only (its key set's `readOnly`) that the object
    // gives, `given(entry)` (undefined where absent), against the value show prints there for the
    // object as the block holds it once the object's own writes are made, `shown(entry)`. A key the
    // shape marks for reading is checked here, with no code of its own.
    template <typename At, typename Given, typename Shown>
    void checkReadOnly(const KeySet &keys, const At &at, const Given &given, const Shown &shown) {
        for (const std::size_t entry : keys.readOnly()) {
            const QJsonValue value = given(entry);
            if (!value.isUndefined())
                readOnly(value, below(at, keys[entry].text), shown(entry));
        }
    }
    // The same, of an object's values as looked up.
    template <typename At, typename Shown>
    void checkReadOnly(const Lookup &given, const KeySet &keys, const At &at, const Shown &shown) {
        checkReadOnly(
            keys, at, [&](std::size_t entry) { return given[entry]; }, shown);
    }

    std::optional<QJsonObject> object(const QJsonValue &value, const Where &at);
    std::optional<QJsonArray> list(const QJsonValue &value, const Where &at);
    std::optional<QString> text(const QJsonValue &value, const Where &at);

    // Of a QJsonValue, or of a value read where it lies (Lookup::ref).
    template <typename Value> std::optional<std::int64_t> integer(const Value &value, const Where &at) {
        if (!value.isDouble()) {
            problem(at, [&] { return notAWholeNumber(QJsonValue(value)); });
            return std::nullopt;
        }
        const qint64 whole = value.toInteger(0);
        if (whole != value.toInteger(1)) {
            problem(at, [&] { return notA64BitNumber(QJsonValue(value)); });
            return std::nullopt;
        }
        return whole;
    }

    // A stored number of a field: the value when it may be stored, the stored value when it is
    // unchanged (a value the dialogs could not write is kept as it is), nothing after a problem.
    template <typename Value>
    std::optional<std::int64_t> number(const Value &value, const Where &at, const AnyField &field,
                                       std::int64_t stored, const StoreRule &rule = NoRule{}) {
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
        if (std::optional<Sentence> why = whyNotStored(rule, *given)) {
            problem(at, std::move(*why));
            return std::nullopt;
        }
        return given;
    }

    // "%1 does not fit a %2-bit field", for a number and a field.
    static Sentence doesNotFit(std::int64_t number, const AnyField &field);

    ApplyState &m_state;
    SaveDocument &m_doc;
    const ApplyOptions &m_options;
    const DocumentKeySets &m_keys;

private:
    static Sentence disagrees(const QJsonValue &value, const QJsonValue &expected);
    static Sentence notAWholeNumber(const QJsonValue &value);
    static Sentence notA64BitNumber(const QJsonValue &value);
};
