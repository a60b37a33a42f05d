#pragma once

#include <QLocale>
#include <QString>

#include <memory>

class QTranslator;

// The dialogs' words in the user's language: rosmer's own translation, compiled into the program, and
// Qt's (Yes, No, Cancel, the file dialog) from Qt's installed translations, in the same language. A
// language rosmer has no translation for gets English throughout, Qt's words included, rather than a
// mix. Only words change: numbers are typed and shown the same way in every language.
//
// Installed for as long as the object lives.
class Translations {
public:
    // The first of the locale's languages (on Linux LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that rosmer
    // speaks.
    explicit Translations(const QLocale &locale = QLocale::system());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // "de", "fr", "es", or empty for English.
    QString language() const { return m_language; }
    // Whether Qt's own translation for that language was found.
    bool hasQtTranslation() const;

private:
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
    QString m_language;
};
