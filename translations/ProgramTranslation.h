#pragma once

#include <QLocale>

class QTranslator;

// Loads into `translator` rosmer's own translation, compiled into the program, for the first of the
// locale's languages (on Linux LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that is English or that rosmer
// speaks, so "en:de" stays English. False, leaving it empty, for English.
bool loadProgramTranslation(QTranslator &translator, const QLocale &locale = QLocale::system());

// That translation for the system's locale, loaded once on first use: for the command line, whose
// words are wanted before any application object exists (none is installed, it is asked directly).
const QTranslator &userTranslation();
