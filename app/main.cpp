#include "CommandLine.h"
#include "InstallationDiscovery.h"
#include "ProgramIcon.h"
#include "SaveOpener.h"
#include "SaveSelectDialog.h"

#include <QApplication>

#include <iostream>

int main(int argc, char **argv) {
    // The command line is settled before any window can open.
    const CommandLine commandLine = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        std::cout << CommandLine::usage();
        return 0;
    case CommandLine::Action::ShowVersion:
        std::cout << CommandLine::version();
        return 0;
    case CommandLine::Action::Refuse:
        std::cerr << "rosmer: " << commandLine.error << '\n';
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
    SaveSelectDialog dialog(findInstallations());
    dialog.exec();
    return dialog.exitStatus();
}
