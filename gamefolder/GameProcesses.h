#pragma once

#include <filesystem>

#ifndef _WIN32
#include <sys/types.h>
#endif

// Whether a program from the game's folder runs now, as far as this user can see: the game saves
// over a save edited while it runs. On Linux a process counts when its first argument, taken whole,
// is a Windows path inside the folder (mapped through the drives of the Wine prefix that holds the
// folder), when it is a Wine process (its executable is Wine's loader) working inside the folder, or
// when its executable lies inside the folder; a shell or a file manager that merely stands in the
// folder does not. On Windows a process counts when its image lies inside the folder. This
// program's own process never counts, nor does another user's, which is never looked at; where the
// system shows nothing, nothing runs.
bool isGameRunning(const std::filesystem::path &gameFolder);

#ifndef _WIN32
// The same over a folder laid out as /proc is, for a given process of our own and user.
bool isGameRunningIn(const std::filesystem::path &procRoot, const std::filesystem::path &gameFolder,
                     pid_t self, uid_t user);
#endif
