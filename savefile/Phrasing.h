#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// How the core words what a person reads of it (the comparison's lines, spans of game time) in one
// language. Each text is a whole pattern marked ROSMER_SHOWN_WORD, with %1, %2 ... where values go,
// so that a translation may order the parts as its language does. This base speaks English; the
// dialogs and the command line hand in one that speaks the user's language. Only the words people
// read go through it: paths, keys and the values scripts read stay English.
class Phrasing {
public:
    virtual ~Phrasing() = default;

    // The pattern or word in this phrasing's language; the English itself here.
    virtual std::string translated(const char *context, const char *english) const;

    // The translated pattern with %1, %2 ... replaced by the values in their order.
    std::string phrase(const char *context, const char *pattern,
                       std::initializer_list<std::string_view> values = {}) const;

    static const Phrasing &english();
};

// The pattern with each %1 to %9 replaced by that value, in one pass: a value that itself holds "%2"
// is kept as it is. A % followed by anything else stays.
std::string fillIn(std::string_view pattern, std::span<const std::string_view> values);
inline std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    return fillIn(pattern, std::span<const std::string_view>(values.begin(), values.size()));
}
