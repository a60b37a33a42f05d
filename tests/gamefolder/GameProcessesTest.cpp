// Whether a program from the game's folder runs: over /proc's exact forms, and with real processes
// standing in for the game.
#include "GameProcesses.h"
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
    }
};

// One process of a /proc-like table: what its cmdline holds, where its exe and cwd links point.
struct FakeProcess {
    std::string pid;
    std::string cmdline; // NUL-separated, as the kernel shows it; empty: no such file
    std::string exe;     // empty: no link (the process ended, or is not ours to read)
    std::string cwd;
};

void makeProcess(const fs::path &proc, const FakeProcess &process) {
    const fs::path folder = proc / process.pid;
    fs::create_directories(folder);
    if (!process.cmdline.empty())
        std::ofstream(folder / "cmdline", std::ios::binary) << process.cmdline;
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
             return FakeProcess{"101",
                                commandLine({"C:\\Games\\Thornreach VII \xC3\x9C\\Game.exe", "-windowed"}),
                                "/usr/lib/wine/wine64-preloader", "/"};
         },
         true},
        {"the same folder in other letters and slashes",
         [](const Installation &i) {
             std::ofstream(i.game / "bin" / "tool.exe") << "";
             return FakeProcess{"102", commandLine({"c:/GAMES/thornreach vii \xC3\xBC/BIN/Tool.exe"}),
                                "/usr/bin/true", "/"};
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

TEST(GameProcesses, FindsStandInsForTheGameAndForgetsThemWhenTheyEnd) {
    const struct {
        const char *what;
        std::function<std::unique_ptr<StandInProcess>(const Installation &)> start;
        bool counts;
    } cases[] = {
        {"a program started with a Windows path as its first word",
         [](const Installation &i) {
             return std::make_unique<StandInProcess>(
                 std::vector<std::string>{"C:\\Games\\Thornreach VII \xC3\x9C\\bin", "30"},
                 StandInProcess::sleeper(), i.dir.path());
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
