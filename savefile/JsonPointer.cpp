/*
 * Builds pointer text by appending one escaped token per step.
 */
#include "JsonPointer.h"

JsonPointer JsonPointer::operator/(std::string_view key) const {
    std::string text = m_text + '/';
    // "~" becomes "~0" and "/" becomes "~1", so the key "a/b" appends "/a~1b".
    for (const char c : key) {
        if (c == '~')
            text += "~0";
        else if (c == '/')
            text += "~1";
        else
            text += c;
    }
    return JsonPointer(std::move(text));
}

JsonPointer JsonPointer::operator/(std::size_t index) const {
    return JsonPointer(m_text + '/' + std::to_string(index));
}
