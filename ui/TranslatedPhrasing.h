#pragma once

#include "Phrasing.h"

// The core's phrasing in the language of the translations installed in the application (Translations):
// the comparison's lines as the dialogs show them.
class TranslatedPhrasing : public Phrasing {
public:
    std::string translated(const char *context, const char *english) const override;
};
