#pragma once

#include "SaveDocument.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

// The bare floor of a write back with its checks: open, fstat, find the entry, pread the block;
// then take the writers' turn (flock on a lock file), stat the path, find the entry again, pread
// the block, pwrite it, fsync, close. The turn and the fsync are work any careful writer of the save
// does, so the floor does them too: a write back is measured against the least a durable write
// costs, not against one that may be lost.
inline void bareOpenAndWrite(const std::filesystem::path &path, std::uint64_t nameAt,
                             const std::filesystem::path &lockFile) {
    const int fd = ::open(path.c_str(), O_RDWR);
    struct stat info {};
    ::fstat(fd, &info);
    std::vector<char> head(nameAt + 32);
    ::pread(fd, head.data(), head.size(), 0);
    std::uint32_t offset = 0;
    std::memcpy(&offset, head.data() + nameAt + 16, 4);
    std::vector<char> block(SaveDocument::kBlockSize), again(SaveDocument::kBlockSize);
    ::pread(fd, block.data(), block.size(), offset);
    const int lock = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ::flock(lock, LOCK_EX);
    ::stat(path.c_str(), &info);
    ::pread(fd, head.data(), head.size(), 0);
    ::pread(fd, again.data(), again.size(), offset);
    ::pwrite(fd, block.data(), block.size(), offset);
    ::fsync(fd);
    ::close(lock);
    ::close(fd);
}
