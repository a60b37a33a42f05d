#pragma once

#include "Sentence.h"
#include "TranslatedPhrasing.h"
#include "Utf8Text.h"

// A sentence of the core's (a file error, a problem of a document) in the windows' language, by the
// translation installed in the application; English where none is.
inline QString shownText(const Sentence &sentence) {
    return toQString(sentence.text(TranslatedPhrasing()));
}
