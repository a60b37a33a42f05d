#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The whole content of a regular file of at most maxSize bytes; empty when the file is missing,
// unreadable, no regular file, or larger. Files found on the player's disk, such as a registry
// or a launcher's settings, are read this way, so that a huge or endless one costs nothing.
std::optional<std::string> readSmallFile(const std::filesystem::path &path, std::uintmax_t maxSize);
