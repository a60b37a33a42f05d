/*
 * Reads a whole file through the native file system with a size cap, and turns any FileError
 * raised while opening or reading into an empty result.
 */
#include "SmallFile.h"

#include "File.h"

std::optional<SmallFile> SmallFile::read(const std::filesystem::path &path, std::uint64_t maxSize) {
    try {
        const auto file = FileSystem::native().openForReading(path, maxSize);
        SmallFile read;
        read.m_bytes = readWholeFile(*file, maxSize);
        return read;
    } catch (const FileError &) {
        return std::nullopt;
    }
}
