#include "BackupStore.h"

#include "File.h"
#include "PathText.h"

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
    throw FileError("The backup could not be written to " + utf8FromPath(folder) + ": " + reason);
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
    const std::string name =
        folder.filename().empty() ? std::string("saves") : utf8FromPath(folder.filename());
    return m_root / pathFromUtf8(name + "-" + shortHash(utf8FromPath(folder)));
}

fs::path BackupStore::backUp(File &file, const fs::path &save, std::chrono::system_clock::time_point now,
                             const fs::path &keep) const {
    const fs::path folder = folderFor(save);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        fail(folder, error.message());

    const std::string saveName = utf8FromPath(save.filename());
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
    prune(save, keep);
    return target;
}

std::vector<BackupCopy> BackupStore::copiesOf(const fs::path &save) const {
    // Only this save's own copies, recognised by their exact form.
    const std::regex ownCopy(escapeForRegex(utf8FromPath(save.filename())) +
                             R"(\.(\d{4})-(\d\d)-(\d\d)T(\d\d)-(\d\d)-(\d\d)Z(~(\d+))?\.bak)");
    struct Found {
        BackupCopy copy;
        int counter;
    };
    std::vector<Found> found;
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(folderFor(save), error)) {
        std::smatch parts;
        const std::string name = utf8FromPath(entry.path().filename());
        if (!entry.is_regular_file(error) || !std::regex_match(name, parts, ownCopy))
            continue;
        const auto field = [&](std::size_t i) { return std::stoi(parts[i].str()); };
        using namespace std::chrono;
        const year_month_day date{year{field(1)}, month{static_cast<unsigned>(field(2))},
                                  day{static_cast<unsigned>(field(3))}};
        if (!date.ok() || field(4) > 23 || field(5) > 59 || field(6) > 60)
            continue;
        const auto taken = sys_days(date) + hours(field(4)) + minutes(field(5)) + seconds(field(6));
        found.push_back({{entry.path(), time_point_cast<system_clock::duration>(taken)},
                         parts[8].matched ? field(8) : 1});
    }
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.copy.takenAt != b.copy.takenAt ? a.copy.takenAt > b.copy.takenAt : a.counter > b.counter;
    });
    std::vector<BackupCopy> copies;
    for (Found &each : found)
        copies.push_back(std::move(each.copy));
    return copies;
}

void BackupStore::prune(const fs::path &save, const fs::path &keep) const {
    const std::vector<BackupCopy> copies = copiesOf(save);
    const auto kept = static_cast<std::size_t>(kKeptPerSave);
    std::size_t excess = copies.size() > kept ? copies.size() - kept : 0;
    std::error_code error;
    for (auto copy = copies.rbegin(); copy != copies.rend() && excess > 0; ++copy) {
        if (!keep.empty() && fs::equivalent(copy->path, keep, error))
            continue;
        fs::remove(copy->path, error);
        --excess;
    }
}
