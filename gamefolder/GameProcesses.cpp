#include "GameProcesses.h"

#include "File.h"
#include "GameFolderLookup.h"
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
namespace {
// The image's path as the system names the file: through links, and in long names where it was
// started by its short ones (THORNR~1).
std::string realImagePath(const std::wstring &image) {
    try {
        return utf8FromPath(FileSystem::native().finalPath(image));
    } catch (const FileError &) {
    }
    std::wstring longForm(32768, L'\0');
    const DWORD size = GetLongPathNameW(image.c_str(), longForm.data(), static_cast<DWORD>(longForm.size()));
    if (size == 0 || size >= longForm.size())
        return utf8FromWide(image);
    longForm.resize(size);
    return utf8FromWide(longForm);
}
} // namespace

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
            const std::string path = realImagePath(image);
            running = std::any_of(folders.begin(), folders.end(),
                                  [&](const std::string &folder) { return liesIn(path, folder, true); });
        }
        CloseHandle(process);
    }
    CloseHandle(snapshot);
    // A program from a folder that is no game's folder is not the game.
    return running && isGameFolder(gameFolder, {});
}
#else
namespace {
// The names Wine's loader goes by in its packages and in the launchers' builds.
constexpr std::array<std::string_view, 4> kWineLoaders = {"wine", "wine64", "wine-preloader",
                                                          "wine64-preloader"};
// A process's environment is at most a few hundred KiB; its table of mappings, for a Wine program,
// a few MiB at most.
constexpr std::size_t kEnvironmentLimit = std::size_t{1} << 20;
constexpr std::size_t kMapsLimit = std::size_t{16} << 20;

// A file whose deleted name the kernel shows with this suffix: a program replaced since it started.
std::string_view withoutDeletedMark(std::string_view text) {
    constexpr std::string_view kDeleted = " (deleted)";
    if (text.ends_with(kDeleted))
        text.remove_suffix(kDeleted.size());
    return text;
}

std::optional<std::string> readLink(int folder, const char *name) {
    std::array<char, 4096> target;
    const ssize_t size = ::readlinkat(folder, name, target.data(), target.size());
    if (size <= 0 || static_cast<std::size_t>(size) >= target.size())
        return std::nullopt;
    return std::string(withoutDeletedMark(std::string_view(target.data(), static_cast<std::size_t>(size))));
}

// Reads one of the process's files a chunk at a time, giving each chunk to take until it answers
// true; false when it never does or the file cannot be read.
template <typename Take> bool readChunks(int folder, const char *name, std::size_t limit, Take take) {
    const int fd = ::openat(folder, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::array<char, 65536> chunk;
    bool taken = false;
    for (std::size_t total = 0; !taken && total < limit;) {
        const ssize_t size = ::read(fd, chunk.data(), chunk.size());
        if (size <= 0)
            break;
        total += static_cast<std::size_t>(size);
        taken = take(std::string_view(chunk.data(), static_cast<std::size_t>(size)));
    }
    ::close(fd);
    return taken;
}

// Calls each with every line of a process's file, whole, however the chunks cut it; stops when it
// answers true.
template <typename Each> bool anyLine(int folder, const char *name, std::size_t limit, char end, Each each) {
    std::string partial;
    const bool found = readChunks(folder, name, limit, [&](std::string_view chunk) {
        for (std::size_t cut; (cut = chunk.find(end)) != std::string_view::npos;) {
            partial.append(chunk.substr(0, cut));
            chunk.remove_prefix(cut + 1);
            if (each(std::string_view(partial)))
                return true;
            partial.clear();
        }
        partial.append(chunk);
        return false;
    });
    return found || (!partial.empty() && each(std::string_view(partial)));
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

// The value the process started with for an environment variable; nothing when it has none.
std::optional<std::string> environmentValue(int folder, std::string_view name) {
    std::optional<std::string> value;
    anyLine(folder, "environ", kEnvironmentLimit, '\0', [&](std::string_view entry) {
        if (entry.size() > name.size() && entry.starts_with(name) && entry[name.size()] == '=')
            value = std::string(entry.substr(name.size() + 1));
        return value.has_value();
    });
    return value;
}

// The file a line of /proc/<pid>/maps names ("start-end perms offset device inode   path"), or
// nothing for memory that is no file's.
std::string_view mappedFile(std::string_view line) {
    std::size_t at = 0;
    for (int field = 0; field < 5; ++field) {
        at = line.find(' ', at);
        if (at == std::string_view::npos)
            return {};
        ++at;
    }
    at = line.find_first_not_of(' ', at);
    if (at == std::string_view::npos || line[at] != '/')
        return {};
    return line.substr(at);
}

bool isWindowsPath(std::string_view text) {
    return text.size() > 2 && ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z')) &&
           text[1] == ':' && (text[2] == '\\' || text[2] == '/');
}

std::optional<std::string> resolvedPath(const fs::path &path) {
    char *resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return std::nullopt;
    std::string text(resolved);
    std::free(resolved);
    return text;
}

// The Wine prefix a folder lies in: the nearest folder above it that has drives, as it really is.
std::optional<std::string> prefixHolding(const fs::path &folder) {
    std::error_code error;
    for (fs::path at = folder; at.has_relative_path(); at = at.parent_path())
        if (fs::is_directory(at / "dosdevices", error))
            return resolvedPath(at);
    return std::nullopt;
}

class ProcessScan {
public:
    ProcessScan(const fs::path &procRoot, const fs::path &gameFolder, std::string realFolder, pid_t self,
                uid_t user)
        : m_procRoot(procRoot)
        , m_named(gameFolder)
        , m_folder(std::move(realFolder))
        , m_self(std::to_string(self))
        , m_user(user) {}

    bool anyRunning() {
        DIR *listing = ::opendir(m_procRoot.c_str());
        if (!listing)
            return false;
        const int root = ::dirfd(listing);
        bool found = false;
        while (!found) {
            const dirent *entry = ::readdir(listing);
            if (!entry)
                break;
            const std::string_view name = entry->d_name;
            if (name.empty() || name.find_first_not_of("0123456789") != std::string_view::npos ||
                name == m_self)
                continue;
            found = counts(root, entry->d_name);
        }
        ::closedir(listing);
        // A program from a folder that is no game's folder is not the game, whatever else runs
        // from there.
        return found && isGameFolder(m_folder, registryPrefixes());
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
            found = runsFromFolder(folder) || startedFromFolder(folder);
        ::close(folder);
        return found;
    }

    // What the kernel says the process runs, by real paths: its executable, and for Wine the
    // Windows program it has mapped or the folder it works in.
    bool runsFromFolder(int folder) {
        const std::optional<std::string> executable = readLink(folder, "exe");
        if (!executable)
            return false;
        if (liesIn(*executable, m_folder, false))
            return true;
        if (!isWineLoader(*executable))
            return false;
        if (mapsProgramFromFolder(folder))
            return true;
        const std::optional<std::string> workingFolder = readLink(folder, "cwd");
        return workingFolder && liesIn(*workingFolder, m_folder, false);
    }

    bool mapsProgramFromFolder(int folder) {
        return anyLine(folder, "maps", kMapsLimit, '\n', [&](std::string_view line) {
            const std::string_view file = mappedFile(line);
            return isWindowsProgram(withoutDeletedMark(file)) && liesIn(file, m_folder, false);
        });
    }

    // A Windows path as the first argument: it names a file only in the prefix the process runs
    // in, whose drives lead to where the file really is.
    bool startedFromFolder(int folder) {
        const std::optional<std::string> first = firstArgument(folder);
        if (!first || !isWindowsPath(*first))
            return false;
        const std::optional<std::string> prefix = prefixOf(folder);
        if (!prefix)
            return false;
        const std::optional<fs::path> path = unixPathInPrefix(*prefix, *first);
        const std::optional<std::string> real = path ? resolvedPath(*path) : std::nullopt;
        if (!real || !liesIn(*real, m_folder, false))
            return false;
        m_processPrefix = prefix;
        return true;
    }

    // The prefix a process runs in, as Wine picks it: $WINEPREFIX, else the prefix its program or
    // working folder lies in, else Wine's own default ~/.wine.
    static std::optional<std::string> prefixOf(int folder) {
        if (const std::optional<std::string> named = environmentValue(folder, "WINEPREFIX");
            named && named->starts_with('/'))
            return resolvedPath(*named);
        for (const char *link : {"exe", "cwd"})
            if (const std::optional<std::string> path = readLink(folder, link))
                if (std::optional<std::string> prefix = prefixHolding(*path))
                    return prefix;
        if (const std::optional<std::string> home = environmentValue(folder, "HOME");
            home && home->starts_with('/'))
            return resolvedPath(fs::path(*home) / ".wine");
        return std::nullopt;
    }

    // Whose registry may know the folder as the game's: the prefix a process from the folder was
    // found to run in, and the prefix of the folder as it was named and of the folder it is, when
    // it is a link from a prefix's drive to another disk (or the other way round).
    std::vector<std::string> registryPrefixes() const {
        std::vector<std::string> prefixes;
        if (m_processPrefix)
            prefixes.push_back(*m_processPrefix);
        std::error_code error;
        for (const fs::path &folder : {fs::absolute(m_named, error).lexically_normal(), fs::path(m_folder)})
            if (const std::optional<std::string> prefix = prefixHolding(folder);
                prefix && std::find(prefixes.begin(), prefixes.end(), *prefix) == prefixes.end())
                prefixes.push_back(*prefix);
        return prefixes;
    }

    static bool isWineLoader(std::string_view executable) {
        const std::string_view name = executable.substr(executable.rfind('/') + 1);
        return std::find(kWineLoaders.begin(), kWineLoaders.end(), name) != kWineLoaders.end();
    }

    fs::path m_procRoot;
    fs::path m_named;
    std::string m_folder;
    std::optional<std::string> m_processPrefix;
    std::string m_self;
    uid_t m_user;
};
} // namespace

bool isGameRunningIn(const fs::path &procRoot, const fs::path &gameFolder, pid_t self, uid_t user) {
    std::optional<std::string> folder = resolvedPath(gameFolder);
    if (!folder)
        return false;
    return ProcessScan(procRoot, gameFolder, std::move(*folder), self, user).anyRunning();
}

bool isGameRunning(const fs::path &gameFolder) {
    return isGameRunningIn("/proc", gameFolder, ::getpid(), ::getuid());
}
#endif
