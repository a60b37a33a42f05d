#include "SmallFile.h"

#include <fstream>
#include <system_error>

std::optional<std::string> readSmallFile(const std::filesystem::path &path, std::uintmax_t maxSize) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    const std::uintmax_t listedSize = std::filesystem::file_size(path, error);
    if (error || listedSize > maxSize)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // The file may have grown since it was listed.
    if (!in || size < 0 || static_cast<std::uintmax_t>(size) > maxSize)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(text.data(), size))
        return std::nullopt;
    return text;
}
