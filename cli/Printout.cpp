/*
 * Delivers a finished command's output and errors to standard output and standard error, or
 * through a callback when no console or redirection would show them. It also turns a failed write
 * of the output into an error line and an exit status.
 */
#include "Printout.h"

#include "ConsoleOutput.h"
#include "FileErrorText.h"
#include "SaveCommands.h"
#include "UserWords.h"

#include <QtGlobal>

int Printout::deliver(const ShowElsewhere &showElsewhere) const {
    attachToParentConsole();
    ignoreClosedPipes();
    std::string errorText = errors;
    int exitStatus = status;
    if (!output.empty()) {
        // Output that would reach no one goes to the callback instead, and that counts as
        // delivered.
        if (!reachesAnyone(stdout) && showElsewhere) {
            showElsewhere(output, false);
        } else if (const std::error_code failure = writeText(stdout, output); failure && saveWritten) {
            errorText += commandLineText(QT_TRANSLATE_NOOP("CommandLine",
                                                           "rosmer: the save was written, but the list of "
                                                           "its changes could not be printed: %1"),
                                         {failure.message()}) +
                         '\n';
            exitStatus = kWrittenUnprintedStatus;
        } else if (failure) {
            errorText +=
                commandLineText(QT_TRANSLATE_NOOP("CommandLine", "rosmer: cannot write the output: %1"),
                                {fileErrorReason(failure).text(userWords())}) +
                '\n';
            exitStatus = kTroubleStatus;
        }
    }
    if (!errorText.empty()) {
        if (reachesAnyone(stderr) || !showElsewhere)
            writeText(stderr, errorText);
        else
            showElsewhere(errorText, true);
    }
    return exitStatus;
}
