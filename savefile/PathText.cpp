/*
 * Converts between UTF-8 text and filesystem paths and builds file name comparison keys. On
 * Windows it goes through UTF-16; elsewhere the bytes pass through unchanged.
 */
#include "PathText.h"

#include "Utf8.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

std::filesystem::path pathFromUtf8(std::string_view text) {
#ifdef _WIN32
    return std::filesystem::path(wideFromUtf8(text));
#else
    return std::filesystem::path(std::string(text));
#endif
}

std::string utf8FromPath(const std::filesystem::path &path) {
#ifdef _WIN32
    return utf8FromWide(path.native());
#else
    return path.native();
#endif
}

std::string fileNameKey(std::string_view utf8) {
#ifdef _WIN32
    std::wstring wide = wideFromUtf8(utf8);
    // Upper-casing in place gives two names that differ only in case the same key.
    CharUpperBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return utf8FromWide(wide);
#else
    return std::string(utf8);
#endif
}
