/*
 * Opens the file in the constructor and keeps it until the destructor closes it. held() is true
 * only if every step of taking it worked, so a test can check the hold before relying on it.
 */
#pragma once

#include <filesystem>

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

// Holds a file as the running game would, for as long as it lives: locked on Linux, open without
// sharing on Windows.
class HeldByAnotherProgram {
public:
    explicit HeldByAnotherProgram(const std::filesystem::path &path) {
#ifdef _WIN32
        m_handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        m_held = m_handle != INVALID_HANDLE_VALUE;
#else
        m_fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        // Without LOCK_NB, flock waits until the exclusive lock is granted. If open fails, m_fd
        // stays negative, the lock is skipped and held() reports false.
        m_held = m_fd >= 0 && ::flock(m_fd, LOCK_EX) == 0;
#endif
    }
    ~HeldByAnotherProgram() {
#ifdef _WIN32
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
#else
        if (m_fd >= 0)
            ::close(m_fd);
#endif
    }
    // Copies are deleted so only one object ever closes the handle or descriptor.
    HeldByAnotherProgram(const HeldByAnotherProgram &) = delete;
    HeldByAnotherProgram &operator=(const HeldByAnotherProgram &) = delete;

    bool held() const {
        return m_held;
    }

private:
#ifdef _WIN32
    HANDLE m_handle;
#else
    int m_fd;
#endif
    bool m_held = false;
};
