#pragma once

#include "FileBytes.h"
#include "SaveDocument.h"
#include "SaveFixture.h"
#include "TempDir.h"

#include <functional>
#include <vector>

// The bytes of a save file named "Before the Sunken Vault" whose party is Ardan, Brisel, Corwyn and Dalia,
// with 1234 gold and Might 11 each, after `edit` made through the document's own operations.
inline std::vector<std::uint8_t> partySave(const std::function<void(SaveDocument &)> &edit = {}) {
    TempDir scratch;
    const std::filesystem::path path = scratch / "save.qel";
    SaveFixture()
        .setSaveName("Before the Sunken Vault")
        .setPartyData(std::vector<std::uint8_t>(SaveDocument::kBlockSize + 64, 0))
        .writeTo(path);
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
