/*
 * Delivers a Printout: output goes to standard output and errors to standard error, each shown in
 * a message box instead when reachesAnyone finds its stream reaches no one. BoxShower makes a
 * QApplication only when the first box needs one, and it lives until deliver returns.
 */
#include "Printout.h"

#include "ConsoleOutput.h"
#include "MessageBox.h"
#include "ProgramPictures.h"
#include "SaveCommands.h"

#include <QApplication>

#include <memory>

namespace {
// A program started from Explorer or by files dropped on it has no window yet, and no application
// object either.
class BoxShower {
public:
    void warning(const std::string &text) {
        ensureApplication();
        MessageBox::warning(nullptr, shown(text));
    }
    void information(const std::string &text) {
        ensureApplication();
        MessageBox::information(nullptr, shown(text));
    }

private:
    static QString shown(const std::string &text) { return QString::fromStdString(text).trimmed(); }

    void ensureApplication() {
        if (QCoreApplication::instance())
            return;
        // argc and argv are fields of the BoxShower because QApplication keeps references to them
        // for its whole life.
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
        QApplication::setWindowIcon(programIcon());
    }

    char m_name[7] = "rosmer";
    char *m_argv[2] = {m_name, nullptr};
    int m_argc = 1;
    std::unique_ptr<QApplication> m_application;
};
} // namespace

int Printout::deliver() const {
    attachToParentConsole();
    BoxShower boxes;
    std::string errorText = errors;
    int exitStatus = status;
    if (!output.empty()) {
        if (!reachesAnyone(stdout)) {
            boxes.information(output);
        } else if (const std::error_code failure = writeText(stdout, output)) {
            errorText += "rosmer: cannot write the output: " + failure.message() + "\n";
            exitStatus = kTroubleStatus;
        }
    }
    if (!errorText.empty()) {
        if (reachesAnyone(stderr))
            writeText(stderr, errorText);
        else
            boxes.warning(errorText);
    }
    return exitStatus;
}
