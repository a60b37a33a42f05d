/*
 * Builds the About dialog in its constructor: the window's icon, a title with the shown version,
 * the bundled read-me from the Qt resources in a read-only box, and an OK button that accepts the
 * dialog.
 */
#include "AboutDialog.h"

#include "Accessibility.h"
#include "Utf8Text.h"
#include "Version.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent) {
    setWindowTitle(tr("About rosmer"));

    auto *icon = new QLabel(this);
    icon->setObjectName("icon");
    // The pixmap comes from the icon the window inherits, drawn at 32 by 32.
    icon->setPixmap(windowIcon().pixmap(32, 32));
    nameControl(icon, tr("rosmer icon"));

    auto *title = new QLabel(
        tr("rosmer - Thornreach\u00AE VII Character Editor %1").arg(toQString(kShownVersion)), this);
    title->setObjectName("title");

    QFile readmeFile(":/readme.txt");
    readmeFile.open(QIODevice::ReadOnly | QIODevice::Text);
    auto *readme = new QPlainTextEdit(QString::fromUtf8(readmeFile.readAll()), this);
    readme->setObjectName("readme");
    readme->setReadOnly(true);
    readme->setMinimumSize(420, 220);
    nameControl(readme, tr("Read-me"));

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(title, 1);
    top->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(readme);
    // The fixed-size constraint sizes the dialog to its layout's hint and keeps the user from
    // resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
