#pragma once

#include "File.h"
#include "MemberNumber.h"
#include "Printout.h"

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>

// `rosmer diff`, `rosmer show` and `rosmer apply`: they print and return the exit status. They open
// no window and need no display; `diff` and `show` write nothing. A file that cannot be read or is no
// save gives one line on `errors` and status 2.

// The exit status of a command-line action that failed, as diff(1) has it.
constexpr int kTroubleStatus = 2;
// The exit status of `apply` when the save was written but the list of its changes could not be
// printed (a full disk, a closed pipe): never 2, which says that nothing was written.
constexpr int kWrittenUnprintedStatus = 3;

// 0 when the files are equal, 1 when they differ (each difference of the party data printed, one a
// line, or as a JSON list, then the save's name and a last line when other game data differs), 2 on
// an error.
int runDiff(const std::filesystem::path &before, const std::filesystem::path &after, bool json,
            std::ostream &out, std::ostream &errors);
// Every field of the save's party block as JSON, or with a member, that member alone and the save's
// date: a character file. 0, or 2 on an error.
int runShow(const std::filesystem::path &save, std::optional<MemberNumber> member, std::ostream &out,
            std::ostream &errors);

struct ApplyRequest {
    std::filesystem::path save;
    std::filesystem::path document; // "-" for standard input
    bool dryRun = false;
    // A character file's one member goes into this member.
    std::optional<MemberNumber> intoMember;
    // Writes even while a program from the save's game folder runs.
    bool force = false;
};

// Writes what a JSON document in `show`'s shape says into the save as the dialogs write: a backup
// first, refused when another program changed the save, only the party block, in place. Prints the
// differences it made in `diff`'s words and returns 0; a document that changes nothing writes nothing
// and makes no backup. With dryRun it prints what would change and writes nothing. A document with
// any bad value writes nothing, prints one line per problem on `errors` and returns 2; so does a
// change while the save's game runs, unless `force` is set.
// The save is opened for writing only when something will be written: a dry run, or a document that
// changes nothing, reads it only.
int runApply(const ApplyRequest &request, std::istream &input, std::ostream &out, std::ostream &errors,
             FileSystem &fileSystem = FileSystem::native());

struct CommandLine;

// What the command line asks when it asks no window: the help, the version, a refusal, or a
// command's output and status. Empty when it asks for a window (a save to open, the save list).
std::optional<Printout> runCommand(const CommandLine &commandLine);
