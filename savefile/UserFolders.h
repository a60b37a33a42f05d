#pragma once

#include <filesystem>

// A per-user base folder by the XDG rules: $variable when it holds an absolute path (a relative one
// is ignored, as the rules ask), else underHome inside $HOME; empty when neither is set to one.
std::filesystem::path xdgBaseFolder(const char *variable, const std::filesystem::path &underHome);
