/*
 * Walks registry text held in memory or drawn from a stream. Both modes share m_pos and m_end as
 * offsets into data(). In stream mode refill slides the unread tail to the front and appends a
 * chunk, so nextLine and nextSection fetch data() again and search anew after each refill.
 * m_atLineStart keeps whether the byte before m_pos was a newline once that byte has left the
 * buffer.
 */
#include "RegistryReader.h"

#include <algorithm>
#include <cstring>

RegistryReader::RegistryReader(std::string_view text)
    : m_text(text)
    , m_end(text.size()) {}

RegistryReader::RegistryReader(std::istream &in, std::uintmax_t limit, std::size_t chunkSize)
    : m_in(&in)
    , m_left(limit)
    , m_chunkSize(std::max<std::size_t>(chunkSize, 1)) {}

bool RegistryReader::refill() {
    if (!m_in || m_left == 0)
        return false;
    const std::size_t kept = m_end - m_pos;
    const auto wanted = static_cast<std::size_t>(std::min<std::uintmax_t>(m_chunkSize, m_left));
    if (m_capacity < kept + wanted) {
        // A line longer than a chunk makes the buffer grow until it holds the whole line.
        m_capacity = std::max(2 * m_capacity, kept + wanted);
        auto larger = std::make_unique_for_overwrite<char[]>(m_capacity);
        if (kept > 0)
            std::memcpy(larger.get(), m_buffer.get() + m_pos, kept);
        m_buffer = std::move(larger);
    } else if (kept > 0) {
        std::memmove(m_buffer.get(), m_buffer.get() + m_pos, kept);
    }
    m_pos = 0;
    m_end = kept;
    m_in->read(m_buffer.get() + kept, static_cast<std::streamsize>(wanted));
    const auto got = static_cast<std::size_t>(m_in->gcount());
    m_end += got;
    m_left -= got;
    // A short read means the stream has ended, so no later refill asks it again.
    if (got < wanted)
        m_left = 0;
    return got > 0;
}

std::string_view RegistryReader::takeLine(const char *end) {
    const std::size_t stop = end ? static_cast<std::size_t>(end - data()) : m_end;
    const std::string_view line(data() + m_pos, stop - m_pos);
    m_pos = end ? stop + 1 : stop;
    m_atLineStart = true;
    return line;
}

bool RegistryReader::nextLine(std::string_view &line) {
    for (;;) {
        const char *text = data();
        const void *end = m_pos < m_end ? std::memchr(text + m_pos, '\n', m_end - m_pos) : nullptr;
        if (!end && refill())
            continue;
        // With no newline but text left, the rest is the last line, given without a '\n'.
        if (!end && m_pos == m_end)
            return false;
        line = takeLine(static_cast<const char *>(end));
        return true;
    }
}

bool RegistryReader::nextSection(std::string_view &header, std::string *skipped) {
    for (;;) {
        const char *text = data();
        std::size_t found = m_end;
        for (std::size_t at = m_pos; at < m_end;) {
            const void *bracket = std::memchr(text + at, '[', m_end - at);
            if (!bracket)
                break;
            const auto index = static_cast<std::size_t>(static_cast<const char *>(bracket) - text);
            // At m_pos the byte before may already be gone from the buffer, so m_atLineStart
            // answers instead.
            if (index == m_pos ? m_atLineStart : text[index - 1] == '\n') {
                found = index;
                break;
            }
            at = index + 1;
        }
        // Text before a section is consumed at once, so while skipping, refill keeps nothing and
        // the buffer stays one chunk long.
        if (found != m_pos) {
            if (skipped)
                skipped->append(text + m_pos, found - m_pos);
            m_atLineStart = text[found - 1] == '\n';
            m_pos = found;
        }
        if (found == m_end) {
            if (refill())
                continue;
            return false;
        }
        // The section line is given whole: read on until its end is in the buffer.
        const void *end = std::memchr(text + m_pos, '\n', m_end - m_pos);
        if (!end && refill())
            continue;
        header = takeLine(static_cast<const char *>(end));
        return true;
    }
}
