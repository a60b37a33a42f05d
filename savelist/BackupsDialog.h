#pragma once

#include "BackupRestore.h"
#include "BackupStore.h"

#include <QDialog>

#include <chrono>
#include <filesystem>
#include <vector>

class FileSystem;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// The backups of one save, newest first, each with the local time it was taken and a line on
// how it differs from the save as it is now and what keeps it (the first copy, the start of a day);
// the selected one's whole comparison; and Restore,
// which puts it back after asking. The Save box switches to any other save of the same folder
// that has copies, also one whose file is gone. The dialog never deletes a backup.
class BackupsDialog : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BackupsDialog)
public:
    // Starts on `save`; the Save box lists it with every save of its folder that has copies.
    BackupsDialog(std::filesystem::path save, BackupStore backups, FileSystem &fileSystem,
                  QWidget *parent = nullptr);
    ~BackupsDialog() override;

    // Why the store keeps a copy beyond the newest ones: "first copy", "start of day", both or nothing.
    static QString keptAs(const BackupCopy &copy);

    // "2026-12-12 11:15:03" in the local time zone.
    static QString localTime(std::chrono::system_clock::time_point time);

    // The save whose copies are shown.
    const std::filesystem::path &save() const { return m_save; }

    void restoreSelected();

private:
    struct Entry {
        BackupCopy copy;
        QString summary;
        QString comparison; // one difference a line
    };

    // Reads the save as it is now and compares every copy with it.
    void reload();
    void showSave(int index);
    void showSelected();
    void fitColumns();
    int selectedRow() const;

    std::filesystem::path m_save;
    BackupStore m_backups;
    FileSystem &m_fileSystem;
    SaveOnDisk m_saveNow; // what the comparisons were made against
    std::vector<Entry> m_entries;
    QComboBox *m_saves;
    QTreeWidget *m_list;
    QLabel *m_none;
    QPlainTextEdit *m_comparison;
    QLabel *m_status;
    QPushButton *m_restore;
};
