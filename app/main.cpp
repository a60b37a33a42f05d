#include "CommandLine.h"
#include "ConsoleOutput.h"
#include "GameFolderLookup.h"
#include "ProgramIcon.h"
#include "SaveOpener.h"
#include "SaveSelectDialog.h"

#include <QApplication>

int main(int argc, char **argv) {
    // The command line is settled before any window can open.
    const CommandLine commandLine = CommandLine::parse(CommandLine::arguments(argc, argv));
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        attachToParentConsole();
        writeText(stdout, CommandLine::usage());
        return 0;
    case CommandLine::Action::ShowVersion:
        attachToParentConsole();
        writeText(stdout, CommandLine::version());
        return 0;
    case CommandLine::Action::Refuse:
        attachToParentConsole();
        writeText(stderr, "rosmer: " + commandLine.error + "\n");
        return 2;
    case CommandLine::Action::OpenSave:
    case CommandLine::Action::ListSaves:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("rosmer");
    // Every window of the program, the party dialog of `rosmer PATH` included, shows it.
    QApplication::setWindowIcon(programIcon());
    if (commandLine.action == CommandLine::Action::OpenSave)
        return editSaveDirectly(commandLine.path);
    SaveSelectDialog dialog(QString::fromStdString(findGameFolder()));
    dialog.exec();
    return dialog.exitStatus();
}
