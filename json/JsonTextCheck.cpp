/*
 * Scans raw JSON text without reading any values, tracking only the nesting of objects and lists.
 * It looks for two findings: the first lone UTF-16 surrogate escape, by its offset, and the first
 * object holding a key twice, by its pointer path and the offset of its closing brace. Scan keeps
 * a stack of Frames, pushing one on '{' or '[' and popping it on '}' or ']'. A string is skipped
 * as a whole, so brackets and commas inside it are not counted. Only key strings are decoded, so
 * they can be compared. The scan stops once more containers than the limit have opened.
 */
#include "JsonTextCheck.h"

#include "JsonPointer.h"
#include "Utf8.h"

#include <algorithm>
#include <vector>

namespace {

// An object or a list the text is inside.
struct Frame {
    bool object = false;
    // This is set on '{' and after each comma in an object, and cleared when the key's text is
    // read. A string value is therefore never taken for a key.
    bool expectsKey = false;       // in an object: the next text is a key
    std::string key;               // in an object: the key whose value is being read
    std::size_t index = 0;         // in a list: the entry being read
    std::vector<std::string> keys; // in an object: every key given so far
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // -1 marks a character that is not a hex digit.
    return -1;
}

// The code unit of a "\uXXXX" escape starting at `at`, or nothing.
std::optional<char32_t> escapedUnit(std::string_view text, std::size_t at) {
    // The escape needs six characters: a backslash, 'u' and four hex digits.
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u')
        return std::nullopt;
    char32_t unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0)
            return std::nullopt;
        unit = unit * 16 + static_cast<char32_t>(digit);
    }
    return unit;
}

class Scan {
public:
    Scan(std::string_view text, std::uint64_t containerLimit)
        : m_text(text)
        , m_limit(containerLimit) {}

    JsonTextFindings run() {
        std::size_t i = 0;
        // With a limit of 2, the scan ends right after the third '{' or '[' raises the count to 3.
        while (i < m_text.size() && m_found.containers <= m_limit) {
            const char c = m_text[i];
            switch (c) {
            case '"':
                // string() returns the position past the closing quote, so `continue` skips the
                // ++i below.
                i = string(i);
                continue;
            case '{':
            case '[':
                ++m_found.containers;
                m_frames.push_back(Frame{c == '{', c == '{', {}, 0, {}});
                break;
            case '}':
            case ']':
                // A closer with no open container is ignored.
                if (!m_frames.empty()) {
                    // Duplicates are checked before the pop, while the outer frames still give the
                    // object's path.
                    if (m_frames.back().object)
                        checkKeys(i);
                    m_frames.pop_back();
                }
                break;
            case ',':
                if (!m_frames.empty()) {
                    Frame &frame = m_frames.back();
                    // In a list, each comma moves to the next index, which becomes that entry's
                    // path step.
                    if (frame.object)
                        frame.expectsKey = true;
                    else
                        ++frame.index;
                }
                break;
            default:
                break;
            }
            ++i;
        }
        return std::move(m_found);
    }

private:
    // Reads the text starting at the quote `at`; returns where it ends, past its closing quote.
    std::size_t string(std::size_t at) {
        // Only a key string is decoded. A value string is passed over character by character.
        const bool isKey = !m_frames.empty() && m_frames.back().expectsKey;
        std::string decoded;
        std::size_t i = at + 1;
        while (i < m_text.size() && m_text[i] != '"') {
            if (m_text[i] != '\\') {
                if (isKey)
                    decoded += m_text[i];
                ++i;
                continue;
            }
            if (const std::optional<char32_t> unit = escapedUnit(m_text, i)) {
                char32_t c = *unit;
                std::size_t length = 6;
                // A lead escape followed by a trail escape becomes one code point over 12
                // characters. For example, 0xD800 with 0xDC00 gives 0x10000.
                if (isLeadSurrogate(c)) {
                    const std::optional<char32_t> trail = escapedUnit(m_text, i + 6);
                    if (trail && isTrailSurrogate(*trail)) {
                        c = fromSurrogates(c, *trail);
                        length = 12;
                    }
                }
                // Any surrogate left after pairing is lone. The first one's offset, at its
                // backslash, is kept, and the key gets U+FFFD in its place so it can still be
                // compared.
                if (isLeadSurrogate(c) || isTrailSurrogate(c)) {
                    if (!m_found.loneSurrogateAt)
                        m_found.loneSurrogateAt = i;
                    c = kReplacementCharacter;
                }
                if (isKey)
                    appendUtf8(decoded, c);
                i += length;
                continue;
            }
            // Any other escape spans two characters. The check on i + 1 keeps a trailing backslash
            // at the end of the text from being read past the end.
            if (isKey && i + 1 < m_text.size())
                decoded += unescaped(m_text[i + 1]);
            i += 2;
        }
        if (isKey) {
            Frame &frame = m_frames.back();
            frame.expectsKey = false;
            frame.keys.push_back(decoded);
            frame.key = std::move(decoded);
        }
        // For an unclosed string, i is the text's size here, so the returned position ends the
        // scan.
        return i + 1;
    }

    static char unescaped(char c) {
        switch (c) {
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return c; // '"', '\\', '/'
        }
    }

    // At the end of an object: a key it holds twice.
    void checkKeys(std::size_t end) {
        std::vector<std::string> &keys = m_frames.back().keys;
        // Only the first duplicate found is reported. Sorting the frame's keys in place does no
        // harm because the frame is popped right after.
        if (m_found.keyGivenTwice || keys.size() < 2)
            return;
        std::sort(keys.begin(), keys.end());
        const auto twice = std::adjacent_find(keys.begin(), keys.end());
        if (twice == keys.end())
            return;
        JsonPointer at;
        // Every frame but the closing one adds its current key or index, and the duplicated key is
        // added last. A key "a" given twice in the object at members[1] gives a path like
        // "/members/1/a".
        for (std::size_t f = 0; f + 1 < m_frames.size(); ++f)
            at = m_frames[f].object ? at / m_frames[f].key : at / m_frames[f].index;
        m_found.keyGivenTwice = (at / *twice).text();
        m_found.keyGivenTwiceAt = end;
    }

    std::string_view m_text;
    std::uint64_t m_limit;
    std::vector<Frame> m_frames;
    JsonTextFindings m_found;
};

} // namespace

JsonTextFindings checkJsonText(std::string_view text, std::uint64_t containerLimit) {
    return Scan(text, containerLimit).run();
}
