#pragma once

#include <filesystem>
#include <string>

// A Wine prefix's folders as Wine lays them out: drive_c, and dosdevices with c: linked to it. The
// registry is left to the test.
inline void layOutWinePrefix(const std::filesystem::path &prefix) {
    namespace fs = std::filesystem;
    fs::create_directories(prefix / "drive_c");
    fs::create_directories(prefix / "dosdevices");
    fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
}

// Creates drive_c/relative in the prefix and gives the path the game-folder lookup answers for it.
inline std::string makeDriveCFolder(const std::filesystem::path &prefix,
                                    const std::filesystem::path &relative) {
    namespace fs = std::filesystem;
    fs::create_directories(prefix / "drive_c" / relative);
    return fs::canonical(prefix / "drive_c" / relative).string();
}
