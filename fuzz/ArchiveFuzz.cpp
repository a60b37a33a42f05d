// Entry lookup and save-name reading on arbitrary files.
#include "SaveArchive.h"

#include "MemoryFile.h"

// A found "party.bin" entry's name must start on a 16-byte boundary and its 20 bytes must end
// within the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    MemoryFile file(std::vector<std::uint8_t>(data, data + size));
    if (const auto entry = findEntry(file, "party.bin")) {
        if (entry->nameOffset % 16 != 0 || entry->nameOffset + 20 > size)
            __builtin_trap();
    }
    (void)readSaveName(file);
    return 0;
}
