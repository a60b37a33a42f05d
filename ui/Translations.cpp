#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

Translations::Translations(const QLocale &locale)
    : m_program(std::make_unique<QTranslator>())
    , m_qt(std::make_unique<QTranslator>()) {
    // The user's languages in the order of preference: the first that is English or has a
    // translation wins, so "en:de" stays English. The .qm files are resources, rosmer_<language>.qm.
    for (const QString &preferred : locale.uiLanguages()) {
        const QString language = preferred.section(QLatin1Char('-'), 0, 0).toLower();
        if (language == QStringLiteral("en"))
            return;
        if (m_program->load(QStringLiteral("rosmer_") + language, QStringLiteral(":/translations")))
            break;
    }
    if (m_program->isEmpty())
        return;
    m_language = m_program->language();
    QCoreApplication::installTranslator(m_program.get());
    // Where Qt is installed (Debian's qt6-translations-l10n), else beside the program (the Windows zip).
    const QString name = QStringLiteral("qtbase_") + m_language;
    if (m_qt->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        m_qt->load(name, QCoreApplication::applicationDirPath() + QStringLiteral("/translations")))
        QCoreApplication::installTranslator(m_qt.get());
}

Translations::~Translations() {
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(m_qt.get());
        QCoreApplication::removeTranslator(m_program.get());
    }
}

bool Translations::hasQtTranslation() const {
    return !m_qt->isEmpty();
}
