#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

// Reads a registry file's text line by line and section by section, from memory or from a stream
// in chunks: a registry of megabytes then costs one small buffer, not its size, and no fresh memory
// for each prefix. The views it hands out stay valid until the next call.
class RegistryReader {
public:
    static constexpr std::size_t kChunkSize = 65536;

    explicit RegistryReader(std::string_view text);
    // Reads no more than `limit` bytes of the stream.
    RegistryReader(std::istream &in, std::uintmax_t limit, std::size_t chunkSize = kChunkSize);

    // The next line without its '\n' (a '\r' before it stays).
    bool nextLine(std::string_view &line);
    // Moves on to the next line that opens a section ('[' at the start of a line) and gives it as
    // nextLine does. The text passed over on the way is appended to *skipped when one is given.
    bool nextSection(std::string_view &header, std::string *skipped);

private:
    const char *data() const { return m_in ? m_buffer.get() : m_text.data(); }
    // Keeps what is not yet read and appends the next chunk; false at the end of the text.
    bool refill();
    // The line from the read position to end (its '\n', or the end of the text when null); reads past it.
    std::string_view takeLine(const char *end);

    std::string_view m_text;
    std::istream *m_in = nullptr;
    std::uintmax_t m_left = 0;
    std::size_t m_chunkSize = kChunkSize;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_capacity = 0;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_atLineStart = true;
};
