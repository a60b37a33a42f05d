/*
 * Runs diff and show. Both read saves through the native file system and print to the given
 * streams. A FileError becomes one "rosmer:" line and status 2, and any other exception leaves the
 * function.
 */
#include "SaveCommands.h"

#include "SaveComparison.h"
#include "SaveJson.h"
#include "SaveSnapshot.h"

#include <QJsonDocument>

#include <filesystem>

namespace {
constexpr int kEqual = 0;
constexpr int kDifferent = 1;

SaveSnapshot readSave(const std::filesystem::path &path) {
    return SaveSnapshot::read(FileSystem::native(), path);
}

void print(std::ostream &out, const QJsonDocument &document) {
    // Both commands print indented JSON.
    out << document.toJson(QJsonDocument::Indented).toStdString();
}
} // namespace

int runDiff(const std::filesystem::path &before, const std::filesystem::path &after, bool json,
            std::ostream &out, std::ostream &errors) {
    try {
        const std::vector<Difference> differences = compareSaveFiles(FileSystem::native(), before, after);
        if (json) {
            print(out, QJsonDocument(differencesJson(differences)));
        } else {
            for (const Difference &difference : differences)
                out << difference.text << '\n';
        }
        // The status depends only on whether the list is empty, the same in text and JSON form.
        return differences.empty() ? kEqual : kDifferent;
    } catch (const FileError &error) {
        errors << "rosmer: " << error.what() << '\n';
        return kTroubleStatus;
    }
}

int runShow(const std::filesystem::path &save, std::ostream &out, std::ostream &errors) {
    try {
        print(out, QJsonDocument(saveJson(readSave(save))));
        return kEqual;
    } catch (const FileError &error) {
        errors << "rosmer: " << error.what() << '\n';
        return kTroubleStatus;
    }
}
