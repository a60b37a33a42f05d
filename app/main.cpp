#include "CommandLine.h"
#include "InstallationDiscovery.h"
#include "ProgramPictures.h"
#include "SaveCommands.h"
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
    // Reading and printing only: no application object, so no display is needed.
    case CommandLine::Action::Diff:
        return runDiff(commandLine.files[0], commandLine.files[1], commandLine.json, std::cout, std::cerr);
    case CommandLine::Action::Show:
        return runShow(commandLine.files[0], std::cout, std::cerr);
    case CommandLine::Action::OpenSave:
    case CommandLine::Action::ListSaves:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("rosmer");
#ifdef ROSMER_APP_ID
    // Task bars find the installed desktop entry, and with it the icon, by this name (on Wayland, only by
    // it).
    QApplication::setDesktopFileName(ROSMER_APP_ID);
#endif
    // Every window of the program, the party dialog of `rosmer PATH` included, shows it.
    QApplication::setWindowIcon(programIcon());
    if (commandLine.action == CommandLine::Action::OpenSave)
        return editSaveDirectly(commandLine.path);
    SaveSelectDialog dialog(findInstallations());
    dialog.exec();
    return dialog.exitStatus();
}
