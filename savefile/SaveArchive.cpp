#include "SaveArchive.h"

#include "ByteOrder.h"
#include "Cp1252.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
constexpr std::size_t kChunk = 16;
// Read in large blocks, a multiple of the chunk so every chunk keeps its 16-byte alignment.
constexpr std::size_t kScanBlock = 4 * 1024 * 1024;
constexpr std::size_t kFirstBlock = 4096;
constexpr std::uint32_t kSaveNameOffset = 288;

bool chunkHolds(const std::uint8_t *chunk, std::string_view name) {
    return std::memcmp(chunk, name.data(), name.size()) == 0 && chunk[name.size()] == 0;
}
} // namespace

namespace {
// Scans one block read at `position`; sets `done` when the scan has its answer. Without a file
// the block is the whole file.
std::optional<ArchiveEntry> scanBlock(File *file, std::string_view name, std::uint64_t position,
                                      std::span<const std::uint8_t> block, std::size_t got, bool &done) {
    // A chunk cut off by the end of the file is never found: nothing follows it, so there is
    // no data offset to take.
    // Every chunk's first eight bytes are compared with the name's (padded with its NUL) as one
    // word.
    std::array<std::uint8_t, 8> key{};
    std::copy_n(name.begin(), std::min(name.size(), key.size()), key.begin());
    const std::size_t keyed = std::min(name.size() + 1, key.size());
    std::uint64_t keyWord = 0;
    std::uint64_t keyMask = 0;
    std::memcpy(&keyWord, key.data(), key.size());
    std::memset(&keyMask, 0xFF, keyed);
    const std::size_t whole = got - got % kChunk;
    const auto holdsName = [&](std::size_t at) {
        std::uint64_t word;
        std::memcpy(&word, &block[at], sizeof word);
        return (word & keyMask) == keyWord && chunkHolds(&block[at], name);
    };
    const auto foundAt = [&](std::size_t at) -> std::optional<ArchiveEntry> {
        done = true;
        std::array<std::uint8_t, 4> offset{};
        const std::size_t after = at + kChunk;
        if (after + offset.size() <= got)
            std::copy_n(&block[after], offset.size(), offset.begin());
        else if (!file || file->readAt(position + after, offset) < offset.size())
            return std::nullopt;
        return ArchiveEntry{position + at, loadLittleEndian<std::uint32_t>(offset.data())};
    };
    std::size_t at = 0;
#ifdef __SSE2__
    // Four chunks at a time, told apart by their first two bytes (the name's first and its second or
    // its NUL): a compare of each against the two and one test of all four, where the word compare
    // costs a test per chunk; the scan then keeps up with the reads. Only the four chunks around a
    // hit are looked at one by one. An empty name is known by its NUL alone, so it skips this.
    const __m128i firstTwo = _mm_set1_epi16(static_cast<short>(key[0] | key[1] << 8));
    for (; !name.empty() && at + 4 * kChunk <= whole; at += 4 * kChunk) {
        const auto *chunks = reinterpret_cast<const __m128i *>(&block[at]);
        const __m128i any =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(_mm_loadu_si128(chunks), firstTwo),
                                      _mm_cmpeq_epi16(_mm_loadu_si128(chunks + 1), firstTwo)),
                         _mm_or_si128(_mm_cmpeq_epi16(_mm_loadu_si128(chunks + 2), firstTwo),
                                      _mm_cmpeq_epi16(_mm_loadu_si128(chunks + 3), firstTwo)));
        if ((_mm_movemask_epi8(any) & 1) == 0)
            continue;
        for (std::size_t chunk = at; chunk < at + 4 * kChunk; chunk += kChunk)
            if (holdsName(chunk))
                return foundAt(chunk);
    }
#endif
    for (; at < whole; at += kChunk)
        if (holdsName(at))
            return foundAt(at);
    done = got < block.size();
    return std::nullopt;
}
} // namespace

std::optional<ArchiveEntry> findEntry(File &file, std::string_view name) {
    // A chunk must hold the whole name and its NUL.
    if (name.size() >= kChunk)
        return std::nullopt;
    // A save's directory sits at its start, so a small first read usually settles it; only a
    // longer scan pays for the large buffer.
    std::array<std::uint8_t, kFirstBlock> head;
    bool done = false;
    const std::size_t gotHead = file.readAt(0, head);
    if (auto entry = scanBlock(&file, name, 0, head, gotHead, done); entry || done)
        return entry;
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(kScanBlock);
    const std::span<std::uint8_t> block(buffer.get(), kScanBlock);
    for (std::uint64_t position = head.size();;) {
        const std::size_t got = file.readAt(position, block);
        if (auto entry = scanBlock(&file, name, position, block, got, done); entry || done)
            return entry;
        position += got;
    }
}

std::optional<ArchiveEntry> findEntry(std::span<const std::uint8_t> bytes, std::string_view name) {
    if (name.size() >= kChunk)
        return std::nullopt;
    bool done = false;
    return scanBlock(nullptr, name, 0, bytes, bytes.size(), done);
}

namespace {
// The file as it would read with `bytes` written at `offset`, cut off after `end` bytes.
class OverlaidFile final : public File {
public:
    OverlaidFile(File &file, std::uint64_t offset, std::span<const std::uint8_t> bytes, std::uint64_t end)
        : m_file(file)
        , m_offset(offset)
        , m_bytes(bytes)
        , m_end(end) {}

    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override {
        if (offset >= m_end)
            return 0;
        out = out.first(static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), m_end - offset)));
        const std::size_t got = m_file.readAt(offset, out);
        const std::uint64_t from = std::max(offset, m_offset);
        const std::uint64_t to = std::min(offset + got, m_offset + m_bytes.size());
        for (std::uint64_t at = from; at < to; ++at)
            out[static_cast<std::size_t>(at - offset)] = m_bytes[static_cast<std::size_t>(at - m_offset)];
        return got;
    }
    void writeAt(std::uint64_t, std::span<const std::uint8_t>) override { throw FileError("read only"); }
    std::uint64_t size() override { return std::min(m_file.size(), m_end); }
    FileIdentity identity() override { return m_file.identity(); }
    void flush() override {}

private:
    File &m_file;
    std::uint64_t m_offset;
    std::span<const std::uint8_t> m_bytes;
    std::uint64_t m_end;
};

// A found entry takes its name chunk and the data offset after it.
constexpr std::uint64_t kEntryBytes = kChunk + 4;
} // namespace

const Sentence kNotASave = ROSMER_SENTENCE("FileError", "%1: Invalid save game file.");
const Sentence kEndsBeforePartyData = ROSMER_SENTENCE("FileError", "%1: the file ends before its party data");

bool entryStaysAfterWrite(File &file, std::string_view name, std::uint64_t offset,
                          std::span<const std::uint8_t> bytes) {
    const auto now = findEntry(file, name);
    const std::uint64_t writeEnd = offset + bytes.size();
    if (now) {
        // The scan stops at its first match: bytes after it cannot change the answer.
        const std::uint64_t scanned = now->nameOffset + kEntryBytes;
        if (offset >= scanned)
            return true;
        OverlaidFile overlaid(file, offset, bytes, scanned);
        const auto after = findEntry(overlaid, name);
        return after && after->nameOffset == now->nameOffset && after->dataOffset == now->dataOffset;
    }
    // Nothing matched anywhere, so only a chunk the write touches can match now.
    const std::uint64_t first = offset - offset % kChunk;
    OverlaidFile overlaid(file, offset, bytes, writeEnd + kEntryBytes);
    std::vector<std::uint8_t> region(static_cast<std::size_t>(writeEnd + kEntryBytes - first));
    region.resize(overlaid.readAt(first, region));
    return !findEntry(std::span<const std::uint8_t>(region), name);
}

std::optional<std::uint32_t> readPartyBlock(File &file, std::span<std::uint8_t, kPartyBlockSize> into,
                                            const std::string &name) {
    const auto entry = findEntry(file, kPartyEntryName);
    if (!entry)
        return std::nullopt;
    if (file.readAt(entry->dataOffset, into) < into.size())
        throw NotASaveError(kEndsBeforePartyData.arg(name));
    return entry->dataOffset;
}

std::optional<std::int64_t> readPartyDate(File &file) {
    try {
        const auto entry = findEntry(file, kPartyEntryName);
        if (!entry || file.size() < std::uint64_t{entry->dataOffset} + kPartyBlockSize)
            return std::nullopt;
        using DateField = std::remove_const_t<decltype(PartyField::GameTime)>;
        std::array<std::uint8_t, DateField::kWidth> raw{};
        if (file.readAt(std::uint64_t{entry->dataOffset} + kPartyAreaOffset + PartyField::GameTime.offset,
                        raw) < raw.size())
            return std::nullopt;
        // The field's own width and sign, read from bytes that start where it does.
        return DateField{0}.read(raw);
    } catch (const FileError &) {
        return std::nullopt;
    }
}

std::optional<std::uint32_t> saveNameOffset(File &file) {
    const auto header = findEntry(file, kHeaderEntryName);
    if (!header)
        return std::nullopt;
    // The stored offset and the name's distance are added in 32 bits, as the game does.
    return header->dataOffset + kSaveNameOffset;
}

std::string readSaveName(File &file) {
    try {
        const auto at = saveNameOffset(file);
        if (!at)
            return {};
        std::array<std::uint8_t, kSaveNameBytes> raw{};
        const std::size_t got = file.readAt(*at, raw);
        const auto end = std::find(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(got), 0);
        return decodeCp1252(std::string_view(reinterpret_cast<const char *>(raw.data()),
                                             static_cast<std::size_t>(end - raw.begin())));
    } catch (const FileError &) {
        return {};
    }
}
