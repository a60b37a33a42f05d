#include "SaveWriterLock.h"

#include "BackupStore.h"
#include "NameHash.h"
#include "PathText.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {
#ifdef _WIN32
using Handle = HANDLE;
const Handle kNoHandle = INVALID_HANDLE_VALUE;
// The locked byte lies far past the process number, which others read while the lock is held.
constexpr DWORD kLockedByte = 0x7ffffff0;

long long currentProcess() {
    return static_cast<long long>(GetCurrentProcessId());
}
#else
using Handle = int;
constexpr Handle kNoHandle = -1;

long long currentProcess() {
    return static_cast<long long>(::getpid());
}
#endif

Handle openLockFile(const fs::path &path) {
#ifdef _WIN32
    return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
#else
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
#endif
}

void closeLockFile(Handle handle) {
#ifdef _WIN32
    CloseHandle(handle);
#else
    ::close(handle);
#endif
}

bool tryLock(Handle handle) {
#ifdef _WIN32
    OVERLAPPED at{};
    at.Offset = kLockedByte;
    return LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
#else
    while (::flock(handle, LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR)
            return false;
    return true;
#endif
}

void writeProcess(Handle handle) {
    const std::string text = std::to_string(currentProcess()) + "\n";
#ifdef _WIN32
    OVERLAPPED at{};
    DWORD put = 0;
    WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &put, &at);
    SetFilePointer(handle, static_cast<LONG>(text.size()), nullptr, FILE_BEGIN);
    SetEndOfFile(handle);
#else
    // Written over the old number, then cut to its length: truncating to nothing first makes ext4
    // flush the lock file's data at its close (as it does for a file rewritten from empty), which
    // doubled the time of every write back.
    if (::pwrite(handle, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size())) [[maybe_unused]]
        const int cut = ::ftruncate(handle, static_cast<off_t>(text.size()));
#endif
}

long long readProcess(Handle handle) {
    char text[32] = {};
#ifdef _WIN32
    OVERLAPPED at{};
    DWORD got = 0;
    ReadFile(handle, text, sizeof text - 1, &got, &at);
#else
    [[maybe_unused]] const ssize_t got = ::pread(handle, text, sizeof text - 1, 0);
#endif
    return std::atoll(text);
}

// The locks this process holds, by key: a second turn of the same process only counts.
struct Held {
    Handle handle;
    int turns;
};
std::mutex heldGuard;
std::map<std::string, Held> &held() {
    static std::map<std::string, Held> locks;
    return locks;
}
} // namespace

SaveBusyError::SaveBusyError(const fs::path &save, long long process)
    : FileError(ROSMER_SENTENCE("FileError",
                                "Another rosmer (process %1) is writing %2. Nothing was written; try "
                                "again when it has finished.")
                    .arg(std::to_string(process))
                    .arg(utf8FromPath(save))) {}

SaveWriterLock::SaveWriterLock(const fs::path &save, std::chrono::milliseconds patience) {
    // The locks lie beside the copies, named as their folders are after the save's real path.
    const BackupStore store = BackupStore::forCurrentUser();
    m_key = store.keyOf(save);
    {
        const std::lock_guard guard(heldGuard);
        if (const auto found = held().find(m_key); found != held().end()) {
            ++found->second.turns;
            return;
        }
    }
    // Without a data folder there is no lock file either: never one in the working folder.
    if (store.root().empty()) {
        m_key.clear();
        return;
    }
    const fs::path path = store.root().parent_path() / "locks" / (nameHash(m_key) + ".lock");
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const Handle handle = openLockFile(path);
    if (handle == kNoHandle) {
        m_key.clear();
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!tryLock(handle)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            const long long holder = readProcess(handle);
            closeLockFile(handle);
            m_key.clear();
            throw SaveBusyError(save, holder);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    writeProcess(handle);
    const std::lock_guard guard(heldGuard);
    held()[m_key] = {handle, 1};
}

SaveWriterLock::~SaveWriterLock() {
    if (m_key.empty())
        return;
    const std::lock_guard guard(heldGuard);
    const auto found = held().find(m_key);
    if (found == held().end() || --found->second.turns > 0)
        return;
    // Closing ends the turn; the file stays, as removing it would race with the next waiter.
    closeLockFile(found->second.handle);
    held().erase(found);
}
