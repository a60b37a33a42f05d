#pragma once

#include <QComboBox>

// The Path box: an editable drop-down of folders that takes typing as it is (Enter inserts
// nothing, nothing is completed inline), and whose list opens wide enough to show every entry
// whole, however narrow the box. It offers the installations found, then the folders used before
// that are not among them. Each entry reads as where its folder was found and the folder, its
// middle elided when long ("Steam (Proton, app 987650) — /home/…/Games/Thornreach VII"); choosing
// one puts the bare folder in the box, and its tooltip holds the folder whole.
class FolderBox : public QComboBox {
    Q_OBJECT
public:
    explicit FolderBox(QWidget *parent = nullptr);

    void addInstallation(const QString &folder, const QString &foundIn);
    // Replaces the folders used before, keeping the text in the box as it is.
    void setUsedFolders(const QStringList &folders);

    // The entry holding exactly this folder, or -1.
    int entryOf(const QString &folder) const;
    // Where the folder of an entry was found ("Remembered" for one used before).
    QString foundIn(int entry) const;

    // How many characters of a folder an entry shows before its middle is elided.
    static constexpr int kShownFolderLength = 56;

    void showPopup() override;

private:
    void setEntry(int row, const QString &folder, const QString &foundIn);

    int m_installations = 0;
};
