#pragma once

#include <QDialog>

#include <memory>

class SaveDocument;

// Temporary stand-in for the party data dialog until it exists: owns the open save, shows
// which file it is, and closes.
class SaveHolderDialog : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SaveHolderDialog)
public:
    SaveHolderDialog(std::unique_ptr<SaveDocument> document, QWidget *parent = nullptr);
    ~SaveHolderDialog() override;

private:
    std::unique_ptr<SaveDocument> m_document;
};
