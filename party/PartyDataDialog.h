#pragma once

#include "SaveDocument.h"

#include <QDialog>

#include <filesystem>

// The window for one open save (being built). It owns the document for its whole life.
class PartyDataDialog : public QDialog {
    Q_OBJECT
public:
    // The document must already be open.
    PartyDataDialog(std::unique_ptr<SaveDocument> document, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(PartyDataDialog)

    SaveDocument &document() { return *m_document; }

private:
    std::unique_ptr<SaveDocument> m_document;
};
