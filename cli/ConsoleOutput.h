#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

// Where the command-line actions (--help, --version, refusals, diff, show) print. On Windows the
// program belongs to the GUI subsystem and starts without a console, so it joins the console of the
// command prompt that started it; output redirected to a file or a pipe stays there. Does nothing
// elsewhere.
void attachToParentConsole();

// A reader that closed its end of a pipe makes the next write fail (EPIPE) instead of ending the
// program by SIGPIPE, so that what was done is still reported. Does nothing on Windows.
void ignoreClosedPipes();

// Whether text written to stdout or stderr can reach anyone, after attachToParentConsole: false on
// Windows for a program started from Explorer, a shortcut or by files dropped on it, which has
// neither a console nor a redirection. Always true elsewhere, where a program started without a
// terminal still has its standard error go to a log.
bool reachesAnyone(std::FILE *stream);

// Writes UTF-8 text to stdout or stderr: on a Windows console as its UTF-16 characters, whatever
// the console's code page; as bytes everywhere else. Returns why not all of it was written (a full
// disk, a closed descriptor), or nothing.
std::error_code writeText(std::FILE *stream, std::string_view utf8);

// A line of text as a console may show it: each control character (C0, DEL, C1) that a save or a
// document holds written as its JSON escape ("\u001b"), so that it can neither move the cursor,
// clear the screen nor split one line into two.
std::string withControlsEscaped(std::string_view utf8);
