/*
 * Feeds arbitrary bytes as text to the library-folder parser, then pulls tokens from a
 * VdfTokenizer until it reports End or Error, discarding every result.
 */
#include "SteamLibraryFolders.h"
#include "VdfTokenizer.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    steamLibraryFolders(text);
    VdfTokenizer tokens(text);
    for (auto kind = tokens.next().kind; kind != VdfTokenizer::Kind::End && kind != VdfTokenizer::Kind::Error;
         kind = tokens.next().kind) {
    }
    return 0;
}
