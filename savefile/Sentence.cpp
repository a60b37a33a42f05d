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

Sentence Sentence::arg(Sentence argument) && {
    m_arguments.push_back(std::move(argument));
    return std::move(*this);
}

std::string Sentence::text() const {
    return text([](const char *, const char *pattern) { return std::string(pattern); });
}

std::string Sentence::text(const Translate &translate) const {
    if (!m_context)
        return m_verbatim;
    // One pass, so that an argument holding "%2" (a folder's name may) stays as it is.
    const std::string pattern = translate(m_context, m_pattern);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t argument =
            i + 1 < pattern.size()
                ? static_cast<std::size_t>(static_cast<unsigned char>(pattern[i + 1])) - '1'
                : m_arguments.size();
        if (pattern[i] == '%' && argument < m_arguments.size() && argument < 9) {
            text += m_arguments[argument].text(translate);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

bool operator==(const Sentence &a, const Sentence &b) {
    const auto words = [](const char *text) { return text ? std::string_view(text) : std::string_view(); };
    return (a.m_context == nullptr) == (b.m_context == nullptr) && words(a.m_context) == words(b.m_context) &&
           words(a.m_pattern) == words(b.m_pattern) && a.m_verbatim == b.m_verbatim &&
           a.m_arguments == b.m_arguments;
}
