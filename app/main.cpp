#include "CommandLine.h"
#include "InstallationDiscovery.h"
#include "Printout.h"
#include "ProgramPictures.h"
#include "SaveCommands.h"
#include "SaveOpener.h"
#include "SaveSelectDialog.h"
#include "Translations.h"

#include "MessageBox.h"

#include <QApplication>

#include <memory>

#include <optional>

namespace {
// Text a started program would print where no one sees it (no console, no redirection) shows in a
// message box, in an application object made only for that.
class MessageBoxes {
public:
    void show(const std::string &text, bool error) {
        if (!QCoreApplication::instance()) {
            m_application = std::make_unique<QApplication>(m_argc, m_argv);
            QApplication::setWindowIcon(programIcon());
        }
        const QString shown = QString::fromStdString(text).trimmed();
        if (error)
            MessageBox::warning(nullptr, shown);
        else
            MessageBox::information(nullptr, shown);
    }

private:
    char m_name[7] = "rosmer";
    char *m_argv[2] = {m_name, nullptr};
    int m_argc = 1;
    std::unique_ptr<QApplication> m_application;
};

int deliver(const Printout &printout) {
    MessageBoxes boxes;
    return printout.deliver([&](const std::string &text, bool error) { boxes.show(text, error); });
}
} // namespace

int main(int argc, char **argv) {
    // The command line is settled before any window can open.
    const CommandLine commandLine = CommandLine::parse(CommandLine::arguments(argc, argv));
    // Reading and printing only: no application object, so no display is needed (unless a message box
    // has to stand in for a missing console, see Printout).
    if (const std::optional<Printout> printout = runCommand(commandLine))
        return deliver(*printout);

    QApplication app(argc, argv);
    QApplication::setApplicationName("rosmer");
    // The windows speak the system's language; the command line above, whose output programs read,
    // stays English.
    const Translations translations;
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
