#pragma once

#include <filesystem>

#ifndef _WIN32
#include <sys/types.h>
#endif

// Whether a program from the game's folder runs now, as far as this user can see: the game saves
// over a save edited while it runs. Paths are compared as they really are, through links and
// Wine's short names. On Linux a process counts when its executable lies inside the folder, when it
// is a Wine process (its executable is Wine's loader) that has mapped a Windows program from inside
// the folder or works inside it (these name the very files, in whatever prefix the process runs), or
// when its first argument, taken whole, is a Windows path that leads inside the folder through the
// drives of the Wine prefix the process runs in (its $WINEPREFIX, else the prefix its executable or
// working folder lies in, else ~/.wine), so that the same C: path in another prefix does not count;
// a shell or a file manager that merely stands in the folder does not count either. On Windows a
// process counts when its image lies inside the folder. Only a game folder counts (isGameFolder:
// one that holds a Windows program of its own, or that the registry records), never a folder
// because it holds a Saves folder. This program's own process never counts, nor does another
// user's, which is never looked at; where the system shows nothing, nothing runs.
bool isGameRunning(const std::filesystem::path &gameFolder);

#ifndef _WIN32
// The same over a folder laid out as /proc is, for a given process of our own and user.
bool isGameRunningIn(const std::filesystem::path &procRoot, const std::filesystem::path &gameFolder,
                     pid_t self, uid_t user);
#endif
