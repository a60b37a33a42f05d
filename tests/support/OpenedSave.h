#pragma once

#include "BlockAddress.h"
#include "FileBytes.h"
#include "SaveDocument.h"
#include "SaveFixture.h"
#include "TempDir.h"

#include <cstring>
#include <stdexcept>
#include <vector>

// A save written to a fresh folder from a chosen party block and opened as a document.
class OpenedSave {
public:
    explicit OpenedSave(std::vector<std::uint8_t> block = SaveFixture::pattern(SaveDocument::kBlockSize, 2),
                        FileSystem &fileSystem = FileSystem::native())
        : path(dir / "save003.qel")
        , document(fileSystem, BackupStore(dir / "backups")) {
        block.resize(SaveDocument::kBlockSize + 64, 0xEE);
        fixture.setPartyData(std::move(block));
        fixture.writeTo(path);
        if (document.open(path) != OpenResult::Opened)
            throw std::logic_error("fixture did not open");
    }

    std::vector<std::uint8_t> fileBytes() const { return readFile(path); }

    // A block offset of a character field: member n's record plus the field's offset.
    static std::size_t at(int member, std::size_t recordOffset) {
        return BlockAddress::ofMember(member, recordOffset);
    }

    template <typename T> static void put(std::vector<std::uint8_t> &block, std::size_t offset, T value) {
        for (std::size_t i = 0; i < sizeof(T); ++i)
            block[offset + i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
    }

    TempDir dir;
    SaveFixture fixture;
    std::filesystem::path path;
    SaveDocument document;
};

inline MemberNumber member(int number) {
    return *MemberNumber::fromNumber(number);
}
