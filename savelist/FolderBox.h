#pragma once

#include <QComboBox>

// The Path box: an editable drop-down of folders that takes typing as it is (Enter inserts
// nothing, nothing is completed inline), and whose list opens wide enough to show every folder
// whole, however narrow the box. It offers the installations found, then the folders used before
// that are not among them, each with where it came from as its tooltip.
class FolderBox : public QComboBox {
    Q_OBJECT
public:
    explicit FolderBox(QWidget *parent = nullptr);

    void addInstallation(const QString &folder, const QString &foundIn);
    // Replaces the folders used before, keeping the text in the box as it is.
    void setUsedFolders(const QStringList &folders);

    void showPopup() override;

private:
    void addEntry(const QString &folder, const QString &foundIn);

    int m_installations = 0;
};
