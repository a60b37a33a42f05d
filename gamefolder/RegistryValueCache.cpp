#include "RegistryValueCache.h"

#include "UserFolders.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

// The first line names the cache's kind and version; a lookup that comes to answer differently is
// a new version, and the old file is then read as empty. The last line says the file was written
// whole: a file cut short by a power cut (it is never synced) is ignored, never read in part.
constexpr std::string_view kHeader = "rosmer registry values 1";
constexpr std::string_view kEnd = "end";
// A value is written as "x" and its bytes in hex (an empty one as "x" alone), no value as "-".
constexpr std::string_view kNoValue = "-";
constexpr char kValueMark = 'x';
// More than kEntries lines of the longest answer: a folder the game takes has fewer than 200
// characters, of at most four bytes each, written as two hex digits a byte.
constexpr std::uint64_t kFileSizeLimit = 512 * 1024;

constexpr char kHexDigits[] = "0123456789abcdef";

std::string hexOf(std::string_view bytes) {
    std::string hex;
    hex.reserve(2 * bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 0xF];
    }
    return hex;
}

std::optional<std::string> bytesOfHex(std::string_view hex) {
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        if (error != std::errc() || end != hex.data() + i + 2 || hex[i] == '+' || hex[i] == '-')
            return std::nullopt;
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// The next space-separated word of a line.
std::string_view nextWord(std::string_view &line) {
    const std::size_t end = std::min(line.find(' '), line.size());
    const std::string_view word = line.substr(0, end);
    line.remove_prefix(std::min(end + 1, line.size()));
    return word;
}

template <typename Number> bool readNumber(std::string_view &line, Number &out) {
    const std::string_view word = nextWord(line);
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return !word.empty() && error == std::errc() && end == word.data() + word.size();
}

// "device inode size modified changed value", the times in nanoseconds.
struct ParsedLine {
    RegistryValueCache::FileState state;
    RegistryValueCache::Answer answer;
};

std::optional<ParsedLine> parseLine(std::string_view line) {
    ParsedLine parsed;
    RegistryValueCache::FileState &state = parsed.state;
    if (!readNumber(line, state.device) || !readNumber(line, state.inode) || !readNumber(line, state.size) ||
        !readNumber(line, state.modifiedNs) || !readNumber(line, state.changedNs))
        return std::nullopt;
    const std::string_view value = nextWord(line);
    if (!line.empty())
        return std::nullopt;
    if (value == kNoValue)
        return parsed;
    if (!value.starts_with(kValueMark))
        return std::nullopt;
    parsed.answer = bytesOfHex(value.substr(1));
    if (!parsed.answer)
        return std::nullopt;
    return parsed;
}

std::string lineOf(const RegistryValueCache::FileState &state, const RegistryValueCache::Answer &answer) {
    std::string line = std::to_string(state.device) + ' ' + std::to_string(state.inode) + ' ' +
                       std::to_string(state.size) + ' ' + std::to_string(state.modifiedNs) + ' ' +
                       std::to_string(state.changedNs) + ' ';
    line += answer ? kValueMark + hexOf(*answer) : std::string(kNoValue);
    line += '\n';
    return line;
}

std::string readWhole(FileSystem &fileSystem, const fs::path &file) {
    const std::unique_ptr<File> opened = fileSystem.openForReading(file, kFileSizeLimit);
    std::string text(static_cast<std::size_t>(opened->size()), '\0');
    text.resize(opened->readAt(0, {reinterpret_cast<std::uint8_t *>(text.data()), text.size()}));
    return text;
}

#ifndef _WIN32
std::int64_t nanoseconds(const timespec &time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}
#endif

} // namespace

std::optional<RegistryValueCache::FileState> RegistryValueCache::stateOf(const fs::path &file) {
#ifdef _WIN32
    (void)file;
    return std::nullopt;
#else
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileState{.device = static_cast<std::uint64_t>(status.st_dev),
                     .inode = static_cast<std::uint64_t>(status.st_ino),
                     .size = static_cast<std::uint64_t>(status.st_size),
                     .modifiedNs = nanoseconds(status.st_mtim),
                     .changedNs = nanoseconds(status.st_ctim)};
#endif
}

RegistryValueCache::RegistryValueCache(fs::path file, FileSystem &fileSystem, Clock clock)
    : m_file(std::move(file))
    , m_fileSystem(&fileSystem)
    , m_clock(std::move(clock)) {}

RegistryValueCache &RegistryValueCache::forCurrentUser() {
    static RegistryValueCache cache([] {
        const fs::path cacheHome = xdgBaseFolder("XDG_CACHE_HOME", ".cache");
        return cacheHome.empty() ? fs::path() : cacheHome / "rosmer" / "registry-values";
    }());
    return cache;
}

RegistryValueCache::Answer RegistryValueCache::answer(const fs::path &registry,
                                                      const std::function<Answer()> &read) {
    const std::optional<FileState> before = m_file.empty() ? std::nullopt : stateOf(registry);
    if (!before)
        return read();
    load();
    const auto known = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry &entry) { return entry.state == *before; });
    if (known != m_entries.end())
        return known->answer;
    Answer answer = read();
    if (settled(*before) && stateOf(registry) == before)
        remember(*before, answer);
    return answer;
}

void RegistryValueCache::load() {
    if (m_loaded)
        return;
    m_loaded = true;
    if (m_fileSystem->status(m_file).kind == EntryStatus::Kind::Missing)
        return;
    std::string text;
    try {
        text = readWhole(*m_fileSystem, m_file);
    } catch (const FileError &) {
        // What could not be read is not written over either: it may hold answers a later run can use.
        m_saving = false;
        return;
    }
    std::string_view rest = text;
    const auto nextLine = [&rest]() -> std::optional<std::string_view> {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        return line;
    };
    if (nextLine() != kHeader)
        return;
    std::vector<Entry> entries;
    while (const std::optional<std::string_view> line = nextLine()) {
        if (*line == kEnd) {
            if (rest.empty())
                m_entries = std::move(entries);
            return;
        }
        const std::optional<ParsedLine> parsed = parseLine(*line);
        if (!parsed || entries.size() == kEntries)
            return;
        entries.push_back({parsed->state, parsed->answer});
    }
}

// File times come from a clock that ticks in steps of milliseconds: two changes within one step
// leave the same times, so only a file changed before the last few steps is told by them.
bool RegistryValueCache::settled(const FileState &state) const {
    const auto changed =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::nanoseconds(state.changedNs)));
    return changed + kSettled <= m_clock();
}

void RegistryValueCache::remember(const FileState &state, const Answer &answer) {
    // The same file, changed, takes its old entry's place.
    std::erase_if(m_entries, [&](const Entry &entry) {
        return entry.state.device == state.device && entry.state.inode == state.inode;
    });
    m_entries.insert(m_entries.begin(), Entry{state, answer});
    if (m_entries.size() > kEntries)
        m_entries.resize(kEntries);
    if (m_saving)
        save();
}

// Written whole, as every file the program writes, under the writers' turn; never synced: a file a
// power cut takes back only costs reading the registries again.
void RegistryValueCache::save() const {
    std::string text(kHeader);
    text += '\n';
    for (const Entry &entry : m_entries)
        text += lineOf(entry.state, entry.answer);
    text += kEnd;
    text += '\n';
    std::error_code ignored;
    fs::create_directories(m_file.parent_path(), ignored);
    try {
        writeFileAtomically(*m_fileSystem, m_file,
                            {reinterpret_cast<const std::uint8_t *>(text.data()), text.size()},
                            WriteMode::Replace, ".tmp", Durability::Unsynced);
    } catch (const FileError &) {
    }
}
