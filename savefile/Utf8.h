#pragma once

#include "PathText.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// UTF-8 text as registry files and Linux file names hold it.

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at pos and moves pos past it. A byte that starts no valid sequence
// (overlong, surrogate, beyond U+10FFFF, cut short) gives U+FFFD and moves on by one byte.
char32_t nextCodePoint(std::string_view text, std::size_t &pos);
void appendUtf8(std::string &out, char32_t codePoint);
std::size_t countCodePoints(std::string_view text);

// Simple lower-case folding for the scripts folder and key names are usually written in (Latin,
// Greek, Cyrillic); other characters compare as they are.
char32_t foldCase(char32_t codePoint);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
