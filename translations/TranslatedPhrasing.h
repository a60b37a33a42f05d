#pragma once

#include "Phrasing.h"

class QTranslator;

// The core's phrasing in the program's translation: the one installed in the application (the
// dialogs, see Translations), or the one given, for the command line, which installs none.
class TranslatedPhrasing : public Phrasing {
public:
    explicit TranslatedPhrasing(const QTranslator *translator = nullptr)
        : m_translator(translator) {}

    std::string translated(const char *context, const char *english) const override;

private:
    const QTranslator *m_translator;
};
