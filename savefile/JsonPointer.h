#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// An RFC 6901 JSON Pointer, built a token at a time: JsonPointer() / "members" / 1 / "might" is
// "/members/1/might". A key's "~" and "/" are escaped as the RFC says. The empty pointer names the
// whole document.
class JsonPointer {
public:
    JsonPointer() = default;

    JsonPointer operator/(std::string_view key) const;
    JsonPointer operator/(std::size_t index) const;
    JsonPointer operator/(int index) const { return *this / static_cast<std::size_t>(index); }

    const std::string &text() const { return m_text; }
    friend bool operator==(const JsonPointer &, const JsonPointer &) = default;

private:
    explicit JsonPointer(std::string text)
        : m_text(std::move(text)) {}

    std::string m_text;
};
