#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures every start shows, made from raw pixels compiled into the program: nothing is
// decoded, so they cost start-up next to nothing.

// The program's icon in every size a window icon uses, for the window manager to choose from.
QIcon programIcon();
// The banner across the top of the save list, 340 x 60.
QPixmap bannerPicture();
