/*
 * English phrasing returns each pattern unchanged, and phrase fills the %n markers of the
 * translated pattern.
 */
#include "Phrasing.h"

std::string Phrasing::translated(const char * /*context*/, const char *english) const {
    return english;
}

std::string Phrasing::phrase(const char *context, const char *pattern,
                             std::initializer_list<std::string_view> values) const {
    return fillIn(translated(context, pattern), values);
}

const Phrasing &Phrasing::english() {
    // Built once, on first call, and shared by every caller afterwards.
    static const Phrasing english;
    return english;
}

std::string fillIn(std::string_view pattern, std::span<const std::string_view> values) {
    std::string text;
    text.reserve(pattern.size() + 16 * values.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // At the pattern's end next is NUL, so a trailing % is copied as it is.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '0');
        // A marker past the values given stays literal. For example, "%1 of %3" with {"3", "5"}
        // gives "3 of %3".
        if (pattern[i] == '%' && next >= '1' && next <= '9' && number <= values.size()) {
            text += values[number - 1];
            // This skips the digit so that it is not copied after the value.
            ++i;
            continue;
        }
        text += pattern[i];
    }
    return text;
}
