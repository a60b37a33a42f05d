/*
 * Turns a failed file operation's error code into a reason sentence. The code is looked up in a
 * table chosen by platform and category: errno values, or Windows codes on Windows. A code with
 * words of its own returns the matching shared constant. Any other code, or any other category,
 * falls back to the system's own message with its trailing line ends, spaces and full stops
 * removed.
 */
#include "FileErrorText.h"

#include <cerrno>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace FileErrorReason {
const Sentence kNotFound = ROSMER_SENTENCE("FileError", "no such file or folder");
const Sentence kAccessDenied =
    ROSMER_SENTENCE("FileError", "access denied; check that you may use this file and its folder");
const Sentence kDiskFull = ROSMER_SENTENCE("FileError", "the disk is full");
const Sentence kReadOnly =
    ROSMER_SENTENCE("FileError", "the disk or folder is read-only, so nothing can be written there");
const Sentence kFolderNotFile = ROSMER_SENTENCE("FileError", "this is a folder, not a file");
const Sentence kLinkLoop = ROSMER_SENTENCE("FileError", "the links on the way lead in a circle");
const Sentence kTooLarge = ROSMER_SENTENCE("FileError", "the file is too large for the disk it is on");
const Sentence kNotRegular =
    ROSMER_SENTENCE("FileError", "not a regular file (a device, a pipe or a socket), so it was not read");
} // namespace FileErrorReason

namespace {
using namespace FileErrorReason;

// Several errno values share one reason. ENOTDIR counts as not found, EDQUOT (only where the
// platform defines it) counts as a full disk, and ENXIO and ENODEV count as not a regular file.
// Null means the code has no words of its own.
const Sentence *reasonForErrno(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return &kNotFound;
    case EACCES:
    case EPERM:
        return &kAccessDenied;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return &kDiskFull;
    case EROFS:
        return &kReadOnly;
    case EISDIR:
        return &kFolderNotFile;
    case ELOOP:
        return &kLinkLoop;
    case EFBIG:
        return &kTooLarge;
    case ENXIO:
    case ENODEV:
        return &kNotRegular;
    default:
        return nullptr;
    }
}

#ifdef _WIN32
// ERROR_BAD_NETPATH counts as not found and ERROR_CANT_RESOLVE_FILENAME as links in a circle; null
// sends the caller to the system text.
const Sentence *reasonForWindowsCode(int code) {
    switch (static_cast<DWORD>(code)) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
        return &kNotFound;
    case ERROR_ACCESS_DENIED:
        return &kAccessDenied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return &kDiskFull;
    case ERROR_WRITE_PROTECT:
        return &kReadOnly;
    case ERROR_DIRECTORY:
        return &kFolderNotFile;
    case ERROR_CANT_RESOLVE_FILENAME:
        return &kLinkLoop;
    case ERROR_FILE_TOO_LARGE:
        return &kTooLarge;
    default:
        return nullptr;
    }
}
#endif

// The system's words without the line end and full stop Windows adds.
std::string systemText(const std::error_code &error) {
    std::string text = error.message();
    // The loop trims repeatedly, so a message ending in ".\r\n" loses all three characters, and
    // one ending in "..." loses every dot.
    while (!text.empty() &&
           (text.back() == '\n' || text.back() == '\r' || text.back() == '.' || text.back() == ' '))
        text.pop_back();
    return text;
}
} // namespace

Sentence fileErrorReason(const std::error_code &error) {
    const Sentence *reason = nullptr;
#ifdef _WIN32
    // On Windows the system category carries Windows codes, so only the generic category goes to
    // the errno table.
    if (error.category() == std::system_category())
        reason = reasonForWindowsCode(error.value());
    else if (error.category() == std::generic_category())
        reason = reasonForErrno(error.value());
#else
    if (error.category() == std::system_category() || error.category() == std::generic_category())
        reason = reasonForErrno(error.value());
#endif
    // A sentence made from the system's text is used as it stands.
    return reason ? *reason : Sentence(systemText(error));
}
