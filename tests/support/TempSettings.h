#pragma once

#include "TempDir.h"

#include <QSettings>
#include <QString>

// Points the program's QSettings at an empty folder of its own while alive, so that a test
// starts with nothing remembered and never reads or writes the developer's own settings.
class TempSettings {
public:
    TempSettings() {
        const QString folder = QString::fromStdString(m_folder.path().string());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    }
    Q_DISABLE_COPY_MOVE(TempSettings)

private:
    TempDir m_folder;
};
