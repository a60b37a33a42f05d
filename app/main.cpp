#include "CommandLine.h"
#include "InstallationDiscovery.h"
#include "Printout.h"
#include "ProgramPictures.h"
#include "SaveCommands.h"
#include "SaveOpener.h"
#include "SaveSelectDialog.h"

#include <QApplication>

#include <iostream>
#include <sstream>

int main(int argc, char **argv) {
    // The command line is settled before any window can open.
    const CommandLine commandLine = CommandLine::parse(CommandLine::arguments(argc, argv));
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        return Printout{.output = CommandLine::usage(), .errors = {}, .status = 0}.deliver();
    case CommandLine::Action::ShowVersion:
        return Printout{.output = CommandLine::version(), .errors = {}, .status = 0}.deliver();
    case CommandLine::Action::Refuse: {
        Printout refusal;
        refusal.errors = "rosmer: " + commandLine.error + "\n";
        refusal.status = kTroubleStatus;
        return refusal.deliver();
    }
    // Reading and printing only: no application object, so no display is needed (unless a message box
    // has to stand in for a missing console, see Printout).
    case CommandLine::Action::Diff:
    case CommandLine::Action::Show:
    case CommandLine::Action::Apply: {
        std::ostringstream out;
        std::ostringstream errors;
        const std::optional<MemberNumber> member =
            commandLine.member ? MemberNumber::fromNumber(*commandLine.member) : std::nullopt;
        int status = kTroubleStatus;
        if (commandLine.action == CommandLine::Action::Diff)
            status = runDiff(commandLine.files[0], commandLine.files[1], commandLine.json, out, errors);
        else if (commandLine.action == CommandLine::Action::Show)
            status = runShow(commandLine.files[0], member, out, errors);
        else
            status = runApply({commandLine.files[0], commandLine.files[1], commandLine.dryRun, member},
                              std::cin, out, errors);
        return Printout{.output = out.str(), .errors = errors.str(), .status = status}.deliver();
    }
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
