#pragma once

#include "File.h"

#include <chrono>
#include <filesystem>
#include <string>

// Another rosmer process kept writing the save for longer than this one waited.
class SaveBusyError : public FileError {
public:
    SaveBusyError(const std::filesystem::path &save, long long process);
};

// One writer per save among rosmer processes. The turn is a lock on a side file in the user's data
// folder, named after the save's final path (links resolved), never a lock on the save itself: the
// game and every other rosmer's list of saves must still open it. The lock file holds the holder's
// process number, for the message. The process that holds the lock may take it again (a restore
// backs up and replaces under one turn); another waits up to `patience`, then is refused with
// SaveBusyError. A lock that cannot be made at all (no data folder) lets the write go on alone.
class SaveWriterLock {
public:
    static constexpr std::chrono::milliseconds kPatience{5000};

    explicit SaveWriterLock(const std::filesystem::path &save,
                            std::chrono::milliseconds patience = kPatience);
    ~SaveWriterLock();
    SaveWriterLock(const SaveWriterLock &) = delete;
    SaveWriterLock &operator=(const SaveWriterLock &) = delete;

private:
    std::string m_key;
};
