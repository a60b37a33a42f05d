/*
 * Holds one registry key for reading: open replaces whatever key was held, and readString reads
 * one value into a fixed buffer. The last error, type and size stay behind after either call for
 * the caller to inspect.
 */
#include "RegistryKey.h"

#include <cstring>

RegistryKey::RegistryKey(HKEY root)
    : m_key(root) {}

RegistryKey::~RegistryKey() {
    close();
}

bool RegistryKey::open(HKEY root, const std::string &path) {
    close();
    m_path = path;
    HKEY key = nullptr;
    m_error = RegOpenKeyExA(root, path.c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &key);
    if (m_error != ERROR_SUCCESS)
        m_error = RegOpenKeyExA(root, path.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &key);
    // Cleared on both outcomes, so they never describe a value of an earlier key.
    m_type = 0;
    m_size = 0;
    if (m_error != ERROR_SUCCESS)
        return false;
    m_key = key;
    m_opened = true;
    return true;
}

std::optional<std::string> RegistryKey::readString(const std::string &valueName) {
    char buffer[kValueBufferSize] = {};
    DWORD type = 0;
    DWORD size = kValueBufferSize;
    m_error =
        RegQueryValueExA(m_key, valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE *>(buffer), &size);
    m_type = type;
    m_size = size;
    if (m_error != ERROR_SUCCESS)
        return std::nullopt;
    // A value stored without its NUL may fill the buffer to the last byte.
    const DWORD filled = size < kValueBufferSize ? size : kValueBufferSize;
    // A value "abc" stored with its NUL has size 4 and gives three characters; a value larger than
    // the buffer fails with an error above instead of being cut.
    return std::string(buffer, strnlen(buffer, filled));
}

void RegistryKey::close() {
    if (m_opened)
        RegCloseKey(m_key);
    m_key = nullptr;
    m_opened = false;
}
