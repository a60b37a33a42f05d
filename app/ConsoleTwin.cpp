// rosmer.com, the console twin of rosmer.exe in the Windows zip. A command prompt picks rosmer.com
// first for `rosmer`, and waits for a console program: so `rosmer diff`, `show` and `apply` print in
// order and set %ERRORLEVEL% there. Anything that opens a window is handed to rosmer.exe beside this
// program, which the prompt does not wait for, as for any program with windows.
#include "CommandLine.h"
#include "Printout.h"
#include "SaveCommands.h"
#include "UserWords.h"

#include <QtGlobal>

#include <windows.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {
// rosmer.exe in this program's folder, started with this program's own command line.
int startWindowedTwin() {
    std::vector<wchar_t> self(32768);
    const DWORD length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
    std::wstring program(self.data(), length);
    const std::size_t dot = program.find_last_of(L'.');
    if (length == 0 || length >= self.size() || dot == std::wstring::npos) {
        std::cerr << commandLineText(QT_TRANSLATE_NOOP("CommandLine",
                                                       "rosmer: cannot find rosmer.exe beside this program"))
                  << '\n';
        return kTroubleStatus;
    }
    program.replace(dot, std::wstring::npos, L".exe");
    std::wstring commandLine = GetCommandLineW();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        const DWORD error = GetLastError(); // before finding the words, which may set another
        std::cerr << commandLineText(QT_TRANSLATE_NOOP("CommandLine",
                                                       "rosmer: rosmer.exe could not be started "
                                                       "(error %1); start it from its folder instead"),
                                     {std::to_string(error)})
                  << '\n';
        return kTroubleStatus;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return 0;
}
} // namespace

int main(int argc, char **argv) {
    const CommandLine commandLine = CommandLine::parse(CommandLine::arguments(argc, argv));
    if (const std::optional<Printout> printout = runCommand(commandLine))
        return printout->deliver();
    return startWindowedTwin();
}
