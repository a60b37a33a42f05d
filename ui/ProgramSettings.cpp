/*
 * Each call returns a new QSettings opened on the same organisation and application store.
 */
#include "ProgramSettings.h"

QSettings programSettings() {
    return QSettings(QStringLiteral("rosmer"), QStringLiteral("rosmer"));
}
