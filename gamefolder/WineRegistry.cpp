#include "WineRegistry.h"

#include "RegistryReader.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::string_view kHeader = "WINE REGISTRY Version 2";

std::string_view stripCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// The lines of a text, without their '\n' and a '\r' before it.
class Lines {
public:
    explicit Lines(std::string_view text)
        : m_reader(text) {}

    bool next(std::string_view &line) {
        if (!m_reader.nextLine(line))
            return false;
        line = stripCarriageReturn(line);
        return true;
    }

private:
    RegistryReader m_reader;
};

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

unsigned hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    return static_cast<unsigned>(c - 'A' + 10);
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
        if (m_closed || m_pos >= m_line.size())
            return false;
        if (m_line[m_pos] == m_terminator) {
            m_closed = true;
            ++m_pos;
            return false;
        }
        const auto byte = static_cast<unsigned char>(m_line[m_pos]);
        if (byte < 0x80 && byte != '\\') {
            ++m_pos;
            c = byte;
            return true;
        }
        c = nextUnit();
        if (isLeadSurrogate(c)) {
            if (m_pos < m_line.size() && m_line[m_pos] != m_terminator) {
                const std::size_t afterHigh = m_pos;
                const char32_t low = nextUnit();
                if (isTrailSurrogate(low)) {
                    c = fromSurrogates(c, low);
                    return true;
                }
                m_pos = afterHigh;
            }
            c = kReplacementCharacter;
        } else if (isTrailSurrogate(c)) {
            c = kReplacementCharacter;
        }
        return true;
    }

    bool closed() const { return m_closed; }
    // Just past the terminator once closed.
    std::size_t position() const { return m_pos; }

private:
    char32_t nextUnit() {
        if (m_line[m_pos] != '\\')
            return nextCodePoint(m_line, m_pos);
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
            for (; digits < 4 && m_pos < m_line.size() && isHexDigit(m_line[m_pos]); ++digits, ++m_pos)
                value = value * 16 + hexDigitValue(m_line[m_pos]);
            return digits == 0 ? U'x' : value;
        }
        default:
            break;
        }
        if (escape >= '0' && escape <= '7') {
            char32_t value = 0;
            for (int digits = 0;
                 digits < 3 && m_pos < m_line.size() && m_line[m_pos] >= '0' && m_line[m_pos] <= '7';
                 ++digits, ++m_pos)
                value = value * 8 + static_cast<char32_t>(m_line[m_pos] - '0');
            return value;
        }
        return nextCodePoint(m_line, m_pos);
    }

    std::string_view m_line;
    std::size_t m_pos;
    char m_terminator;
    bool m_closed = false;
};

enum class NameMatch { None, Same, Subkey };

NameMatch matchName(EscapedText &name, std::string_view wanted) {
    char32_t c = 0;
    for (std::size_t pos = 0; pos < wanted.size();) {
        char32_t expected = static_cast<unsigned char>(wanted[pos]);
        if (expected < 0x80)
            ++pos;
        else
            expected = nextCodePoint(wanted, pos);
        if (!name.next(c) || foldCase(c) != foldCase(expected))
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

// How many leading bytes two texts share, eight at a time.
std::size_t commonPrefix(std::string_view a, std::string_view b) {
    const std::size_t limit = std::min(a.size(), b.size());
    std::size_t n = 0;
    for (; n + 8 <= limit; n += 8) {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, a.data() + n, 8);
        std::memcpy(&y, b.data() + n, 8);
        if (x != y) {
            if constexpr (std::endian::native == std::endian::little)
                return n + static_cast<std::size_t>(std::countr_zero(x ^ y)) / 8;
            break;
        }
    }
    while (n < limit && a[n] == b[n])
        ++n;
    return n;
}

// Tells apart, without decoding, most section lines that cannot name a wanted path: real files hold
// thousands of sections, and nearly all of them differ from the path within a few plain characters.
class QuickReject {
public:
    explicit QuickReject(std::string_view path)
        : m_path(path) {
        // The path's leading characters as Wine writes them, where that takes no escape but "\\".
        m_backslashesBefore.push_back(0);
        for (const char c : path) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '[' || c == ']')
                break;
            for (int copies = c == '\\' ? 2 : 1; copies > 0; --copies) {
                m_escaped += c;
                m_backslashesBefore.push_back(m_backslashesBefore.back() + (c == '\\' ? 1 : 0));
            }
        }
    }

    // True when the section line cannot name the path; false when it may, and matchName decides.
    bool rejects(std::string_view line) const {
        // Bytes equal to the plain escaped form decode to the same characters: skip them, but not
        // half of an escaped backslash.
        std::size_t same = commonPrefix(line.substr(1), m_escaped);
        if (m_backslashesBefore[same] % 2 == 1)
            --same;
        std::size_t i = 1 + same;
        for (std::size_t pos = same - m_backslashesBefore[same] / 2; pos < m_path.size(); ++pos) {
            if (i >= line.size())
                return false;
            const auto expected = static_cast<unsigned char>(m_path[pos]);
            const auto found = static_cast<unsigned char>(line[i]);
            if (expected >= 0x80)
                return false;
            if (found >= 0x80) // folds to no ASCII character
                return true;
            if (expected == '\\') {
                if (found != '\\')
                    return true;
                if (i + 1 == line.size() || line[i + 1] != '\\')
                    return false;
                i += 2;
                continue;
            }
            if (found == '\\')
                return false;
            if (foldCase(found) != foldCase(expected))
                return true;
            ++i;
        }
        return false;
    }

    // The path's leading characters as Wine writes them.
    const std::string &escaped() const { return m_escaped; }

private:
    std::string_view m_path;
    std::string m_escaped;
    std::vector<std::size_t> m_backslashesBefore;
};

// ASCII letters in lower case; every other byte as it is (a UTF-8 sequence is left alone).
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Rejects at once, for all the paths of one lookup, the section lines that differ from the plain
// escaped beginning the paths share, or go on after it with a character none of them has there:
// nearly every section of a real file. What it cannot tell apart it leaves to the paths' filters.
class SharedBeginningFilter final : public RegistryReader::SectionFilter {
public:
    explicit SharedBeginningFilter(const std::vector<QuickReject> &filters) {
        m_nextMayMatch.fill(true);
        if (filters.empty())
            return;
        const std::string &first = filters.front().escaped();
        std::size_t shared = first.size();
        for (const QuickReject &filter : filters) {
            const std::string &escaped = filter.escaped();
            std::size_t same = 0;
            while (same < shared && same < escaped.size() &&
                   lowerAscii(escaped[same]) == lowerAscii(first[same]))
                ++same;
            shared = same;
        }
        // Never half of an escaped backslash: what follows a lone backslash is an escape.
        std::size_t backslashes = 0;
        while (backslashes < shared && first[shared - 1 - backslashes] == '\\')
            ++backslashes;
        shared -= backslashes % 2;
        for (std::size_t i = 0; i < shared; ++i) {
            const char c = lowerAscii(first[i]);
            m_beginning += c;
            m_caseBits += c >= 'a' && c <= 'z' ? '\x20' : '\0';
        }
        for (std::size_t i = 0; i < shared; i += 8) {
            Word word;
            const std::size_t bytes = std::min<std::size_t>(8, shared - i);
            std::memcpy(&word.expected, m_beginning.data() + i, bytes);
            std::memcpy(&word.caseBits, m_caseBits.data() + i, bytes);
            std::memset(&word.mask, 0xFF, bytes);
            m_words.push_back(word);
        }
        m_bytesNeeded = 1 + std::max(8 * m_words.size(), shared + 1);
        m_nextKnown = true;
        for (const QuickReject &filter : filters) {
            if (filter.escaped().size() <= shared || filter.escaped()[shared] == '\\')
                m_nextKnown = false;
            else
                m_next[static_cast<unsigned char>(lowerAscii(filter.escaped()[shared]))] = true;
        }
        // A next character of either case may spell one of the paths', and a backslash may begin
        // an escape of one.
        for (std::size_t c = 0; c < m_next.size(); ++c)
            m_nextMayMatch[c] = !m_nextKnown || c == '\\' ||
                                m_next[static_cast<unsigned char>(lowerAscii(static_cast<char>(c)))];
    }

    // The section line's '[', the beginning in whole words of eight characters and the character
    // after it. Bytes past the line's end differ from the beginning (it holds no line end) or from
    // every next character, and a line that ends there names no path asked for.
    std::size_t bytesNeeded() const override { return m_bytesNeeded; }

    bool rejects(std::string_view line) const override {
        const std::size_t length = m_beginning.size();
        if (line.size() < length + 2)
            return false;
        const char *name = line.data() + 1;
        // Eight characters at a time: setting the case bit folds a letter, and only a letter, to the
        // beginning's lower case; the last word's mask leaves out what follows the beginning.
        std::size_t i = 0;
        if constexpr (std::endian::native == std::endian::little) {
            if (line.size() >= m_bytesNeeded) {
                for (const Word &word : m_words) {
                    std::uint64_t found = 0;
                    std::memcpy(&found, name + i, 8);
                    if (const std::uint64_t differ = ((found | word.caseBits) ^ word.expected) & word.mask)
                        return rejectsAt(line, i + static_cast<std::size_t>(std::countr_zero(differ)) / 8);
                    i += 8;
                }
                return !m_nextMayMatch[static_cast<unsigned char>(name[length])];
            }
        }
        for (; i < length; ++i) {
            if (static_cast<char>(name[i] | m_caseBits[i]) != m_beginning[i])
                return rejectsAt(line, i);
        }
        if (!m_nextKnown)
            return false;
        const char next = name[length];
        return next != '\\' && !m_next[static_cast<unsigned char>(lowerAscii(next))];
    }

private:
    // The name differs from the beginning at character i: rejected unless an escape may still spell
    // the character, one starting there or a backslash that began one where the beginning has an
    // escaped backslash.
    bool rejectsAt(std::string_view line, std::size_t i) const {
        return line[1 + i] != '\\' && !(m_beginning[i] == '\\' && line[i] == '\\');
    }

    // Eight characters of the beginning as one little-endian word; the mask covers those it holds.
    struct Word {
        std::uint64_t expected = 0;
        std::uint64_t caseBits = 0;
        std::uint64_t mask = 0;
    };

    std::string m_beginning; // letters in lower case
    std::string m_caseBits;  // 0x20 where the beginning has a letter
    std::vector<Word> m_words;
    std::size_t m_bytesNeeded = 2;
    std::array<bool, 256> m_next{};
    std::array<bool, 256> m_nextMayMatch{};
    bool m_nextKnown = false;
};

// Where the data of a value named `name` starts in line, or npos when the line holds no such value.
std::size_t findValueData(std::string_view line, std::string_view name) {
    std::size_t pos = 0;
    if (line.starts_with('@')) {
        if (!name.empty())
            return std::string_view::npos;
        pos = 1;
    } else if (line.starts_with('"')) {
        EscapedText text(line, 1, '"');
        if (matchName(text, name) != NameMatch::Same)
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
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
        ++pos;
    return pos;
}

std::optional<std::string> readQuoted(std::string_view line, std::size_t pos) {
    if (pos >= line.size() || line[pos] != '"')
        return std::nullopt;
    EscapedText text(line, pos + 1, '"');
    std::string out;
    char32_t c = 0;
    while (text.next(c))
        appendUtf8(out, c);
    if (!text.closed())
        return std::nullopt;
    return out;
}

// The type number of "str(N):" or "hex(N):", pos at N; pos ends past the colon.
std::optional<unsigned long> readType(std::string_view line, std::size_t &pos) {
    unsigned long type = 0;
    const std::size_t start = pos;
    for (; pos < line.size() && isHexDigit(line[pos]); ++pos) {
        type = type * 16 + hexDigitValue(line[pos]);
        if (type > 0xFFFFFFFFul)
            return std::nullopt;
    }
    if (pos == start || line.substr(pos, 2) != "):")
        return std::nullopt;
    pos += 2;
    return type;
}

// Comma-separated hex bytes; a line ending in a backslash continues on the next line of `lines`.
std::optional<std::string> readHexBytes(std::string_view line, std::size_t pos, Lines &lines) {
    std::string bytes;
    for (;;) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t' || line[pos] == ','))
            ++pos;
        if (pos == line.size())
            return bytes;
        if (line[pos] == '\\') {
            if (line.find_first_not_of(" \t", pos + 1) != std::string_view::npos)
                return std::nullopt;
            if (!lines.next(line))
                return bytes;
            pos = 0;
            continue;
        }
        if (!isHexDigit(line[pos]))
            return std::nullopt;
        unsigned value = 0;
        for (; pos < line.size() && isHexDigit(line[pos]); ++pos) {
            value = value * 16 + hexDigitValue(line[pos]);
            if (value > 0xFF)
                return std::nullopt;
        }
        bytes += static_cast<char>(value);
    }
}

// The UTF-16LE of a hex(1) or hex(2) value as UTF-8, without its terminating NUL.
std::string utf16LeToUtf8(std::string_view bytes) {
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                         (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    if (!units.empty() && units.back() == u'\0')
        units.pop_back();
    return utf8FromUtf16(units);
}

struct ValueData {
    bool wellFormed = false;
    std::optional<std::string> text; // empty for a value that is not a string
};

ValueData readValueData(std::string_view line, std::size_t pos, Lines &lines) {
    constexpr unsigned long kString = 1, kExpandString = 2;
    const std::string_view data = line.substr(pos);
    if (data.starts_with('"')) {
        auto text = readQuoted(line, pos);
        return {text.has_value(), std::move(text)};
    }
    if (data.starts_with("str(")) {
        pos += 4;
        const std::optional<unsigned long> type = readType(line, pos);
        if (!type)
            return {};
        auto text = readQuoted(line, pos);
        const bool wellFormed = text.has_value();
        if (*type != kString && *type != kExpandString)
            text.reset();
        return {wellFormed, std::move(text)};
    }
    if (data.starts_with("dword:")) {
        const std::string_view digits = data.substr(6);
        const bool wellFormed = !digits.empty() && digits.size() <= 8 &&
                                digits.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
        return {wellFormed, std::nullopt};
    }
    std::optional<unsigned long> type = 3; // "hex:", binary data
    if (data.starts_with("hex(")) {
        pos += 4;
        type = readType(line, pos);
    } else if (data.starts_with("hex:")) {
        pos += 4;
    } else {
        return {};
    }
    if (!type)
        return {};
    const auto bytes = readHexBytes(line, pos, lines);
    if (!bytes)
        return {};
    if (*type == kString || *type == kExpandString)
        return {true, utf16LeToUtf8(*bytes)};
    return {true, std::nullopt};
}

// Whether the text starts with `line` as a whole line: the line's end follows, or a '\r' before it,
// or the end of the text.
bool startsWithLine(std::string_view text, std::string_view line) {
    if (!text.starts_with(line))
        return false;
    const std::string_view rest = text.substr(line.size());
    return rest.empty() || rest.starts_with('\n') || rest == "\r" || rest.starts_with("\r\n");
}

// The header line, then the options before the first section: "#arch=win64" for a 64-bit prefix.
// Each line is told from its first bytes and never read whole: a file that starts with anything
// else, or holds a huge line before its first section, costs no more than reading it.
std::optional<bool> readPreamble(RegistryReader &reader) {
    constexpr std::string_view kWin64 = "#arch=win64";
    if (!startsWithLine(reader.peek(kHeader.size() + 2), kHeader))
        return std::nullopt;
    reader.skipLine();
    bool win64 = false;
    for (;;) {
        const std::string_view start = reader.peek(kWin64.size() + 2);
        if (start.empty() || start.starts_with('['))
            return win64;
        if (start.starts_with("#arch="))
            win64 = startsWithLine(start, kWin64);
        reader.skipLine();
    }
}

} // namespace

// Real files hold thousands of sections, so the scan jumps from one section line to the next and
// looks no closer at the lines between, but for the sections of a key asked for.
std::optional<WineRegistry::Key> WineRegistry::scan(RegistryReader &reader,
                                                    std::initializer_list<std::string_view> paths) {
    std::vector<Key> keys(paths.size());
    std::vector<bool> found(paths.size(), false);
    std::vector<QuickReject> filters(paths.begin(), paths.end());
    const SharedBeginningFilter sharedFilter(filters);
    std::string *open = nullptr; // the section being read, of a key asked for
    std::string_view line;
    while (reader.nextSection(line, open, &sharedFilter)) {
        open = nullptr;
        if (sharedFilter.rejects(line) || std::all_of(filters.begin(), filters.end(),
                                                      [&](const QuickReject &f) { return f.rejects(line); }))
            continue;
        std::size_t index = 0;
        for (const std::string_view path : paths) {
            EscapedText name(line, 1, ']');
            const NameMatch match = matchName(name, path);
            if (match != NameMatch::None)
                found[index] = true;
            if (match == NameMatch::Same) {
                open = &keys[index].m_sections.emplace_back();
                break;
            }
            ++index;
        }
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (found[i])
            return std::move(keys[i]);
    }
    return std::nullopt;
}

std::optional<WineRegistry> WineRegistry::parse(std::string_view text) {
    RegistryReader reader(text);
    const std::optional<bool> win64 = readPreamble(reader);
    if (!win64)
        return std::nullopt;
    WineRegistry registry;
    registry.m_text = text;
    registry.m_win64 = *win64;
    return registry;
}

std::optional<WineRegistry> WineRegistry::read(const std::filesystem::path &file, std::uint64_t sizeLimit,
                                               std::size_t chunkSize) {
    try {
        std::shared_ptr<File> opened = FileSystem::native().openForReading(file, sizeLimit);
        // The preamble is a few lines at the top: a small first read suffices, the lookups read on.
        RegistryReader reader(*opened, sizeLimit, chunkSize, std::min<std::size_t>(chunkSize, 1024));
        const std::optional<bool> win64 = readPreamble(reader);
        if (!win64)
            return std::nullopt;
        WineRegistry registry;
        registry.m_file = std::move(opened);
        registry.m_sizeLimit = sizeLimit;
        registry.m_chunkSize = chunkSize;
        registry.m_win64 = *win64;
        return registry;
    } catch (const FileError &) {
        return std::nullopt;
    }
}

std::optional<WineRegistry::Key> WineRegistry::firstKey(std::initializer_list<std::string_view> paths) const {
    if (!m_file) {
        RegistryReader reader(m_text);
        return scan(reader, paths);
    }
    try {
        RegistryReader reader(*m_file, m_sizeLimit, m_chunkSize);
        return scan(reader, paths);
    } catch (const FileError &) {
        return std::nullopt;
    }
}

std::optional<std::string> WineRegistry::Key::stringValue(std::string_view name) const {
    std::optional<std::string> value;
    for (const std::string_view section : m_sections) {
        Lines lines(section);
        std::string_view line;
        while (lines.next(line)) {
            const std::size_t dataStart = findValueData(line, name);
            if (dataStart == std::string_view::npos)
                continue;
            ValueData data = readValueData(line, dataStart, lines);
            if (data.wellFormed)
                value = std::move(data.text);
        }
    }
    return value;
}
