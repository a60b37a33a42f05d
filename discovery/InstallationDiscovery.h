#pragma once

#include "Installation.h"

#include <filesystem>
#include <vector>

// Every installation of the game on this machine, each game folder once, the likeliest first.
// On Windows the folder the game's installer recorded in the registry. Elsewhere the game runs
// under Wine: the same record in each Wine prefix that findWinePrefixes lists, for $HOME and
// $WINEPREFIX.
std::vector<Installation> findInstallations();

#ifndef _WIN32
// The same for a given home folder and value of $WINEPREFIX (null when unset).
std::vector<Installation> findInstallations(const std::filesystem::path &home, const char *winePrefix);
#endif
