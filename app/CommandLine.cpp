#include "CommandLine.h"

#include <system_error>

#ifdef _WIN32
#include "Utf8.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <shellapi.h> // after windows.h, which it needs
#endif

std::vector<std::string> CommandLine::arguments(int argc, char **argv) {
#ifdef _WIN32
    (void)argc;
    (void)argv;
    std::vector<std::string> result;
    int count = 0;
    if (LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            result.push_back(utf8FromWide(wide[i]));
        LocalFree(wide);
    }
    return result;
#else
    return std::vector<std::string>(argv + 1, argv + argc);
#endif
}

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
    const std::filesystem::path path(std::u8string(paths.front().begin(), paths.front().end()));
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return {Action::Refuse, {}, "no such save file: " + paths.front()};
    return {Action::OpenSave, path, {}};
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
#ifdef _WIN32
           "%APPDATA%\\rosmer\\backups.\n";
#else
           "$XDG_DATA_HOME/rosmer/backups (~/.local/share/rosmer/backups).\n";
#endif
}

std::string CommandLine::version() {
    return "rosmer 3.00\n";
}
