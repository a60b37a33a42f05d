#pragma once

#include <string>

// What a command-line action (--help, --version, a refusal, diff, show) prints, and its exit status.
struct Printout {
    std::string output; // UTF-8, for standard output
    std::string errors; // UTF-8, for standard error
    int status = 0;

    // Prints and returns the status to exit with. Output that cannot be written (a full disk, a
    // closed descriptor) is no success: status 2 and one line on standard error say so. Text that
    // would reach no one (see reachesAnyone) shows in a message box instead, in an application
    // object made only for that.
    int deliver() const;
};
