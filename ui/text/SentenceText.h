#pragma once

#include "Sentence.h"
#include "Utf8Text.h"

#include <QCoreApplication>

// A sentence of the core's in the user's language, by the translators the application installed;
// English where none is.
inline QString shownText(const Sentence &sentence) {
    return toQString(sentence.text([](const char *context, const char *pattern) {
        return QCoreApplication::translate(context, pattern).toStdString();
    }));
}
