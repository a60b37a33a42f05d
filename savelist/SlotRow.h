#pragma once

#include "SaveSlotList.h"

#include <QString>
#include <QTreeWidgetItem>

#include <chrono>
#include <cstddef>

class Phrasing;

// One slot in the save list: its file, its save's name, the party's date in the game and when the
// file was written. Rows sort by what their column stands for (a date by its time, not its words),
// and rows that tie go by their slots.
class SlotRow : public QTreeWidgetItem {
public:
    enum Column { FileColumn, NameColumn, InGameColumn, SavedColumn, ColumnCount };

    // `index` is the slot's place in the list the rows are made from.
    SlotRow(const SaveSlot &slot, std::size_t index, const Phrasing &words);

    std::size_t index() const { return m_index; }
    // The time the file was written, as a number that sorts; the least for a time the system did not tell.
    qint64 savedKey() const;

    bool operator<(const QTreeWidgetItem &other) const override;

    // The file's time in the system's short date and time format, and in its long one.
    static QString savedText(std::chrono::system_clock::time_point time);
    static QString savedFullText(std::chrono::system_clock::time_point time);

private:
    std::size_t m_index;
};
