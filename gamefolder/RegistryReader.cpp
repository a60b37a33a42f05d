#include "RegistryReader.h"

#include <algorithm>
#include <cstring>

RegistryReader::RegistryReader(std::string_view text)
    : m_text(text)
    , m_end(text.size()) {}

RegistryReader::RegistryReader(File &file, std::uint64_t limit, std::size_t chunkSize,
                               std::size_t firstChunkSize)
    : m_file(&file)
    , m_left(limit)
    , m_chunkSize(std::max<std::size_t>(chunkSize, 1))
    , m_readSize(firstChunkSize > 0 ? firstChunkSize : m_chunkSize) {}

bool RegistryReader::refill() {
    if (!m_file || m_left == 0)
        return false;
    const std::size_t kept = m_end - m_pos;
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(m_readSize, m_left));
    if (m_pos > 0 && kept + wanted <= m_capacity) {
        // The unread rest moves to the front, where the chunk goes after it: the same few pages are
        // read into again and again. A line that goes on stays at the front from then on, so no
        // line is moved twice.
        std::memmove(m_buffer.get(), m_buffer.get() + m_pos, kept);
        m_pos = 0;
        m_end = kept;
    } else if (m_capacity - m_end < wanted) {
        // A line longer than the buffer: it doubles, so that a long line is copied a few times in
        // all and never once per chunk, but grows no larger than the rest of the file needs.
        const auto most = static_cast<std::size_t>(std::min<std::uint64_t>(kept + m_left, SIZE_MAX));
        m_capacity = std::max(kept + wanted, std::min(2 * m_capacity, most));
        auto larger = std::make_unique_for_overwrite<char[]>(m_capacity);
        if (kept > 0)
            std::memcpy(larger.get(), m_buffer.get() + m_pos, kept);
        m_buffer = std::move(larger);
        m_pos = 0;
        m_end = kept;
    }
    const std::size_t got =
        m_file->readAt(m_offset, {reinterpret_cast<std::uint8_t *>(m_buffer.get()) + m_end, wanted});
    m_offset += got;
    m_end += got;
    m_left -= got;
    if (got < wanted)
        m_left = 0;
    m_readSize = m_chunkSize;
    return got > 0;
}

void RegistryReader::moveTo(std::size_t pos) {
    m_pos = pos;
    m_noLineEnd = 0;
}

const char *RegistryReader::findLineEnd() {
    const std::size_t from = m_pos + m_noLineEnd;
    const void *end = from < m_end ? std::memchr(data() + from, '\n', m_end - from) : nullptr;
    if (!end)
        m_noLineEnd = m_end - m_pos;
    return static_cast<const char *>(end);
}

std::string_view RegistryReader::takeLine(const char *end) {
    const std::size_t stop = end ? static_cast<std::size_t>(end - data()) : m_end;
    const std::string_view line(data() + m_pos, stop - m_pos);
    moveTo(end ? stop + 1 : stop);
    m_atLineStart = true;
    return line;
}

std::string_view RegistryReader::peek(std::size_t count) {
    while (m_end - m_pos < count && refill()) {
    }
    return {data() + m_pos, std::min(count, m_end - m_pos)};
}

bool RegistryReader::nextLine(std::string_view &line) {
    for (;;) {
        const char *end = findLineEnd();
        if (!end && refill())
            continue;
        if (!end && m_pos == m_end)
            return false;
        line = takeLine(end);
        return true;
    }
}

void RegistryReader::skipLine() {
    for (;;) {
        if (const char *end = findLineEnd()) {
            takeLine(end);
            return;
        }
        m_atLineStart = m_atLineStart && m_pos == m_end;
        moveTo(m_end);
        if (!refill())
            return;
    }
}

bool RegistryReader::nextSection(std::string_view &header, std::string *skipped,
                                 const SectionFilter *passOver) {
    const std::size_t passOverBytes = passOver ? passOver->bytesNeeded() : 0;
    for (;;) {
        const char *text = data();
        std::size_t found = m_end;
        for (std::size_t at = m_pos; at < m_end;) {
            const void *bracket = std::memchr(text + at, '[', m_end - at);
            if (!bracket)
                break;
            const auto index = static_cast<std::size_t>(static_cast<const char *>(bracket) - text);
            if (index == m_pos ? m_atLineStart : text[index - 1] == '\n') {
                found = index;
                break;
            }
            at = index + 1;
        }
        if (found != m_pos) {
            if (skipped)
                skipped->append(text + m_pos, found - m_pos);
            m_atLineStart = text[found - 1] == '\n';
            moveTo(found);
        }
        if (found == m_end) {
            if (refill())
                continue;
            return false;
        }
        // Real files hold thousands of sections and a lookup wants one or two: most are told apart by
        // their first bytes, right where the search for a '[' found them. A line whose first bytes are
        // not in the buffer yet is given whole, and the caller tells.
        if (passOver && m_end - m_pos >= passOverBytes && passOver->rejects({text + m_pos, passOverBytes})) {
            skipped = nullptr;
            m_atLineStart = false;
            moveTo(m_pos + 1);
            continue;
        }
        // The section line is given whole: read on until its end is in the buffer.
        const char *end = findLineEnd();
        if (!end && refill())
            continue;
        header = takeLine(end);
        return true;
    }
}
