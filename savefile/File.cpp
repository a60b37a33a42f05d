#include "File.h"

#include "PathText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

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

namespace {
std::string describe(const std::filesystem::path &path, const std::string &reason) {
    return utf8FromPath(path.filename()) + ": " + reason;
}

#ifdef _WIN32
std::string lastErrorText() {
    return std::system_category().message(static_cast<int>(GetLastError()));
}

class WindowsFile final : public File {
public:
    WindowsFile(HANDLE handle, std::filesystem::path path)
        : m_handle(handle)
        , m_path(std::move(path)) {}
    ~WindowsFile() override { CloseHandle(m_handle); }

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
                throw FileError(describe(m_path, lastErrorText()));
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
                throw FileError(describe(m_path, lastErrorText()));
            if (put == 0)
                throw FileError(describe(m_path, "the file could not be written completely"));
            done += put;
        }
    }

    std::uint64_t size() override {
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(m_handle, &size))
            throw FileError(describe(m_path, lastErrorText()));
        return static_cast<std::uint64_t>(size.QuadPart);
    }

    FileIdentity identity() override {
        BY_HANDLE_FILE_INFORMATION info{};
        if (!GetFileInformationByHandle(m_handle, &info))
            throw FileError(describe(m_path, lastErrorText()));
        return {info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
    }

private:
    HANDLE m_handle;
    std::filesystem::path m_path;
};

// Writes every byte to a new file and flushes it; false, with the handle closed, on failure.
bool writeNewFile(HANDLE handle, std::span<const std::uint8_t> contents) {
    std::size_t done = 0;
    while (done < contents.size()) {
        DWORD put = 0;
        const auto want = static_cast<DWORD>(std::min<std::size_t>(contents.size() - done, 1u << 30));
        if (!WriteFile(handle, contents.data() + done, want, &put, nullptr) || put == 0)
            return false;
        done += put;
    }
    return FlushFileBuffers(handle) != 0;
}

// Windows refuses longer paths to programs that do not declare long-path support, the game among
// them; Wine does not, so the limit is kept here.
bool tooLong(const std::filesystem::path &path) {
    return path.native().size() >= MAX_PATH;
}

class WindowsFileSystem final : public FileSystem {
public:
    std::unique_ptr<File> openExisting(const std::filesystem::path &path, FileSharing sharing) override {
        if (tooLong(path))
            throw FileError(describe(path, std::system_category().message(ERROR_FILENAME_EXCED_RANGE)));
        // Without FILE_SHARE_DELETE, nobody can delete or rename over the save while it is open:
        // Wine would let a deleted file be opened and even created anew by its name until the last
        // handle closes, so a deletion would go unnoticed and whatever was written to it be lost.
        const DWORD share = sharing == FileSharing::Shared ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0;
        HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            throw FileError(describe(path, lastErrorText()));
        auto file = std::make_unique<WindowsFile>(handle, path);
        // A device name such as NUL or CON opens too.
        if (GetFileType(handle) != FILE_TYPE_DISK)
            throw FileError(describe(path, "not a regular file"));
        // Windows refuses a read-only file to every user; Wine running as root opens it all the same.
        BY_HANDLE_FILE_INFORMATION info{};
        if (!GetFileInformationByHandle(handle, &info))
            throw FileError(describe(path, lastErrorText()));
        if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
            throw FileError(describe(path, std::system_category().message(ERROR_ACCESS_DENIED)));
        return file;
    }

    std::unique_ptr<File> openForReading(const std::filesystem::path &path) override {
        HANDLE handle =
            CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            throw FileError(describe(path, lastErrorText()));
        return std::make_unique<WindowsFile>(handle, path);
    }

    void replaceFile(const std::filesystem::path &path, std::span<const std::uint8_t> contents) override {
        HANDLE handle = INVALID_HANDLE_VALUE;
        std::filesystem::path temporary;
        for (int attempt = 0; handle == INVALID_HANDLE_VALUE; ++attempt) {
            temporary =
                path.parent_path() / (L"." + path.filename().wstring() + L".restoring" +
                                      (attempt == 0 ? std::wstring() : L"-" + std::to_wstring(attempt)));
            handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle == INVALID_HANDLE_VALUE && (GetLastError() != ERROR_FILE_EXISTS || attempt >= 99))
                throw FileError(describe(path, lastErrorText()));
        }
        const bool written = writeNewFile(handle, contents);
        const std::string writeError = written ? std::string() : lastErrorText();
        CloseHandle(handle);
        if (!written) {
            DeleteFileW(temporary.c_str());
            throw FileError(describe(path, writeError));
        }
        // The new file takes the old one's attributes; its access rights are the folder's, as
        // for any file written there. The rename replaces the old file in one step.
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES)
            SetFileAttributesW(temporary.c_str(), attributes);
        if (!MoveFileExW(temporary.c_str(), path.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            const std::string reason = lastErrorText();
            SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(temporary.c_str());
            throw FileError(describe(path, reason));
        }
    }

    std::optional<FileIdentity> identityOf(const std::filesystem::path &path) override {
        if (tooLong(path))
            return std::nullopt;
        HANDLE handle = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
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
};
#else
std::string errnoText(int error) {
    return std::generic_category().message(error);
}

class PosixFile final : public File {
public:
    PosixFile(int fd, std::filesystem::path path)
        : m_fd(fd)
        , m_path(std::move(path)) {}
    ~PosixFile() override { ::close(m_fd); }

    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override {
        std::size_t done = 0;
        while (done < out.size()) {
            const ssize_t got =
                ::pread(m_fd, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                throw FileError(describe(m_path, errnoText(errno)));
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
                throw FileError(describe(m_path, errnoText(errno)));
            }
            if (put == 0)
                throw FileError(describe(m_path, "the file could not be written completely"));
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

    int descriptor() const { return m_fd; }

private:
    struct stat status() {
        struct stat info {};
        if (::fstat(m_fd, &info) != 0)
            throw FileError(describe(m_path, errnoText(errno)));
        return info;
    }

    int m_fd;
    std::filesystem::path m_path;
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

// Opens a regular file with the given flags, and tells what it is.
std::unique_ptr<PosixFile> openRegularFile(const std::filesystem::path &path, int flags, struct stat &info) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        throw FileError(describe(path, errnoText(errno)));
    auto file = std::make_unique<PosixFile>(fd, path);
    if (::fstat(fd, &info) != 0)
        throw FileError(describe(path, errnoText(errno)));
    if (!S_ISREG(info.st_mode))
        throw FileError(describe(path, "not a regular file"));
    return file;
}

class PosixFileSystem final : public FileSystem {
public:
    std::unique_ptr<File> openExisting(const std::filesystem::path &path, FileSharing sharing) override {
        struct stat info {};
        auto file = openRegularFile(path, O_RDWR, info);
        const int fd = file->descriptor();
        if (sharing == FileSharing::Exclusive) {
            // A superuser may open a file nobody may write; the game would see it as read-only.
            if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
                throw FileError(describe(path, errnoText(EACCES)));
            if (lockedByAnother(fd))
                throw FileError(describe(path, "the file is in use by another program"));
        }
        return file;
    }

    std::unique_ptr<File> openForReading(const std::filesystem::path &path) override {
        struct stat info {};
        return openRegularFile(path, O_RDONLY, info);
    }

    std::optional<FileIdentity> identityOf(const std::filesystem::path &path) override {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0)
            return std::nullopt;
        return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
    }

    void replaceFile(const std::filesystem::path &path, std::span<const std::uint8_t> contents) override {
        struct stat old {};
        const bool exists = ::stat(path.c_str(), &old) == 0;
        // A new file gets what the user's umask allows; a replaced one its old mode and owner.
        const mode_t mode = exists ? (old.st_mode & 07777) : 0666;
        int fd = -1;
        std::filesystem::path temporary;
        for (int attempt = 0; fd < 0; ++attempt) {
            // Appended piece by piece: gcc 12 warns wrongly about a string added to a literal.
            std::string name(1, '.');
            name += utf8FromPath(path.filename());
            name += ".restoring";
            if (attempt > 0) {
                name += '-';
                name += std::to_string(attempt);
            }
            temporary = path.parent_path() / name;
            fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd < 0 && (errno != EEXIST || attempt >= 99))
                throw FileError(describe(path, errnoText(errno)));
        }
        const auto fail = [&](int error) {
            ::close(fd);
            ::unlink(temporary.c_str());
            throw FileError(describe(path, errnoText(error)));
        };
        for (std::size_t done = 0; done < contents.size();) {
            const ssize_t put = ::write(fd, contents.data() + done, contents.size() - done);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                fail(put < 0 ? errno : EIO);
            done += static_cast<std::size_t>(put);
        }
        if (exists) {
            if (::fchmod(fd, mode) != 0)
                fail(errno);
            // Only a superuser may hand the file to its old owner; anyone else already is it.
            [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
        }
        if (::fsync(fd) != 0)
            fail(errno);
        if (::close(fd) != 0) {
            const int error = errno;
            ::unlink(temporary.c_str());
            throw FileError(describe(path, errnoText(error)));
        }
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            const int error = errno;
            ::unlink(temporary.c_str());
            throw FileError(describe(path, errnoText(error)));
        }
    }
};
#endif
} // namespace

std::vector<std::uint8_t> readWholeFile(File &file) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.size()));
    bytes.resize(file.readAt(0, bytes));
    // A file that grew since its size was taken is read on to its end.
    std::array<std::uint8_t, 65536> more;
    while (const std::size_t got = file.readAt(bytes.size(), more))
        bytes.insert(bytes.end(), more.begin(), more.begin() + static_cast<std::ptrdiff_t>(got));
    return bytes;
}

FileSystem &FileSystem::native() {
#ifdef _WIN32
    static WindowsFileSystem fileSystem;
#else
    static PosixFileSystem fileSystem;
#endif
    return fileSystem;
}
