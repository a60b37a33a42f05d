// The save list's refresh and the game-folder lookup, each against the least the operating
// system must do for the same answer, side by side in one run.
#include "GameFolderLookup.h"
#include "GameProcesses.h"
#include "SaveFixture.h"
#include "SaveSlotList.h"

#include "Figures.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
// List the folder once; for each slot open, probe the locks, read the directory, the name and the
// party's date, close.
int bareSaveList(const fs::path &saves) {
    DIR *dir = ::opendir(saves.c_str());
    std::vector<std::string> names;
    while (const dirent *entry = ::readdir(dir))
        names.emplace_back(entry->d_name);
    ::closedir(dir);
    int listed = 0;
    char head[4096];
    char name[32];
    char date[8];
    for (int slot = 0; slot < 40; ++slot) {
        char file[16];
        std::snprintf(file, sizeof file, "save%03d.qel", slot);
        if (std::find(names.begin(), names.end(), file) == names.end())
            continue;
        const int fd = ::open((saves / file).c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            continue;
        ::flock(fd, LOCK_EX | LOCK_NB);
        ::flock(fd, LOCK_UN);
        struct flock probe {};
        probe.l_type = F_WRLCK;
        ::fcntl(fd, F_GETLK, &probe);
        const ssize_t got = ::pread(fd, head, sizeof head, 0);
        std::uint32_t offset = 0;
        std::uint32_t party = 0;
        for (ssize_t at = 0; at + 20 <= got; at += 16) {
            if (std::memcmp(head + at, "header.bin", 11) == 0)
                std::memcpy(&offset, head + at + 16, 4);
            if (std::memcmp(head + at, "party.bin", 10) == 0)
                std::memcpy(&party, head + at + 16, 4);
        }
        ::pread(fd, name, sizeof name, offset + 288);
        ::pread(fd, date, sizeof date, party + 332);
        ::close(fd);
        ++listed;
    }
    return listed;
}

// One buffer for every read, as the discovery floor has it: a fresh one per read (4 MiB, zeroed, its
// pages faulted in) cost the floor more than the read itself on some machines.
void readOnce(const fs::path &path) {
    static std::vector<char> buffer(4 << 20);
    const int fd = ::open(path.c_str(), O_RDONLY);
    while (::read(fd, buffer.data(), buffer.size()) > 0) {
    }
    ::close(fd);
}

// A registry of real size: thousands of sections of the kinds a Wine prefix holds, the game's
// key among the last of them.
void writeRegistry(const fs::path &prefix) {
    fs::create_directories(prefix / "dosdevices");
    fs::create_directories(prefix / "drive_c" / "Games" / "Thornreach VII");
    std::error_code ignored;
    fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:", ignored);
    std::ofstream reg(prefix / "system.reg");
    reg << "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n";
    for (int i = 0; i < 9200; ++i) {
        reg << "[Software\\\\Classes\\\\CLSID\\\\{" << 10000000 + i
            << "-0000-0000-C000-000000000046}\\\\InprocServer32] 1765500000\n"
            << "#time=1da6b2e7c4a1f00\n@=\"C:\\\\windows\\\\system32\\\\component" << i << ".dll\"\n"
            << "\"ThreadingModel\"=\"Both\"\n\n";
    }
    reg << "[Software\\\\Wow6432Node\\\\Brasswell\\\\Thornreach VII\\\\1.0] 1765500000\n"
           "\"AppPath\"=\"C:\\\\Games\\\\Thornreach VII\"\n";
}
// A process table laid out as /proc is: 500 processes of ours, each with a command line, a program
// and a working folder, none of them the game.
void writeProcessTable(const fs::path &proc) {
    for (int pid = 1000; pid < 1500; ++pid) {
        const fs::path folder = proc / std::to_string(pid);
        fs::create_directories(folder);
        std::ofstream(folder / "cmdline", std::ios::binary)
            << "/usr/lib/some/program-" << pid << '\0' << "--option" << '\0' << "C:\\windows\\system32"
            << '\0';
        std::error_code ignored;
        fs::create_symlink("/usr/bin/program-" + std::to_string(pid), folder / "exe", ignored);
        fs::create_symlink("/home/player", folder / "cwd", ignored);
    }
}

// What any process list reads at least: each process's folder, its command line and its program.
int bareProcessScan(const fs::path &proc) {
    DIR *dir = ::opendir(proc.c_str());
    int seen = 0;
    char buffer[4096];
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        const int folder = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int fd = ::openat(folder, "cmdline", O_RDONLY | O_CLOEXEC);
        seen += ::read(fd, buffer, sizeof buffer) > 0;
        ::close(fd);
        seen += ::readlinkat(folder, "exe", buffer, sizeof buffer) > 0;
        ::close(folder);
    }
    ::closedir(dir);
    return seen;
}
} // namespace

int main(int argc, char **argv) {
    const fs::path work = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "rosmer-bench";
    // The registry is written first: its answer is remembered only once its times have settled.
    const fs::path prefix = work / "wine-prefix";
    writeRegistry(prefix);
    const auto registryWritten = Clock::now();
    const fs::path saves = work / "game" / "Saves";
    fs::create_directories(saves);
    for (int slot = 0; slot < 40; ++slot) {
        char file[16];
        std::snprintf(file, sizeof file, "save%03d.qel", slot);
        // A plain party block: every page can be visited and left as it is.
        SaveFixture()
            .setSaveName("Slot " + std::to_string(slot))
            .setPartyData(std::vector<std::uint8_t>(33000, 0))
            .writeTo(saves / file);
    }
    const double floorList = medianSeconds(101, [&] {
        if (bareSaveList(saves) != 40)
            std::abort();
    });
    const double oursList = medianSeconds(101, [&] {
        if (listSaveSlots(work / "game").size() != 40)
            std::abort();
    });
    report("save list, 40 slots", oursList, floorList, "time ≤2×");

    const auto size = fs::file_size(prefix / "system.reg");
    readOnce(prefix / "system.reg");
    // Runs alternate, so that a busy moment of the machine weighs on both sides alike. A first look
    // reads the whole registry; every later start of the program (a cache of its own, read from its
    // file each time, as a new process does) finds the answer remembered.
    std::this_thread::sleep_until(registryWritten + RegistryValueCache::kSettled +
                                  std::chrono::milliseconds(100));
    const fs::path remembered = work / "cache-home" / "registry-values";
    std::vector<double> firstLook, rememberedLook, floorRegistry;
    for (int i = 0; i < runsOf(101); ++i) {
        floorRegistry.push_back(seconds([&] { readOnce(prefix / "system.reg"); }));
        firstLook.push_back(seconds([&] {
            RegistryValueCache none{fs::path()};
            if (findGameFolderInPrefix(prefix, none).empty())
                std::abort();
        }));
        rememberedLook.push_back(seconds([&] {
            RegistryValueCache cache(remembered);
            if (findGameFolderInPrefix(prefix, cache).empty())
                std::abort();
        }));
    }
    char figure[64];
    std::snprintf(figure, sizeof figure, "game folder, %.1f MB, first look", static_cast<double>(size) / 1e6);
    report(figure, median(firstLook), median(floorRegistry), "time ≤2.5×");
    std::snprintf(figure, sizeof figure, "game folder, %.1f MB, remembered", static_cast<double>(size) / 1e6);
    report(figure, median(rememberedLook), median(floorRegistry), "time ≤1×");

    // Whether the game runs, over 500 processes none of which is it: every one is looked at.
    const fs::path proc = work / "proc";
    writeProcessTable(proc);
    const fs::path game = prefix / "drive_c" / "Games" / "Thornreach VII";
    const double floorScan = medianSeconds(101, [&] {
        if (bareProcessScan(proc) != 1000)
            std::abort();
    });
    const double oursScan = medianSeconds(101, [&] {
        if (isGameRunningIn(proc, game, 1, ::getuid()))
            std::abort();
    });
    report("game running?, 500 processes", oursScan, floorScan, "time ≤2×");

    // The same over this machine's own process table.
    const double floorProc = medianSeconds(101, [&] { (void)bareProcessScan("/proc"); });
    const double oursProc = medianSeconds(101, [&] {
        if (isGameRunning(game))
            std::abort();
    });
    const auto processes = std::count_if(
        fs::directory_iterator("/proc"), fs::directory_iterator(), [](const fs::directory_entry &entry) {
            return std::isdigit(static_cast<unsigned char>(entry.path().filename().string()[0]));
        });
    std::snprintf(figure, sizeof figure, "game running?, /proc, %d processes", static_cast<int>(processes));
    report(figure, oursProc, floorProc, "≤2 ms/100");
    return 0;
}
