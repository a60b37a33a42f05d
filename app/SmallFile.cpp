/*
 * Reads a whole regular file into one buffer sized by seeking to its end, so a file over the limit
 * is refused before anything is allocated or read.
 */
#include "SmallFile.h"

#include <fstream>
#include <system_error>

std::optional<SmallFile> SmallFile::read(const std::filesystem::path &path, std::uintmax_t maxSize) {
    // Checked first: opening a named pipe would wait for a writer.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // A file that could not be opened leaves the stream failed and ends here as well.
    if (!in || size < 0 || static_cast<std::uintmax_t>(size) > maxSize)
        return std::nullopt;
    SmallFile file;
    file.m_size = static_cast<std::size_t>(size);
    file.m_bytes = std::make_unique_for_overwrite<char[]>(file.m_size);
    in.seekg(0);
    if (!in.read(file.m_bytes.get(), size))
        return std::nullopt;
    return file;
}
