/*
 * Provides a thin layer over UTF8-CPP for decoding one code point at a time, converting between
 * UTF-8 and UTF-16 and comparing text without regard to case. Malformed input becomes U+FFFD
 * rather than a failure: nextCodePoint steps over one bad byte, appendUtf8 replaces
 * non-characters, and the UTF-16 conversions rely on both. foldCase is a set of fixed ranges that
 * equalsIgnoringCase applies to each decoded code point.
 */
#include "Utf8.h"

#include <utf8.h>

#include <iterator>

namespace {
// The UTF-16 surrogate ranges, and the longest UTF-8 sequence.
constexpr char32_t kLeadSurrogateFirst = 0xD800;
constexpr char32_t kTrailSurrogateFirst = 0xDC00;
constexpr char32_t kTrailSurrogateLast = 0xDFFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr std::size_t kLongestSequence = 4;
} // namespace

char32_t nextCodePoint(std::string_view text, std::size_t &pos) {
    // A sequence is at most four bytes long: checking that many (fewer at the end) tells whether the
    // one at pos is whole and valid without reading on through the rest of the text.
    const std::string_view ahead = text.substr(pos, kLongestSequence);
    // Only an error at the window's first byte rejects the sequence at pos; an error further in
    // belongs to a later sequence. For example, C3 A9 41 passes, decodes to é and moves pos by
    // two, while a lone C3 at the end yields U+FFFD and moves pos by one byte.
    if (utf8::find_invalid(ahead.begin(), ahead.end()) == ahead.begin()) {
        ++pos;
        return kReplacementCharacter;
    }
    auto at = ahead.begin();
    const char32_t codePoint = utf8::unchecked::next(at);
    pos += static_cast<std::size_t>(at - ahead.begin());
    return codePoint;
}

void appendUtf8(std::string &out, char32_t codePoint) {
    if (codePoint > kLastCodePoint || (codePoint >= kLeadSurrogateFirst && codePoint <= kTrailSurrogateLast))
        codePoint = kReplacementCharacter;
    utf8::append(codePoint, std::back_inserter(out));
}

bool isValidUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::size_t countCodePoints(std::string_view text) {
    std::size_t count = 0;
    // Each invalid byte counts as one code point, since nextCodePoint moves past it alone.
    for (std::size_t pos = 0; pos < text.size(); nextCodePoint(text, pos))
        ++count;
    return count;
}

bool isLeadSurrogate(char32_t unit) {
    return unit >= kLeadSurrogateFirst && unit < kTrailSurrogateFirst;
}

bool isTrailSurrogate(char32_t unit) {
    return unit >= kTrailSurrogateFirst && unit <= kTrailSurrogateLast;
}

char32_t fromSurrogates(char32_t lead, char32_t trail) {
    // For example, 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((lead - kLeadSurrogateFirst) << 10) + (trail - kTrailSurrogateFirst);
}

std::string utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        // A surrogate without its partner is passed on unchanged and becomes U+FFFD in appendUtf8.
        if (isLeadSurrogate(unit) && i + 1 < text.size() && isTrailSurrogate(text[i + 1]))
            unit = fromSurrogates(unit, text[++i]);
        appendUtf8(out, unit);
    }
    return out;
}

std::u16string utf16FromUtf8(std::string_view text) {
    std::string valid;
    if (!isValidUtf8(text)) {
        // The checked utf8to16 throws on invalid input, so bad bytes are replaced first; text then
        // views the local copy, which lives until the return.
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), kReplacementCharacter);
        text = valid;
    }
    std::u16string out;
    out.reserve(text.size());
    utf8::utf8to16(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

#ifdef _WIN32
std::wstring wideFromUtf8(std::string_view text) {
    const std::u16string units = utf16FromUtf8(text);
    return std::wstring(units.begin(), units.end());
}

std::string utf8FromWide(std::wstring_view text) {
    return utf8FromUtf16(std::u16string_view(reinterpret_cast<const char16_t *>(text.data()), text.size()));
}
#endif

char32_t foldCase(char32_t c) {
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    if (c >= 0x100 && c <= 0x17F) { // Latin Extended-A: mostly upper/lower pairs
        if (c == 0x178)
            return 0xFF;
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F)
            return c;
        // Upper case sits on even code points in most of this block and on odd ones in 0x139–0x148
        // and 0x179–0x17E. For example, 0x100 becomes 0x101, 0x139 becomes 0x13A, and 0x101 stays
        // as it is.
        return ((c % 2 == 1) == oddUpper) ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2)
        return c + 0x20;
    if (c >= 0x410 && c <= 0x42F)
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    return c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (foldCase(nextCodePoint(a, i)) != foldCase(nextCodePoint(b, j)))
            return false;
    }
    return i == a.size() && j == b.size();
}
