#include "WriteBack.h"

#include "MessageBox.h"
#include "SaveDocument.h"

#include <QObject>

bool writeBack(QWidget *parent, SaveDocument &document) {
    try {
        return document.writeBack([parent](const std::string &reason) {
            return MessageBox::question(
                parent, QObject::tr("%1\n\nSave without a backup?").arg(QString::fromStdString(reason)));
        });
    } catch (const FileError &error) {
        MessageBox::warning(parent, QString::fromStdString(error.what()));
        return false;
    }
}
