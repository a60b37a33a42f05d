#pragma once

#include <array>
#include <string_view>

// The 36 character classes; the position is the class number stored in a record.
extern const std::array<std::string_view, 36> kClassNames;

// The nine schools of magic and their eleven spells each, in stored order.
extern const std::array<std::string_view, 9> kSchoolNames;
extern const std::array<std::array<std::string_view, 11>, 9> kSpellNames;
