/*
 * Loads and installs the program's translation, then Qt's own for the same language, and removes
 * both on destruction. The translators are owned by the object, so their addresses stay valid for
 * as long as they are installed.
 */
#include "Translations.h"

#include "ProgramTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

Translations::Translations(const QLocale &locale)
    : m_program(std::make_unique<QTranslator>())
    , m_qt(std::make_unique<QTranslator>()) {
    // Without a program translation nothing is installed and m_language stays empty, so Qt's words
    // stay English too.
    if (!loadProgramTranslation(*m_program, locale))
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
