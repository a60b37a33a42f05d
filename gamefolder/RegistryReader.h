#pragma once

#include "File.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Reads a registry file's text line by line and section by section, from memory or from an open
// file in chunks: a registry of megabytes then costs one small buffer, not its size, and no fresh
// memory for each prefix. The views it hands out stay valid until the next call. Every byte is
// looked at a bounded number of times, however long a line is: a file of one endless line (as a
// crash leaves one, full of NULs) costs no more than reading it.
class RegistryReader {
public:
    static constexpr std::size_t kChunkSize = 65536;

    explicit RegistryReader(std::string_view text);
    // Reads the file from its start, no more than `limit` bytes: firstChunkSize bytes first (0 for
    // chunkSize), chunkSize bytes at a time after that. Reads throw FileError.
    RegistryReader(File &file, std::uint64_t limit, std::size_t chunkSize = kChunkSize,
                   std::size_t firstChunkSize = 0);

    // The next `count` bytes, fewer only where the text ends, without reading past them.
    std::string_view peek(std::size_t count);
    // The next line without its '\n' (a '\r' before it stays).
    bool nextLine(std::string_view &line);
    // Reads past the next line without keeping it: a line of any length costs no memory.
    void skipLine();
    // Tells from the first bytes of a section line that the section is none a lookup asks for.
    class SectionFilter {
    public:
        virtual ~SectionFilter() = default;
        // How many bytes of a section line, from its '[', rejects() looks at.
        virtual std::size_t bytesNeeded() const = 0;
        // True when no section whose line starts with `start` (bytesNeeded() bytes, which may run
        // past the line's end) is asked for; false when it may be.
        virtual bool rejects(std::string_view start) const = 0;
    };

    // Moves on to the next line that opens a section ('[' at the start of a line) and gives it as
    // nextLine does. The text passed over on the way is appended to *skipped when one is given; it
    // ends where the next section line starts. Sections that passOver rejects from their first bytes
    // are passed over on the way without their line being read to its end.
    bool nextSection(std::string_view &header, std::string *skipped, const SectionFilter *passOver = nullptr);

private:
    const char *data() const { return m_file ? m_buffer.get() : m_text.data(); }
    // Appends the next chunk to what is not yet read; false at the end of the text.
    bool refill();
    // The end of the line at the read position: its '\n', or null when the text read so far holds
    // none; remembers how far it looked, so that the next call looks on from there.
    const char *findLineEnd();
    // The line from the read position to end (its '\n', or the end of the text when null); reads past it.
    std::string_view takeLine(const char *end);
    void moveTo(std::size_t pos);

    std::string_view m_text;
    File *m_file = nullptr;
    std::uint64_t m_offset = 0; // where the next chunk is read from
    std::uint64_t m_left = 0;
    std::size_t m_chunkSize = kChunkSize;
    std::size_t m_readSize = kChunkSize; // of the next read
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_capacity = 0;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    std::size_t m_noLineEnd = 0; // bytes from the read position on that are known to hold no '\n'
    bool m_atLineStart = true;
};
