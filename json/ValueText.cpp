#include "ValueText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cmath>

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
