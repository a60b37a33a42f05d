#include "PathText.h"

#include "Utf8.h"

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
