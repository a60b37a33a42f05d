#include "BackupStore.h"

#include "FileErrorText.h"
#include "NameHash.h"
#include "PathText.h"
#include "UserFolders.h"
#include "Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <shlobj.h>
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kCopyExtension = ".bak";
// After the stamp of the first copy the store took of a save, which it keeps for good.
constexpr std::string_view kFirstCopyMark = "-first";
constexpr std::string_view kTemporarySuffix = ".partial";
// A copy's counter, for copies taken within one second; more would be no copy of ours.
constexpr int kMaxCounter = 9999;

// Eight digits tell the folders of one name apart well enough.
std::string shortHash(const std::string &text) {
    return nameHash(text).substr(0, 8);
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

std::string copyName(const std::string &saveName, const std::string &stamp, int counter, bool first) {
    std::string name = saveName + "." + stamp;
    // A second copy within the same second gets a counter that still sorts after the first.
    if (counter > 1) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "~%02d", counter);
        name += suffix;
    }
    if (first)
        name += kFirstCopyMark;
    return name + std::string(kCopyExtension);
}

[[noreturn]] void fail(const fs::path &folder, Sentence reason) {
    throw FileError(ROSMER_SENTENCE("FileError", "The backup could not be written to %1: %2")
                        .arg(utf8FromPath(folder))
                        .arg(std::move(reason)));
}

bool sameName(std::string_view a, std::string_view b) {
    return fileNameKey(a) == fileNameKey(b);
}

// A number of exactly `digits` decimal digits at the front of text, which it then leaves.
std::optional<int> takeDigits(std::string_view &text, std::size_t digits) {
    if (text.size() < digits)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + digits, value);
    if (error != std::errc() || end != text.data() + digits)
        return std::nullopt;
    text.remove_prefix(digits);
    return value;
}

bool take(std::string_view &text, std::string_view expected) {
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

struct ParsedName {
    std::chrono::system_clock::time_point takenAt;
    int counter = 1;
    bool first = false;
};

// "<stamp>[~<counter>][-first].bak" after the save's name and its dot; nothing for any other name.
std::optional<ParsedName> parseStamp(std::string_view text) {
    using namespace std::chrono;
    const auto year = takeDigits(text, 4);
    const bool dash1 = take(text, "-");
    const auto month = takeDigits(text, 2);
    const bool dash2 = take(text, "-");
    const auto day = takeDigits(text, 2);
    const bool t = take(text, "T");
    const auto hour = takeDigits(text, 2);
    const bool dash3 = take(text, "-");
    const auto minute = takeDigits(text, 2);
    const bool dash4 = take(text, "-");
    const auto second = takeDigits(text, 2);
    if (!year || !dash1 || !month || !dash2 || !day || !t || !hour || !dash3 || !minute || !dash4 ||
        !second || !take(text, "Z"))
        return std::nullopt;
    ParsedName parsed;
    if (take(text, "~")) {
        const std::size_t digits = text.find_first_not_of("0123456789");
        if (digits == 0 || digits == std::string_view::npos || digits > 4)
            return std::nullopt;
        parsed.counter = *takeDigits(text, digits);
        if (parsed.counter < 2 || parsed.counter > kMaxCounter)
            return std::nullopt;
    }
    parsed.first = take(text, kFirstCopyMark);
    if (text != kCopyExtension)
        return std::nullopt;
    const year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                              std::chrono::day{static_cast<unsigned>(*day)}};
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 60)
        return std::nullopt;
    parsed.takenAt = time_point_cast<system_clock::duration>(sys_days(date) + hours(*hour) +
                                                             minutes(*minute) + seconds(*second));
    return parsed;
}

// A name of a copy of the save named saveName; nothing for any other name.
std::optional<ParsedName> parseCopyName(std::string_view name, std::string_view saveName) {
    if (name.size() <= saveName.size() + 1 || !sameName(name.substr(0, saveName.size()), saveName) ||
        name[saveName.size()] != '.')
        return std::nullopt;
    return parseStamp(name.substr(saveName.size() + 1));
}

// The day in the local time zone, counted from 1970-01-01.
std::int64_t localDay(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
#ifdef _WIN32
    if (localtime_s(&local, &seconds) != 0)
        return 0;
#else
    if (!localtime_r(&seconds, &local))
        return 0;
#endif
    const std::chrono::year_month_day date{std::chrono::year{local.tm_year + 1900},
                                           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                           std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    return static_cast<std::int64_t>(std::chrono::sys_days(date).time_since_epoch().count());
}

// Marks what the keeping rules hold beyond the newest copies: the first copy, the state from before
// every edit the store saw (named so; the oldest when the player deleted it, or an earlier version
// took it), and the first copy of each recent day, the state before that day's first change. Copies
// come newest first.
void markKept(std::vector<BackupCopy> &copies, std::chrono::system_clock::time_point now) {
    if (copies.empty())
        return;
    if (std::none_of(copies.begin(), copies.end(), [](const BackupCopy &copy) { return copy.firstCopy; }))
        copies.back().firstCopy = true;
    const std::int64_t today = localDay(now);
    std::map<std::int64_t, BackupCopy *> firstOfDay;
    for (BackupCopy &copy : copies) {
        const std::int64_t day = localDay(copy.takenAt);
        // A day ahead of the clock is not a past day; a copy named so was taken while it was wrong.
        if (day <= today && day > today - BackupStore::kDaysKept)
            firstOfDay[day] = &copy; // the later in the list, the older
    }
    for (const auto &[day, copy] : firstOfDay)
        copy->startOfDay = true;
}

struct FoundCopy {
    BackupCopy copy;
    int counter;
};

bool newerFirst(const FoundCopy &a, const FoundCopy &b) {
    return a.copy.takenAt != b.copy.takenAt ? a.copy.takenAt > b.copy.takenAt : a.counter > b.counter;
}

// A folder's entries that are plain files (never a link, a folder or a pipe), by name.
template <typename Visit> void eachFile(const fs::path &folder, Visit visit) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (fs::directory_iterator end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (it->symlink_status(ignored).type() == fs::file_type::regular)
            visit(it->path(), utf8FromPath(it->path().filename()));
    }
}

// The folder an earlier version of the store used for one spelling of the folder holding saves: its
// name and a hash of that spelling exactly as given.
fs::path legacyFolder(const fs::path &root, const fs::path &spelling) {
    const std::string name =
        spelling.filename().empty() ? std::string("saves") : utf8FromPath(spelling.filename());
    return root / pathFromUtf8(name + "-" + shortHash(utf8FromPath(spelling)));
}

// The spellings of a folder a player is likely to have given before: as typed in the Path box (with
// a separator or "/." at its end), from inside the folder, and on Windows in other cases and slashes.
std::vector<fs::path> usualSpellings(const fs::path &folder) {
    const fs::path::string_type parent = folder.parent_path().native();
    const fs::path::string_type name = folder.filename().native();
    std::vector<fs::path::string_type> parents{parent};
#ifdef _WIN32
    const auto transformed = [](std::wstring text, auto change) {
        std::transform(text.begin(), text.end(), text.begin(), change);
        return text;
    };
    const std::wstring lower =
        transformed(parent, [](wchar_t c) { return static_cast<wchar_t>(towlower(c)); });
    const std::wstring upper =
        transformed(parent, [](wchar_t c) { return static_cast<wchar_t>(towupper(c)); });
    for (const std::wstring &form : {lower, upper})
        parents.push_back(form);
    for (std::size_t i = 0, n = parents.size(); i < n; ++i)
        parents.push_back(transformed(parents[i], [](wchar_t c) { return c == L'\\' ? L'/' : c; }));
    const std::vector<std::wstring> joins{L"\\", L"\\\\", L"/", L"\\.\\", L"/./"};
    const std::wstring separator = L"\\";
#else
    const std::vector<std::string> joins{"/", "//", "/./"};
    const std::string separator = "/";
#endif
    std::vector<fs::path> spellings;
    for (const auto &start : parents) {
        for (const auto &join : joins) {
            const fs::path::string_type joined = start + join + name;
            spellings.emplace_back(joined);
            spellings.emplace_back(joined + separator + fs::path::string_type(1, '.'));
            spellings.emplace_back(joined + separator + fs::path::string_type(2, '.') + separator + name);
        }
    }
    return spellings;
}
} // namespace

BackupStore::BackupStore(fs::path root, FileSystem &fileSystem, Clock clock)
    : m_root(std::move(root))
    , m_fileSystem(&fileSystem)
    , m_clock(std::move(clock)) {}

BackupStore BackupStore::forCurrentUser() {
    // Only an absolute folder counts: a relative one would file the copies under whatever folder
    // rosmer happened to be started in.
#ifdef _WIN32
    if (const wchar_t *appData = _wgetenv(L"APPDATA"); appData && fs::path(appData).is_absolute())
        return BackupStore(fs::path(appData) / "rosmer" / "backups");
    fs::path roaming;
    if (PWSTR known = nullptr; SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known) == S_OK) {
        roaming = known;
        CoTaskMemFree(known);
    }
    return BackupStore(roaming.is_absolute() ? roaming / "rosmer" / "backups" : fs::path());
#else
    const fs::path dataHome = xdgBaseFolder("XDG_DATA_HOME", fs::path(".local") / "share");
    return BackupStore(dataHome.empty() ? fs::path() : dataHome / "rosmer" / "backups");
#endif
}

fs::path BackupStore::realPathOf(const fs::path &save) const {
    std::error_code error;
    const fs::path given = fs::absolute(save, error);
    try {
        return m_fileSystem->finalPath(given);
    } catch (const FileError &) {
    }
    fs::path folder;
    try {
        folder = m_fileSystem->finalPath(given.parent_path());
    } catch (const FileError &) {
        // A folder that is gone keeps the name its path gives.
        folder = given.parent_path().lexically_normal();
        if (folder.has_parent_path() && !folder.has_filename())
            folder = folder.parent_path();
    }
    return folder / given.filename();
}

fs::path BackupStore::folderForReal(const fs::path &realFolder) const {
    const std::string name =
        realFolder.filename().empty() ? std::string("saves") : utf8FromPath(realFolder.filename());
    return m_root / pathFromUtf8(name + "-" + shortHash(fileNameKey(utf8FromPath(realFolder))));
}

std::string BackupStore::keyOf(const fs::path &save) const {
    return fileNameKey(utf8FromPath(realPathOf(save)));
}

fs::path BackupStore::folderFor(const fs::path &save) const {
    return folderForReal(realPathOf(save).parent_path());
}

std::vector<BackupStore::Place> BackupStore::placesOf(const fs::path &save) const {
    if (m_root.empty())
        return {};
    const fs::path real = realPathOf(save);
    std::vector<Place> places{{folderForReal(real.parent_path()), utf8FromPath(real.filename())}};
    const auto add = [&](fs::path folder, const std::string &saveName) {
        for (const Place &place : places)
            if (fileNameKey(utf8FromPath(place.folder)) == fileNameKey(utf8FromPath(folder)) &&
                sameName(place.saveName, saveName))
                return;
        try {
            if (m_fileSystem->status(folder).kind == EntryStatus::Kind::Folder)
                places.push_back({std::move(folder), saveName});
        } catch (const FileError &) {
        }
    };
    // Earlier versions filed a save reached through a link under the link's name, in the store
    // folder of the folder holding the link.
    const std::string givenName = utf8FromPath(save.filename());
    std::error_code error;
    std::vector<fs::path> spellings{fs::absolute(save, error).parent_path()};
    try {
        const fs::path finalFolder = m_fileSystem->finalPath(spellings.front());
        add(folderForReal(finalFolder), givenName);
        for (fs::path &spelling : usualSpellings(finalFolder))
            spellings.push_back(std::move(spelling));
    } catch (const FileError &) {
    }
    for (const fs::path &spelling : spellings)
        add(legacyFolder(m_root, spelling), givenName);
    return places;
}

fs::path BackupStore::backUp(File &file, const fs::path &save,
                             std::optional<std::chrono::system_clock::time_point> givenNow,
                             Pruning pruning) const {
    if (m_root.empty())
        throw FileError(ROSMER_SENTENCE("FileError", "The backup could not be written: no home folder was "
                                                     "found to keep it in"));
    const auto now = givenNow ? *givenNow : m_clock();
    const fs::path real = realPathOf(save);
    const fs::path folder = folderForReal(real.parent_path());
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        fail(folder, fileErrorReason(error));

    const std::string saveName = utf8FromPath(real.filename());
    removeStaleTemporaries(folder, saveName);
    const std::string stamp = utcStamp(now);
    // Named as the first only when the store holds no copy of the save at all: a clock that was wrong
    // may name a later copy older, but never makes it the first.
    const bool first = copiesOf(save, now).empty();
    // A copy sorts after every copy of the same second, also after one whose lower counter was
    // pruned since.
    int firstFree = 1;
    eachFile(folder, [&](const fs::path &, const std::string &name) {
        if (const auto parsed = parseCopyName(name, saveName); parsed && utcStamp(parsed->takenAt) == stamp)
            firstFree = std::max(firstFree, parsed->counter + 1);
    });
    fs::path target;
    for (int counter = firstFree;; ++counter) {
        if (counter > kMaxCounter)
            fail(folder, ROSMER_SENTENCE("FileError", "too many copies taken within one second"));
        target = folder / pathFromUtf8(copyName(saveName, stamp, counter, first));
        // A stamp and counter name one copy, marked or not, so that copies sort one way.
        try {
            if (m_fileSystem->status(folder / pathFromUtf8(copyName(saveName, stamp, counter, !first)))
                    .kind != EntryStatus::Kind::Missing)
                continue;
        } catch (const FileError &failure) {
            fail(folder, failure.message());
        }
        std::uint64_t at = 0;
        try {
            // Refused when the name is taken, also by another rosmer in the same instant; the next
            // counter is tried then.
            writeFileAtomically(
                *m_fileSystem, target,
                [&](std::span<std::uint8_t> buffer) {
                    const std::size_t got = file.readAt(at, buffer);
                    at += got;
                    return got;
                },
                WriteMode::CreateNew, kTemporarySuffix);
            break;
        } catch (const FileExistsError &) {
            continue;
        } catch (const FileError &failure) {
            fail(folder, failure.message());
        }
    }
    // Nothing is written over the save unless its copy is there.
    try {
        if (m_fileSystem->status(target).kind != EntryStatus::Kind::File)
            fail(folder, ROSMER_SENTENCE("FileError", "the copy was gone as soon as it was made"));
    } catch (const FileError &failure) {
        fail(folder, failure.message());
    }
    if (pruning == Pruning::KeepNewest)
        prune(save, target, now);
    return target;
}

std::vector<BackupCopy> BackupStore::copiesOf(const fs::path &save) const {
    return copiesOf(save, m_clock());
}

std::vector<BackupCopy> BackupStore::copiesOf(const fs::path &save,
                                              std::chrono::system_clock::time_point now) const {
    std::vector<FoundCopy> found;
    for (const Place &place : placesOf(save)) {
        eachFile(place.folder, [&](const fs::path &path, const std::string &name) {
            if (const auto parsed = parseCopyName(name, place.saveName))
                found.push_back({{path, parsed->takenAt, parsed->first}, parsed->counter});
        });
    }
    std::sort(found.begin(), found.end(), newerFirst);
    std::vector<BackupCopy> copies;
    for (FoundCopy &each : found)
        copies.push_back(std::move(each.copy));
    markKept(copies, now);
    return copies;
}

std::vector<std::string> BackupStore::savesWithCopies(const fs::path &savesFolder) const {
    // Any save's name gives the folder; a name no save has is only a key.
    std::set<std::string> names;
    std::set<std::string> folders;
    for (const Place &place : placesOf(savesFolder / "save000.qel")) {
        if (!folders.insert(fileNameKey(utf8FromPath(place.folder))).second)
            continue;
        eachFile(place.folder, [&](const fs::path &, const std::string &name) {
            // "<save>.<stamp>.bak": the stamp is the last dot's part but one.
            const std::size_t extension = name.rfind('.');
            if (extension == std::string::npos || extension == 0)
                return;
            const std::size_t stamp = name.rfind('.', extension - 1);
            if (stamp == std::string::npos || stamp == 0 || name.front() == '.')
                return;
            if (parseStamp(std::string_view(name).substr(stamp + 1)))
                names.insert(name.substr(0, stamp));
        });
    }
    return {names.begin(), names.end()};
}

void BackupStore::prune(const fs::path &save, const fs::path &justMade,
                        std::chrono::system_clock::time_point now) const {
    std::vector<BackupCopy> copies = copiesOf(save, now);
    const auto kept = static_cast<std::size_t>(kKeptPerSave);
    if (copies.size() <= kept)
        return;
    // The oldest go first; of copies taken within one second, the lowest counter. A copy named after
    // the present was taken while the clock was ahead: its place among the others cannot be told, so
    // it counts as older than every copy named in the past, and a clock that was wrong once never
    // makes the newest copies the first to go.
    std::reverse(copies.begin(), copies.end());
    std::stable_sort(copies.begin(), copies.end(), [now](const BackupCopy &a, const BackupCopy &b) {
        const bool aAhead = a.takenAt > now;
        const bool bAhead = b.takenAt > now;
        if (aAhead != bAhead)
            return aAhead;
        return a.takenAt < b.takenAt;
    });
    // The copy just made is one of the newest unless the clock went back; either way it stays.
    const auto stays = [&](const BackupCopy &copy) {
        return copy.firstCopy || copy.startOfDay || copy.path == justMade;
    };
    const auto older = copies.begin() + static_cast<std::ptrdiff_t>(copies.size() - kept);
    auto excess = static_cast<std::size_t>(std::count_if(copies.begin(), older, std::not_fn(stays)));
    for (const BackupCopy &copy : copies) {
        if (excess == 0)
            break;
        if (stays(copy))
            continue;
        try {
            m_fileSystem->removeFile(copy.path);
            --excess;
        } catch (const FileError &) {
            // A copy that cannot be removed stays; another makes room instead.
        }
    }
}

void BackupStore::removeStaleTemporaries(const fs::path &folder, const std::string &saveName) const {
    const std::string ours = "." + saveName + ".";
    eachFile(folder, [&](const fs::path &path, const std::string &name) {
        if (!name.starts_with(ours) && name != "." + saveName + std::string(kTemporarySuffix))
            return;
        const std::size_t suffix = name.rfind(kTemporarySuffix);
        if (suffix == std::string::npos)
            return;
        const std::string_view rest = std::string_view(name).substr(suffix + kTemporarySuffix.size());
        if (!rest.empty() && (rest[0] != '-' || rest.size() == 1 ||
                              rest.substr(1).find_first_not_of("0123456789") != std::string_view::npos))
            return;
        try {
            m_fileSystem->removeFile(path);
        } catch (const FileError &) {
        }
    });
}
