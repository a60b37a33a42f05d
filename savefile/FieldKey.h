#pragma once

#include <string>
#include <string_view>

// The key a field's name gives in JSON and in comparison paths: lower camel case, with
// apostrophes dropped and every other character that is no letter or digit parting words
// ("Day of the Gods" → "dayOfTheGods", "ID Monster" → "idMonster", "Tmp_Might" → "tmpMight").
std::string fieldKey(std::string_view name);
