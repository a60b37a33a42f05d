#pragma once

// A word of the core that the dialogs show in the user's language, marked so that the translation
// tools find it (under the given context). The core itself keeps the English: what the command line
// prints and what files hold never change with the language.
#define ROSMER_SHOWN_WORD(context, text) text
