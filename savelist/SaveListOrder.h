#pragma once

#include <Qt>

// The column the save list sorts by and in which direction, kept with the program's settings
// (programSettings) so that the list comes back as the player left it; the slots' own order until
// the player chooses another.
struct SaveListOrder {
    int column = 0;
    Qt::SortOrder order = Qt::AscendingOrder;

    // The order remembered, or the slots' own for a column the list does not have.
    static SaveListOrder remembered(int columnCount);
    void remember() const;
};
