#include "SaveCommands.h"

#include "CommandLine.h"

#include "BlockComparison.h"
#include "DocumentApplier.h"
#include "FieldKey.h"
#include "GameProcesses.h"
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

#include <array>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

namespace {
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

QJsonObject readDocument(const std::filesystem::path &path, std::istream &input) {
    if (path != "-")
        return readDocumentFile(path);
    QByteArray text;
    std::array<char, 65536> chunk;
    while (input.read(chunk.data(), chunk.size()) || input.gcount() > 0) {
        text.append(chunk.data(), static_cast<qsizetype>(input.gcount()));
        if (static_cast<std::uint64_t>(text.size()) > kDocumentSizeLimit)
            throw FileError("standard input: the document is larger than 64 MiB");
    }
    return parseDocument(text, "standard input");
}
} // namespace

int runDiff(const std::filesystem::path &before, const std::filesystem::path &after, bool json,
            std::ostream &out, std::ostream &errors) {
    try {
        const std::vector<Difference> differences =
            compareSaveFiles(FileSystem::native(), before, after, json ? Phrasing::english() : userWords());
        if (json) {
            print(out, QJsonDocument(differencesJson(differences)));
        } else {
            for (const Difference &difference : differences)
                out << difference.text << '\n';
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
        print(out, QJsonDocument(member ? characterJson(snapshot.block(), *member) : saveJson(snapshot)));
        return kEqual;
    } catch (const FileError &error) {
        tellFileError(errors, error);
        return kTroubleStatus;
    }
}

int runApply(const ApplyRequest &request, std::istream &input, std::ostream &out, std::ostream &errors) {
    try {
        const QJsonObject json = readDocument(request.document, input);
        // Two runs on one save take turns from reading to writing, so the second edits the first's result.
        std::optional<SaveWriterLock> turn;
        if (!request.dryRun)
            turn.emplace(request.save);
        const SaveSnapshot snapshot = readSave(request.save);
        SaveDocument document;
        if (document.open(request.save) == OpenResult::NotASave)
            throw NotASaveError(kNotASave.arg(utf8FromPath(request.save)));
        const std::vector<std::uint8_t> before(document.block().begin(), document.block().end());
        ApplyOptions options;
        options.intoMember = request.intoMember;
        options.file = fileJson(snapshot);
        const std::vector<Sentence> problems = applyDocument(json, document, options);
        for (const Sentence &problem : problems)
            errors << problem.text(userWords()) << '\n';
        if (!problems.empty())
            return kTroubleStatus;

        const PartyBlockView was(
            std::span<const std::uint8_t, kPartyBlockSize>(before.data(), kPartyBlockSize));
        const std::vector<Difference> differences = compareBlocks(was, document.view(), userWords());
        // A document that changes nothing writes nothing, not even a backup.
        if (!differences.empty() && !request.dryRun && !request.force) {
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
        if (!differences.empty() && !request.dryRun && !document.writeBack([&](const Sentence &reason) {
                errors << commandLineText(QT_TRANSLATE_NOOP("CommandLine", "rosmer: %1; nothing was written"),
                                          {reason.text(userWords())})
                       << '\n';
                return false;
            }))
            return kTroubleStatus;
        for (const Difference &difference : differences)
            out << difference.text << '\n';
        return kEqual;
    } catch (const FileError &error) {
        tellFileError(errors, error);
        return kTroubleStatus;
    }
}

std::optional<Printout> runCommand(const CommandLine &commandLine) {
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
    if (commandLine.action == CommandLine::Action::Diff)
        status = runDiff(commandLine.files[0], commandLine.files[1], commandLine.json, out, errors);
    else if (commandLine.action == CommandLine::Action::Show)
        status = runShow(commandLine.files[0], member, out, errors);
    else
        status = runApply(
            {commandLine.files[0], commandLine.files[1], commandLine.dryRun, member, commandLine.force},
            std::cin, out, errors);
    return Printout{.output = out.str(), .errors = errors.str(), .status = status};
}
