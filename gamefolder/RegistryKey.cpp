/*
 * Wraps a registry key handle for reading string values. open closes any key held earlier, then
 * tries the 32-bit view before the 64-bit one. readString records the last error, type and size it
 * saw. close releases only a key that open obtained, never the root given to the constructor.
 */
#include "RegistryKey.h"

#include "Utf8.h"

#include <vector>

RegistryKey::RegistryKey(HKEY root)
    : m_key(root) {}

RegistryKey::~RegistryKey() {
    close();
}

bool RegistryKey::open(HKEY root, const std::string &path) {
    close();
    m_path = path;
    const std::wstring widePath = wideFromUtf8(path);
    HKEY key = nullptr;
    m_error = RegOpenKeyExW(root, widePath.c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &key);
    if (m_error != ERROR_SUCCESS)
        m_error = RegOpenKeyExW(root, widePath.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &key);
    m_type = 0;
    m_size = 0;
    if (m_error != ERROR_SUCCESS)
        return false;
    m_key = key;
    m_opened = true;
    return true;
}

std::optional<std::string> RegistryKey::readString(const std::string &valueName) {
    const std::wstring name = wideFromUtf8(valueName);
    std::vector<wchar_t> data;
    DWORD type = 0;
    DWORD size = 0;
    // The value may grow between asking its size and reading it.
    do {
        // With size at 0 the first pass allocates one wchar_t. On ERROR_MORE_DATA, size holds the
        // bytes needed: 10 bytes gives 6 wchar_t, one of them spare.
        data.resize(size / sizeof(wchar_t) + 1);
        size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        m_error = RegQueryValueExW(m_key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE *>(data.data()),
                                   &size);
    } while (m_error == ERROR_MORE_DATA);
    m_type = type;
    m_size = size;
    if (m_error != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    std::wstring_view text(data.data(), size / sizeof(wchar_t));
    if (!text.empty() && text.back() == L'\0')
        text.remove_suffix(1);
    return utf8FromWide(text);
}

void RegistryKey::close() {
    if (m_opened)
        RegCloseKey(m_key);
    m_key = nullptr;
    m_opened = false;
}
