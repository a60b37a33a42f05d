#pragma once

#include <QStringList>

#include <filesystem>

// The game folders the player used, newest first, kept with the program's settings
// (programSettings).
class FolderHistory {
public:
    static constexpr qsizetype kLimit = 10;

    // The folders remembered that still exist, newest first.
    static QStringList folders();
    // The folder used last, when it still exists.
    static QString lastUsed();
    // Puts the folder first, as an absolute path in the platform's separators; an earlier
    // mention of it goes, and so does, beyond the limit, the oldest folder that no longer exists,
    // or else the oldest.
    static void remember(const QString &folder);
    // For a save opened by its path: the folder holding its Saves folder, when it lies in one.
    static void rememberGameFolderOf(const std::filesystem::path &save);
};
