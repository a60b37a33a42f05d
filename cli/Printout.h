#pragma once

#include <functional>
#include <string>

// What a command-line action (--help, --version, a refusal, diff, show, apply) prints, and its exit
// status.
struct Printout {
    std::string output; // UTF-8, for standard output
    std::string errors; // UTF-8, for standard error
    int status = 0;
    // A save was written (apply): output that cannot be printed then ends with kWrittenUnprintedStatus,
    // never with the status that says nothing was written.
    bool saveWritten = false;

    // Shows text that no console would: a program started from Explorer or by files dropped on it
    // has neither a console nor a redirection (see reachesAnyone). `error` tells an error's text from
    // the output's.
    using ShowElsewhere = std::function<void(const std::string &text, bool error)>;

    // Prints and returns the status to exit with. Output that cannot be written (a full disk, a
    // closed descriptor, a closed pipe) is no success: status 2, or 3 after a save was written, and one
    // line on standard error say so. A closed pipe never ends the program by a signal.
    int deliver(const ShowElsewhere &showElsewhere = {}) const;
};
