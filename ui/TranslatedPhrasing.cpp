/*
 * Looks each phrase up through the application's installed translators and returns it as a
 * std::string.
 */
#include "TranslatedPhrasing.h"

#include <QCoreApplication>

std::string TranslatedPhrasing::translated(const char *context, const char *english) const {
    return QCoreApplication::translate(context, english).toStdString();
}
