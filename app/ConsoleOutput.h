#pragma once

#include <cstdio>
#include <string_view>

// Where the command-line actions (--help, --version, refusals) print. On Windows the program
// belongs to the GUI subsystem and starts without a console, so it joins the console of the
// command prompt that started it; output redirected to a file or a pipe stays there. Does
// nothing elsewhere.
void attachToParentConsole();

// Writes UTF-8 text to stdout or stderr: on a Windows console as its UTF-16 characters, whatever
// the console's code page; as bytes everywhere else.
void writeText(std::FILE *stream, std::string_view utf8);
