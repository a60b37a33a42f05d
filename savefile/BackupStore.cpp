#include "BackupStore.h"

#include "File.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <regex>
#include <system_error>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <shlobj.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {
// File names as UTF-8 on every platform: a narrow string given to a path on Windows is taken in
// another encoding.
std::string utf8Name(const fs::path &path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

fs::path pathFromUtf8(const std::string &text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::string shortHash(const std::string &text) {
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(hex, 8);
}

std::string utcStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
#ifdef _WIN32
    gmtime_s(&utc, &seconds);
#else
    gmtime_r(&seconds, &utc);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H-%M-%SZ", &utc);
    return text;
}

std::string escapeForRegex(const std::string &text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

[[noreturn]] void fail(const fs::path &folder, const std::string &reason) {
    throw FileError("The backup could not be written to " + utf8Name(folder) + ": " + reason);
}

class OutputFile {
public:
    explicit OutputFile(const fs::path &path)
#ifdef _WIN32
        : m_file(_wfopen(path.c_str(), L"wb"))
#else
        : m_file(std::fopen(path.c_str(), "wb"))
#endif
    {
    }
    ~OutputFile() {
        if (m_file)
            std::fclose(m_file);
    }
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    bool isOpen() const {
        return m_file != nullptr;
    }
    bool write(const std::uint8_t *data, std::size_t size) {
        return std::fwrite(data, 1, size, m_file) == size;
    }
    // The copy must be on disk before it takes its final name.
    bool flushAndClose() {
        bool ok = std::fflush(m_file) == 0;
#ifdef _WIN32
        ok = ok && _commit(_fileno(m_file)) == 0;
#else
        ok = ok && ::fsync(fileno(m_file)) == 0;
#endif
        ok = std::fclose(m_file) == 0 && ok;
        m_file = nullptr;
        return ok;
    }

private:
    std::FILE *m_file;
};
} // namespace

BackupStore::BackupStore(fs::path root)
    : m_root(std::move(root)) {}

BackupStore BackupStore::forCurrentUser() {
#ifdef _WIN32
    if (const wchar_t *appData = _wgetenv(L"APPDATA"); appData && *appData)
        return BackupStore(fs::path(appData) / "rosmer" / "backups");
    fs::path roaming;
    if (PWSTR known = nullptr; SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known) == S_OK) {
        roaming = known;
        CoTaskMemFree(known);
    }
    return BackupStore(roaming / "rosmer" / "backups");
#else
    const char *dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome)
        return BackupStore(fs::path(dataHome) / "rosmer" / "backups");
    const char *home = std::getenv("HOME");
    return BackupStore(fs::path(home ? home : ".") / ".local" / "share" / "rosmer" / "backups");
#endif
}

fs::path BackupStore::folderFor(const fs::path &save) const {
    std::error_code ignored;
    fs::path folder = fs::absolute(save, ignored).parent_path();
    const std::string name = folder.filename().empty() ? std::string("saves") : utf8Name(folder.filename());
    return m_root / pathFromUtf8(name + "-" + shortHash(utf8Name(folder)));
}

fs::path BackupStore::backUp(File &file, const fs::path &save,
                             std::chrono::system_clock::time_point now) const {
    const fs::path folder = folderFor(save);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        fail(folder, error.message());

    const std::string saveName = utf8Name(save.filename());
    const std::string stamp = utcStamp(now);
    fs::path target = folder / pathFromUtf8(saveName + "." + stamp + ".bak");
    // A second copy within the same second gets a counter that still sorts after the first.
    for (int counter = 2; fs::exists(target, error); ++counter) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "~%02d", counter);
        target = folder / pathFromUtf8(saveName + "." + stamp + suffix + ".bak");
    }

    const fs::path temporary = folder / pathFromUtf8("." + saveName + ".partial");
    {
        OutputFile out(temporary);
        if (!out.isOpen())
            fail(folder, std::generic_category().message(errno));
        constexpr std::size_t kChunk = 1 << 20;
        const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(kChunk);
        for (std::uint64_t at = 0;;) {
            const std::size_t got = file.readAt(at, std::span<std::uint8_t>(buffer.get(), kChunk));
            if (got > 0 && !out.write(buffer.get(), got)) {
                const int reason = errno;
                out.flushAndClose();
                fs::remove(temporary, error);
                fail(folder, std::generic_category().message(reason));
            }
            if (got < kChunk)
                break;
            at += got;
        }
        if (!out.flushAndClose()) {
            const int reason = errno;
            fs::remove(temporary, error);
            fail(folder, std::generic_category().message(reason));
        }
    }
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        fail(folder, error.message());
    }
    prune(folder, saveName);
    return target;
}

void BackupStore::prune(const fs::path &folder, const std::string &saveName) const {
    // Only this save's own copies, recognised by their exact form, are ever removed.
    const std::regex ownCopy(escapeForRegex(saveName) + R"(\.\d{4}-\d\d-\d\dT\d\d-\d\d-\d\dZ(~\d+)?\.bak)");
    std::vector<fs::path> copies;
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && std::regex_match(utf8Name(entry.path().filename()), ownCopy))
            copies.push_back(entry.path());
    if (copies.size() <= kKeptPerSave)
        return;
    std::sort(copies.begin(), copies.end());
    for (std::size_t i = 0; i + kKeptPerSave < copies.size(); ++i)
        fs::remove(copies[i], error);
}
