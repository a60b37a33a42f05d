/*
 * Reads a save's party block once into memory it owns, together with the block's offset, the
 * save's name and the file's size. The path and in-memory overloads only open or wrap the data and
 * hand it to the File overload, which does all the reading.
 */
#include "SaveSnapshot.h"

#include "PathText.h"
#include "SaveArchive.h"

SaveSnapshot SaveSnapshot::read(File &file, const std::string &name) {
    SaveSnapshot snapshot;
    // The vector is sized first, because the fixed-size span below views exactly kPartyBlockSize
    // of its bytes.
    snapshot.m_block.resize(kPartyBlockSize);
    const auto offset = readPartyBlock(
        file, std::span<std::uint8_t, kPartyBlockSize>(snapshot.m_block.data(), kPartyBlockSize), name);
    // An empty offset means no party block was found, so the file is reported as no save under the
    // given name.
    if (!offset)
        throw NotASaveError(kNotASave.arg(name));
    snapshot.m_blockOffset = *offset;
    snapshot.m_saveName = readSaveName(file);
    snapshot.m_fileSize = file.size();
    return snapshot;
}

SaveSnapshot SaveSnapshot::read(FileSystem &fileSystem, const std::filesystem::path &path) {
    const auto file = fileSystem.openForReading(path, kSaveSizeLimit);
    return read(*file, utf8FromPath(path));
}

SaveSnapshot SaveSnapshot::fromBytes(std::span<const std::uint8_t> bytes, const std::string &name) {
    BytesFile file(bytes);
    return read(file, name);
}

PartyBlockView SaveSnapshot::block() const {
    return PartyBlockView(std::span<const std::uint8_t, kPartyBlockSize>(m_block.data(), kPartyBlockSize));
}
