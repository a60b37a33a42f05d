/*
 * Splits KeyValues text into tokens on demand by moving one position through a view it borrows, so
 * the text must outlive the tokenizer. The first unterminated quoted string or condition sets
 * m_failed. From then on every call returns Error without reading further.
 */
#include "VdfTokenizer.h"

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool endsBareString(char c) {
    return isSpace(c) || c == '"' || c == '{' || c == '}';
}

} // namespace

// Alternates between skipping white space and skipping whole // lines until neither applies. A
// comment on a last line with no newline moves the position to the end.
void VdfTokenizer::skipSpaceAndComments() {
    for (;;) {
        while (m_pos < m_text.size() && isSpace(m_text[m_pos]))
            ++m_pos;
        if (m_text.substr(m_pos, 2) != "//")
            return;
        const std::size_t lineEnd = m_text.find('\n', m_pos);
        m_pos = lineEnd == std::string_view::npos ? m_text.size() : lineEnd + 1;
    }
}

VdfTokenizer::Token VdfTokenizer::next() {
    if (m_failed)
        return {Kind::Error, {}};
    skipSpaceAndComments();
    if (m_pos == m_text.size())
        return {Kind::End, {}};
    const char first = m_text[m_pos];
    if (first == '{' || first == '}') {
        ++m_pos;
        return {first == '{' ? Kind::Open : Kind::Close, {}};
    }
    if (first == '[') {
        const std::size_t close = m_text.find(']', m_pos);
        if (close == std::string_view::npos) {
            m_failed = true;
            return {Kind::Error, {}};
        }
        // The condition's text excludes both brackets, and anything between them, even a quote, is
        // taken as it stands.
        Token condition{Kind::Condition, std::string(m_text.substr(m_pos + 1, close - m_pos - 1))};
        m_pos = close + 1;
        return condition;
    }
    std::string text;
    if (first != '"') {
        // A bare string always holds at least one character here, because its first character is
        // none of those that end it; a later '[' stays part of it.
        while (m_pos < m_text.size() && !endsBareString(m_text[m_pos]))
            text += m_text[m_pos++];
        return {Kind::String, std::move(text)};
    }
    // Steam writes \\, \" and the C escapes for tab and new line; any other escaped character
    // stands for itself.
    for (++m_pos; m_pos < m_text.size(); ++m_pos) {
        char c = m_text[m_pos];
        if (c == '"') {
            ++m_pos;
            return {Kind::String, std::move(text)};
        }
        // A backslash as the last character is kept as itself, and the missing closing quote then
        // makes the string an Error.
        if (c == '\\' && m_pos + 1 < m_text.size()) {
            c = m_text[++m_pos];
            c = c == 'n' ? '\n' : c == 't' ? '\t' : c;
        }
        text += c;
    }
    m_failed = true;
    return {Kind::Error, {}};
}
