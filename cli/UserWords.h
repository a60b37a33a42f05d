#pragma once

#include "Phrasing.h"

#include <initializer_list>
#include <string>
#include <string_view>

// The command line's words for people in the user's language: the program's translation, asked
// directly, as the commands run before any application object exists. What scripts read (diff
// --json, show) and what apply takes never go through it.
const Phrasing &userWords();

// One of the command line's messages (marked QT_TRANSLATE_NOOP("CommandLine", ...)) in the user's
// language, the values filled in.
std::string commandLineText(const char *pattern, std::initializer_list<std::string_view> values = {});
