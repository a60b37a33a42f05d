#pragma once

#include <optional>
#include <string>
#include <string_view>

// The Wine prefix of a game that Lutris keeps in games/<name>.yml: the `prefix` of the top-level
// `game` mapping, as written there (UTF-8, nothing expanded), in any style YAML allows (plain,
// quoted, folded over lines). Empty when the file names none or is not well-formed YAML holding
// one document, which Lutris itself would refuse, and when it nests collections more than 64
// levels deep, which no file Lutris writes does.
std::optional<std::string> lutrisWinePrefix(std::string_view yaml);
