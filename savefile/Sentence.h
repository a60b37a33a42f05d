#pragma once

#include "Phrasing.h"

#include <string>
#include <vector>

// A sentence of the program's for a person to read, made where no language is known (a file error
// thrown deep in the core, a problem of a document) and told in the reader's language where it is
// shown, through a Phrasing; what() and the English phrasing keep the English. Its pattern is one of
// the program's texts, written with ROSMER_SENTENCE so that the translation tools find it under its
// context; what fills the placeholders %1 to %9 (a path, a name, a number, the system's own words, or
// another sentence) is added in order with arg().
class Sentence {
public:
    Sentence() = default; // no words
    Sentence(const char *context, const char *pattern);
    // Words no language changes.
    Sentence(std::string verbatim);
    Sentence(const char *verbatim)
        : Sentence(std::string(verbatim)) {}

    Sentence arg(Sentence argument) const &;
    Sentence arg(Sentence argument) &&;

    std::string text(const Phrasing &phrasing = Phrasing::english()) const;

    friend bool operator==(const Sentence &, const Sentence &);

private:
    const char *m_context = nullptr; // null for verbatim words
    const char *m_pattern = nullptr;
    std::string m_verbatim;
    std::vector<Sentence> m_arguments;
};

// Marks a sentence's pattern for the translation tools (as QT_TRANSLATE_NOOP does), which read the
// context and the pattern where it is written: both must be string literals.
#define ROSMER_SENTENCE(context, pattern) Sentence(context, pattern)
