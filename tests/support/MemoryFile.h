/*
 * Keeps a file's bytes in a vector: reads copy out of it, writes overwrite it or grow it, bytes()
 * shows a test the result, and reads counts readAt calls.
 */
#pragma once

#include "File.h"

#include <algorithm>
#include <vector>

// A file held in memory, for the archive rules that need no disk.
class MemoryFile final : public File {
public:
    explicit MemoryFile(std::vector<std::uint8_t> bytes)
        : m_bytes(std::move(bytes)) {}

    int reads = 0;

    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override {
        ++reads;
        // A read at or past the end returns 0. Otherwise it returns what fits: with 10 bytes,
        // offset 8 and a 4-byte buffer, it gives 2.
        if (offset >= m_bytes.size())
            return 0;
        const std::size_t n = std::min<std::size_t>(out.size(), m_bytes.size() - offset);
        std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(offset), n, out.begin());
        return n;
    }
    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) override {
        // A write past the end first grows the vector, and any gap is filled with zeros.
        if (offset + data.size() > m_bytes.size())
            m_bytes.resize(offset + data.size());
        std::copy(data.begin(), data.end(), m_bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    std::uint64_t size() override { return m_bytes.size(); }
    // Every MemoryFile reports the same identity, {1, 1}.
    FileIdentity identity() override { return {1, 1}; }
    void flush() override {}

    const std::vector<std::uint8_t> &bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};
