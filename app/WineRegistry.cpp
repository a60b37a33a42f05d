/*
 * Reads Wine's text registry format without building a tree up front: parse checks the header
 * line, notes whether an "#arch=win64" line comes before the first section, and keeps everything
 * after the header as the body. key scans the body for section headers whose bracketed name equals
 * the wanted path, ignoring case through FoldCase, and keeps the text of each such section; a key
 * that exists only through deeper subkey sections is still found, with no sections. stringValue
 * then searches those sections for a named value. EscapedText decodes section names, value names
 * and strings from their escapes into code points, which are written out as UTF-8.
 */
#include "WineRegistry.h"

#include "Utf8.h"

namespace {

// Compared with the whole first line, so any extra text on it, even a trailing blank, rejects the
// file; a '\r' before its '\n' is already gone.
constexpr std::string_view kHeader = "WINE REGISTRY Version 2";

// The lines of a text, without their '\n' and a '\r' before it.
class Lines {
public:
    explicit Lines(std::string_view text)
        : m_text(text) {}

    // Each call yields the text up to the next '\n' and moves past it: "a\r\nb\n" gives "a", then
    // "b", then false, since a final '\n' opens no empty last line; an empty text gives no line at
    // all.
    bool next(std::string_view &line) {
        if (m_pos >= m_text.size())
            return false;
        const std::size_t end = m_text.find('\n', m_pos);
        const std::size_t stop = end == std::string_view::npos ? m_text.size() : end;
        line = m_text.substr(m_pos, stop - m_pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        m_pos = stop == m_text.size() ? stop : stop + 1;
        return true;
    }

    // Where the next line starts, which parse and key use to cut the body and the sections out of
    // the text; after the last line it equals the text's size.
    std::size_t position() const { return m_pos; }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

unsigned HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    return static_cast<unsigned>(c - 'A' + 10);
}

bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}
// Rebuilds a code point from a UTF-16 pair: 0xD83D with 0xDE00 gives 0x10000 + (0x3D << 10) +
// 0x200 = 0x1F600.
char32_t CombineSurrogates(char32_t high, char32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// A quoted name or string of one line, read character by character up to its unescaped terminator.
// Escapes give UTF-16 units (\x with up to four hex digits, octal with up to three, the C letters);
// any other escaped character stands for itself. Other bytes are UTF-8.
class EscapedText {
public:
    EscapedText(std::string_view line, std::size_t pos, char terminator)
        : m_line(line)
        , m_pos(pos)
        , m_terminator(terminator) {}

    // False at the terminator (closed() then holds) or at the end of the line.
    bool next(char32_t &c) {
        // Once closed it stays closed, so calling again after false never reads past the
        // terminator.
        if (m_closed || m_pos >= m_line.size())
            return false;
        // The terminator is checked on the raw byte before decoding, so an escaped terminator,
        // whose backslash nextUnit consumes, is read as an ordinary character.
        if (m_line[m_pos] == m_terminator) {
            m_closed = true;
            ++m_pos;
            return false;
        }
        c = nextUnit();
        // A high surrogate takes the next unit as its low half only when that unit is not the
        // terminator; otherwise, or when the next unit is no low surrogate, the high half alone
        // becomes the replacement character.
        if (IsHighSurrogate(c)) {
            if (m_pos < m_line.size() && m_line[m_pos] != m_terminator) {
                const std::size_t afterHigh = m_pos;
                const char32_t low = nextUnit();
                if (IsLowSurrogate(low)) {
                    c = CombineSurrogates(c, low);
                    return true;
                }
                // Rewinds so that the unit read in vain is decoded again by the next call instead
                // of being lost with the broken pair.
                m_pos = afterHigh;
            }
            c = kReplacementCharacter;
        } else if (IsLowSurrogate(c)) {
            // A low surrogate with no high one before it is replaced as well.
            c = kReplacementCharacter;
        }
        return true;
    }

    bool closed() const { return m_closed; }
    // Just past the terminator once closed.
    std::size_t position() const { return m_pos; }

private:
    // Decodes one unit and moves m_pos past every byte it used; unescaped bytes go to
    // NextCodePoint, escapes are handled below.
    char32_t nextUnit() {
        if (m_line[m_pos] != '\\')
            return NextCodePoint(m_line, m_pos);
        // A backslash as the line's last byte stands for itself, with m_pos left at the end of the
        // line.
        if (++m_pos == m_line.size())
            return U'\\';
        const char escape = m_line[m_pos];
        switch (escape) {
        case 'a':
            ++m_pos;
            return 0x07;
        case 'b':
            ++m_pos;
            return 0x08;
        case 'e':
            ++m_pos;
            return 0x1B;
        case 'f':
            ++m_pos;
            return 0x0C;
        case 'n':
            ++m_pos;
            return 0x0A;
        case 'r':
            ++m_pos;
            return 0x0D;
        case 't':
            ++m_pos;
            return 0x09;
        case 'v':
            ++m_pos;
            return 0x0B;
        case 'x': {
            ++m_pos;
            char32_t value = 0;
            int digits = 0;
            // At most four digits are read, so "\x12345" gives 0x1234 and leaves '5' for the next
            // unit; the value thus stays within one UTF-16 unit.
            for (; digits < 4 && m_pos < m_line.size() && IsHexDigit(m_line[m_pos]); ++digits, ++m_pos)
                value = value * 16 + HexDigitValue(m_line[m_pos]);
            // An \x followed by no hex digit yields the letter x.
            return digits == 0 ? U'x' : value;
        }
        default:
            break;
        }
        // m_pos still points at the first digit, so the loop reads it too: "\101" gives 65 and
        // "\0" alone gives zero; at most three digits are used, so the value is at most 0777.
        if (escape >= '0' && escape <= '7') {
            char32_t value = 0;
            for (int digits = 0;
                 digits < 3 && m_pos < m_line.size() && m_line[m_pos] >= '0' && m_line[m_pos] <= '7';
                 ++digits, ++m_pos)
                value = value * 8 + static_cast<char32_t>(m_line[m_pos] - '0');
            return value;
        }
        // This covers an escaped quote, bracket or backslash, and a multibyte UTF-8 sequence after
        // a backslash, which NextCodePoint decodes whole.
        return NextCodePoint(m_line, m_pos);
    }

    std::string_view m_line;
    std::size_t m_pos;
    char m_terminator;
    bool m_closed = false;
};

// Same means the name equals the path; Subkey means the path is followed in the name by a
// backslash and more text before the name closes.
enum class NameMatch { None, Same, Subkey };

// Compares code point by code point through FoldCase and reads the name to its end, so a prefix
// ending mid-component does not match: for the path "Software\Wine", a section "Software\Wine" is
// Same, "software\wine\Drives" is Subkey and "Software\Winex" is None. A name whose line ends
// before its terminator is never a match.
NameMatch MatchName(EscapedText &name, std::string_view wanted) {
    char32_t c = 0;
    for (std::size_t pos = 0; pos < wanted.size();) {
        if (!name.next(c) || FoldCase(c) != FoldCase(NextCodePoint(wanted, pos)))
            return NameMatch::None;
    }
    if (!name.next(c))
        return name.closed() ? NameMatch::Same : NameMatch::None;
    if (c != U'\\')
        return NameMatch::None;
    while (name.next(c)) {
    }
    return name.closed() ? NameMatch::Subkey : NameMatch::None;
}

// Where the data of a value named `name` starts in line, or npos when the line holds no such value.
std::size_t FindValueData(std::string_view line, std::string_view name) {
    std::size_t pos = 0;
    // '@' names the default value, which only an empty wanted name matches.
    if (line.starts_with('@')) {
        if (!name.empty())
            return std::string_view::npos;
        pos = 1;
    } else if (line.starts_with('"')) {
        EscapedText text(line, 1, '"');
        // Only an exact match counts: a name that continues past the wanted one with a backslash
        // gives Subkey and is skipped.
        if (MatchName(text, name) != NameMatch::Same)
            return std::string_view::npos;
        pos = text.position();
    } else {
        return std::string_view::npos;
    }
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
        ++pos;
    if (pos == line.size() || line[pos] != '=')
        return std::string_view::npos;
    ++pos;
    // Blanks are allowed on both sides of '='; the returned offset is the first byte of the data,
    // which may be the line's end.
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
        ++pos;
    return pos;
}

// Decodes a quoted string starting at pos into UTF-8; a line that ends before the closing quote
// yields nothing, and text after the quote is ignored.
std::optional<std::string> ReadQuoted(std::string_view line, std::size_t pos) {
    if (pos >= line.size() || line[pos] != '"')
        return std::nullopt;
    EscapedText text(line, pos + 1, '"');
    std::string out;
    char32_t c = 0;
    while (text.next(c))
        AppendUtf8(out, c);
    if (!text.closed())
        return std::nullopt;
    return out;
}

// The type number of "str(N):" or "hex(N):", pos at N; pos ends past the colon.
std::optional<unsigned long> ReadType(std::string_view line, std::size_t &pos) {
    unsigned long type = 0;
    const std::size_t start = pos;
    for (; pos < line.size() && IsHexDigit(line[pos]); ++pos) {
        type = type * 16 + HexDigitValue(line[pos]);
        if (type > 0xFFFFFFFFul)
            return std::nullopt;
    }
    // Needs at least one digit and the closing "):", so "hex(7):" gives type 7 with pos past the
    // colon, while "hex():" and "hex(7)" fail.
    if (pos == start || line.substr(pos, 2) != "):")
        return std::nullopt;
    pos += 2;
    return type;
}

// Comma-separated hex bytes; a line ending in a backslash continues on the next line of `lines`.
std::optional<std::string> ReadHexBytes(std::string_view line, std::size_t pos, Lines &lines) {
    std::string bytes;
    for (;;) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t' || line[pos] == ','))
            ++pos;
        // Running out of line ends the data, so "hex:" with nothing after it is a well-formed
        // empty value.
        if (pos == line.size())
            return bytes;
        // A backslash counts only as the line's last non-blank byte; the continuation comes from
        // the caller's Lines, which thereby moves past it, and a backslash on the text's last line
        // ends the data as it stands.
        if (line[pos] == '\\') {
            if (line.find_first_not_of(" \t", pos + 1) != std::string_view::npos)
                return std::nullopt;
            if (!lines.next(line))
                return bytes;
            pos = 0;
            continue;
        }
        if (!IsHexDigit(line[pos]))
            return std::nullopt;
        unsigned value = 0;
        for (; pos < line.size() && IsHexDigit(line[pos]); ++pos) {
            value = value * 16 + HexDigitValue(line[pos]);
            // Each comma-separated item is one byte, so "100" is refused while "0a" and "a" both
            // give 10.
            if (value > 0xFF)
                return std::nullopt;
        }
        bytes += static_cast<char>(value);
    }
}

std::string Utf16LeToUtf8(std::string_view bytes) {
    const auto unitAt = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    };
    std::size_t units = bytes.size() / 2;
    // A final zero unit is dropped as the string's terminator, so bytes 41 00 00 00 give "A"; zero
    // units before it are kept, and a last byte without a partner is ignored.
    if (units > 0 && unitAt(units - 1) == 0)
        --units;
    std::string out;
    for (std::size_t i = 0; i < units; ++i) {
        char32_t c = unitAt(i);
        if (IsHighSurrogate(c) && i + 1 < units && IsLowSurrogate(unitAt(i + 1)))
            c = CombineSurrogates(c, unitAt(++i));
        AppendUtf8(out, c);
    }
    return out;
}

// A well-formed value may still carry no text, which lets stringValue tell a value that is no
// string from a line that fails to parse.
struct ValueData {
    bool wellFormed = false;
    std::optional<std::string> text; // empty for a value that is not a string
};

ValueData ReadValueData(std::string_view line, std::size_t pos, Lines &lines) {
    // The registry types whose hex data is decoded as UTF-16LE text.
    constexpr unsigned long kString = 1, kExpandString = 2, kMultiString = 7;
    const std::string_view data = line.substr(pos);
    if (data.starts_with('"')) {
        auto text = ReadQuoted(line, pos);
        return {text.has_value(), std::move(text)};
    }
    // The number in str(N) is checked for form only; the data is read as a quoted string whatever
    // N is.
    if (data.starts_with("str(")) {
        pos += 4;
        if (!ReadType(line, pos))
            return {};
        auto text = ReadQuoted(line, pos);
        return {text.has_value(), std::move(text)};
    }
    if (data.starts_with("dword:")) {
        const std::string_view digits = data.substr(6);
        // dword: must be followed by one to eight hex digits and nothing else, not even a trailing
        // blank.
        const bool wellFormed = !digits.empty() && digits.size() <= 8 &&
                                digits.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
        return {wellFormed, std::nullopt};
    }
    // Plain hex: keeps binary type 3 and yields no text; hex(N) takes N as its type, so hex(2)
    // holds a string as UTF-16LE bytes.
    std::optional<unsigned long> type = 3; // "hex:", binary data
    if (data.starts_with("hex(")) {
        pos += 4;
        type = ReadType(line, pos);
    } else if (data.starts_with("hex:")) {
        pos += 4;
    } else {
        return {};
    }
    if (!type)
        return {};
    const auto bytes = ReadHexBytes(line, pos, lines);
    if (!bytes)
        return {};
    if (*type == kString || *type == kExpandString || *type == kMultiString)
        return {true, Utf16LeToUtf8(*bytes)};
    return {true, std::nullopt};
}

} // namespace

std::optional<WineRegistry> WineRegistry::parse(std::string_view text) {
    Lines lines(text);
    std::string_view line;
    // The first line must be the header; the body is everything after it, the header lines that
    // follow included.
    if (!lines.next(line) || line != kHeader)
        return std::nullopt;
    const std::string_view body = text.substr(lines.position());
    bool win64 = false;
    // Only lines before the first section header are searched for the architecture, and the last
    // "#arch=" line among them decides.
    while (lines.next(line) && !line.starts_with('[')) {
        if (line.starts_with("#arch="))
            win64 = line.substr(6) == "win64";
    }
    return WineRegistry(body, win64);
}

std::optional<WineRegistry::Key> WineRegistry::key(std::string_view path) const {
    Key key;
    bool found = false;
    constexpr std::size_t kNoSection = std::string_view::npos;
    std::size_t sectionStart = kNoSection;
    Lines lines(m_body);
    std::string_view line;
    for (;;) {
        // Taken before next so that a section ends exactly where the following header line begins.
        const std::size_t lineStart = lines.position();
        const bool more = lines.next(line);
        // Only a line starting with '[' or the end of the body closes the open section; any other
        // line belongs to it.
        if (more && !line.starts_with('['))
            continue;
        // Every section whose name equals the path is kept, so a path that appears twice in the
        // file gives two sections.
        if (sectionStart != kNoSection) {
            key.m_sections.push_back(m_body.substr(sectionStart, lineStart - sectionStart));
            sectionStart = kNoSection;
        }
        if (!more)
            break;
        EscapedText name(line, 1, ']');
        switch (MatchName(name, path)) {
        case NameMatch::Same:
            found = true;
            // The section's text begins with the line after its header.
            sectionStart = lines.position();
            break;
        // A deeper key proves this one exists even when it has no section of its own; its lines
        // are not kept.
        case NameMatch::Subkey:
            found = true;
            break;
        case NameMatch::None:
            break;
        }
    }
    if (!found)
        return std::nullopt;
    return key;
}

// Every line of every kept section is tried in file order, so the last well-formed entry for the
// name wins; a well-formed value that is no string, such as a dword, empties the result again,
// while a malformed line changes nothing.
std::optional<std::string> WineRegistry::Key::stringValue(std::string_view name) const {
    std::optional<std::string> value;
    for (const std::string_view section : m_sections) {
        Lines lines(section);
        std::string_view line;
        while (lines.next(line)) {
            const std::size_t dataStart = FindValueData(line, name);
            if (dataStart == std::string_view::npos)
                continue;
            // lines is passed on so that a hex value continued over several lines consumes them
            // here and they are not scanned again as value lines.
            ValueData data = ReadValueData(line, dataStart, lines);
            if (data.wellFormed)
                value = std::move(data.text);
        }
    }
    return value;
}
