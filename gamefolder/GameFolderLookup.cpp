/*
 * Finds the game's install folder in the registry and decides whether a given folder is the
 * game's. On Windows it reads the system registry. Elsewhere it reads a Wine prefix's system.reg
 * and walks the recorded Windows path through the prefix's dosdevices links. All registry text
 * passes through folderFromValue, which rejects anything that would not fit the game's buffer and
 * cuts the value at an inner NUL. isGameFolder accepts a folder that holds a top-level .exe;
 * otherwise it compares real paths against the registry's answer.
 */
#include "GameFolderLookup.h"

#include "File.h"
#include "PathText.h"
#include "Utf8.h"
#include "WineRegistry.h"

#include <algorithm>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include "RegistryKey.h"
#endif

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kGameKey = "Software\\Brasswell\\Thornreach VII\\1.0";
constexpr std::string_view kGameKey32Bit = "Software\\Wow6432Node\\Brasswell\\Thornreach VII\\1.0";
constexpr std::string_view kFolderValue = "AppPath";
// The game reads its value into this many bytes of its 8-bit code page, NUL included, and takes
// nothing when the value does not fit. Characters that code page lacks still take one byte each.
constexpr std::size_t kValueBufferSize = 200;
// Fresh prefixes hold about 2 MB; anything near this is no registry Wine wrote.
constexpr std::uintmax_t kRegistrySizeLimit = std::uintmax_t{64} << 20;

std::optional<std::string> folderFromValue(std::string value) {
    // Each code point counts as one byte plus the NUL, so 199 code points fit and 200 do not. The
    // count covers the whole value, including any text after an inner NUL, and the value is cut
    // only afterwards.
    if (countCodePoints(value) + 1 > kValueBufferSize)
        return std::nullopt;
    if (const std::size_t nul = value.find('\0'); nul != std::string::npos)
        value.resize(nul);
    return value;
}

// Tries the exact spelling first, then scans the directory and returns the first entry, in
// iteration order, whose name matches ignoring case. A directory that cannot be read gives
// nothing.
std::optional<fs::path> findEntryIgnoringCase(const fs::path &directory, std::string_view name) {
    std::error_code error;
    fs::path exact = directory / pathFromUtf8(name);
    if (fs::exists(exact, error))
        return exact;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        if (equalsIgnoringCase(utf8FromPath(it->path().filename()), name))
            return it->path();
    }
    return std::nullopt;
}

// Only direct entries count. is_regular_file follows links, so a folder or a broken link named
// "x.exe" does not count.
bool holdsWindowsProgram(const fs::path &folder) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (isWindowsProgram(utf8FromPath(it->path().filename())) && it->is_regular_file(ignored))
            return true;
    }
    return false;
}

// An empty b means no recorded folder, so it gives false. A FileError from resolving either path
// also gives false rather than propagating.
bool sameFolder(const fs::path &a, const std::string &b) {
    if (b.empty())
        return false;
    try {
        FileSystem &files = FileSystem::native();
        return fileNameKey(utf8FromPath(files.finalPath(a))) ==
               fileNameKey(utf8FromPath(files.finalPath(pathFromUtf8(b))));
    } catch (const FileError &) {
        return false;
    }
}

// The game's folder value as the registry file holds it, as Wine answers a 32-bit program.
std::optional<std::string> gameFolderValue(const fs::path &registryFile) {
    const std::optional<WineRegistry> registry = WineRegistry::read(registryFile, kRegistrySizeLimit);
    if (!registry)
        return std::nullopt;
    // Lenient where Wine is not: an installer may have written the 64-bit view.
    const std::optional<WineRegistry::Key> key =
        registry->isWin64() ? registry->firstKey({kGameKey32Bit, kGameKey}) : registry->key(kGameKey);
    if (!key)
        return std::nullopt;
    return key->stringValue(kFolderValue);
}

#ifdef _WIN32
std::string expandEnvironment(const std::string &text) {
    const std::wstring wide = wideFromUtf8(text);
    // The first call, with no buffer, returns the size needed in characters, terminating NUL
    // included; the second call fills the buffer.
    std::wstring expanded(ExpandEnvironmentStringsW(wide.c_str(), nullptr, 0), L'\0');
    const DWORD size =
        ExpandEnvironmentStringsW(wide.c_str(), expanded.data(), static_cast<DWORD>(expanded.size()));
    // Zero means failure. A larger size means the expansion grew between the two calls; both cases
    // give an empty string.
    if (size == 0 || size > expanded.size())
        return {};
    // The returned size counts the NUL: "%X%" expanding to "abc" returns 4, which is kept as 3.
    expanded.resize(size - 1);
    return utf8FromWide(expanded);
}
#endif

} // namespace

#ifdef _WIN32
std::string findGameFolder() {
    RegistryKey key(HKEY_LOCAL_MACHINE);
    if (!key.open(HKEY_LOCAL_MACHINE, std::string(kGameKey)))
        return {};
    std::optional<std::string> value = key.readString(std::string(kFolderValue));
    if (!value)
        return {};
    const std::optional<std::string> folder = folderFromValue(std::move(*value));
    if (!folder)
        return {};
    // The fit check ran on the unexpanded text, so an expanded path may be longer than the game's
    // buffer.
    return key.lastType() == REG_EXPAND_SZ ? expandEnvironment(*folder) : *folder;
}
#endif

std::string findGameFolderInPrefix(const fs::path &prefix) {
    return findGameFolderInPrefix(prefix, RegistryValueCache::forCurrentUser());
}

std::string findGameFolderInPrefix(const fs::path &prefix, RegistryValueCache &cache) {
    const fs::path registryFile = prefix / "system.reg";
    // The value handed to the cache has already been checked and cut by folderFromValue.
    const std::optional<std::string> folder = cache.answer(registryFile, [&]() -> std::optional<std::string> {
        std::optional<std::string> value = gameFolderValue(registryFile);
        return value ? folderFromValue(std::move(*value)) : std::nullopt;
    });
    if (!folder)
        return {};
    const std::optional<fs::path> path = unixPathInPrefix(prefix, *folder);
    return path ? utf8FromPath(*path) : std::string();
}

std::optional<fs::path> unixPathInPrefix(const fs::path &prefix, std::string_view windowsPath) {
    // Needs the "X:" form; "C" alone or a "\\server" path gives nothing.
    if (windowsPath.size() < 2 || windowsPath[1] != ':')
        return std::nullopt;
    // Folding the case lets "C:" and "c:" both name dosdevices/c:, and the range check rejects
    // forms like "1:".
    const char letter = static_cast<char>(foldCase(static_cast<unsigned char>(windowsPath[0])));
    if (letter < 'a' || letter > 'z')
        return std::nullopt;
    std::error_code error;
    // canonical resolves the drive link and fails when the drive does not exist in this prefix.
    const fs::path drive = fs::canonical(prefix / "dosdevices" / std::string{letter, ':'}, error);
    if (error)
        return std::nullopt;

    // trail is a stack whose bottom is the drive, and ".." never pops past it. For "C:\a\..\..\b",
    // trail goes [drive, a], then [drive], the second ".." is ignored, and the result is drive/b.
    std::vector<fs::path> trail{drive};
    std::string_view rest = windowsPath.substr(2);
    while (!rest.empty()) {
        // Either slash separates components. Empty components from doubled separators and "." are
        // skipped.
        const std::size_t separator = rest.find_first_of("\\/");
        const std::string_view component = rest.substr(0, separator);
        rest = separator == std::string_view::npos ? std::string_view() : rest.substr(separator + 1);
        if (component.empty() || component == ".")
            continue;
        if (component == "..") {
            if (trail.size() > 1)
                trail.pop_back();
            continue;
        }
        // Every component must exist; the first one that is missing makes the whole path nothing.
        std::optional<fs::path> entry = findEntryIgnoringCase(trail.back(), component);
        if (!entry)
            return std::nullopt;
        trail.push_back(std::move(*entry));
    }
    return trail.back();
}

bool isWindowsProgram(std::string_view name) {
    constexpr std::string_view kProgram = ".exe";
    // The strict ">" means ".exe" alone is no program's name.
    return name.size() > kProgram.size() &&
           equalsIgnoringCase(name.substr(name.size() - kProgram.size()), kProgram);
}

bool isGameFolder(const fs::path &folder, const std::vector<std::string> &prefixes) {
    // A program of the folder's own is enough on its own, and is checked before any registry
    // lookup.
    if (holdsWindowsProgram(folder))
        return true;
#ifdef _WIN32
    (void)prefixes;
    return sameFolder(folder, findGameFolder());
#else
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string &prefix) {
        return sameFolder(folder, findGameFolderInPrefix(pathFromUtf8(prefix)));
    });
#endif
}
