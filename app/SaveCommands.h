#pragma once

#include <filesystem>
#include <ostream>

// `rosmer diff` and `rosmer show`: they read saves, print, and return the exit status. They open
// no window, need no display and write nothing; a file that cannot be read or is no save gives
// one line on `errors` and status 2.

// The exit status of a command-line action that failed, as diff(1) has it.
constexpr int kTroubleStatus = 2;

// 0 when the files are equal, 1 when they differ (each difference of the party data printed, one a
// line, or as a JSON list, then the save's name and a last line when other game data differs), 2 on
// an error.
int runDiff(const std::filesystem::path &before, const std::filesystem::path &after, bool json,
            std::ostream &out, std::ostream &errors);
// Every field of the save's party block as JSON; 0, or 2 on an error.
int runShow(const std::filesystem::path &save, std::ostream &out, std::ostream &errors);
