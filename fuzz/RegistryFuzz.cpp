/*
 * Feeds arbitrary text to the registry reader and parser. It first checks that reading the text in
 * small chunks from a file splits it into the same sections, lines and skipped text as reading it
 * whole. Then it parses the text and, if that succeeds, runs key and string-value lookups on the
 * result.
 */
#include "MemoryFile.h"
#include "RegistryReader.h"
#include "WineRegistry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {
// Read in small chunks, the text must fall into the same sections and lines as read whole.
void readAlikeInChunks(std::string_view text) {
    RegistryReader whole(text);
    MemoryFile file(std::vector<std::uint8_t>(text.begin(), text.end()));
    RegistryReader chunked(file, text.size(), 7, 3);
    // Section and line reads alternate, so both readers see the same mixed sequence of calls.
    for (bool section = false;; section = !section) {
        std::string_view a, b;
        std::string skippedA, skippedB;
        const bool moreA = section ? whole.nextSection(a, &skippedA) : whole.nextLine(a);
        const bool moreB = section ? chunked.nextSection(b, &skippedB) : chunked.nextLine(b);
        // The readers must agree on whether more follows, on the text returned and on what a
        // section read skipped.
        if (moreA != moreB || a != b || skippedA != skippedB)
            std::abort();
        if (!moreA)
            return;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    readAlikeInChunks(text);
    const auto registry = WineRegistry::parse(text);
    if (!registry)
        return 0;
    const auto gameKey = registry->firstKey({"Software\\Wow6432Node\\Brasswell\\Thornreach VII\\1.0",
                                             "Software\\Brasswell\\Thornreach VII\\1.0"});
    if (gameKey)
        gameKey->stringValue("AppPath");
    if (const auto key = registry->key("A"))
        key->stringValue("");
    return 0;
}
