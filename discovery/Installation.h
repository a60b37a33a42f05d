#pragma once

#include <string>

// One installation of the game: its folder, as the Path box holds it, and where it was found,
// for the player to read ("Steam (Proton, app 1234)"). Both UTF-8.
struct Installation {
    std::string folder;
    std::string foundIn;
    friend bool operator==(const Installation &, const Installation &) = default;
};
