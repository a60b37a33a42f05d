// Finding the game in a player's Wine prefixes, against a bare walk that lists the same folders
// and reads the same files once, side by side in one run.
//   bench_discovery WORK-FOLDER
#include "InstallationDiscovery.h"
#include "LauncherFileLimits.h"

#include "Figures.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What the bare walk visits: the folders it lists and the files it reads.
struct Walk {
    std::vector<fs::path> folders;
    std::vector<fs::path> files;
};

// A home whose launchers hold `count` prefixes, each with a registry made by Wine, the game's
// record in the first two.
class BenchHome {
public:
    explicit BenchHome(const fs::path &home)
        : m_home(home) {
        fs::remove_all(home);
        fs::create_directories(home);
    }

    Walk walk;

    void prefix(const fs::path &folder) {
        const bool withGame = m_prefixes++ < 2;
        fs::create_directories(folder / "dosdevices");
        fs::create_directories(folder / "drive_c" / "Games" / "Thornreach VII");
        fs::create_directory_symlink("../drive_c", folder / "dosdevices" / "c:");
        fs::copy_file(fs::path(ROSMER_WINE_REGISTRIES) / (withGame ? "with-game.reg" : "without-game.reg"),
                      folder / "system.reg");
        walk.files.push_back(folder / "system.reg");
    }

    void file(const fs::path &path, const std::string &text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
        walk.files.push_back(path);
    }

    // `count` prefixes in a folder of prefixes, each in `inner` below its own folder.
    void prefixesIn(const fs::path &folder, int count, const char *inner = "") {
        walk.folders.push_back(folder);
        for (int i = 0; i < count; ++i)
            prefix(folder / ("prefix" + std::to_string(i)) / inner);
    }

    fs::path operator/(const char *relative) const { return m_home / relative; }

private:
    fs::path m_home;
    int m_prefixes = 0;
};

// Steam with a second library, Lutris, Heroic, Bottles, PlayOnLinux and CrossOver: 50 prefixes.
Walk writeFullHome(const fs::path &root) {
    BenchHome home(root / "home");
    const fs::path library = root / "disk2";
    home.file(home / ".local/share/Steam/steamapps/libraryfolders.vdf",
              "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" +
                  (home / ".local/share/Steam").string() + "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" +
                  library.string() + "\"\n\t}\n}\n");
    home.prefixesIn(home / ".local/share/Steam/steamapps/compatdata", 20, "pfx");
    home.prefixesIn(library / "steamapps/compatdata", 10, "pfx");
    home.walk.folders.push_back(home / ".config/lutris/games");
    for (int i = 0; i < 5; ++i) {
        const fs::path prefix = root / "lutris" / std::to_string(i);
        home.file(home / ".config/lutris/games" / ("game" + std::to_string(i) + ".yml").c_str(),
                  "game:\n  exe: " + prefix.string() + "/drive_c/game.exe\n  prefix: " + prefix.string() +
                      "\ngame_slug: game\nname: Game\nslug: game\nsystem: {}\nwine:\n  version: lutris-8\n");
        home.prefix(prefix);
    }
    home.prefixesIn(home / "Games", 5);
    home.walk.folders.push_back(home / ".config/heroic/GamesConfig");
    for (int i = 0; i < 3; ++i) {
        const fs::path prefix = root / "heroic" / std::to_string(i);
        home.file(home / ".config/heroic/GamesConfig" / ("Game" + std::to_string(i) + ".json").c_str(),
                  "{\n  \"Game\": {\n    \"autoInstallDxvk\": true,\n    \"winePrefix\": \"" +
                      prefix.string() +
                      "\",\n    \"wineVersion\": {\n      \"type\": \"wine\"\n    }\n  },\n  \"version\": "
                      "\"v0\"\n}\n");
        home.prefix(prefix);
    }
    home.walk.folders.push_back(home / "Games/Heroic/Prefixes");
    home.prefixesIn(home / "Games/Heroic/Prefixes/default", 2);
    home.prefixesIn(home / ".local/share/bottles/bottles", 3);
    home.prefixesIn(home / ".PlayOnLinux/wineprefix", 1);
    home.prefixesIn(home / ".cxoffice", 1);
    return home.walk;
}

// The home a start-up is measured with: a Steam library, a Lutris and a Bottles prefix.
Walk writeSmallHome(const fs::path &root) {
    BenchHome home(root / "small-home");
    home.prefixesIn(home / ".local/share/Steam/steamapps/compatdata", 1, "pfx");
    home.prefixesIn(home / "Games", 1);
    home.prefixesIn(home / ".local/share/bottles/bottles", 1);
    return home.walk;
}

// `unit` repeated to fill `size` bytes, more or less.
std::string repeated(const std::string &unit, std::size_t size) {
    std::string text;
    text.reserve(size);
    while (text.size() + unit.size() <= size)
        text += unit;
    return text;
}

// A home whose launchers hold one hostile file each, at the size the reader takes at most: a Lutris
// game, a Steam library list and a Heroic game nested as deep as the size allows, and a prefix whose
// registry is NULs, as a crash can leave it. None names an installation.
Walk writeHostileHome(const fs::path &root) {
    constexpr std::size_t kRegistryLimit = std::size_t{64} << 20; // as the game-folder lookup reads at most
    BenchHome home(root / "hostile-home");
    home.walk.folders.push_back(home / ".config/lutris/games");
    home.file(home / ".config/lutris/games/nested.yml",
              "game:\n  x: " + std::string(kLauncherFileSizeLimit - 11, '['));
    home.file(home / ".local/share/Steam/steamapps/libraryfolders.vdf",
              "\"libraryfolders\" {" + repeated("\"0\" {", kLauncherFileSizeLimit - 18));
    home.walk.folders.push_back(home / ".config/heroic/GamesConfig");
    home.file(home / ".config/heroic/GamesConfig/nested.json", repeated("{\"a\": ", kLauncherFileSizeLimit));
    home.walk.folders.push_back(home / ".local/share/bottles/bottles");
    home.file(home / ".local/share/bottles/bottles/crashed/system.reg", std::string(kRegistryLimit, '\0'));
    return home.walk;
}

std::size_t bareWalk(const Walk &walk) {
    std::size_t entries = 0;
    for (const fs::path &folder : walk.folders) {
        if (DIR *dir = ::opendir(folder.c_str())) {
            while (::readdir(dir))
                ++entries;
            ::closedir(dir);
        }
    }
    static std::vector<char> buffer(4 << 20);
    for (const fs::path &file : walk.files) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        while (::read(fd, buffer.data(), buffer.size()) > 0) {
        }
        ::close(fd);
    }
    return entries;
}

// Runs alternate, so that a busy moment of the machine weighs on both sides alike.
void compare(const char *figure, const char *goal, const fs::path &home, const Walk &walk,
             std::size_t installations) {
    const auto ours = [&] {
        if (findInstallations(home, nullptr).size() != installations)
            std::abort();
    };
    const auto floor = [&] { bareWalk(walk); };
    ours();
    floor();
    std::vector<double> oursTimes, floorTimes;
    for (int run = 0; run < runsOf(51); ++run) {
        floorTimes.push_back(seconds(floor));
        oursTimes.push_back(seconds(ours));
    }
    report(figure, median(oursTimes), median(floorTimes), goal);
}

} // namespace

int main(int argc, char **argv) {
    const fs::path work = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "rosmer-bench";
    const Walk full = writeFullHome(work);
    compare("discovery, 50 prefixes", "time ≤2×", work / "home", full, 2);
    const Walk small = writeSmallHome(work);
    // No goal of its own: it counts inside the start-up figure.
    compare("discovery, Steam + Lutris + Bottles", "start-up", work / "small-home", small, 2);
    const Walk hostile = writeHostileHome(work);
    compare("discovery, hostile files at limits", "time ≤2×", work / "hostile-home", hostile, 0);
    return 0;
}
