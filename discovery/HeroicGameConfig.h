#pragma once

#include <string>
#include <string_view>
#include <vector>

// The Wine prefixes that Heroic's GamesConfig/<game>.json names: the "winePrefix" of each game's
// object at the top level, as written there (UTF-8, nothing expanded). Empty for a file that is
// not well-formed JSON.
std::vector<std::string> heroicWinePrefixes(std::string_view json);
