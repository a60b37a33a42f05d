#include "CommandLine.h"

#include <filesystem>
#include <system_error>

CommandLine CommandLine::parse(const std::vector<std::string> &arguments) {
    CommandLine result;
    std::vector<std::string> paths;
    bool optionsEnded = false;
    for (const std::string &argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            return {Action::ShowHelp, {}, {}};
        } else if (!optionsEnded && (argument == "--version" || argument == "-v")) {
            return {Action::ShowVersion, {}, {}};
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            return {Action::Refuse, {}, "unknown option '" + argument + "' (see rosmer --help)"};
        } else {
            paths.push_back(argument);
        }
    }
    if (paths.size() > 1)
        return {Action::Refuse, {}, "only one save file can be opened at a time (see rosmer --help)"};
    if (paths.empty())
        return result;
    std::error_code error;
    if (!std::filesystem::is_regular_file(paths.front(), error))
        return {Action::Refuse, {}, "no such save file: " + paths.front()};
    return {Action::OpenSave, paths.front(), {}};
}

std::string CommandLine::usage() {
    return "Usage: rosmer [SAVE-FILE]\n"
           "Edit the party and characters of a saved game.\n"
           "\n"
           "Without a file, rosmer lists the save slots of the game folder.\n"
           "With a file, it opens that save directly.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "  -v, --version  show the version and exit\n"
           "\n"
           "Before the first change to a save is written, a copy of it is kept in\n"
           "$XDG_DATA_HOME/rosmer/backups (~/.local/share/rosmer/backups).\n";
}

std::string CommandLine::version() {
    return "rosmer 3.00\n";
}
