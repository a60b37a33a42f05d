/*
 * Holds the console helpers declared beside it. On Windows it checks whether each standard
 * stream's handle leads anywhere, joins the parent's console only for a stream that does not, and
 * writes console text as UTF-16 while files and pipes get bytes. Elsewhere it only ignores SIGPIPE
 * and writes bytes. Every byte write ends in writeBytes, which flushes so that a failure shows at
 * once.
 */
#include "ConsoleOutput.h"

#include "FieldRules.h"

#include <cerrno>
#include <cstdio>

namespace {
// Buffered bytes count as written only once they left the buffer.
std::error_code writeBytes(std::FILE *stream, std::string_view bytes) {
    // Cleared so that an errno left by an earlier call is not reported; when neither fwrite nor
    // fflush sets it, EIO is returned.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() && std::fflush(stream) == 0)
        return {};
    return {errno != 0 ? errno : EIO, std::generic_category()};
}
} // namespace

#ifdef _WIN32
#include "Utf8.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <io.h>
#include <windows.h>

namespace {
bool isOpen(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

HANDLE handleOf(std::FILE *stream) {
    const int descriptor = _fileno(stream);
    // A stream with no descriptor gives a negative number, which is turned into the invalid handle
    // that isOpen rejects.
    return descriptor < 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
}
} // namespace

void attachToParentConsole() {
    const bool output = isOpen(GetStdHandle(STD_OUTPUT_HANDLE));
    const bool error = isOpen(GetStdHandle(STD_ERROR_HANDLE));
    // When both streams already reach a console, file or pipe, nothing is attached; a failed
    // attach, with no parent console, leaves both as they are.
    if ((output && error) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!output)
        std::freopen("CONOUT$", "w", stdout);
    if (!error)
        std::freopen("CONOUT$", "w", stderr);
}

bool reachesAnyone(std::FILE *stream) {
    return isOpen(handleOf(stream));
}

std::error_code writeText(std::FILE *stream, std::string_view utf8) {
    // Bytes still buffered in the C stream go out first, so they keep their order with text
    // written straight to the handle.
    std::fflush(stream);
    const HANDLE handle = handleOf(stream);
    DWORD mode = 0;
    // GetConsoleMode succeeds only on a console handle, so a file or a pipe takes the byte path
    // below.
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        const std::wstring wide = wideFromUtf8(utf8);
        DWORD written = 0;
        if (!WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr))
            return {static_cast<int>(GetLastError()), std::system_category()};
        return {};
    }
    return writeBytes(stream, utf8);
}

// Windows has no SIGPIPE: a write to a closed pipe fails with an error.
void ignoreClosedPipes() {}
#else
#include <csignal>

void attachToParentConsole() {}

void ignoreClosedPipes() {
    std::signal(SIGPIPE, SIG_IGN);
}

bool reachesAnyone(std::FILE *) {
    return true;
}

std::error_code writeText(std::FILE *stream, std::string_view utf8) {
    return writeBytes(stream, utf8);
}
#endif

std::string withControlsEscaped(std::string_view utf8) {
    std::string shown;
    shown.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const std::size_t length = controlCharacterLength(utf8, i);
        if (length == 0) {
            shown += utf8[i];
            continue;
        }
        i += length - 1; // a C1 character's last byte is its code
        char escape[7];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(utf8[i]));
        shown += escape;
    }
    return shown;
}
