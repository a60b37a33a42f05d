#pragma once

#include <QIcon>

// The program's icon in every size the artwork has, for the window manager to choose from.
QIcon programIcon();
