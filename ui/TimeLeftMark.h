#pragma once

#include "GameTime.h"

#include <optional>

class QPushButton;

// Marks the button of a buff or spell that is running: bold text and a small hourglass, so that
// colour is never the only sign, with the time left ("1 h 30 min left") as its tooltip and
// accessible description. A button whose entry is not running is plain. The text and the
// accessible name stay the entry's plain name.
void showTimeLeft(QPushButton *button, const std::optional<Duration> &left);

// Gives the button the room the mark takes, so that marking it never resizes its window.
void reserveTimeLeftRoom(QPushButton *button);
