/*
 * Turns the program's arguments into a CommandLine: the action to take, its files and options, or
 * a refusal with a message. arguments() gathers the arguments as UTF-8 strings without the program
 * name. parse() then looks at the first word: a word from kCommands goes to parseCommand, which
 * checks the options against that command's list and counts its files. Any other first word means
 * the windowed form, which takes help, version, or at most one save path that must name a file.
 * usage() and version() supply the text to print for help and version.
 */
#include "CommandLine.h"

#include "File.h"

#include "PathText.h"
#include "UserWords.h"
#include "Utf8.h"
#include "Version.h"

#include <QtGlobal>

#include <algorithm>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <shellapi.h> // after windows.h, which it needs
#endif

namespace {
// Appends the pointer to --help to the message and marks the result as a refusal.
CommandLine refusal(const std::string &error) {
    CommandLine result;
    result.action = CommandLine::Action::Refuse;
    result.error = commandLineText(QT_TRANSLATE_NOOP("CommandLine", "%1 (see rosmer --help)"), {error});
    return result;
}

// A result with only the action set, every other member left at its default.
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
    // A link is followed once through finalPath and the status of its target is returned. A
    // FileError from either step reports the path as missing.
    FileSystem &files = FileSystem::native();
    try {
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
    // A Link kind still left after following is reported like Missing, as no such save file.
    switch (kindOf(path)) {
    case EntryStatus::Kind::File:
        return {};
    case EntryStatus::Kind::Folder:
        return commandLineText(QT_TRANSLATE_NOOP("CommandLine", "%1 is a folder, not a save file"), {shown});
    case EntryStatus::Kind::Other:
        return commandLineText(
            QT_TRANSLATE_NOOP("CommandLine", "%1 is a device, a pipe or a socket, not a save file"), {shown});
    case EntryStatus::Kind::Missing:
    case EntryStatus::Kind::Link:
        break;
    }
    return commandLineText(QT_TRANSLATE_NOOP("CommandLine", "no such save file: %1"), {shown});
}

struct Command {
    std::string_view word;
    CommandLine::Action action;
    std::vector<std::string_view> options; // the options it takes; "--member" takes a number after it
    // The exact number of non-option arguments the command needs.
    std::size_t files;
    const char *filesWanted; // marked for translation, translated when refused
};

// Looked up only for the first argument; a word found here decides which options are allowed and
// how many files must follow.
const Command kCommands[] = {
    {"diff",
     CommandLine::Action::Diff,
     {"--json"},
     2,
     QT_TRANSLATE_NOOP("CommandLine", "diff takes two save files")},
    {"show",
     CommandLine::Action::Show,
     {"--member"},
     1,
     QT_TRANSLATE_NOOP("CommandLine", "show takes one save file")},
    {"apply",
     CommandLine::Action::Apply,
     {"--dry-run", "--force", "--member"},
     2,
     QT_TRANSLATE_NOOP("CommandLine", "apply takes a save file and a document (- for standard input)")},
    {"list",
     CommandLine::Action::List,
     {"--json"},
     1,
     QT_TRANSLATE_NOOP("CommandLine", "list takes a game folder")},
};

// nullptr when the first word is no command, and parse then treats it as a save path.
const Command *commandNamed(const std::string &word) {
    for (const Command &command : kCommands)
        if (command.word == word)
            return &command;
    return nullptr;
}

// A command as the first word; the word of a save named so is written `./diff`.
CommandLine parseCommand(const Command &command, const std::vector<std::string> &arguments) {
    CommandLine result;
    result.action = command.action;
    // True when this command accepts the option, so "show --json" falls through to the
    // unknown-option refusal.
    const auto takes = [&](std::string_view option) {
        return std::find(command.options.begin(), command.options.end(), option) != command.options.end();
    };
    // After "--", every argument is a file, even one such as "-x" or "--help".
    bool optionsEnded = false;
    // Starts after the command word; parse calls this only when that word exists.
    for (auto argument = arguments.begin() + 1; argument != arguments.end(); ++argument) {
        // A lone "-" is not an option, so it is kept as a file, which is how apply is given
        // standard input.
        const bool option = !optionsEnded && argument->size() > 1 && (*argument)[0] == '-';
        if (!optionsEnded && *argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && asksForHelp(*argument)) {
            return just(CommandLine::Action::ShowHelp);
        } else if (option && *argument == "--json" && takes(*argument)) {
            result.json = true;
        } else if (option && *argument == "--dry-run" && takes(*argument)) {
            result.dryRun = true;
        } else if (option && *argument == "--force" && takes(*argument)) {
            result.force = true;
        } else if (option && *argument == "--member" && takes(*argument)) {
            // The value must be the next argument and a single digit from 1 to 4. "--member 3"
            // sets member 3 and skips the "3", while "--member 10", or "--member" as the last
            // argument, is refused.
            const auto number = argument + 1 == arguments.end() ? std::string() : *(argument + 1);
            if (number.size() != 1 || number[0] < '1' || number[0] > '4')
                return refusal(commandLineText(
                    QT_TRANSLATE_NOOP("CommandLine", "--member takes a member number, 1 to 4")));
            result.member = number[0] - '0';
            ++argument;
        } else if (option) {
            return refusal(commandLineText(QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1' for %2"),
                                           {*argument, command.word}));
        } else {
            // Any non-option argument becomes a path, converted from UTF-8.
            result.files.push_back(pathFromUtf8(*argument));
        }
    }
    // The count must match exactly: diff with one file is refused with "diff takes two save
    // files".
    if (result.files.size() != command.files)
        return refusal(commandLineText(command.filesWanted));
    return result;
}
} // namespace

// On Windows, argv is ignored and the wide command line is read again, with each argument
// converted to UTF-8 from index 1, which skips the program name. If the split fails, the list is
// empty.
std::vector<std::string> CommandLine::arguments(int argc, char **argv) {
#ifdef _WIN32
    (void)argc;
    (void)argv;
    std::vector<std::string> result;
    int count = 0;
    if (LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            result.push_back(utf8FromWide(wide[i]));
        // The array from CommandLineToArgvW is freed with LocalFree once its strings have been
        // copied.
        LocalFree(wide);
    }
    return result;
#else
    // Elsewhere the bytes of argv[1] to argv[argc - 1] are taken as they are.
    return std::vector<std::string>(argv + 1, argv + argc);
#endif
}

CommandLine CommandLine::parse(const std::vector<std::string> &arguments) {
    // Only the first word can name a command, so "./diff" is opened as a save.
    if (!arguments.empty())
        if (const Command *command = commandNamed(arguments.front()))
            return parseCommand(*command, arguments);
    std::vector<std::string> paths;
    bool optionsEnded = false;
    for (const std::string &argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && asksForHelp(argument)) {
            return just(Action::ShowHelp);
        } else if (!optionsEnded && (argument == "--version" || argument == "-v")) {
            return just(Action::ShowVersion);
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            return refusal(
                commandLineText(QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'"), {argument}));
        } else {
            paths.push_back(argument);
        }
    }
    // More than one path is refused before any of them is looked at on disk.
    if (paths.size() > 1)
        return refusal(
            commandLineText(QT_TRANSLATE_NOOP("CommandLine", "only one save file can be opened at a time")));
    // No path gives a default-constructed CommandLine, as with no arguments at all.
    if (paths.empty())
        return {};
    const std::filesystem::path path = pathFromUtf8(paths.front());
    // Messages name the argument as typed, not the converted path.
    if (const std::string error = refusalOfSave(path, paths.front()); !error.empty()) {
        CommandLine result = just(Action::Refuse);
        result.error = error;
        return result;
    }
    CommandLine result = just(Action::OpenSave);
    result.path = path;
    return result;
}

// The result is three paragraphs, each translated separately and then joined.
std::string CommandLine::usage() {
    // Whole paragraphs, so that a translation wraps its lines as its words need.
    const char *const commands = QT_TRANSLATE_NOOP(
        "CommandLine", "Usage: rosmer [SAVE-FILE]\n"
                       "       rosmer diff [--json] SAVE-FILE SAVE-FILE\n"
                       "       rosmer show [--member N] SAVE-FILE\n"
                       "       rosmer apply [--dry-run] [--force] [--member N] SAVE-FILE DOCUMENT\n"
                       "       rosmer list [--json] GAME-FOLDER\n"
                       "Edit the party and characters of a saved game.\n"
                       "\n"
                       "Without a file, rosmer lists the save slots of the game folder.\n"
                       "With a file, it opens that save directly (a save named diff, show,\n"
                       "apply or list is opened as rosmer ./diff).\n"
                       "\n"
                       "Commands, which open no window:\n"
                       "  diff A B       list how save B differs from save A, one difference a\n"
                       "                 line; exit status 0 when they are equal, 1 when they\n"
                       "                 differ, 2 on an error. Writes nothing.\n"
                       "  show SAVE      print every field of the save's party data as JSON.\n"
                       "                 Writes nothing.\n"
                       "  apply SAVE DOC write into SAVE what the JSON document DOC (- for\n"
                       "                 standard input) says, in the shape show prints; any\n"
                       "                 part of it will do. Every value is checked first: one\n"
                       "                 that is refused writes nothing and gives a line naming\n"
                       "                 it, and exit status 2. Otherwise SAVE is backed up and\n"
                       "                 its party data written; the changes are listed as diff\n"
                       "                 lists them. A document that changes nothing writes\n"
                       "                 nothing. While the game runs, apply writes nothing\n"
                       "                 and exits with status 2, as the game may save over\n"
                       "                 the change.\n"
                       "  list FOLDER    list the save slots of the game folder FOLDER, one a\n"
                       "                 line: slot, file, save name, date in the game, time\n"
                       "                 saved. Writes nothing.\n"
                       "\n"
                       "  --json         with diff: print the differences as a JSON list of\n"
                       "                 objects with the field's path, its name and both values;\n"
                       "                 with list: print the slots as a JSON list\n"
                       "  --member N     with show: print member N (1 to 4) alone with the save's\n"
                       "                 date, a character file; with apply: put the member of\n"
                       "                 such a file into member N, its times kept relative\n"
                       "  --dry-run      with apply: list what would change and write nothing\n"
                       "  --force        with apply: write even while the game runs\n"
                       "  -h, --help     show this help and exit (/? too, as on Windows)\n"
                       "  -v, --version  show the version and exit\n"
                       "\n");
    // The exit statuses of apply, kept as a paragraph of their own.
    const char *const applyStatus = QT_TRANSLATE_NOOP(
        "CommandLine", "apply reads DOC from a file, a pipe or, given -, standard input. It exits with\n"
                       "status 0 when it wrote the save or had nothing to write, 2 when it wrote\n"
                       "nothing, and 3 when it wrote the save but could not print the list of\n"
                       "changes (a full disk, a closed pipe).\n"
                       "\n");
#ifdef _WIN32
    // The backup folder differs by platform, so each platform has its own paragraph.
    const char *const backups = QT_TRANSLATE_NOOP(
        "CommandLine", "Before the first change to a save is written, a copy of it is kept in\n"
                       "%APPDATA%\\rosmer\\backups; the save list's Backups... button compares\n"
                       "and restores them.\n");
#else
    const char *const backups = QT_TRANSLATE_NOOP(
        "CommandLine", "Before the first change to a save is written, a copy of it is kept in\n"
                       "$XDG_DATA_HOME/rosmer/backups (~/.local/share/rosmer/backups); the save\n"
                       "list's Backups... button compares and restores them.\n");
#endif
    return commandLineText(commands) + commandLineText(applyStatus) + commandLineText(backups);
}

// The version line ends in a newline, as usage does, ready to print as it is.
std::string CommandLine::version() {
    return "rosmer " + std::string(kShownVersion) + "\n";
}
