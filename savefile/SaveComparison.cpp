/*
 * Compares two save files as a restore would put one in place of the other. Snapshots of both are
 * read, their party blocks are compared through compareBlocks, then their display names, then
 * every remaining byte. restDiffers scans both files in 1 MiB chunks, overwriting the later file's
 * bytes in the party block and name regions with the earlier file's, so only bytes no field
 * describes can differ. compareSaveFiles opens two paths under the save size limit and passes them
 * to compareSaves.
 */
#include "SaveComparison.h"

#include "BlockComparison.h"
#include "DocumentKeys.h"
#include "JsonPointer.h"
#include "PartyLayout.h"
#include "PathText.h"
#include "SaveArchive.h"
#include "SaveSnapshot.h"
#include "ShownWords.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// A byte range left out of the raw comparison because a named difference already covers it.
struct Region {
    std::uint64_t offset;
    std::uint64_t size;
};

// Whether any byte outside the regions differs; both files have one size and the regions lie alike.
bool restDiffers(File &before, File &after, std::uint64_t size, const std::vector<Region> &skipped) {
    constexpr std::size_t kChunk = std::size_t{1} << 20;
    const auto a = std::make_unique_for_overwrite<std::uint8_t[]>(kChunk);
    const auto b = std::make_unique_for_overwrite<std::uint8_t[]>(kChunk);
    for (std::uint64_t at = 0; at < size; at += kChunk) {
        // The last chunk may be short: a 2,500,000-byte file reads 1,048,576, then 1,048,576, then
        // 402,848 bytes.
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, size - at));
        const std::size_t gotA = before.readAt(at, std::span<std::uint8_t>(a.get(), want));
        const std::size_t gotB = after.readAt(at, std::span<std::uint8_t>(b.get(), want));
        // A file that shrank while it was read differs.
        if (gotA != want || gotB != want)
            return true;
        // Only the part of a region inside this chunk is copied; a region wholly before or after
        // the chunk gives from >= to, so nothing is copied.
        for (const Region &region : skipped) {
            const std::uint64_t from = std::max(at, region.offset);
            const std::uint64_t to = std::min(at + want, region.offset + region.size);
            for (std::uint64_t i = from; i < to; ++i)
                b[static_cast<std::size_t>(i - at)] = a[static_cast<std::size_t>(i - at)];
        }
        // Both buffers now match inside the skipped regions, so any mismatch lies outside them.
        if (!std::equal(a.get(), a.get() + want, b.get()))
            return true;
    }
    return false;
}

} // namespace

std::vector<Difference> compareSaves(File &before, File &after, const std::string &beforeName,
                                     const std::string &afterName, const Phrasing &words) {
    const SaveSnapshot from = SaveSnapshot::read(before, beforeName);
    const SaveSnapshot to = SaveSnapshot::read(after, afterName);
    // Reading both snapshots first means a file that is no save throws before any difference is
    // built.
    std::vector<Difference> differences = compareBlocks(from.block(), to.block(), words);
    const auto say = [&words](const char *pattern, std::initializer_list<std::string_view> values = {}) {
        return words.phrase("Comparison", pattern, values);
    };

    if (from.saveName() != to.saveName())
        differences.push_back({kPartyBlockSize,
                               (JsonPointer() / DocumentKey::File / DocumentKey::SaveName).text(),
                               "Save name", say(ROSMER_SHOWN_WORD("Comparison", "Save name")),
                               say(ROSMER_SHOWN_WORD("Comparison", "Save name \"%1\" → \"%2\""),
                                   {from.saveName(), to.saveName()}),
                               from.saveName(), to.saveName()});

    // The block and the name are told above; any other byte is game data no field describes.
    const std::optional<std::uint32_t> nameBefore = saveNameOffset(before);
    const std::optional<std::uint32_t> nameAfter = saveNameOffset(after);
    // A different size, block offset or name offset already counts as other data differing.
    // restDiffers assumes all three match, so it runs only in that case.
    bool rest =
        from.fileSize() != to.fileSize() || from.blockOffset() != to.blockOffset() || nameBefore != nameAfter;
    if (!rest) {
        std::vector<Region> skipped{{from.blockOffset(), kPartyBlockSize}};
        // A file without header.bin has no name region to skip.
        if (nameBefore)
            skipped.push_back({*nameBefore, kSaveNameBytes});
        rest = restDiffers(before, after, from.fileSize(), skipped);
    }
    if (rest) {
        const std::string sizeBefore = std::to_string(from.fileSize());
        const std::string sizeAfter = std::to_string(to.fileSize());
        // The message keeps one size when both match, for example "both 1000 bytes", and both
        // sizes otherwise, for example "1000 bytes → 1200 bytes".
        differences.push_back(
            {kPartyBlockSize + 1, (JsonPointer() / DocumentKey::File / DocumentKey::Size).text(),
             "Other game data", say(ROSMER_SHOWN_WORD("Comparison", "Other game data")),
             from.fileSize() == to.fileSize()
                 ? say(ROSMER_SHOWN_WORD("Comparison", "The rest of the game data differs (both %1 bytes)"),
                       {sizeBefore})
                 : say(ROSMER_SHOWN_WORD("Comparison",
                                         "The rest of the game data differs (%1 bytes → %2 bytes)"),
                       {sizeBefore, sizeAfter}),
             static_cast<std::int64_t>(from.fileSize()), static_cast<std::int64_t>(to.fileSize())});
    }
    return differences;
}

std::vector<Difference> compareSaveFiles(FileSystem &fileSystem, const std::filesystem::path &before,
                                         const std::filesystem::path &after, const Phrasing &words) {
    // Both files are opened before anything is compared, so a failure to open either one throws
    // before any snapshot is read.
    const auto a = fileSystem.openForReading(before, kSaveSizeLimit);
    const auto b = fileSystem.openForReading(after, kSaveSizeLimit);
    return compareSaves(*a, *b, utf8FromPath(before), utf8FromPath(after), words);
}
