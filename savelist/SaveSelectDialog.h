#pragma once

#include "BackupStore.h"
#include "Installation.h"
#include "SaveSlotList.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class FolderBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTreeWidget;
class SaveDocument;

// The program's main window: the game folder, the save slots found in its Saves subfolder (each with
// its save's name, the party's date in the game and when it was saved, sorted by the column the
// player chose last, the newest save selected), and
// the buttons to open a slot, to see and restore its backups (or those of any save of the folder,
// also one whose file is gone), to end the program and to show the About box. The folder's
// drop-down lists the installations found, then the folders used before, those used since the
// start too. While a program from the folder runs, a line above the slots says so.
class SaveSelectDialog : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SaveSelectDialog)
public:
    // Makes the editor window for a save that opened; the window takes the document over and
    // is run modally, then destroyed, which closes the file.
    using EditorFactory =
        std::function<std::unique_ptr<QDialog>(std::unique_ptr<SaveDocument> document, QWidget *parent)>;

    // Starts on the folder used last when it still exists, otherwise on the first installation.
    explicit SaveSelectDialog(const std::vector<Installation> &installations, QWidget *parent = nullptr);
    // Starts on the folder given.
    explicit SaveSelectDialog(const QString &folder, QWidget *parent = nullptr);
    ~SaveSelectDialog() override;

    void setEditorFactory(EditorFactory factory);
    // Where the Backups... dialog looks; the user's own store unless set.
    void setBackupStore(BackupStore backups);

    // What the program returns when the dialog has ended: 1 after a file that is no save at all.
    int exitStatus() const { return m_exitStatus; }

    void refreshSlots();
    void openSelectedSlot();
    void showBackups();
    void browseForFolder();
    void showAbout();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
#endif

private:
    SaveSelectDialog(const QString &folder, const std::vector<Installation> &installations, QWidget *parent);
    QGroupBox *makeSlotGroup(const std::vector<Installation> &installations);
    QHBoxLayout *makeButtons();
    void connectControls();
    void showWhetherGameRuns();
    void showWhetherGameRunsUnlessFresh();
#ifdef Q_OS_WIN
    void extendSystemMenu();
#endif
    void describeFolder();
    void sortBy(int column);
    void followSortIndicator(int column, Qt::SortOrder order);
    void fitColumns();
    void selectNewest();
    // The slot of the row selected; nothing when none is.
    const SaveSlot *selectedSlot() const;
    void findSavesWithCopies();
    void enableBackups();
    void rememberFolder(const QString &folder);

    FolderBox *m_folder = nullptr;
    QPushButton *m_browseButton = nullptr;
    QLabel *m_gameRunning = nullptr;
    QTreeWidget *m_slotList = nullptr;
    QComboBox *m_sortBy = nullptr;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_backupsButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_aboutButton = nullptr;
    QTimer m_gameWatch;
    QElapsedTimer m_sinceGameLook; // since the processes were last looked at
    std::vector<SaveSlot> m_slots;
    std::filesystem::path m_savesFolder;        // the Saves folder the slots are listed from, if any
    std::vector<std::string> m_savesWithCopies; // in it, whether or not their files are there
    EditorFactory m_editorFactory;
    BackupStore m_backups = BackupStore::forCurrentUser();
    int m_exitStatus = 0;
#ifdef Q_OS_WIN
    bool m_systemMenuExtended = false;
#endif
};
