/*
 * Builds a field name's lower-camel-case key in one pass, with helpers that judge word characters
 * and change case for ASCII only.
 */
#include "FieldKey.h"

namespace {
bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
} // namespace

std::string fieldKey(std::string_view name) {
    std::string key;
    bool wordStart = true;
    for (const char c : name) {
        if (c == '\'')
            continue;
        if (!isWordCharacter(c)) {
            wordStart = true;
            continue;
        }
        // The key's first character is always lowered, so "ID Monster" gives i, d, then M at the
        // next word.
        if (key.empty())
            key += lower(c);
        else if (wordStart)
            key += upper(c);
        else
            key += lower(c);
        wordStart = false;
    }
    return key;
}
