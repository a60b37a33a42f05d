/*
 * A dialog that takes ownership of an opened save and keeps it as long as it lives. It names the
 * save's file in its title and its one label, and closes through its default OK button.
 */
#include "SaveHolderDialog.h"

#include "SaveDocument.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SaveHolderDialog::SaveHolderDialog(std::unique_ptr<SaveDocument> document, QWidget *parent)
    : QDialog(parent)
    , m_document(std::move(document)) {
    const QString fileName = QString::fromStdU16String(m_document->path().filename().u16string());
    setWindowTitle(fileName);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("%1 is open. The party editor is not built yet.").arg(fileName), this));
    layout->addWidget(ok);
}

SaveHolderDialog::~SaveHolderDialog() = default;
