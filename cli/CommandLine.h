#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the program was asked to do: `rosmer` lists the saves, `rosmer PATH` opens one directly,
// `rosmer diff A B` and `rosmer show SAVE` read saves and print, `rosmer apply SAVE FILE` writes what a
// document says into a save, `rosmer list FOLDER` prints a game folder's slots; the commands open no
// window.
struct CommandLine {
    enum class Action { ListSaves, OpenSave, Diff, Show, Apply, List, ShowHelp, ShowVersion, Refuse };

    Action action = Action::ListSaves;
    std::filesystem::path path; // for OpenSave
    std::vector<std::filesystem::path>
        files;           // for Diff (two), Show (one), Apply (the save, the document), List (the folder)
    bool json = false;   // Diff and List --json
    bool dryRun = false; // Apply --dry-run
    bool force = false;  // Apply --force
    std::optional<int> member; // Show and Apply --member N
    std::string error;         // one line, UTF-8, for Refuse

    // The program's arguments as UTF-8, without the program name: argv, or on Windows the
    // command line's own UTF-16 (argv there holds what the ANSI code page can show).
    static std::vector<std::string> arguments(int argc, char **argv);
    static CommandLine parse(const std::vector<std::string> &arguments); // UTF-8
    static std::string usage();
    static std::string version();
};
