/*
 * Accepts the input, empty included, only when every code point passes isCp1252Encodable; anything
 * else is Invalid, never Intermediate.
 */
#include "Cp1252Validator.h"

#include "Cp1252.h"

#include <algorithm>

QValidator::State Cp1252Validator::validate(QString &input, int &) const {
    const QList<uint> characters = input.toUcs4();
    const bool encodable = std::all_of(characters.begin(), characters.end(),
                                       [](uint c) { return isCp1252Encodable(static_cast<char32_t>(c)); });
    return encodable ? Acceptable : Invalid;
}
