// Whether a program from the game's folder runs: over /proc's exact forms, and with real processes
// standing in for the game.
#include "GameProcesses.h"
#include "FakeHome.h"
#include "SaveSlotList.h"
#include "StandInProcess.h"
#include "TempDir.h"
#include "WinePrefixLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifndef _WIN32
// A game installed in a Wine prefix, with a name that takes spaces and a letter beyond ASCII.
struct Installation {
    TempDir dir;
    fs::path prefix = dir / "prefix";
    fs::path game;

    Installation() {
        layOutWinePrefix(prefix);
        game = makeDriveCFolder(prefix, fs::path("Games") / fs::path(u8"Thornreach VII \u00dc"));
        fs::create_directories(game / "bin");
        std::ofstream(game / "Game.exe") << "";
    }
};

// One process of a /proc-like table: what its cmdline holds, where its exe and cwd links point.
struct FakeProcess {
    std::string pid;
    std::string cmdline; // NUL-separated, as the kernel shows it; empty: no such file
    std::string exe;     // empty: no link (the process ended, or is not ours to read)
    std::string cwd;
    std::string environ = {}; // NUL-separated; empty: no such file
    std::string maps = {};    // lines as the kernel writes them; empty: no such file
};

void makeProcess(const fs::path &proc, const FakeProcess &process) {
    const fs::path folder = proc / process.pid;
    fs::create_directories(folder);
    if (!process.cmdline.empty())
        std::ofstream(folder / "cmdline", std::ios::binary) << process.cmdline;
    if (!process.environ.empty())
        std::ofstream(folder / "environ", std::ios::binary) << process.environ;
    if (!process.maps.empty())
        std::ofstream(folder / "maps", std::ios::binary) << process.maps;
    if (!process.exe.empty())
        fs::create_symlink(process.exe, folder / "exe");
    if (!process.cwd.empty())
        fs::create_symlink(process.cwd, folder / "cwd");
}

// A command line as the kernel shows it: each argument ended by a NUL.
std::string commandLine(std::initializer_list<std::string> arguments) {
    std::string text;
    for (const std::string &argument : arguments)
        text += argument + '\0';
    return text;
}

TEST(GameProcesses, ReadsProcAsTheKernelWritesIt) {
    const struct {
        const char *what;
        std::function<FakeProcess(const Installation &)> process;
        bool running;
    } cases[] = {
        {"a Windows path inside the folder as its first argument",
         [](const Installation &i) {
             std::ofstream(i.game / "Game.exe") << "";
             return FakeProcess{
                 "101", commandLine({"C:\\Games\\Thornreach VII \xC3\x9C\\Game.exe", "-windowed"}),
                 "/usr/lib/wine/wine64-preloader", "/", commandLine({"WINEPREFIX=" + i.prefix.string()})};
         },
         true},
        {"the same folder in other letters and slashes",
         [](const Installation &i) {
             std::ofstream(i.game / "bin" / "tool.exe") << "";
             return FakeProcess{"102", commandLine({"c:/GAMES/thornreach vii \xC3\xBC/BIN/Tool.exe"}),
                                "/usr/bin/true", (i.prefix / "drive_c").string()};
         },
         true},
        {"a Windows path outside the folder",
         [](const Installation &) {
             return FakeProcess{"103", commandLine({"C:\\windows\\explorer.exe"}), "/usr/lib/wine/wine64",
                                "/"};
         },
         false},
        {"Wine working inside the folder",
         [](const Installation &i) {
             return FakeProcess{"104", commandLine({"start.exe"}), "/opt/proton/files/bin/wine64-preloader",
                                (i.game / "bin").string()};
         },
         true},
        {"a shell standing in the folder",
         [](const Installation &i) {
             return FakeProcess{"105", commandLine({"bash"}), "/usr/bin/bash", i.game.string()};
         },
         false},
        {"an executable inside the folder, since replaced",
         [](const Installation &i) {
             return FakeProcess{"106", commandLine({"launcher"}), (i.game / "launcher (deleted)").string(),
                                "/"};
         },
         true},
        {"a process that ended while it was read",
         [](const Installation &) {
             return FakeProcess{"107", "", "", ""};
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Installation installation;
        const fs::path proc = installation.dir / "proc";
        const FakeProcess process = c.process(installation);
        makeProcess(proc, process);
        fs::create_directories(proc / "self"); // not a process: not all digits
        EXPECT_EQ(isGameRunningIn(proc, installation.game, 1, ::getuid()), c.running);
        // Another user's processes are never looked at, and our own process never counts.
        EXPECT_FALSE(isGameRunningIn(proc, installation.game, 1, ::getuid() + 1));
        EXPECT_FALSE(isGameRunningIn(proc, installation.game, std::stoi(process.pid), ::getuid()));
    }
    // A game folder that is gone, and a /proc that cannot be listed, show nothing running.
    Installation installation;
    EXPECT_FALSE(isGameRunningIn(installation.dir / "proc", installation.game, 1, ::getuid()));
    EXPECT_FALSE(isGameRunningIn("/proc", installation.dir / "gone", 1, ::getuid()));
}

// A player's machine: the default prefix ~/.wine records the game in C:\Games\Thornreach VII, whose
// programs lie in bin (its folder holds none of its own); a second prefix holds the game at the same
// C: path; in a third, that folder is a link to another disk. Saves are reached through links to
// them and to their folder, and a copy of one lies in ~/Saves.
struct Machine {
    FakeHome home;
    fs::path wine = home.home() / ".wine";
    fs::path other = home.root() / "other-prefix";
    fs::path linked = home.root() / "linked-prefix";
    fs::path disk = home.root() / "disk" / "Thornreach VII";
    fs::path game;
    fs::path proc = home.root() / "proc";

    Machine() {
        game = home.makePrefix(wine);
        home.write(wine / "drive_c" / "Games" / "Thornreach VII" / "bin" / "Launcher.exe", "");
        home.write(fs::path(home.makePrefix(other)) / "bin" / "Launcher.exe", "");
        const fs::path linkedGame = home.makePrefix(linked);
        fs::remove(linkedGame);
        home.write(disk / "Game.exe", "");
        home.link(disk, linkedGame);
        for (const fs::path &saves : {game / "Saves", disk / "Saves", home.home() / "Saves"})
            home.write(saves / "save001.qel", "");
        home.link(game / "Saves", home.root() / "mysaves");
        fs::create_symlink(game / "Saves" / "save001.qel", home.root() / "mine.qel");
        fs::create_directories(wine / "drive_c" / "windows");
        fs::create_directories(other / "drive_c" / "windows");
        fs::create_directories(home.home() / "Documents");
        fs::create_directories(home.home() / "bin");
    }

    fs::path linkedSave() const {
        return linked / "drive_c" / "Games" / "Thornreach VII" / "Saves" / "save001.qel";
    }
};

// A line of /proc/<pid>/maps naming a file, as the kernel writes it.
std::string mapsLine(const fs::path &file) {
    return "7f1c2a000000-7f1c2a001000 r--p 00000000 08:01 1234567                    " + file.string() + "\n";
}

// What a Wine program's table of mappings holds besides the game's program.
std::string wineMaps() {
    return "55d0c0000000-55d0c0001000 r--p 00000000 08:01 42         /usr/lib/wine/wine64-preloader\n"
           "7f1c29000000-7f1c29100000 r-xp 00010000 08:01 43         "
           "/usr/lib/x86_64-linux-gnu/wine/x86_64-unix/ntdll.so\n"
           "7f1c29200000-7f1c29300000 rw-p 00000000 00:00 0 \n"
           "7ffd5c000000-7ffd5c021000 rw-p 00000000 00:00 0                          [stack]\n";
}

// The guard as apply and the windows use it: the game folder of the save, and whether the game runs
// from it, for one process of ours.
TEST(GameProcesses, TheGuardSeesTheRealGameInItsOwnPrefix) {
    const std::string loader = "/usr/lib/wine/wine64-preloader";
    const struct {
        const char *what;
        std::function<fs::path(const Machine &)> save;
        std::function<FakeProcess(const Machine &)> process;
        bool refused;
    } cases[] = {
        {"a save through a link to its Saves folder",
         [](const Machine &m) { return m.home.root() / "mysaves" / "save001.qel"; },
         [&](const Machine &m) {
             return FakeProcess{"201", commandLine({"C:\\Games\\Thornreach VII\\bin\\Launcher.exe"}), loader,
                                "/", commandLine({"WINEPREFIX=" + m.wine.string()})};
         },
         true},
        {"a save through a link to the save itself",
         [](const Machine &m) { return m.home.root() / "mine.qel"; },
         [&](const Machine &m) {
             return FakeProcess{"202", commandLine({"C:\\Games\\Thornreach VII\\bin\\Launcher.exe"}), loader,
                                "/", commandLine({"WINEPREFIX=" + m.wine.string()})};
         },
         true},
        {"a game folder that is a link to another disk, by its Windows path",
         [](const Machine &m) { return m.linkedSave(); },
         [&](const Machine &m) {
             return FakeProcess{"203", commandLine({"C:\\Games\\Thornreach VII\\Game.exe"}), loader, "/",
                                commandLine({"WINEPREFIX=" + m.linked.string()})};
         },
         true},
        {"the same started by its short name, with the program mapped",
         [](const Machine &m) { return m.linkedSave(); },
         [&](const Machine &m) {
             return FakeProcess{"204",
                                commandLine({"C:\\Games\\THORNR~1\\GAME.EXE"}),
                                loader,
                                "/",
                                commandLine({"WINEPREFIX=" + m.linked.string()}),
                                wineMaps() + mapsLine(m.disk / "Game.exe")};
         },
         true},
        {"a program of the game mapped, however it was started",
         [](const Machine &m) { return m.linkedSave(); },
         [&](const Machine &m) {
             return FakeProcess{"205", commandLine({"start.exe", "/unix", "game"}), loader, "/",
                                "",    wineMaps() + mapsLine(m.disk / "Game.exe")};
         },
         true},
        {"a Wine program that has mapped only a save of the game",
         [](const Machine &m) { return m.linkedSave(); },
         [&](const Machine &m) {
             return FakeProcess{"206",  commandLine({"C:\\windows\\notepad.exe"}),
                                loader, "/",
                                "",     wineMaps() + mapsLine(m.disk / "Saves" / "save001.qel")};
         },
         false},
        {"the same C: path run in another prefix",
         [](const Machine &m) { return m.game / "Saves" / "save001.qel"; },
         [&](const Machine &m) {
             return FakeProcess{
                 "207", commandLine({"C:\\Games\\Thornreach VII\\bin\\Launcher.exe"}), loader, "/",
                 commandLine({"WINEPREFIX=" + m.other.string(), "HOME=" + m.home.home().string()})};
         },
         false},
        {"the same C: path from a working folder in another prefix",
         [](const Machine &m) { return m.game / "Saves" / "save001.qel"; },
         [&](const Machine &m) {
             return FakeProcess{"208", commandLine({"C:\\Games\\Thornreach VII\\bin\\Launcher.exe"}), loader,
                                (m.other / "drive_c" / "windows").string()};
         },
         false},
        {"the same C: path from a working folder in this prefix",
         [](const Machine &m) { return m.game / "Saves" / "save001.qel"; },
         [&](const Machine &m) {
             return FakeProcess{"209", commandLine({"C:\\Games\\Thornreach VII\\bin\\Launcher.exe"}), loader,
                                (m.wine / "drive_c" / "windows").string()};
         },
         true},
        {"the same C: path in Wine's default prefix",
         [](const Machine &m) { return m.game / "Saves" / "save001.qel"; },
         [&](const Machine &m) {
             return FakeProcess{"210", commandLine({"C:\\Games\\Thornreach VII\\bin\\Launcher.exe"}), loader,
                                "/", commandLine({"LANG=C", "HOME=" + m.home.home().string()})};
         },
         true},
        {"a copy in ~/Saves while Wine works in the home folder",
         [](const Machine &m) { return m.home.home() / "Saves" / "save001.qel"; },
         [&](const Machine &m) {
             return FakeProcess{"211",
                                commandLine({"C:\\windows\\notepad.exe"}),
                                loader,
                                (m.home.home() / "Documents").string(),
                                commandLine({"HOME=" + m.home.home().string()}),
                                wineMaps() + mapsLine(m.wine / "drive_c" / "windows" / "notepad.exe")};
         },
         false},
        {"a copy in ~/Saves while a program from the home folder runs",
         [](const Machine &m) { return m.home.home() / "Saves" / "save001.qel"; },
         [](const Machine &m) {
             return FakeProcess{"212", commandLine({"tool"}), (m.home.home() / "bin" / "tool").string(), "/"};
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Machine machine;
        makeProcess(machine.proc, c.process(machine));
        const std::optional<fs::path> game = gameFolderOfSave(c.save(machine));
        EXPECT_EQ(game && isGameRunningIn(machine.proc, *game, 1, ::getuid()), c.refused);
    }
}

TEST(GameProcesses, FindsStandInsForTheGameAndForgetsThemWhenTheyEnd) {
    const struct {
        const char *what;
        std::function<std::unique_ptr<StandInProcess>(const Installation &)> start;
        bool counts;
    } cases[] = {
        {"a program started with a Windows path as its first word, in the game's prefix",
         [](const Installation &i) {
             return std::make_unique<StandInProcess>(
                 std::vector<std::string>{"C:\\Games\\Thornreach VII \xC3\x9C\\bin", "30"},
                 StandInProcess::sleeper(), i.dir.path(),
                 std::vector<std::string>{"WINEPREFIX=" + i.prefix.string()});
         },
         true},
        {"the same in another prefix that has that folder too",
         [](const Installation &i) {
             const fs::path other = i.dir / "other";
             layOutWinePrefix(other);
             makeDriveCFolder(other, fs::path("Games") / fs::path(u8"Thornreach VII \u00dc") / "bin");
             return std::make_unique<StandInProcess>(
                 std::vector<std::string>{"C:\\Games\\Thornreach VII \xC3\x9C\\bin", "30"},
                 StandInProcess::sleeper(), i.dir.path(),
                 std::vector<std::string>{"WINEPREFIX=" + other.string()});
         },
         false},
        // The system's loader maps the program it runs, as Wine maps a Windows program: a copy of it
        // under the name of Wine's loader runs the game's program through a link to the game folder,
        // started by a short name that names no file.
        {"Wine's loader that has mapped the game's program",
         [](const Installation &i) {
             fs::copy_file(StandInProcess::sleeper(), i.game / "Game.exe",
                           fs::copy_options::overwrite_existing);
             fs::create_directory_symlink(i.game, i.dir / "linked");
             fs::copy_file(StandInProcess::systemLoader(), i.dir / "wine64-preloader");
             return std::make_unique<StandInProcess>(
                 std::vector<std::string>{"C:\\Games\\THORNR~1\\Game.exe",
                                          (i.dir / "linked" / "Game.exe").string(), "30"},
                 i.dir / "wine64-preloader", i.dir.path());
         },
         true},
        {"Wine's loader working in the game folder",
         [](const Installation &i) {
             fs::copy_file(StandInProcess::sleeper(), i.dir / "wine64-preloader");
             return std::make_unique<StandInProcess>(std::vector<std::string>{"wine64-preloader", "30"},
                                                     i.dir / "wine64-preloader", i.game / "bin");
         },
         true},
        {"a program from the game folder",
         [](const Installation &i) {
             fs::copy_file(StandInProcess::sleeper(), i.game / "bin" / "helper");
             return std::make_unique<StandInProcess>(std::vector<std::string>{"helper", "30"},
                                                     i.game / "bin" / "helper", i.dir.path());
         },
         true},
        {"a program that only stands in the folder",
         [](const Installation &i) {
             return std::make_unique<StandInProcess>(std::vector<std::string>{"sleep", "30"},
                                                     StandInProcess::sleeper(), i.game);
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Installation installation;
        EXPECT_FALSE(isGameRunning(installation.game));
        auto standIn = c.start(installation);
        ASSERT_TRUE(standIn->started());
        EXPECT_EQ(isGameRunning(installation.game), c.counts);
        standIn->end();
        EXPECT_FALSE(isGameRunning(installation.game));
    }
}
#else
// A small Windows program of our own, started from a folder under C:\Games, stands in for the game.
TEST(GameProcesses, FindsAProgramStartedFromTheGameFolder) {
    const fs::path game = fs::path(L"C:\\Games") /
                          (L"rosmer test " + std::to_wstring(GetCurrentProcessId())) /
                          L"Thornreach VII \u00dc";
    fs::create_directories(game);
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const fs::path sleeper = fs::path(self).parent_path() / L"game_stand_in.exe";
    fs::copy_file(sleeper, game / L"Game.exe", fs::copy_options::overwrite_existing);
    EXPECT_FALSE(isGameRunning(game));

    std::wstring command = L"\"" + (game / L"Game.exe").native() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                               nullptr, &startup, &process));
    EXPECT_TRUE(isGameRunning(game));
    // The folder in other letters is the same folder.
    std::wstring shouted = game.native();
    for (wchar_t &c : shouted)
        c = static_cast<wchar_t>(towupper(c));
    EXPECT_TRUE(isGameRunning(shouted));
    EXPECT_FALSE(isGameRunning(game.parent_path() / L"Another Game"));
    // A folder above the game's holds its program only in a subfolder: it is no game folder.
    EXPECT_FALSE(isGameRunning(game.parent_path()));

    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_FALSE(isGameRunning(game));

    // Started by its short names (THORNR~1), it is still the program of the folder's long names.
    std::wstring shortName(32768, L'\0');
    shortName.resize(GetShortPathNameW((game / L"Game.exe").c_str(), shortName.data(),
                                       static_cast<DWORD>(shortName.size())));
    ASSERT_FALSE(shortName.empty());
    ASSERT_NE(shortName, (game / L"Game.exe").native());
    command = L"\"" + shortName + L"\"";
    ASSERT_TRUE(CreateProcessW(shortName.c_str(), command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS,
                               nullptr, nullptr, &startup, &process));
    EXPECT_TRUE(isGameRunning(game));
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_FALSE(isGameRunning(game));
    std::error_code ignored;
    fs::remove_all(game.parent_path(), ignored);
}
#endif

} // namespace
