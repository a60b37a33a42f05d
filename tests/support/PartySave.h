#pragma once

#include "SaveDocument.h"
#include "SaveFixture.h"
#include "TempDir.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

inline std::vector<std::uint8_t> readFile(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeFile(const std::filesystem::path &path, const std::vector<std::uint8_t> &bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The bytes of a save file whose party is Ardan, Brisel, Corwyn and Dalia, with 1234 gold and
// Might 11 each, after `edit` made through the document's own operations.
inline std::vector<std::uint8_t> partySave(const std::function<void(SaveDocument &)> &edit = {}) {
    TempDir scratch;
    const std::filesystem::path path = scratch / "save.qel";
    SaveFixture().setPartyData(std::vector<std::uint8_t>(SaveDocument::kBlockSize + 64, 0)).writeTo(path);
    SaveDocument document(FileSystem::native(), BackupStore(scratch / "backups"));
    document.open(path);
    document.setGold(1234);
    const char *names[] = {"Ardan", "Brisel", "Corwyn", "Dalia"};
    for (const MemberNumber member : MemberNumber::all()) {
        (void)document.setName(member, names[member.row()]);
        document.setCharacterField(member, CharacterField::Might, 11);
    }
    if (edit)
        edit(document);
    document.writeBack();
    return readFile(path);
}
