#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// A file operation the platform refused; the message names the file and the OS reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Which file a path named when it was opened (device and inode; the file index on Windows).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// An open file. Every operation either does all it says or throws FileError.
class File {
public:
    virtual ~File() = default;
    // Reads up to out.size() bytes at offset; fewer only where the file ends.
    virtual std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) = 0;
    // Writes every byte at offset; a short write is an error.
    virtual void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) = 0;
    virtual std::uint64_t size() = 0;
    virtual FileIdentity identity() = 0;
};

// Every byte of an open file, read from its start to its end.
std::vector<std::uint8_t> readWholeFile(File &file);

enum class FileSharing {
    Shared,    // the save document: other programs may read and write alongside
    Exclusive, // the save list's probe: refused when another program holds the file locked
};

// Opens files. The program uses the platform's; tests put faults in between.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Opens an existing file for reading and writing. Exclusive also refuses a file without
    // write permission (even for a superuser) and one that another program holds locked.
    virtual std::unique_ptr<File> openExisting(const std::filesystem::path &path, FileSharing sharing) = 0;
    // Opens an existing regular file for reading only, shared with every other opener.
    virtual std::unique_ptr<File> openForReading(const std::filesystem::path &path) = 0;
    // The identity of the file the path names now; empty when it names none.
    virtual std::optional<FileIdentity> identityOf(const std::filesystem::path &path) = 0;
    // Puts `contents` in place of the file at path, or creates it: written to a temporary file in
    // the same folder, flushed, then renamed over the path, so the path names either the old file
    // or the whole new one. The new file keeps the old one's permissions. Throws FileError, with
    // the path as it was, when a step fails.
    virtual void replaceFile(const std::filesystem::path &path, std::span<const std::uint8_t> contents) = 0;

    static FileSystem &native();
};
