#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

// The whole content of a file found on the player's disk, such as a registry or a launcher's
// settings, read at once; a size limit makes a huge or endless file cost nothing.
class SmallFile {
public:
    // Empty when the file is missing, unreadable, no regular file, or larger than maxSize bytes.
    static std::optional<SmallFile> read(const std::filesystem::path &path, std::uintmax_t maxSize);

    std::string_view text() const { return {m_bytes.get(), m_size}; }

private:
    // Registries are megabytes read many at a time: the bytes are not cleared before reading.
    std::unique_ptr<char[]> m_bytes;
    std::size_t m_size = 0;
};
