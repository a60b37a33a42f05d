#pragma once

#include "TempDir.h"
#include "WinePrefixLayout.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A player's home folder in a temporary place (root()/home/ann), with room beside it for other
// disks, and the Wine prefixes and launcher files to fill it with.
class FakeHome {
public:
    FakeHome() { std::filesystem::create_directories(home()); }

    std::filesystem::path root() const { return m_root.path(); }
    std::filesystem::path home() const { return m_root.path() / "home" / "ann"; }

    // A prefix as Wine leaves it (a real system.reg, drive c: linked to drive_c), whose registry
    // records the game in C:\Games\Thornreach VII, or holds no record of it. Gives the game
    // folder the record names.
    std::string makePrefix(const std::filesystem::path &prefix, bool withGame = true) const {
        namespace fs = std::filesystem;
        layOutWinePrefix(prefix);
        fs::copy_file(fs::path(ROSMER_WINE_REGISTRIES) / (withGame ? "with-game.reg" : "without-game.reg"),
                      prefix / "system.reg");
        return makeDriveCFolder(prefix, fs::path("Games") / "Thornreach VII");
    }

    void write(const std::filesystem::path &file, std::string_view text) const {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    void link(const std::filesystem::path &target, const std::filesystem::path &link) const {
        std::filesystem::create_directories(link.parent_path());
        std::filesystem::create_directory_symlink(target, link);
    }

private:
    TempDir m_root;
};
