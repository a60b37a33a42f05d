/*
 * Holds the out-of-line parts of DocumentReader. These are the type checks that turn a JSON value
 * into an object, a list or a text, the check that refuses unknown keys, and the sentences the
 * header's number and read-only templates use. Each failing check records a problem at its place
 * through problem() and returns an empty optional or false. Callers then stop at that value
 * instead of reading a value of the wrong type.
 */
#include "DocumentReader.h"

#include "FieldRules.h"

bool DocumentReader::knownKeys(const QJsonObject &object, const Lookup &found, const Where &at,
                               const KeySet &known) {
    // When the lookup finds the object complete, the scan for unknown keys is skipped.
    if (found.complete(object))
        return true;
    // Every unknown key gets its own problem at its own path, in object order. Three unknown keys
    // give three problems.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key())) {
            const std::string key = it.key().toStdString();
            // The path is built eagerly from the key. Only the reason's sentence waits inside the
            // lambda until the problem is told.
            problem(at / key, [] { return ROSMER_SENTENCE("DocumentProblem", "unknown key"); });
        }
    }
    return false;
}

std::optional<QJsonObject> DocumentReader::object(const QJsonValue &value, const Where &at) {
    if (!value.isObject()) {
        // The lambda captures `value` by reference. It is fine because the sentence is spelled, if
        // at all, during this call.
        problem(at, [&] {
            return ROSMER_SENTENCE("DocumentProblem", "an object is expected, not %1").arg(what(value));
        });
        return std::nullopt;
    }
    return value.toObject();
}

std::optional<QJsonArray> DocumentReader::list(const QJsonValue &value, const Where &at) {
    if (!value.isArray()) {
        problem(at, [&] {
            return ROSMER_SENTENCE("DocumentProblem", "a list is expected, not %1").arg(what(value));
        });
        return std::nullopt;
    }
    return value.toArray();
}

std::optional<QString> DocumentReader::text(const QJsonValue &value, const Where &at) {
    if (!value.isString()) {
        problem(at, [&] {
            return ROSMER_SENTENCE("DocumentProblem", "a text is expected, not %1").arg(what(value));
        });
        return std::nullopt;
    }
    return value.toString();
}

Sentence DocumentReader::doesNotFit(std::int64_t number, const AnyField &field) {
    // The field's width() is multiplied by 8 to give bits, so a width of 2 prints as "a 16-bit
    // field".
    return ROSMER_SENTENCE("DocumentProblem", "%1 does not fit a %2-bit field")
        .arg(std::to_string(number))
        .arg(std::to_string(8 * field.width()));
}

Sentence DocumentReader::disagrees(const QJsonValue &value, const QJsonValue &expected) {
    // An undefined expected value, where the save shows nothing at that key, prints as the word
    // "nothing" rather than a quoted value.
    return ROSMER_SENTENCE("DocumentProblem", "%1 is shown for reading only and does not agree with the save "
                                              "(%2); change the stored value instead")
        .arg(quoted(value))
        .arg(expected.isUndefined() ? ROSMER_SENTENCE("DocumentProblem", "nothing")
                                    : Sentence(quoted(expected)));
}

Sentence DocumentReader::notAWholeNumber(const QJsonValue &value) {
    return ROSMER_SENTENCE("DocumentProblem", "a whole number is expected, not %1").arg(what(value));
}

Sentence DocumentReader::notA64BitNumber(const QJsonValue &value) {
    return ROSMER_SENTENCE("DocumentProblem", "%1 is not a whole number a 64-bit field holds")
        .arg(quoted(value));
}
