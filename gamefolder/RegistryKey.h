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

// An opened registry key, read only. Names and texts are UTF-8.
class RegistryKey {
public:
    // Starts out on the root key itself, which it never closes.
    explicit RegistryKey(HKEY root);
    ~RegistryKey();
    RegistryKey(const RegistryKey &) = delete;
    RegistryKey &operator=(const RegistryKey &) = delete;

    // Opens for reading, in the 32-bit view first and then the 64-bit one: the game is a 32-bit
    // program, and full access would fail for anyone but an administrator.
    bool open(HKEY root, const std::string &path);
    // The whole text of a REG_SZ or REG_EXPAND_SZ value (lastType() tells which) as stored:
    // without its terminating NUL if it has one, NULs inside kept, nothing expanded. Empty when
    // the value is missing or of another type.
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
