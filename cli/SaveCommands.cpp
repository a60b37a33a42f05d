/*
 * Runs the commands that open no window: diff, show, apply and list. Each writes into its own out
 * and errors streams and returns an exit status. runCommand picks the action from the parsed
 * command line and runs it against string streams. It then packs the text and the status into a
 * Printout for delivery. A read or write failure arrives as a FileError and becomes one line on
 * errors with status 2. Only apply writes: it parses the document, takes the writer lock, reads
 * the save and edits a copy of its block. It writes back only after checking that the file still
 * holds what was read.
 */
#include "SaveCommands.h"

#include "CommandLine.h"
#include "ConsoleOutput.h"

#include "BlockComparison.h"
#include "DocumentApplier.h"
#include "FieldKey.h"
#include "FileErrorText.h"
#include "GameProcesses.h"
#include "ListCommand.h"
#include "PathText.h"
#include "ProgramTranslation.h"
#include "SaveComparison.h"
#include "SaveDocument.h"
#include "SaveJson.h"
#include "SaveSlotList.h"
#include "SaveSnapshot.h"
#include "SaveWriterLock.h"
#include "TranslatedPhrasing.h"
#include "UserWords.h"
#include "Utf8Text.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

namespace {
// Exit statuses as diff(1) uses them: 0 for equal and 1 for different. show and apply return
// kEqual on success.
constexpr int kEqual = 0;
constexpr int kDifferent = 1;

// A file that could not be read or written, as one line for the user.
void tellFileError(std::ostream &errors, const FileError &error) {
    errors << "rosmer: " << error.message().text(userWords()) << '\n';
}

SaveSnapshot readSave(const std::filesystem::path &path) {
    return SaveSnapshot::read(FileSystem::native(), path);
}

void print(std::ostream &out, const QJsonDocument &document) {
    out << document.toJson(QJsonDocument::Indented).toStdString();
}

// A document's text from a stream, up to the size limit.
QByteArray readStream(std::istream &input, const Sentence &name) {
    QByteArray text;
    std::array<char, 65536> chunk;
    // read fails on a last, partial chunk but still sets gcount, so those bytes are appended too.
    // For example, 100 bytes left are one more pass, and the next pass reads 0 bytes and stops.
    while (input.read(chunk.data(), chunk.size()) || input.gcount() > 0) {
        text.append(chunk.data(), static_cast<qsizetype>(input.gcount()));
        // The limit is checked after each chunk, so reading stops at most one 64 KiB chunk past
        // the limit instead of taking the whole stream first.
        if (static_cast<std::uint64_t>(text.size()) > kDocumentSizeLimit)
            throw FileError(documentTooLarge(name));
    }
    return text;
}

// A document from standard input ("-"), from a pipe, a device or a named pipe (`<(jq ...)`,
// /dev/stdin) as from standard input, and from a file through the file layer and its checks.
QJsonObject readDocument(const std::filesystem::path &path, std::istream &input) {
    // "-" is standard input, named in messages by kStandardInput.
    if (path == "-")
        return parseDocument(readStream(input, kStandardInput), kStandardInput);
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    // A path whose status cannot be read, or any file that is neither a FIFO nor a character
    // device, goes through readDocumentFile. Only those two kinds are read here as a stream, under
    // the same size limit.
    if (error || (type != std::filesystem::file_type::fifo && type != std::filesystem::file_type::character))
        return readDocumentFile(path);
    const Sentence name(utf8FromPath(path));
    std::ifstream stream(path, std::ios::binary);
    // errno from the failed open becomes the reason in the message.
    if (!stream)
        throw FileError(ROSMER_SENTENCE("FileError", "%1: %2")
                            .arg(name)
                            .arg(fileErrorReason(std::error_code(errno, std::generic_category()))));
    return parseDocument(readStream(stream, name), name);
}
} // namespace

int runDiff(const std::filesystem::path &before, const std::filesystem::path &after, bool json,
            std::ostream &out, std::ostream &errors) {
    try {
        // JSON output is always phrased in English so that scripts see fixed text; the text form
        // uses the user's language.
        const std::vector<Difference> differences =
            compareSaveFiles(FileSystem::native(), before, after, json ? Phrasing::english() : userWords());
        if (json) {
            print(out, QJsonDocument(differencesJson(differences)));
        } else {
            for (const Difference &difference : differences)
                out << withControlsEscaped(difference.text) << '\n';
        }
        return differences.empty() ? kEqual : kDifferent;
    } catch (const FileError &error) {
        tellFileError(errors, error);
        return kTroubleStatus;
    }
}

int runShow(const std::filesystem::path &save, std::optional<MemberNumber> member, std::ostream &out,
            std::ostream &errors) {
    try {
        const SaveSnapshot snapshot = readSave(save);
        // With a member, only that member's character JSON taken from the party block; otherwise
        // the whole save.
        print(out, QJsonDocument(member ? characterJson(snapshot.block(), *member) : saveJson(snapshot)));
        return kEqual;
    } catch (const FileError &error) {
        tellFileError(errors, error);
        return kTroubleStatus;
    }
}

int runApply(const ApplyRequest &request, std::istream &input, std::ostream &out, std::ostream &errors,
             FileSystem &fileSystem) {
    try {
        // The document is read and parsed before the lock is taken, so a document that cannot be
        // read ends with status 2 without waiting for another run's turn.
        const QJsonObject json = readDocument(request.document, input);
        // Two runs on one save take turns from reading to writing, so the second edits the first's result.
        std::optional<SaveWriterLock> turn;
        // A dry run takes no lock.
        if (!request.dryRun)
            turn.emplace(request.save);
        const SaveSnapshot snapshot = SaveSnapshot::read(fileSystem, request.save);
        // The document is applied to the block as read; the save is opened for writing only when there
        // is something to write, so a dry run and a document that changes nothing need no permission
        // to write.
        const PartyBlockView was = snapshot.block();
        SaveDocument document(fileSystem);
        document.setBlock(was.bytes());
        ApplyOptions options;
        options.intoMember = request.intoMember;
        options.file = fileJson(snapshot);
        // applyDocument returns every problem it finds. Any problem ends the run with status 2
        // before anything is compared or written.
        const std::vector<Sentence> problems = applyDocument(json, document, options);
        for (const Sentence &problem : problems)
            errors << withControlsEscaped(problem.text(userWords())) << '\n';
        if (!problems.empty())
            return kTroubleStatus;

        // The differences compare the block as read with the block as edited. The same list serves
        // a dry run and a real write.
        const std::vector<Difference> differences = compareBlocks(was, document.view(), userWords());
        // A document that changes nothing writes nothing, not even a backup.
        if (!differences.empty() && !request.dryRun && !request.force) {
            // The save's game folder may not be found, and then no running game is checked for.
            const std::optional<std::filesystem::path> game = gameFolderOfSave(request.save);
            if (game && isGameRunning(*game)) {
                errors << commandLineText(QT_TRANSLATE_NOOP(
                              "CommandLine",
                              "rosmer: Thornreach VII is running and may overwrite this change "
                              "when it next saves; nothing was written (--force writes anyway)"))
                       << '\n';
                return kTroubleStatus;
            }
        }
        if (!differences.empty() && !request.dryRun) {
            // The edited bytes are copied out because document.open below reloads the block from
            // the file, replacing the edit in document.
            const std::array<std::uint8_t, kPartyBlockSize> edited = [&] {
                std::array<std::uint8_t, kPartyBlockSize> copy;
                std::copy(document.block().begin(), document.block().end(), copy.begin());
                return copy;
            }();
            // A file that no longer reads as a save stops the write with a NotASaveError.
            if (document.open(request.save) == OpenResult::NotASave)
                throw NotASaveError(kNotASave.arg(utf8FromPath(request.save)));
            // What was read for the document must still be what the file holds.
            if (document.blockOffset() != snapshot.blockOffset() ||
                !std::equal(was.bytes().begin(), was.bytes().end(), document.block().begin()))
                throw SaveChangedError();
            document.setBlock(edited);
            // The callback prints each reason writeBack gives and answers false. A false result
            // from writeBack ends the run with status 2.
            if (!document.writeBack([&](const Sentence &reason) {
                    errors << commandLineText(
                                  QT_TRANSLATE_NOOP("CommandLine", "rosmer: %1; nothing was written"),
                                  {reason.text(userWords())})
                           << '\n';
                    return false;
                }))
                return kTroubleStatus;
        }
        // The changes are printed only after a successful write, or in a dry run, so a refused or
        // failed write prints none of them.
        for (const Difference &difference : differences)
            out << withControlsEscaped(difference.text) << '\n';
        return kEqual;
    } catch (const FileError &error) {
        tellFileError(errors, error);
        return kTroubleStatus;
    }
}

std::optional<Printout> runCommand(const CommandLine &commandLine) {
    // Help, version and refusals need no files. The four file commands fall through to be run
    // below, and the two window actions return empty.
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        return Printout{.output = CommandLine::usage(), .errors = {}, .status = 0};
    case CommandLine::Action::ShowVersion:
        return Printout{.output = CommandLine::version(), .errors = {}, .status = 0};
    case CommandLine::Action::Refuse:
        return Printout{
            .output = {}, .errors = "rosmer: " + commandLine.error + "\n", .status = kTroubleStatus};
    case CommandLine::Action::Diff:
    case CommandLine::Action::Show:
    case CommandLine::Action::Apply:
    case CommandLine::Action::List:
        break;
    case CommandLine::Action::OpenSave:
    case CommandLine::Action::ListSaves:
        return std::nullopt;
    }
    std::ostringstream out;
    std::ostringstream errors;
    const std::optional<MemberNumber> member =
        commandLine.member ? MemberNumber::fromNumber(*commandLine.member) : std::nullopt;
    int status = kTroubleStatus;
    // diff and apply read files[0] and files[1] as the command line filled them. apply takes a
    // document named "-" from std::cin.
    if (commandLine.action == CommandLine::Action::Diff)
        status = runDiff(commandLine.files[0], commandLine.files[1], commandLine.json, out, errors);
    else if (commandLine.action == CommandLine::Action::Show)
        status = runShow(commandLine.files[0], member, out, errors);
    else if (commandLine.action == CommandLine::Action::List)
        status = runList(commandLine.files[0], commandLine.json, out, errors);
    else
        status = runApply(
            {commandLine.files[0], commandLine.files[1], commandLine.dryRun, member, commandLine.force},
            std::cin, out, errors);
    // Apply lists the changes it made only once they are written (or, in a dry run, would be).
    const bool written = commandLine.action == CommandLine::Action::Apply && !commandLine.dryRun &&
                         status == kEqual && !out.str().empty();
    return Printout{.output = out.str(), .errors = errors.str(), .status = status, .saveWritten = written};
}
