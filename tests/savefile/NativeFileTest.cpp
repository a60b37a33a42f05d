#include "File.h"
#include "FileBytes.h"
#include "FileErrorText.h"
#include "HeldByAnotherProgram.h"
#include "PathText.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <numeric>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> counting(std::size_t length) {
    std::vector<std::uint8_t> bytes(length);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    return bytes;
}

fs::path utf8Path(std::u8string_view text) {
    return fs::path(text);
}

TEST(NativeFile, ReadsAndWritesAtOffsetsInAFolderWithAnyName) {
    TempDir dir;
    const fs::path folder = dir.path() / utf8Path(u8"Spielst\u00e4nde \u00fc \u2603");
    fs::create_directories(folder);
    const fs::path path = folder / utf8Path(u8"save\u00e9.qel");
    writeFile(path, counting(100));

    auto file = FileSystem::native().openExisting(path, FileSharing::Shared);
    EXPECT_EQ(file->size(), 100u);
    std::array<std::uint8_t, 16> out{};
    EXPECT_EQ(file->readAt(40, out), 16u);
    EXPECT_EQ(out[0], 40);
    EXPECT_EQ(out[15], 55);
    // Fewer bytes only where the file ends.
    EXPECT_EQ(file->readAt(90, out), 10u);
    EXPECT_EQ(out[9], 99);
    EXPECT_EQ(file->readAt(100, out), 0u);
    EXPECT_EQ(file->readAt(1'000'000, out), 0u);

    const std::array<std::uint8_t, 3> change{0xAA, 0xBB, 0xCC};
    file->writeAt(50, change);
    file->writeAt(99, std::span(change).first(1));
    // Another reader sees the bytes at once, and nothing else moved.
    std::vector<std::uint8_t> expected = counting(100);
    std::copy(change.begin(), change.end(), expected.begin() + 50);
    expected[99] = 0xAA;
    EXPECT_EQ(readFile(path), expected);
    EXPECT_EQ(file->identity(), FileSystem::native().identityOf(path));
}

TEST(NativeFile, AFailedWriteIsAnErrorNamingTheFile) {
    TempDir dir;
    const fs::path path = dir / "save000.qel";
    writeFile(path, counting(64));
    auto file = FileSystem::native().openExisting(path, FileSharing::Shared);
    const std::array<std::uint8_t, 1> byte{1};
    try {
        // No file system takes a byte at the last offset there is.
        file->writeAt(std::numeric_limits<std::int64_t>::max(), byte);
        ADD_FAILURE() << "the write was reported as done";
    } catch (const FileError &error) {
        // Messages name the whole path, so the player knows which file is meant.
        EXPECT_TRUE(std::string(error.what()).starts_with(utf8FromPath(path) + ": ")) << error.what();
    }
    EXPECT_EQ(readFile(path), counting(64));
}

struct RefusedOpen {
    const char *what;
    std::function<fs::path(const TempDir &)> make;
    FileSharing sharing;
};

TEST(NativeFile, OpensThatFailAreErrorsWithTheReasonAndTouchNothing) {
    const auto plainSave = [](const TempDir &dir) {
        writeFile(dir / "save000.qel", counting(64));
        return dir / "save000.qel";
    };
    const auto readOnlySave = [&](const TempDir &dir) {
        const fs::path path = plainSave(dir);
        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        return path;
    };
    const RefusedOpen cases[] = {
        {"missing", [](const TempDir &dir) { return dir / "save000.qel"; }, FileSharing::Shared},
        {"a folder",
         [](const TempDir &dir) {
             fs::create_directories(dir / "save000.qel");
             return dir / "save000.qel";
         },
         FileSharing::Shared},
        {"below a file",
         [&](const TempDir &dir) {
             plainSave(dir);
             return dir / "save000.qel" / "Saves" / "save000.qel";
         },
         FileSharing::Exclusive},
        {"read-only, exclusive", readOnlySave, FileSharing::Exclusive},
#ifdef _WIN32
        // Windows refuses a read-only file to every writer, administrators too.
        {"read-only, shared", readOnlySave, FileSharing::Shared},
        {"a device", [](const TempDir &dir) { return dir / "NUL"; }, FileSharing::Shared},
#else
        {"a device", [](const TempDir &) { return fs::path("/dev/null"); }, FileSharing::Shared},
#endif
    };
    for (const auto &c : cases) {
        TempDir dir;
        const fs::path path = c.make(dir);
        try {
            FileSystem::native().openExisting(path, c.sharing);
            ADD_FAILURE() << c.what << ": opened";
        } catch (const FileError &error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with(utf8FromPath(path) + ": ")) << c.what << ": " << message;
            EXPECT_GT(message.size(), utf8FromPath(path).size() + 2) << c.what << ": no reason given";
        }
        if (fs::is_regular_file(path)) {
            EXPECT_EQ(readFile(path), counting(64)) << c.what;
        }
    }
}

#ifdef _WIN32
// Another program's handle on the file refuses the save list's exclusive probe, and the probe's
// handle refuses everyone else while it lasts: Windows' share modes.
TEST(NativeFile, ExclusiveOpenIsRefusedWhileAnotherHandleIsOpen) {
    TempDir dir;
    const fs::path path = dir / "save000.qel";
    writeFile(path, counting(64));
    FileSystem &files = FileSystem::native();
    {
        auto document = files.openExisting(path, FileSharing::Shared);
        EXPECT_NO_THROW(files.openExisting(path, FileSharing::Shared));
        EXPECT_THROW(files.openExisting(path, FileSharing::Exclusive), FileError);
        // A program that opened it for reading only holds it as well.
        HANDLE reader = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(reader, INVALID_HANDLE_VALUE);
        document.reset();
        EXPECT_THROW(files.openExisting(path, FileSharing::Exclusive), FileError);
        CloseHandle(reader);
    }
    {
        auto probe = files.openExisting(path, FileSharing::Exclusive);
        EXPECT_THROW(files.openExisting(path, FileSharing::Shared), FileError);
    }
    EXPECT_NO_THROW(files.openExisting(path, FileSharing::Exclusive));
}
#else
// On Linux an open file shares freely; a program holds a file by locking it.
TEST(NativeFile, ExclusiveOpenIsRefusedWhileAnotherProgramLocksTheFile) {
    TempDir dir;
    const fs::path path = dir / "save000.qel";
    writeFile(path, counting(64));
    FileSystem &files = FileSystem::native();
    auto document = files.openExisting(path, FileSharing::Shared);
    EXPECT_NO_THROW(files.openExisting(path, FileSharing::Exclusive));
    auto locked = std::make_unique<HeldByAnotherProgram>(path);
    ASSERT_TRUE(locked->held());
    EXPECT_THROW(files.openExisting(path, FileSharing::Exclusive), FileError);
    EXPECT_NO_THROW(files.openExisting(path, FileSharing::Shared));
    locked.reset();
    EXPECT_NO_THROW(files.openExisting(path, FileSharing::Exclusive));
}
#endif

#ifdef _WIN32
// A save whose full path has MAX_PATH characters or more opens, reads and writes like any other:
// the program declares itself aware of long paths and reaches them in their long form.
TEST(NativeFile, PathsLongerThanMaxPathOpenAndWrite) {
    TempDir dir;
    fs::path folder = dir.path();
    while (folder.native().size() < MAX_PATH)
        folder /= std::string(40, 'x');
    fs::create_directories(L"\\\\?\\" + folder.native());
    const fs::path path = folder / "save000.qel";
    writeFile(L"\\\\?\\" + path.native(), counting(64));

    auto file = FileSystem::native().openExisting(path, FileSharing::Exclusive);
    const std::array<std::uint8_t, 2> bytes{0xAB, 0xCD};
    file->writeAt(10, bytes);
    file.reset();
    auto expected = counting(64);
    expected[10] = 0xAB;
    expected[11] = 0xCD;
    EXPECT_EQ(readFile(L"\\\\?\\" + path.native()), expected);
    EXPECT_EQ(FileSystem::native().status(path).kind, EntryStatus::Kind::File);
    EXPECT_EQ(FileSystem::native().openForReading(path, 1 << 20)->size(), 64u);
}
#endif

// Every read of a player's file goes through one opener that never waits: a named pipe would wait for
// a writer and a console for a line. Anything but a regular file within the size limit is refused at
// once, with the whole path in the message.
TEST(NativeFile, OpeningForReadingRefusesAnythingButARegularFileWithoutWaiting) {
    TempDir dir;
    writeFile(dir / "large.qel", counting(4096));
    fs::create_directories(dir / "folder.qel");
    struct Case {
        const char *what;
        fs::path path;
        const char *reason;
    };
    std::vector<Case> cases = {
        {"a folder", dir / "folder.qel", "this is a folder, not a file"},
        {"a file over the limit", dir / "large.qel", "the file is larger than"},
#ifdef _WIN32
        {"the console", fs::path(L"CON"), "not a regular file"},
        {"the null device", fs::path(L"NUL"), "not a regular file"},
#else
        {"a device that never ends", fs::path("/dev/zero"), "not a regular file"},
        {"a named pipe without a writer", dir / "pipe.qel", "not a regular file"},
        {"a link to a named pipe", dir / "link.qel", "not a regular file"},
#endif
    };
#ifndef _WIN32
    ASSERT_EQ(::mkfifo((dir / "pipe.qel").c_str(), 0600), 0);
    fs::create_symlink(dir / "pipe.qel", dir / "link.qel");
#endif
    for (const Case &c : cases) {
        try {
            FileSystem::native().openForReading(c.path, 1024);
            ADD_FAILURE() << c.what << ": opened";
        } catch (const FileError &error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with(utf8FromPath(c.path) + ": ")) << c.what << ": " << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
        }
    }
    EXPECT_EQ(FileSystem::native().openForReading(dir / "large.qel", 4096)->size(), 4096u);
}

// The errors rosmer meets have sentences of their own, the same on every platform; any other keeps the
// system's words.
TEST(NativeFile, FileErrorsHaveWordsOfTheirOwn) {
    struct Case {
        std::error_code error;
        const char *reason;
    };
    const std::vector<Case> cases = {
        {{ENOENT, std::generic_category()}, "no such file or folder"},
        {{EACCES, std::generic_category()}, "access denied; check that you may use this file and its folder"},
        {{ENOSPC, std::generic_category()}, "the disk is full"},
        {{EROFS, std::generic_category()},
         "the disk or folder is read-only, so nothing can be written there"},
        {{EISDIR, std::generic_category()}, "this is a folder, not a file"},
        {{ELOOP, std::generic_category()}, "the links on the way lead in a circle"},
        {{EFBIG, std::generic_category()}, "the file is too large for the disk it is on"},
#ifdef _WIN32
        {{ERROR_FILE_NOT_FOUND, std::system_category()}, "no such file or folder"},
        {{ERROR_PATH_NOT_FOUND, std::system_category()}, "no such file or folder"},
        {{ERROR_ACCESS_DENIED, std::system_category()},
         "access denied; check that you may use this file and its folder"},
        {{ERROR_DISK_FULL, std::system_category()}, "the disk is full"},
        {{ERROR_HANDLE_DISK_FULL, std::system_category()}, "the disk is full"},
        {{ERROR_WRITE_PROTECT, std::system_category()},
         "the disk or folder is read-only, so nothing can be written there"},
        {{ERROR_DIRECTORY, std::system_category()}, "this is a folder, not a file"},
        {{ERROR_CANT_RESOLVE_FILENAME, std::system_category()}, "the links on the way lead in a circle"},
        {{ERROR_FILE_TOO_LARGE, std::system_category()}, "the file is too large for the disk it is on"},
#else
        {{ENOSPC, std::system_category()}, "the disk is full"},
#endif
    };
    for (const Case &c : cases)
        EXPECT_EQ(fileErrorReason(c.error).text(), c.reason) << c.error.message();
    const std::error_code other(EBUSY, std::generic_category());
    EXPECT_EQ(fileErrorReason(other).text(), other.message());
}

// Opening a missing file, and one behind links that lead in a circle, tells why in those words.
TEST(NativeFile, FailedOpensSayWhyInTheProgramsWords) {
    TempDir dir;
    std::vector<std::pair<fs::path, std::string>> cases = {
        {dir / "missing.qel", "no such file or folder"},
        {dir / "missing" / "save000.qel", "no such file or folder"},
    };
#ifndef _WIN32
    fs::create_symlink(dir / "b.qel", dir / "a.qel");
    fs::create_symlink(dir / "a.qel", dir / "b.qel");
    cases.emplace_back(dir / "a.qel", "the links on the way lead in a circle");
#endif
    for (const auto &[path, reason] : cases) {
        try {
            FileSystem::native().openForReading(path, 1024);
            ADD_FAILURE() << path << ": opened";
        } catch (const FileError &error) {
            EXPECT_EQ(std::string(error.what()), utf8FromPath(path) + ": " + reason);
        }
    }
}

#ifndef _WIN32
// A replaced file keeps every permission bit it had, the set-ID and sticky bits included; the new
// file's own defaults (the umask) take nothing away.
TEST(NativeFile, AReplacedFileKeepsItsModeBits) {
    for (const mode_t mode : {0600, 0640, 0755, 0777, 04711, 02750, 01644, 07777}) {
        TempDir dir;
        const fs::path path = dir / "save000.qel";
        writeFile(path, counting(16));
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        const mode_t umaskBefore = ::umask(077);
        writeFileAtomically(FileSystem::native(), path, counting(32), WriteMode::Replace, ".partial");
        ::umask(umaskBefore);
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777) << std::oct << mode;
        EXPECT_EQ(readFile(path), counting(32)) << std::oct << mode;
    }
}
#endif

} // namespace
