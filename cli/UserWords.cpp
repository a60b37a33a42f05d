/*
 * Builds the translated phrasing once, on first use, and fills in the command line's messages from
 * it.
 */
#include "UserWords.h"

#include "ProgramTranslation.h"
#include "TranslatedPhrasing.h"

const Phrasing &userWords() {
    static const TranslatedPhrasing words(&userTranslation());
    return words;
}

std::string commandLineText(const char *pattern, std::initializer_list<std::string_view> values) {
    return userWords().phrase("CommandLine", pattern, values);
}
