/*
 * Opens a save into a SaveDocument and turns each failure into a warning plus an outcome.
 * editSaveDirectly uses it without a parent window and maps the outcome to an exit status.
 */
#include "SaveOpener.h"

#include "FolderHistory.h"
#include "MessageBox.h"
#include "PartyDataDialog.h"
#include "SaveDocument.h"
#include "SentenceText.h"

#include <QObject>

SaveOpener SaveOpener::open(QWidget *parent, const std::filesystem::path &path) {
    SaveOpener result;
    auto document = std::make_unique<SaveDocument>();
    try {
        // A FileError thrown while opening becomes the FileError outcome with its message shown,
        // and the half-opened document is dropped.
        if (document->open(path) == OpenResult::NotASave) {
            MessageBox::warning(parent, QObject::tr("Invalid save game file."));
            result.outcome = Outcome::NotASave;
            return result;
        }
    } catch (const FileError &error) {
        MessageBox::warning(parent, shownText(error.message()));
        result.outcome = Outcome::FileError;
        return result;
    }
    result.outcome = Outcome::Opened;
    result.document = std::move(document);
    return result;
}

int editSaveDirectly(const std::filesystem::path &path) {
    SaveOpener opened = SaveOpener::open(nullptr, path);
    // Any failure gives exit status 1 after its warning. The game folder is remembered only once
    // the save has opened.
    if (opened.outcome != SaveOpener::Outcome::Opened)
        return 1;
    FolderHistory::rememberGameFolderOf(path);
    PartyDataDialog dialog(std::move(opened.document));
    dialog.exec();
    return 0;
}
