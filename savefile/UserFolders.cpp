/*
 * Picks a per-user base folder from an environment variable or from HOME, accepting only absolute
 * paths and otherwise returning an empty path.
 */
#include "UserFolders.h"

#include <cstdlib>

namespace fs = std::filesystem;

fs::path xdgBaseFolder(const char *variable, const fs::path &underHome) {
    if (const char *value = std::getenv(variable); value && fs::path(value).is_absolute())
        return value;
    if (const char *home = std::getenv("HOME"); home && fs::path(home).is_absolute())
        return fs::path(home) / underHome;
    return {};
}
