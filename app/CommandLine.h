#pragma once

#include <string>
#include <vector>

// What the program was asked to do: `rosmer` lists the saves, `rosmer PATH` opens one directly.
struct CommandLine {
    enum class Action { ListSaves, OpenSave, ShowHelp, ShowVersion, Refuse };

    Action action = Action::ListSaves;
    std::string path;  // for OpenSave
    std::string error; // one line, for Refuse

    static CommandLine parse(const std::vector<std::string> &arguments); // without the program name
    static std::string usage();
    static std::string version();
};
