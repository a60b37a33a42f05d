#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// Sixteen hex digits standing for a longer text (a save's path), for the files and folders named after
// it: FNV-1a's 64 bits. Such names already lie on players' disks, so the function never changes.
inline std::string nameHash(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}
