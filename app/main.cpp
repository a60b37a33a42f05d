#include "SaveSelectDialog.h"

#include <QApplication>

#include <string>

// TEMPORARY until the game folder lookup is merged: start with an empty folder. Then include
// GameFolderLookup.h instead, drop this function and link the lookup's library.
static std::string FindGameFolder() {
    return {};
}

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("rosmer");
    SaveSelectDialog dialog(QString::fromStdString(FindGameFolder()));
    dialog.exec();
    return dialog.exitStatus();
}
