#pragma once

#include "Sentence.h"

#include <system_error>

// Why a file operation failed, in the program's own words for the errors it meets (a file or folder
// that is missing, access denied, a full disk, a read-only disk, a folder where a file should be,
// links that lead in a circle, a file too large, one that is no regular file), the same on every
// platform and translated like every sentence; the system's own text for any other error. Takes
// errno values (the generic category, and the system category on POSIX) and Windows error codes
// (the system category on Windows).
Sentence fileErrorReason(const std::error_code &error);

// The reasons that have words of their own.
namespace FileErrorReason {
extern const Sentence kNotFound;
extern const Sentence kAccessDenied;
extern const Sentence kDiskFull;
extern const Sentence kReadOnly;
extern const Sentence kFolderNotFile;
extern const Sentence kLinkLoop;
extern const Sentence kTooLarge;
extern const Sentence kNotRegular;
} // namespace FileErrorReason
