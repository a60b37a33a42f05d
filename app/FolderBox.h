#pragma once

#include <QComboBox>

// The Path box: an editable drop-down of folders that takes typing as it is (Enter inserts
// nothing, nothing is completed inline), and whose list opens wide enough to show every folder
// whole, however narrow the box.
class FolderBox : public QComboBox {
public:
    explicit FolderBox(QWidget *parent = nullptr);

    void showPopup() override;
};
