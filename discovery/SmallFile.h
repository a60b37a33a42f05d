#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// The whole content of a file found on the player's disk, such as a launcher's settings, read at
// once; a size limit makes a huge or endless file cost nothing.
class SmallFile {
public:
    // Empty when the file is missing, unreadable, no regular file, or larger than maxSize bytes.
    static std::optional<SmallFile> read(const std::filesystem::path &path, std::uint64_t maxSize);

    std::string_view text() const { return {reinterpret_cast<const char *>(m_bytes.data()), m_bytes.size()}; }

private:
    std::vector<std::uint8_t> m_bytes;
};
