#include "WriteBack.h"

#include "MessageBox.h"
#include "SaveDocument.h"

bool writeBack(QWidget *parent, SaveDocument &document)
{
    try {
        document.writeBack();
        return true;
    } catch (const FileError &error) {
        MessageBox::warning(parent, QString::fromStdString(error.what()));
        return false;
    }
}
