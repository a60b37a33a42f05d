/*
 * Lets a Windows GUI program print. It joins the starting prompt's console only for streams not
 * already redirected, then writes UTF-16 to a console and raw UTF-8 bytes to anything else;
 * elsewhere both functions write plain bytes.
 */
#include "ConsoleOutput.h"

#ifdef _WIN32
#include "Utf8.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <io.h>
#include <windows.h>

namespace {
bool hasHandle(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    // A handle of unknown type leads nowhere, as when the program starts without a console.
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}
} // namespace

void attachToParentConsole() {
    const bool output = hasHandle(STD_OUTPUT_HANDLE);
    const bool error = hasHandle(STD_ERROR_HANDLE);
    // With both streams redirected no console is needed; with no parent console, as from Explorer,
    // AttachConsole fails and nothing changes.
    if ((output && error) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!output)
        std::freopen("CONOUT$", "w", stdout);
    if (!error)
        std::freopen("CONOUT$", "w", stderr);
}

void writeText(std::FILE *stream, std::string_view utf8) {
    // Flushed first so bytes already buffered in the stream come out before this text.
    std::fflush(stream);
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        const std::wstring wide = wideFromUtf8(utf8);
        DWORD written = 0;
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
    std::fflush(stream);
}
#else
void attachToParentConsole() {}

void writeText(std::FILE *stream, std::string_view utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
    std::fflush(stream);
}
#endif
