/*
 * Both entry points check for a running game just before writing. writeBack then gives the
 * document a callback that asks whether to save without a backup, and turns a FileError into a
 * warning.
 */
#include "WriteBack.h"

#include "GameProcesses.h"
#include "MessageBox.h"
#include "SaveDocument.h"
#include "SaveSlotList.h"
#include "SentenceText.h"

#include <QObject>

bool writeAllowedWhileGameRuns(QWidget *parent, const std::filesystem::path &save) {
    const std::optional<std::filesystem::path> game = gameFolderOfSave(save);
    // A save whose game folder cannot be found is written without asking.
    if (!game || !isGameRunning(*game))
        return true;
    return MessageBox::question(
        parent, QObject::tr("Thornreach VII is running and may overwrite this change when it next saves. "
                            "Write anyway?"));
}

bool writeBack(QWidget *parent, SaveDocument &document) {
    if (!writeAllowedWhileGameRuns(parent, document.path()))
        return false;
    try {
        return document.writeBack([parent](const Sentence &reason) {
            return MessageBox::question(parent,
                                        QObject::tr("%1\n\nSave without a backup?").arg(shownText(reason)));
        });
    } catch (const FileError &error) {
        MessageBox::warning(parent, shownText(error.message()));
        return false;
    }
}
