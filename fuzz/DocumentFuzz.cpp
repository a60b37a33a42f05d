// Open, edit, write back and open again on arbitrary files: the write must change no byte
// outside the block and never change the file's length.
#include "SaveDocument.h"
#include "ScratchFolder.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {
std::vector<std::uint8_t> readFile(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // Static, so one folder serves every run in the process and is removed only when the process
    // ends; each run overwrites the same save file in it.
    static const ScratchFolder scratch("rosmer-fuzz");
    const fs::path &folder = scratch.path();
    const fs::path save = folder / "save000.qel";
    const std::vector<std::uint8_t> before(data, data + size);
    std::ofstream(save, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));

    // Backups go to the scratch folder, never the user's.
    SaveDocument document(FileSystem::native(), BackupStore(folder / "backups"));
    try {
        // Inputs that do not open as saves are not a failure; only opened documents are edited and
        // must then write back.
        if (document.open(save) != OpenResult::Opened)
            return 0;
        // XOR with 0x5A5A asks for a food value different from the one read, so the reopen check
        // below compares a value that was really written.
        document.setFood(document.food() ^ 0x5A5A);
        (void)document.setName(*MemberNumber::fromNumber(2), "Fuzz");
        document.placeItem(*MemberNumber::fromNumber(1), ItemSlot{15, 0, 0, 0, 0, 1, {}});
        document.removeItemAtCell(*MemberNumber::fromNumber(3), 0);
        if (!document.writeBack())
            __builtin_trap();
    } catch (const FileError &) {
        // A FileError while opening, editing or writing ends the run without a failure.
        return 0;
    }
    const auto after = readFile(save);
    if (after.size() != before.size())
        __builtin_trap();
    // Bytes before the block's offset, and from the block's end on, must equal the input; only the
    // block itself may differ.
    const std::size_t offset = document.blockOffset();
    for (std::size_t i = 0; i < before.size(); ++i)
        if ((i < offset || i >= offset + SaveDocument::kBlockSize) && after[i] != before[i])
            __builtin_trap();
    // The written file must open again and give back the edited food value; a FileError here is a
    // failure too.
    SaveDocument again(FileSystem::native(), BackupStore(folder / "backups"));
    try {
        if (again.open(save) != OpenResult::Opened || again.food() != document.food())
            __builtin_trap();
    } catch (const FileError &) {
        __builtin_trap();
    }
    // Backups are cleared after each run so they do not pile up over the process's many runs.
    fs::remove_all(folder / "backups");
    return 0;
}
