#pragma once

#include "JsonPointer.h"

#include <cstddef>
#include <string>
#include <string_view>

// Where a value lies in the document: a chain of keys and indexes held by the callers' frames, spelled
// as a JSON Pointer only when a message names it. Its keys outlive it (they are the key sets' or the
// callers'), and one is kept in a variable only when the one it extends is a variable too.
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

// A key below a place, for the callers that reach either kind.
inline Where below(const Where &at, std::string_view key) {
    return at / key;
}
inline Below below(const JsonPointer &at, std::string_view key) {
    return {at, key};
}

inline std::string pointerText(const Where &at) {
    return at.pointer().text();
}
inline std::string pointerText(const JsonPointer &at) {
    return at.text();
}
inline std::string pointerText(const Below &below) {
    return (below.at / below.key).text();
}
