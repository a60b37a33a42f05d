#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts in a save are 8-bit, in the game's code page (Windows-1252). The five bytes that code
// page leaves undefined map to the control characters of the same number, so every byte value
// decodes and encodes back to itself.
std::string decodeCp1252(std::string_view bytes);
// Empty when the UTF-8 text holds a character the code page cannot hold (or is not UTF-8).
std::optional<std::string> encodeCp1252(std::string_view utf8);
bool isCp1252Encodable(char32_t character);
