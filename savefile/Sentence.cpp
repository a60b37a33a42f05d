/*
 * Holds a sentence either as its context and pattern literals or as verbatim words, plus argument
 * sentences. text() renders each argument first in the same phrasing, then fills them into the
 * translated pattern.
 */
#include "Sentence.h"

#include <string_view>

Sentence::Sentence(const char *context, const char *pattern)
    : m_context(context)
    , m_pattern(pattern) {}

Sentence::Sentence(std::string verbatim)
    : m_verbatim(std::move(verbatim)) {}

Sentence Sentence::arg(Sentence argument) const & {
    Sentence result = *this;
    result.m_arguments.push_back(std::move(argument));
    return result;
}

// On a temporary, the argument is appended in place and the sentence is moved out, so chained
// arg() calls copy nothing.
Sentence Sentence::arg(Sentence argument) && {
    m_arguments.push_back(std::move(argument));
    return std::move(*this);
}

std::string Sentence::text(const Phrasing &phrasing) const {
    if (!m_context)
        return m_verbatim;
    std::vector<std::string> arguments;
    arguments.reserve(m_arguments.size());
    for (const Sentence &argument : m_arguments)
        arguments.push_back(argument.text(phrasing));
    const std::vector<std::string_view> values(arguments.begin(), arguments.end());
    return fillIn(phrasing.translated(m_context, m_pattern), values);
}

bool operator==(const Sentence &a, const Sentence &b) {
    const auto words = [](const char *text) { return text ? std::string_view(text) : std::string_view(); };
    // Compares the literals' contents rather than their addresses, and their nullness apart, since
    // a null context reads as an empty view and would otherwise equal an empty literal.
    return (a.m_context == nullptr) == (b.m_context == nullptr) && words(a.m_context) == words(b.m_context) &&
           words(a.m_pattern) == words(b.m_pattern) && a.m_verbatim == b.m_verbatim &&
           a.m_arguments == b.m_arguments;
}
