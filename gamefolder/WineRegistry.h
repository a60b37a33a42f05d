#pragma once

#include "File.h"
#include "RegistryReader.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A registry file of a Wine prefix (system.reg, user.reg): the header line "WINE REGISTRY Version 2",
// then "[key path] timestamp" sections of "name"=value lines. Each lookup scans the text (in memory,
// or the file again in small chunks) and keeps only the sections of the keys asked for.
class WineRegistry {
public:
    // One key: every section of the file that names it (a key may appear more than once; the sections
    // merge and later values win).
    class Key {
    public:
        // The data of a REG_SZ or REG_EXPAND_SZ value (a quoted string, str(1) or str(2):"...", or
        // hex(1), hex(2) holding UTF-16LE) as UTF-8, without its terminating NUL; embedded NULs are
        // kept. Empty when the key has no such value, or its value of that name is of another type,
        // a multi-string among them. "" names the default value.
        std::optional<std::string> stringValue(std::string_view name) const;

    private:
        friend class WineRegistry;
        std::vector<std::string> m_sections;
    };

    // Empty when the text does not start with the header line. The text must outlive the registry.
    static std::optional<WineRegistry> parse(std::string_view text);
    // The registry file at `file`, read a chunk at a time; empty as parse() is, and when the file is
    // missing, unreadable, not a regular file or larger than sizeLimit bytes. The file stays open
    // for the lookups, which read it again from its start.
    static std::optional<WineRegistry> read(const std::filesystem::path &file, std::uint64_t sizeLimit,
                                            std::size_t chunkSize = RegistryReader::kChunkSize);

    // "#arch=win64": a 32-bit program then finds Software\Wow6432Node\X where it asks for Software\X.
    bool isWin64() const { return m_win64; }

    // path is relative to the file's root (HKEY_LOCAL_MACHINE for system.reg) with single backslashes,
    // and compares without regard to case. A key exists when it, or a subkey of it, has a section.
    std::optional<Key> key(std::string_view path) const { return firstKey({path}); }
    // The first of several paths that exists, found in one pass over the file.
    std::optional<Key> firstKey(std::initializer_list<std::string_view> paths) const;

private:
    WineRegistry() = default;
    static std::optional<Key> scan(RegistryReader &reader, std::initializer_list<std::string_view> paths);

    std::string_view m_text;      // parse(): the whole text
    std::shared_ptr<File> m_file; // read(): the file, read again by each lookup
    std::uint64_t m_sizeLimit = 0;
    std::size_t m_chunkSize = 0;
    bool m_win64 = false;
};
