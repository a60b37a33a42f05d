#include "File.h"

#include "FileErrorText.h"
#include "PathText.h"
#include "SaveWriterLock.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {
Sentence describe(const fs::path &path, Sentence reason) {
    return ROSMER_SENTENCE("FileError", "%1: %2").arg(utf8FromPath(path)).arg(std::move(reason));
}

using FileErrorReason::kFolderNotFile;
using FileErrorReason::kNotRegular;
const Sentence kNameTaken = ROSMER_SENTENCE("FileError", "the name is taken");
const Sentence kWrittenIncompletely =
    ROSMER_SENTENCE("FileError", "the file could not be written completely");

Sentence tooLarge(std::uint64_t sizeLimit) {
    return ROSMER_SENTENCE(
               "FileError",
               "the file is larger than %1 MiB, more than a file of this kind holds; it was not read")
        .arg(std::to_string(sizeLimit >> 20));
}

#ifdef _WIN32
// Where the system's own words help nobody, ours say what to do.
Sentence reasonFor(DWORD code, const fs::path &path);

// Paths of MAX_PATH characters or more reach the system only in their long form, which the system
// takes as it is: absolute, with backslashes, without "." or "..".
std::wstring longForm(const fs::path &path) {
    const std::wstring &text = path.native();
    if (text.size() < MAX_PATH - 12 || text.starts_with(L"\\\\?\\"))
        return text;
    std::error_code error;
    fs::path full = fs::absolute(path, error).lexically_normal();
    full.make_preferred();
    const std::wstring &native = full.native();
    if (native.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + native.substr(2);
    return L"\\\\?\\" + native;
}

Sentence reasonFor(DWORD code, const fs::path &path) {
    switch (code) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return ROSMER_SENTENCE(
            "FileError",
            "the file is in use by another program, most likely the game; close it and try again");
    case ERROR_ACCESS_DENIED: {
        const DWORD attributes = GetFileAttributesW(longForm(path).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return kFolderNotFile;
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            return ROSMER_SENTENCE(
                "FileError", "the file is read-only; clear \"Read-only\" in its Properties and try again");
        return FileErrorReason::kAccessDenied;
    }
    default:
        return fileErrorReason({static_cast<int>(code), std::system_category()});
    }
}

[[noreturn]] void failLast(const fs::path &path) {
    const DWORD code = GetLastError();
    throw FileError(describe(path, reasonFor(code, path)));
}

class WindowsFile final : public File {
public:
    WindowsFile(HANDLE handle, fs::path path)
        : m_handle(handle)
        , m_path(std::move(path)) {}
    ~WindowsFile() override {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
    }

    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override {
        std::size_t done = 0;
        while (done < out.size()) {
            OVERLAPPED at{};
            const std::uint64_t position = offset + done;
            at.Offset = static_cast<DWORD>(position);
            at.OffsetHigh = static_cast<DWORD>(position >> 32);
            DWORD got = 0;
            const auto want = static_cast<DWORD>(std::min<std::size_t>(out.size() - done, 1u << 30));
            if (!ReadFile(m_handle, out.data() + done, want, &got, &at)) {
                if (GetLastError() == ERROR_HANDLE_EOF)
                    break;
                failLast(m_path);
            }
            if (got == 0)
                break;
            done += got;
        }
        return done;
    }

    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) override {
        std::size_t done = 0;
        while (done < data.size()) {
            OVERLAPPED at{};
            const std::uint64_t position = offset + done;
            at.Offset = static_cast<DWORD>(position);
            at.OffsetHigh = static_cast<DWORD>(position >> 32);
            DWORD put = 0;
            const auto want = static_cast<DWORD>(std::min<std::size_t>(data.size() - done, 1u << 30));
            if (!WriteFile(m_handle, data.data() + done, want, &put, &at))
                failLast(m_path);
            if (put == 0)
                throw FileError(describe(m_path, kWrittenIncompletely));
            done += put;
        }
    }

    std::uint64_t size() override {
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(m_handle, &size))
            failLast(m_path);
        return static_cast<std::uint64_t>(size.QuadPart);
    }

    FileIdentity identity() override {
        const BY_HANDLE_FILE_INFORMATION info = information();
        return {info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
    }

    std::optional<std::chrono::system_clock::time_point> modified() override {
        FILETIME written{};
        if (!GetFileTime(m_handle, nullptr, nullptr, &written))
            return std::nullopt;
        // 100-nanosecond steps since 1601-01-01, which lies 11644473600 seconds before 1970-01-01.
        const std::int64_t steps =
            static_cast<std::int64_t>((std::uint64_t{written.dwHighDateTime} << 32) | written.dwLowDateTime);
        const std::chrono::duration<std::int64_t, std::ratio<1, 10000000>> sinceEpoch(steps -
                                                                                      116444736000000000);
        return std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceEpoch));
    }

    void flush() override {
        if (!FlushFileBuffers(m_handle))
            failLast(m_path);
    }

    void close() override {
        const HANDLE handle = std::exchange(m_handle, INVALID_HANDLE_VALUE);
        if (handle != INVALID_HANDLE_VALUE && !CloseHandle(handle))
            failLast(m_path);
    }

    BY_HANDLE_FILE_INFORMATION information() {
        BY_HANDLE_FILE_INFORMATION info{};
        if (!GetFileInformationByHandle(m_handle, &info))
            failLast(m_path);
        return info;
    }

    HANDLE handle() const { return m_handle; }

private:
    HANDLE m_handle;
    fs::path m_path;
};

// Refuses a handle that is no file on a disk (a device name such as NUL or CON opens too, and a
// console would be read until Ctrl+C).
void requireDiskFile(WindowsFile &file, const fs::path &path) {
    if (GetFileType(file.handle()) != FILE_TYPE_DISK)
        throw FileError(describe(path, kNotRegular));
}

// The names Windows gives its devices in every folder ("CON", "nul.txt", "COM1"): opening one reads a
// console or a port, never a file.
bool namesDevice(const fs::path &path) {
    std::wstring stem = path.filename().native();
    stem = stem.substr(0, stem.find(L'.'));
    for (wchar_t &c : stem)
        c = static_cast<wchar_t>(towupper(c));
    for (const wchar_t *device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"})
        if (stem == device)
            return true;
    return stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")) && stem[3] >= L'1' &&
           stem[3] <= L'9';
}

bool isFolder(const fs::path &path) {
    const DWORD attributes = GetFileAttributesW(longForm(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

class WindowsFileSystem final : public FileSystem {
public:
    std::unique_ptr<File> openExisting(const fs::path &path, FileSharing sharing) override {
        if (isFolder(path))
            throw FileError(describe(path, kFolderNotFile));
        if (namesDevice(path))
            throw FileError(describe(path, kNotRegular));
        // Without FILE_SHARE_DELETE, nobody can delete or rename over the save while it is open:
        // Wine would let a deleted file be opened and even created anew by its name until the last
        // handle closes, so a deletion would go unnoticed and whatever was written to it be lost.
        const DWORD share = sharing == FileSharing::Shared ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0;
        HANDLE handle = CreateFileW(longForm(path).c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            failLast(path);
        auto file = std::make_unique<WindowsFile>(handle, path);
        requireDiskFile(*file, path);
        // Windows refuses a read-only file to every user; Wine running as root opens it all the same.
        if (file->information().dwFileAttributes & FILE_ATTRIBUTE_READONLY)
            throw FileError(describe(path, reasonFor(ERROR_ACCESS_DENIED, path)));
        return file;
    }

    std::unique_ptr<File> openForReading(const fs::path &path, std::uint64_t sizeLimit) override {
        if (isFolder(path))
            throw FileError(describe(path, kFolderNotFile));
        if (namesDevice(path))
            throw FileError(describe(path, kNotRegular));
        HANDLE handle = CreateFileW(longForm(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            failLast(path);
        auto file = std::make_unique<WindowsFile>(handle, path);
        requireDiskFile(*file, path);
        if (file->size() > sizeLimit)
            throw FileError(describe(path, tooLarge(sizeLimit)));
        return file;
    }

    std::optional<FileIdentity> identityOf(const fs::path &path) override {
        HANDLE handle =
            CreateFileW(longForm(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return std::nullopt;
        BY_HANDLE_FILE_INFORMATION info{};
        const bool ok = GetFileInformationByHandle(handle, &info);
        CloseHandle(handle);
        if (!ok)
            return std::nullopt;
        return FileIdentity{info.dwVolumeSerialNumber,
                            (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
    }

    EntryStatus status(const fs::path &path) override {
        const std::wstring name = longForm(path);
        const DWORD attributes = GetFileAttributesW(name.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            const DWORD code = GetLastError();
            if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND || code == ERROR_INVALID_NAME)
                return {};
            throw FileError(describe(path, reasonFor(code, path)));
        }
        if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
            return {EntryStatus::Kind::Link, 1};
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return {EntryStatus::Kind::Folder, 1};
        HANDLE handle = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            failLast(path);
        WindowsFile file(handle, path);
        if (GetFileType(handle) != FILE_TYPE_DISK)
            return {EntryStatus::Kind::Other, 0};
        return {EntryStatus::Kind::File, file.information().nNumberOfLinks};
    }

    fs::path finalPath(const fs::path &path) override {
        HANDLE handle =
            CreateFileW(longForm(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            failLast(path);
        WindowsFile opened(handle, path);
        std::wstring text(MAX_PATH, L'\0');
        for (;;) {
            const DWORD size = GetFinalPathNameByHandleW(handle, text.data(), static_cast<DWORD>(text.size()),
                                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
            if (size == 0)
                failLast(path);
            if (size < text.size()) {
                text.resize(size);
                break;
            }
            text.resize(size + 1);
        }
        if (text.starts_with(L"\\\\?\\UNC\\"))
            return L"\\\\" + text.substr(8);
        if (text.starts_with(L"\\\\?\\"))
            return text.substr(4);
        return text;
    }

    std::unique_ptr<File> createNew(const fs::path &path, const fs::path &permissionsOf) override {
        HANDLE handle = CreateFileW(longForm(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD code = GetLastError();
            if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS)
                throw FileExistsError(describe(path, kNameTaken));
            throw FileError(describe(path, reasonFor(code, path)));
        }
        auto file = std::make_unique<WindowsFile>(handle, path);
        // The new file takes the old one's attributes but "read-only", which would keep the old one
        // from being replaced; its access rights are the folder's, as for any file written there.
        if (!permissionsOf.empty()) {
            const DWORD attributes = GetFileAttributesW(longForm(permissionsOf).c_str());
            if (attributes != INVALID_FILE_ATTRIBUTES) {
                FILE_BASIC_INFO basic{};
                // The flags are int constants: the mask is a DWORD before it is inverted.
                constexpr DWORD kNotCarried =
                    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
                basic.FileAttributes = attributes & ~kNotCarried;
                if (basic.FileAttributes == 0)
                    basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
                SetFileInformationByHandle(handle, FileBasicInfo, &basic, sizeof basic);
            }
        }
        return file;
    }

    void rename(const fs::path &from, const fs::path &to, bool replaceExisting) override {
        const DWORD flags = MOVEFILE_WRITE_THROUGH | (replaceExisting ? MOVEFILE_REPLACE_EXISTING : 0);
        if (!MoveFileExW(longForm(from).c_str(), longForm(to).c_str(), flags)) {
            const DWORD code = GetLastError();
            if (!replaceExisting && (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS))
                throw FileExistsError(describe(to, kNameTaken));
            throw FileError(describe(to, reasonFor(code, to)));
        }
    }

    void removeFile(const fs::path &path) override {
        if (!DeleteFileW(longForm(path).c_str())) {
            const DWORD code = GetLastError();
            if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND)
                throw FileError(describe(path, reasonFor(code, path)));
        }
    }

    // Every rename here is a write-through move, which returns once the folder's new entry is on the
    // disk; a folder cannot be flushed on its own without administrator rights.
    void syncFolder(const fs::path &) override {}
};
#else
Sentence errnoText(int error) {
    return fileErrorReason({error, std::generic_category()});
}

[[noreturn]] void failWith(const fs::path &path, int error) {
    throw FileError(describe(path, errnoText(error)));
}

class PosixFile final : public File {
public:
    PosixFile(int fd, fs::path path)
        : m_fd(fd)
        , m_path(std::move(path)) {}
    ~PosixFile() override {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override {
        std::size_t done = 0;
        while (done < out.size()) {
            const ssize_t got =
                ::pread(m_fd, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                failWith(m_path, errno);
            }
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) override {
        std::size_t done = 0;
        while (done < data.size()) {
            const ssize_t put =
                ::pwrite(m_fd, data.data() + done, data.size() - done, static_cast<off_t>(offset + done));
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                failWith(m_path, errno);
            }
            if (put == 0)
                throw FileError(describe(m_path, kWrittenIncompletely));
            done += static_cast<std::size_t>(put);
        }
    }

    std::uint64_t size() override {
        const off_t size = status().st_size;
        return size < 0 ? 0 : static_cast<std::uint64_t>(size);
    }

    FileIdentity identity() override {
        const struct stat info = status();
        return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
    }

    std::optional<std::chrono::system_clock::time_point> modified() override {
        struct stat info {};
        if (::fstat(m_fd, &info) != 0)
            return std::nullopt;
        return std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
    }

    void flush() override {
        if (::fsync(m_fd) != 0)
            failWith(m_path, errno);
    }

    void reserve(std::uint64_t offset, std::uint64_t length) override {
#ifdef __linux__
        // Allocates the holes of the range and changes no byte and not the size.
        if (::fallocate(m_fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(offset), static_cast<off_t>(length)) ==
            0)
            return;
        // A file system that cannot allocate ahead writes as before.
        if (errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL)
            return;
        failWith(m_path, errno);
#else
        (void)offset;
        (void)length;
#endif
    }

    void close() override {
        const int fd = std::exchange(m_fd, -1);
        // Linux closes the descriptor even when close() reports EINTR, so it is never retried.
        if (fd >= 0 && ::close(fd) != 0 && errno != EINTR)
            failWith(m_path, errno);
    }

    int descriptor() const { return m_fd; }

    struct stat status() {
        struct stat info {};
        if (::fstat(m_fd, &info) != 0)
            failWith(m_path, errno);
        return info;
    }

private:
    int m_fd;
    fs::path m_path;
};

// Another program holds the file if it has a flock() or a whole-file fcntl() lock on it.
bool lockedByAnother(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return true;
    ::flock(fd, LOCK_UN);
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0;
    probe.l_len = 0;
    return ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

// The one way a player's file is opened: without waiting (a named pipe would wait for a writer, a
// terminal for a line), and refused unless it is a regular file.
std::unique_ptr<PosixFile> openRegularFile(const fs::path &path, int flags, struct stat &info) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        failWith(path, errno);
    auto file = std::make_unique<PosixFile>(fd, path);
    info = file->status();
    if (S_ISDIR(info.st_mode))
        throw FileError(describe(path, kFolderNotFile));
    if (!S_ISREG(info.st_mode))
        throw FileError(describe(path, kNotRegular));
    // Reads and writes of a regular file do not wait either way; the flag goes for clarity.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return file;
}

class PosixFileSystem final : public FileSystem {
public:
    std::unique_ptr<File> openExisting(const fs::path &path, FileSharing sharing) override {
        struct stat info {};
        auto file = openRegularFile(path, O_RDWR, info);
        const int fd = file->descriptor();
        if (sharing == FileSharing::Exclusive) {
            // A superuser may open a file nobody may write; the game would see it as read-only.
            if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
                failWith(path, EACCES);
            if (lockedByAnother(fd))
                throw FileError(
                    describe(path, ROSMER_SENTENCE("FileError", "the file is in use by another program")));
        }
        return file;
    }

    std::unique_ptr<File> openForReading(const fs::path &path, std::uint64_t sizeLimit) override {
        struct stat info {};
        auto file = openRegularFile(path, O_RDONLY, info);
        if (static_cast<std::uint64_t>(info.st_size) > sizeLimit)
            throw FileError(describe(path, tooLarge(sizeLimit)));
        return file;
    }

    std::optional<FileIdentity> identityOf(const fs::path &path) override {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0)
            return std::nullopt;
        return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
    }

    EntryStatus status(const fs::path &path) override {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno == ENOENT || errno == ENOTDIR)
                return {};
            failWith(path, errno);
        }
        if (S_ISLNK(info.st_mode))
            return {EntryStatus::Kind::Link, 1};
        if (S_ISDIR(info.st_mode))
            return {EntryStatus::Kind::Folder, 1};
        if (!S_ISREG(info.st_mode))
            return {EntryStatus::Kind::Other, 0};
        return {EntryStatus::Kind::File, static_cast<std::uint64_t>(info.st_nlink)};
    }

    fs::path finalPath(const fs::path &path) override {
        char *resolved = ::realpath(path.c_str(), nullptr);
        if (!resolved)
            failWith(path, errno);
        fs::path result(resolved);
        std::free(resolved);
        return result;
    }

    std::unique_ptr<File> createNew(const fs::path &path, const fs::path &permissionsOf) override {
        struct stat old {};
        const bool like = !permissionsOf.empty() && ::stat(permissionsOf.c_str(), &old) == 0;
        // A new file gets what the user's umask allows; a replacement its old mode and owner.
        const mode_t mode = like ? (old.st_mode & 07777) : 0666;
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                throw FileExistsError(describe(path, kNameTaken));
            failWith(path, errno);
        }
        auto file = std::make_unique<PosixFile>(fd, path);
        if (like) {
            // Only a superuser may hand the file to its old owner; anyone else already is it. A change
            // of owner clears the set-user and set-group bits, so the mode is set after it.
            [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
            if (::fchmod(fd, mode) != 0)
                failWith(path, errno);
        }
        return file;
    }

    void rename(const fs::path &from, const fs::path &to, bool replaceExisting) override {
        if (replaceExisting) {
            if (::rename(from.c_str(), to.c_str()) != 0)
                failWith(to, errno);
            return;
        }
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            return;
        if (errno == EEXIST)
            throw FileExistsError(describe(to, kNameTaken));
        if (errno != EINVAL && errno != ENOSYS)
            failWith(to, errno);
        // A file system that cannot rename without replacing: a second name, then the first one goes.
        if (::link(from.c_str(), to.c_str()) != 0) {
            if (errno == EEXIST)
                throw FileExistsError(describe(to, kNameTaken));
            failWith(to, errno);
        }
        ::unlink(from.c_str());
    }

    void removeFile(const fs::path &path) override {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            failWith(path, errno);
    }

    void syncFolder(const fs::path &folder) override {
        const fs::path name = folder.empty() ? fs::path(".") : folder;
        const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            failWith(name, errno);
        PosixFile handle(fd, name);
        // Some file systems keep no folder on a disk of their own and say so; there is nothing to sync.
        if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
            failWith(name, errno);
        handle.close();
    }
};
#endif

// The temporary name of the attempt: ".<name><suffix>", then "-1" to "-99" after it.
fs::path temporaryName(const fs::path &path, std::string_view suffix, int attempt) {
    std::string name(1, '.');
    name += utf8FromPath(path.filename());
    name += suffix;
    if (attempt > 0) {
        name += '-';
        name += std::to_string(attempt);
    }
    return path.parent_path() / pathFromUtf8(name);
}

constexpr int kTemporaryAttempts = 100;
} // namespace

std::size_t BytesFile::readAt(std::uint64_t offset, std::span<std::uint8_t> out) {
    if (offset >= m_bytes.size())
        return 0;
    const std::size_t n =
        std::min<std::size_t>(out.size(), m_bytes.size() - static_cast<std::size_t>(offset));
    std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(offset), n, out.begin());
    return n;
}

void BytesFile::writeAt(std::uint64_t, std::span<const std::uint8_t>) {
    throw FileError(ROSMER_SENTENCE("FileError", "bytes in memory cannot be written"));
}

std::vector<std::uint8_t> readWholeFile(File &file, std::uint64_t sizeLimit) {
    const std::uint64_t size = file.size();
    if (size > sizeLimit)
        throw FileError(tooLarge(sizeLimit));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    bytes.resize(file.readAt(0, bytes));
    // A file that grew since its size was taken is read on to its end.
    std::array<std::uint8_t, 65536> more;
    while (const std::size_t got = file.readAt(bytes.size(), more)) {
        if (bytes.size() + got > sizeLimit)
            throw FileError(tooLarge(sizeLimit));
        bytes.insert(bytes.end(), more.begin(), more.begin() + static_cast<std::ptrdiff_t>(got));
    }
    return bytes;
}

void writeFileAtomically(FileSystem &fileSystem, const fs::path &path, const ByteSource &source,
                         WriteMode mode, std::string_view temporarySuffix, Durability durability) {
    fs::path target = path;
    EntryStatus status = fileSystem.status(target);
    if (mode == WriteMode::Replace && status.kind == EntryStatus::Kind::Link) {
        // The file the link names is replaced; the link stays as it is.
        target = fileSystem.finalPath(target);
        status = fileSystem.status(target);
    }
    switch (status.kind) {
    case EntryStatus::Kind::Missing:
        break;
    case EntryStatus::Kind::File:
        if (mode == WriteMode::CreateNew)
            throw FileExistsError(describe(target, kNameTaken));
        if (status.linkCount > 1)
            throw FileError(
                describe(target, ROSMER_SENTENCE("FileError", "the file has %1 names (hard links), "
                                                              "which replacing it would part; it was "
                                                              "left as it was")
                                     .arg(std::to_string(status.linkCount))));
        break;
    case EntryStatus::Kind::Folder:
        throw FileError(describe(target, kFolderNotFile));
    case EntryStatus::Kind::Link:
    case EntryStatus::Kind::Other:
        throw FileError(
            describe(target, ROSMER_SENTENCE("FileError", "not a regular file, so it was left as it was")));
    }

    // A file named by the player has one writer at a time among rosmer processes, so a temporary
    // of its name is another's only while that one holds the turn: then this waits. A new file (a
    // backup copy) has a name of its own, under its save's turn.
    std::optional<SaveWriterLock> turn;
    if (mode == WriteMode::Replace)
        turn.emplace(target);
    // What an earlier run left behind (a crash, a power cut) is ours to clear.
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        const fs::path stale = temporaryName(target, temporarySuffix, attempt);
        if (fileSystem.status(stale).kind == EntryStatus::Kind::File)
            fileSystem.removeFile(stale);
    }

    fs::path temporary;
    std::unique_ptr<File> file;
    const fs::path permissionsOf = status.kind == EntryStatus::Kind::File ? target : fs::path();
    for (int attempt = 0; !file; ++attempt) {
        temporary = temporaryName(target, temporarySuffix, attempt);
        try {
            file = fileSystem.createNew(temporary, permissionsOf);
        } catch (const FileExistsError &) {
            if (attempt + 1 >= kTemporaryAttempts)
                throw;
        }
    }
    try {
        constexpr std::size_t kChunk = std::size_t{1} << 20;
        const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(kChunk);
        std::uint64_t written = 0;
        while (const std::size_t got = source(std::span<std::uint8_t>(buffer.get(), kChunk))) {
            file->writeAt(written, std::span<const std::uint8_t>(buffer.get(), got));
            written += got;
        }
        if (durability == Durability::Synced)
            file->flush();
        // Closed before the rename: Windows renames no file that is open.
        const std::unique_ptr<File> closing = std::move(file);
        closing->close();
        fileSystem.rename(temporary, target, mode == WriteMode::Replace);
    } catch (...) {
        file.reset();
        try {
            fileSystem.removeFile(temporary);
        } catch (const FileError &) {
        }
        throw;
    }
    // The new name is the folder's to keep: a power cut must not take it back.
    if (durability == Durability::Unsynced)
        return;
    try {
        fileSystem.syncFolder(target.parent_path());
    } catch (const FileError &error) {
        throw UnconfirmedWriteError(
            ROSMER_SENTENCE("FileError", "%1 was written, but the disk did not confirm it was stored (%2)")
                .arg(utf8FromPath(target))
                .arg(error.message()));
    }
}

void writeFileAtomically(FileSystem &fileSystem, const fs::path &path, std::span<const std::uint8_t> contents,
                         WriteMode mode, std::string_view temporarySuffix, Durability durability) {
    std::size_t offset = 0;
    writeFileAtomically(
        fileSystem, path,
        [&](std::span<std::uint8_t> buffer) {
            const std::size_t n = std::min(buffer.size(), contents.size() - offset);
            std::copy_n(contents.begin() + static_cast<std::ptrdiff_t>(offset), n, buffer.begin());
            offset += n;
            return n;
        },
        mode, temporarySuffix, durability);
}

FileSystem &FileSystem::native() {
#ifdef _WIN32
    static WindowsFileSystem fileSystem;
#else
    static PosixFileSystem fileSystem;
#endif
    return fileSystem;
}
