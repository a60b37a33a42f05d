#include "PartyDataDialog.h"

PartyDataDialog::PartyDataDialog(std::unique_ptr<SaveDocument> document, QWidget *parent)
    : QDialog(parent), m_document(std::move(document))
{
}
