#pragma once

#include "Sentence.h"

#include <string>

// One installation of the game: its folder, as the Path box holds it (UTF-8), and where it was
// found, for the player to read ("Steam (Proton, app 1234)").
struct Installation {
    std::string folder;
    Sentence foundIn;
    friend bool operator==(const Installation &, const Installation &) = default;
};
