/*
 * Keeps the game folders used, newest first, under one settings key. remember cleans a folder,
 * moves it to the front and trims the list to kLimit. folders and lastUsed read the list back and
 * filter out folders that are gone, without rewriting what is stored. A stored folder that
 * vanishes therefore comes back once it exists again, unless remember has trimmed it by then.
 */
#include "FolderHistory.h"

#include "ProgramSettings.h"
#include "SaveSlotList.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kKey = QStringLiteral("recentFolders");

#ifdef Q_OS_WIN
// On Windows two spellings that differ only in case name one folder, so remember treats them as
// one entry.
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseSensitive;
#endif

// An empty string never counts as a folder, so it is rejected before QFileInfo is asked about it.
bool exists(const QString &folder) {
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

} // namespace

QStringList FolderHistory::folders() {
    QStringList existing = programSettings().value(kKey).toStringList();
    existing.removeIf([](const QString &folder) { return !exists(folder); });
    return existing;
}

QString FolderHistory::lastUsed() {
    const QStringList folders = programSettings().value(kKey).toStringList();
    // Only the newest stored entry counts: when it is gone, the result is empty even if an older
    // remembered folder still exists.
    return !folders.isEmpty() && exists(folders.front()) ? folders.front() : QString();
}

void FolderHistory::remember(const QString &folder) {
    if (folder.isEmpty())
        return;
    // Absolute, cleaned and in native separators, so that differently typed spellings of one
    // folder compare equal below and are stored once.
    const QString path = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    QSettings stored = programSettings();
    QStringList folders = stored.value(kKey).toStringList();
    folders.removeIf([&](const QString &earlier) { return earlier.compare(path, kFileNameCase) == 0; });
    folders.prepend(path);
    // A folder that is gone gives up its place before one that is still there: the oldest gone
    // one goes first, and only when none is gone does the oldest of all.
    while (folders.size() > kLimit) {
        // Defaults to the oldest entry. The scan runs from the end and stops before index 0, so
        // the folder just put first is never dropped. With eleven entries where entries 3 and 7
        // are gone, entry 7 is dropped.
        qsizetype dropped = folders.size() - 1;
        for (qsizetype i = folders.size() - 1; i > 0; --i) {
            if (!exists(folders[i])) {
                dropped = i;
                break;
            }
        }
        folders.removeAt(dropped);
    }
    stored.setValue(kKey, folders);
}

void FolderHistory::rememberGameFolderOf(const std::filesystem::path &save) {
    if (const std::optional<std::filesystem::path> folder = gameFolderOfSave(save))
        remember(QDir::cleanPath(QString::fromStdU16String(folder->u16string())));
}
