/*
 * Picks a translation from the locale's preferred languages; an English preference ends the search
 * with none, and a language without a file under :/translations falls through to the next.
 */
#include "ProgramTranslation.h"

#include <QTranslator>

bool loadProgramTranslation(QTranslator &translator, const QLocale &locale) {
    for (const QString &preferred : locale.uiLanguages()) {
        const QString language = preferred.section(QLatin1Char('-'), 0, 0).toLower();
        if (language == QStringLiteral("en"))
            return false;
        if (translator.load(QStringLiteral("rosmer_") + language, QStringLiteral(":/translations")))
            return true;
    }
    return false;
}

const QTranslator &userTranslation() {
    static QTranslator translator;
    // The statics load it only on the first call.
    static const bool loaded = loadProgramTranslation(translator);
    (void)loaded;
    return translator;
}
