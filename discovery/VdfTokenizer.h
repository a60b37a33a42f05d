#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The tokens of Valve's text KeyValues format (Steam's .vdf files): quoted or bare strings and
// braces, with // comments and blank space between them. A bracketed platform condition after a
// value ("[$WIN32]") is a token of its own, which readers usually pass over.
class VdfTokenizer {
public:
    enum class Kind { String, Open, Close, Condition, End, Error };
    struct Token {
        Kind kind;
        std::string text; // a string's characters, escapes resolved
    };

    explicit VdfTokenizer(std::string_view text)
        : m_text(text) {}

    // Error for a quoted string or a condition that the text ends in; End and Error repeat.
    Token next();

private:
    void skipSpaceAndComments();

    std::string_view m_text;
    std::size_t m_pos = 0;
    bool m_failed = false;
};
