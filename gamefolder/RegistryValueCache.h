#pragma once

#include "File.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the registry files of Wine prefixes held for the game's folder, remembered between runs: a
// prefix's system.reg holds megabytes, and every start of the program asks each prefix again. An
// answer counts only for the file exactly as it was (the same file, size and times, to the
// nanosecond); a file changed in the last seconds, whose times may not yet tell one change from the
// next, is always read. The cache is a small file of the program's own; one it cannot read or write
// costs nothing but the reading of the registries.
class RegistryValueCache {
public:
    // A registry file as the file system describes it: any change to it changes one of these.
    struct FileState {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::uint64_t size = 0;
        std::int64_t modifiedNs = 0;
        std::int64_t changedNs = 0;
        friend bool operator==(const FileState &, const FileState &) = default;
    };
    // A registry's answer: a short text (the folder it records), or empty when it holds none.
    using Answer = std::optional<std::string>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // At most this many registries are remembered, the most recently asked first.
    static constexpr std::size_t kEntries = 256;
    // A file changed less than this long ago is read each time.
    static constexpr std::chrono::seconds kSettled{2};

    // The state of the file a path names now, through links; empty when there is none, or on Windows,
    // where the registry is the system's and asked directly.
    static std::optional<FileState> stateOf(const std::filesystem::path &file);

    // An empty `file` remembers nothing.
    explicit RegistryValueCache(std::filesystem::path file, FileSystem &fileSystem = FileSystem::native(),
                                Clock clock = &std::chrono::system_clock::now);
    // $XDG_CACHE_HOME/rosmer/registry-values (~/.cache/rosmer/registry-values); a relative
    // XDG_CACHE_HOME is ignored, as the XDG rules ask.
    static RegistryValueCache &forCurrentUser();

    // The answer of the registry at `registry`, remembered when its file is as it was, read by
    // `read` otherwise (and then remembered, when the file stayed the same while it was read).
    Answer answer(const std::filesystem::path &registry, const std::function<Answer()> &read);

private:
    struct Entry {
        FileState state;
        Answer answer;
    };

    void load();
    bool settled(const FileState &state) const;
    void remember(const FileState &state, const Answer &answer);
    // The entries as a whole new file in the file's place; a failure leaves the old one.
    void save() const;

    std::filesystem::path m_file;
    FileSystem *m_fileSystem;
    Clock m_clock;
    bool m_loaded = false;
    bool m_saving = true;
    std::vector<Entry> m_entries;
};
