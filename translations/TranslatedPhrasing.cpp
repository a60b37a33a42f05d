#include "TranslatedPhrasing.h"

#include <QCoreApplication>
#include <QTranslator>

std::string TranslatedPhrasing::translated(const char *context, const char *english) const {
    if (!m_translator)
        return QCoreApplication::translate(context, english).toStdString();
    // A message the translation leaves as it is in English is not in the .qm at all.
    const QString text = m_translator->translate(context, english);
    return text.isEmpty() ? std::string(english) : text.toStdString();
}
