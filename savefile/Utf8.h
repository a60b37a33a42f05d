#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The one UTF-8 codec of the program, for registry files, file names, launchers' files and the
// save's names. Validating, decoding and converting to and from UTF-16 come from Debian's UTF8-CPP;
// the case folding the registry's rules need is our own.

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at pos and moves pos past it. A byte that starts no valid sequence
// (overlong, surrogate, beyond U+10FFFF, cut short) gives U+FFFD and moves on by one byte.
char32_t nextCodePoint(std::string_view text, std::size_t &pos);
// A code point that is no character (a surrogate, beyond U+10FFFF) is appended as U+FFFD.
void appendUtf8(std::string &out, char32_t codePoint);
// Whether the text is UTF-8 throughout: no overlong form, no surrogate, nothing cut short.
bool isValidUtf8(std::string_view text);
std::size_t countCodePoints(std::string_view text);

// The halves of a UTF-16 surrogate pair, and the code point they make.
bool isLeadSurrogate(char32_t unit);
bool isTrailSurrogate(char32_t unit);
char32_t fromSurrogates(char32_t lead, char32_t trail);

// Between UTF-8 and UTF-16 (the Windows API's, a registry's hex strings). NULs inside are kept;
// what is not valid on either side becomes U+FFFD.
std::string utf8FromUtf16(std::u16string_view text);
std::u16string utf16FromUtf8(std::string_view text);
#ifdef _WIN32
std::wstring wideFromUtf8(std::string_view text);
std::string utf8FromWide(std::wstring_view text);
#endif

// Simple lower-case folding for the scripts folder and key names are usually written in (Latin,
// Greek, Cyrillic); other characters compare as they are. ASCII folds as ASCII.
char32_t foldCase(char32_t codePoint);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
