#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <optional>
#include <string>

// An opened registry key, read only.
class RegistryKey {
public:
    static constexpr DWORD kValueBufferSize = 200;

    // Starts out on the root key itself, which it never closes.
    explicit RegistryKey(HKEY root);
    ~RegistryKey();
    RegistryKey(const RegistryKey &) = delete;
    RegistryKey &operator=(const RegistryKey &) = delete;

    // Opens for reading, in the 32-bit view first and then the 64-bit one: the game is a 32-bit
    // program, and full access would fail for anyone but an administrator.
    bool open(HKEY root, const std::string &path);
    // A value of any type, read into kValueBufferSize bytes, up to its first NUL; empty when the
    // value is missing or does not fit.
    std::optional<std::string> readString(const std::string &valueName);
    void close();

    LONG lastError() const { return m_error; }
    DWORD lastType() const { return m_type; }
    DWORD lastSize() const { return m_size; }

private:
    LONG m_error = ERROR_SUCCESS;
    DWORD m_type = 0;
    DWORD m_size = 0;
    HKEY m_key;
    bool m_opened = false;
    std::string m_path;
};
