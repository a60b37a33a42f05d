#include "GameProcesses.h"

#include "File.h"
#include "PathText.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <tlhelp32.h> // after windows.h, which it needs
#else
#include "GameFolderLookup.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#endif

namespace fs = std::filesystem;

namespace {
// Whether `path` is the folder or lies inside it; both are given as the system names them.
bool liesIn(std::string_view path, std::string_view folder, bool ignoringCase) {
    if (folder.empty() || path.size() < folder.size())
        return false;
    const std::string_view start = path.substr(0, folder.size());
    if (ignoringCase ? !equalsIgnoringCase(start, folder) : start != folder)
        return false;
    if (path.size() == folder.size())
        return true;
    const char next = path[folder.size()];
    return next == '/' || next == '\\' || folder.back() == '/' || folder.back() == '\\';
}
} // namespace

#ifdef _WIN32
bool isGameRunning(const fs::path &gameFolder) {
    // The folder as given and as the system names it: an image started through either counts.
    std::vector<std::string> folders{utf8FromPath(gameFolder)};
    try {
        folders.push_back(utf8FromPath(FileSystem::native().finalPath(gameFolder)));
    } catch (const FileError &) {
    }
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    const DWORD self = GetCurrentProcessId();
    bool running = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !running;
         more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == self || entry.th32ProcessID == 0)
            continue;
        // The least a process shows: the name of its image, nothing of its memory.
        HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
        if (!process)
            continue;
        std::wstring image(32768, L'\0');
        DWORD size = static_cast<DWORD>(image.size());
        if (QueryFullProcessImageNameW(process, 0, image.data(), &size)) {
            image.resize(size);
            const std::string path = utf8FromWide(image);
            running = std::any_of(folders.begin(), folders.end(),
                                  [&](const std::string &folder) { return liesIn(path, folder, true); });
        }
        CloseHandle(process);
    }
    CloseHandle(snapshot);
    return running;
}
#else
namespace {
// The names Wine's loader goes by in its packages and in the launchers' builds.
constexpr std::array<std::string_view, 4> kWineLoaders = {"wine", "wine64", "wine-preloader",
                                                          "wine64-preloader"};

std::optional<std::string> readLink(int folder, const char *name) {
    std::array<char, 4096> target;
    const ssize_t size = ::readlinkat(folder, name, target.data(), target.size());
    if (size <= 0 || static_cast<std::size_t>(size) >= target.size())
        return std::nullopt;
    std::string text(target.data(), static_cast<std::size_t>(size));
    // The executable of a program whose file was replaced since it started.
    constexpr std::string_view kDeleted = " (deleted)";
    if (text.ends_with(kDeleted))
        text.resize(text.size() - kDeleted.size());
    return text;
}

// The first argument of the process's command line, whole: a Windows program run by Wine shows its
// Windows path there.
std::optional<std::string> firstArgument(int folder) {
    const int fd = ::openat(folder, "cmdline", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::array<char, 4096> text;
    const ssize_t size = ::read(fd, text.data(), text.size());
    ::close(fd);
    if (size <= 0)
        return std::nullopt;
    const auto end = std::find(text.begin(), text.begin() + size, '\0');
    return std::string(text.begin(), end);
}

bool isWindowsPath(std::string_view text) {
    return text.size() > 2 && ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z')) &&
           text[1] == ':' && (text[2] == '\\' || text[2] == '/');
}

// The Wine prefix the game folder lies in: the nearest folder above it that has drives.
std::optional<fs::path> prefixHolding(const fs::path &folder) {
    std::error_code error;
    for (fs::path at = folder; at.has_relative_path(); at = at.parent_path())
        if (fs::is_directory(at / "dosdevices", error))
            return at;
    return std::nullopt;
}

std::optional<std::string> resolvedPath(const fs::path &path) {
    char *resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return std::nullopt;
    std::string text(resolved);
    std::free(resolved);
    return text;
}

class ProcessScan {
public:
    ProcessScan(const fs::path &procRoot, const std::string &gameFolder, pid_t self, uid_t user)
        : m_procRoot(procRoot)
        , m_folder(gameFolder)
        , m_prefix(prefixHolding(gameFolder))
        , m_self(std::to_string(self))
        , m_user(user) {}

    bool anyRunning() {
        DIR *listing = ::opendir(m_procRoot.c_str());
        if (!listing)
            return false;
        const int root = ::dirfd(listing);
        bool running = false;
        while (!running) {
            const dirent *entry = ::readdir(listing);
            if (!entry)
                break;
            const std::string_view name = entry->d_name;
            if (name.empty() || name.find_first_not_of("0123456789") != std::string_view::npos ||
                name == m_self)
                continue;
            running = counts(root, entry->d_name);
        }
        ::closedir(listing);
        return running;
    }

private:
    // A process that ends while it is read shows nothing more, and counts for nothing.
    bool counts(int root, const char *pid) {
        const int folder = ::openat(root, pid, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return false;
        struct stat owner {};
        bool found = false;
        // Only our own processes are looked at: another user's are not ours to read.
        if (::fstat(folder, &owner) == 0 && owner.st_uid == m_user)
            found = startedFromFolder(folder) || executableIn(folder);
        ::close(folder);
        return found;
    }

    bool startedFromFolder(int folder) {
        const std::optional<std::string> first = firstArgument(folder);
        if (!first || !isWindowsPath(*first) || !m_prefix)
            return false;
        const std::optional<fs::path> path = unixPathInPrefix(*m_prefix, *first);
        return path && liesIn(path->native(), m_folder, false);
    }

    bool executableIn(int folder) {
        const std::optional<std::string> executable = readLink(folder, "exe");
        if (!executable)
            return false;
        if (liesIn(*executable, m_folder, false))
            return true;
        const std::string_view name = std::string_view(*executable).substr(executable->rfind('/') + 1);
        if (std::find(kWineLoaders.begin(), kWineLoaders.end(), name) == kWineLoaders.end())
            return false;
        const std::optional<std::string> workingFolder = readLink(folder, "cwd");
        return workingFolder && liesIn(*workingFolder, m_folder, false);
    }

    fs::path m_procRoot;
    std::string m_folder;
    std::optional<fs::path> m_prefix;
    std::string m_self;
    uid_t m_user;
};
} // namespace

bool isGameRunningIn(const fs::path &procRoot, const fs::path &gameFolder, pid_t self, uid_t user) {
    const std::optional<std::string> folder = resolvedPath(gameFolder);
    if (!folder)
        return false;
    return ProcessScan(procRoot, *folder, self, user).anyRunning();
}

bool isGameRunning(const fs::path &gameFolder) {
    return isGameRunningIn("/proc", gameFolder, ::getpid(), ::getuid());
}
#endif
