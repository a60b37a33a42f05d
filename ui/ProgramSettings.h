#pragma once

#include <QSettings>

// The program's per-user settings in the usual place: ~/.config/rosmer/rosmer.conf on Linux, the
// registry key HKEY_CURRENT_USER\Software\rosmer\rosmer on Windows (organisation, then
// application). Everything the program remembers between runs is kept there.
QSettings programSettings();
