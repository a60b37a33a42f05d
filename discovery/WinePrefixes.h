#pragma once

#include "Installation.h"

#include <filesystem>
#include <string>
#include <vector>

// A Wine prefix (a folder holding system.reg) and where it was found, for the player to read:
// "Steam (Proton, app 1234)", "Lutris, prefix ~/Games/thornreach-vii".
struct WinePrefix {
    std::filesystem::path path; // canonical
    Sentence foundIn;
    friend bool operator==(const WinePrefix &, const WinePrefix &) = default;
};

// The Wine prefixes a player of Windows games is likely to have under `home`, in this order:
// $WINEPREFIX (winePrefix, null when unset) and ~/.wine; Steam's Proton prefixes in every Steam
// library (the Steam folder itself and those its steamapps/libraryfolders.vdf lists), native and
// Flatpak; Lutris games' prefixes and ~/Games/*; Heroic games' prefixes and its Prefixes folder;
// Bottles, native and Flatpak; PlayOnLinux; CrossOver.
//
// Each folder is visited once, by its canonical path, so links and link loops cost nothing.
// Launcher files that are missing, unreadable, malformed or larger than 1 MiB are passed over
// without a word. Nothing is written anywhere.
std::vector<WinePrefix> findWinePrefixes(const std::filesystem::path &home, const char *winePrefix);
