#pragma once

#include "Sentence.h"

#include <QJsonValue>

#include <string>

// How a problem of a document names a value: what kind it is ("a text"), the value itself as a message
// quotes it, and whether two values are the same to a reader.
Sentence what(const QJsonValue &value);
std::string quoted(const QJsonValue &value);
// Numbers compare as numbers.
bool sameValue(const QJsonValue &a, const QJsonValue &b);
