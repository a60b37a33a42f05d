#pragma once

#include <string>
#include <vector>

// What the program was asked to do: `rosmer` lists the saves, `rosmer PATH` opens one directly,
// `rosmer diff A B` and `rosmer show SAVE` read saves and print, without a window.
struct CommandLine {
    enum class Action { ListSaves, OpenSave, Diff, Show, ShowHelp, ShowVersion, Refuse };

    Action action = Action::ListSaves;
    std::string path;               // for OpenSave
    std::vector<std::string> files; // for Diff (two) and Show (one), as given
    bool json = false;              // Diff --json
    std::string error;              // one line, for Refuse

    static CommandLine parse(const std::vector<std::string> &arguments); // without the program name
    static std::string usage();
    static std::string version();
};
