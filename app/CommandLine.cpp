/*
 * Turns the program's arguments into one CommandLine. arguments gathers them as UTF-8 strings
 * without the program name. parse either hands a leading diff or show word to parseCommand, or
 * reads options and at most one save path, then checks that path with the file layer before asking
 * to open it. Each failure becomes a Refuse result with a one-line error, and usage and version
 * give the text printed for help and version.
 */
#include "CommandLine.h"

#include "File.h"
#include "Utf8.h"
#include "Version.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <shellapi.h> // after windows.h, which it needs
#endif

namespace {
// Builds a Refuse result whose error points to the help text. parse's refusal of a path that is no
// save file sets its error without that pointer.
CommandLine refusal(const std::string &error) {
    CommandLine result;
    result.action = CommandLine::Action::Refuse;
    result.error = error + " (see rosmer --help)";
    return result;
}

// A result with only the action set and every other field at its default.
CommandLine just(CommandLine::Action action) {
    CommandLine result;
    result.action = action;
    return result;
}

// Windows programs take `/?` for help; no file elsewhere is named so, so it is help everywhere.
bool asksForHelp(const std::string &argument) {
    return argument == "--help" || argument == "-h" || argument == "/?";
}

// What the path names, a link followed, asked of the file layer that opens saves: it reaches paths
// beyond MAX_PATH on Windows, and tells a folder or a device from a missing file.
EntryStatus::Kind kindOf(const std::filesystem::path &path) {
    FileSystem &files = FileSystem::native();
    try {
        // status reports a link as a link, so the path it resolves to is asked once more; a link
        // that still reports as one falls to "no such save file" below.
        EntryStatus::Kind kind = files.status(path).kind;
        if (kind == EntryStatus::Kind::Link)
            kind = files.status(files.finalPath(path)).kind;
        return kind;
    } catch (const FileError &) {
        return EntryStatus::Kind::Missing; // a dangling link, a folder on the way that cannot be read
    }
}

// Why a path given to open is no save file, or nothing.
std::string refusalOfSave(const std::filesystem::path &path, const std::string &shown) {
    // Empty means a regular file that may be opened; a folder typed as saves gives "saves is a
    // folder, not a save file", named as the user typed it.
    switch (kindOf(path)) {
    case EntryStatus::Kind::File:
        return {};
    case EntryStatus::Kind::Folder:
        return shown + " is a folder, not a save file";
    case EntryStatus::Kind::Other:
        return shown + " is a device, a pipe or a socket, not a save file";
    case EntryStatus::Kind::Missing:
    case EntryStatus::Kind::Link:
        break;
    }
    return "no such save file: " + shown;
}

// `diff` or `show` as the first word; the word of a save named so is written `./diff`.
CommandLine parseCommand(const std::string &command, const std::vector<std::string> &arguments) {
    CommandLine result;
    // Any word but diff counts as show; parse calls this only for those two words.
    result.action = command == "diff" ? CommandLine::Action::Diff : CommandLine::Action::Show;
    bool optionsEnded = false;
    // Starts after the command word. After "--" every word is a file, so `diff a -- --json` takes
    // --json as the second save.
    for (auto argument = arguments.begin() + 1; argument != arguments.end(); ++argument) {
        // The first match returns: `--bogus --help` refuses before help is reached, and a lone "-"
        // is one character long and so becomes a file.
        if (!optionsEnded && *argument == "--")
            optionsEnded = true;
        else if (!optionsEnded && asksForHelp(*argument))
            return just(CommandLine::Action::ShowHelp);
        else if (!optionsEnded && *argument == "--json")
            result.json = true;
        else if (!optionsEnded && argument->size() > 1 && (*argument)[0] == '-')
            return refusal("unknown option '" + *argument + "' for " + command);
        else
            result.files.push_back(pathFromUtf8(*argument));
    }
    // Counted only after every word is read: `rosmer diff a.sav` ends with one file against two
    // wanted and refuses with "diff takes two save files".
    const std::size_t wanted = result.action == CommandLine::Action::Diff ? 2 : 1;
    if (result.files.size() != wanted)
        return refusal(command == "diff" ? "diff takes two save files" : "show takes one save file");
    return result;
}
} // namespace

// On Windows argc and argv are ignored and the wide command line is split again, so names outside
// the code page reach parse intact as UTF-8, and index 0, the program name, is skipped. If
// splitting fails the list is empty, which parse reads as listing the saves.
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
    // Only the exact words diff and show start a command, so ./diff reaches the path branch below
    // as a save name.
    if (!arguments.empty() && (arguments.front() == "diff" || arguments.front() == "show"))
        return parseCommand(arguments.front(), arguments);
    std::vector<std::string> paths;
    bool optionsEnded = false;
    // The same rules as parseCommand plus --version and -v; help and version return at once,
    // before any path is checked.
    for (const std::string &argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && asksForHelp(argument)) {
            return just(Action::ShowHelp);
        } else if (!optionsEnded && (argument == "--version" || argument == "-v")) {
            return just(Action::ShowVersion);
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            return refusal("unknown option '" + argument + "'");
        } else {
            paths.push_back(argument);
        }
    }
    // Two paths refuse even when both are files; no path returns the default result, which lists
    // the saves.
    if (paths.size() > 1)
        return refusal("only one save file can be opened at a time");
    if (paths.empty())
        return {};
    const std::filesystem::path path = pathFromUtf8(paths.front());
    // Checked here, so a missing file, a folder or a device ends as Refuse before any window
    // opens.
    if (const std::string error = refusalOfSave(path, paths.front()); !error.empty()) {
        CommandLine result = just(Action::Refuse);
        result.error = error;
        return result;
    }
    CommandLine result = just(Action::OpenSave);
    result.path = path;
    return result;
}

// The backup folder line is chosen at compile time: %APPDATA% on Windows, the XDG data folder
// elsewhere.
std::string CommandLine::usage() {
    return "Usage: rosmer [SAVE-FILE]\n"
           "       rosmer diff [--json] SAVE-FILE SAVE-FILE\n"
           "       rosmer show SAVE-FILE\n"
           "Edit the party and characters of a saved game.\n"
           "\n"
           "Without a file, rosmer lists the save slots of the game folder.\n"
           "With a file, it opens that save directly (a save named diff or show\n"
           "is opened as rosmer ./diff).\n"
           "\n"
           "Commands, which open no window and write nothing:\n"
           "  diff A B       list how the party data of save B differs from save A,\n"
           "                 one difference a line; exit status 0 when they are equal,\n"
           "                 1 when they differ, 2 on an error\n"
           "  show SAVE      print every field of the save's party data as JSON\n"
           "\n"
           "  --json         with diff: print the differences as a JSON list of\n"
           "                 objects with the field's path, its name and both values\n"
           "  -h, --help     show this help and exit (/? too, as on Windows)\n"
           "  -v, --version  show the version and exit\n"
           "\n"
           "Before the first change to a save is written, a copy of it is kept in\n"
#ifdef _WIN32
           "%APPDATA%\\rosmer\\backups; the save list's Backups... button compares\n"
           "and restores them.\n";
#else
           "$XDG_DATA_HOME/rosmer/backups (~/.local/share/rosmer/backups); the save\n"
           "list's Backups... button compares and restores them.\n";
#endif
}

std::string CommandLine::version() {
    return "rosmer " + std::string(kShownVersion) + "\n";
}
