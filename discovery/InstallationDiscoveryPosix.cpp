/*
 * Finds installations where the game runs under Wine: it takes the game folder recorded in each
 * Wine prefix, in the order findWinePrefixes gives them.
 */
#include "InstallationDiscovery.h"

#include "GameFolderLookup.h"
#include "PathText.h"
#include "Utf8.h"
#include "WinePrefixes.h"

#include <cstdlib>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

std::vector<Installation> findInstallations() {
    // An unset HOME is passed on as an empty path.
    const char *home = std::getenv("HOME");
    return findInstallations(home ? fs::path(home) : fs::path(), std::getenv("WINEPREFIX"));
}

std::vector<Installation> findInstallations(const fs::path &home, const char *winePrefix) {
    std::vector<Installation> installations;
    std::set<fs::path> folders; // canonical: two prefixes may point at one folder
    for (const WinePrefix &prefix : findWinePrefixes(home, winePrefix)) {
        std::string folder = findGameFolderInPrefix(prefix.path);
        if (folder.empty())
            continue;
        std::error_code error;
        const fs::path canonical = fs::canonical(pathFromUtf8(folder), error);
        // Folders are compared after canonical resolution, so the first prefix that names a folder
        // keeps it. A folder that cannot be resolved, such as one that does not exist, is left
        // out.
        if (error || !folders.insert(canonical).second)
            continue;
        installations.push_back({std::move(folder), prefix.foundIn});
    }
    return installations;
}
