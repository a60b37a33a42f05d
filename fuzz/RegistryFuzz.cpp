#include "WineRegistry.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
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
