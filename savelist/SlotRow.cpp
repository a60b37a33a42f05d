/*
 * Turns each SaveSlot into a row of the save list: the texts shown in four columns, plus one sort
 * key per column kept under a separate role, which operator< compares so that dates sort by time
 * and ties by slot number. savedText and savedFullText render a file time in the system locale's
 * short and long forms, for the Saved column and its tooltip.
 */
#include "SlotRow.h"

#include "SystemTime.h"
#include "Utf8Text.h"

#include <QDateTime>
#include <QLocale>
#include <QTreeWidget>

#include <limits>

namespace {

// Sort keys live under their own role, apart from the shown text, so a date sorts by its time
// rather than by its words.
constexpr int kSortRole = Qt::UserRole;
// Unknown times sort before every known one: last when the newest come first.
constexpr qint64 kUnknown = std::numeric_limits<qint64>::min();

} // namespace

SlotRow::SlotRow(const SaveSlot &slot, std::size_t index, const Phrasing &words)
    : m_index(index) {
    setText(FileColumn, QString::fromStdString(slot.fileName));
    setText(NameColumn, toQString(slot.saveName));
    setText(InGameColumn, toQString(inGameText(slot.gameTime, words)));
    // The File column sorts by the slot number, the Name column by the very text it shows.
    setData(FileColumn, kSortRole, slot.slot);
    setData(NameColumn, kSortRole, text(NameColumn));
    setData(InGameColumn, kSortRole, slot.gameTime ? qint64{*slot.gameTime} : kUnknown);
    if (slot.saved) {
        setText(SavedColumn, savedText(*slot.saved));
        setToolTip(SavedColumn, savedFullText(*slot.saved));
        // Milliseconds since the epoch; without a saved time the row keeps kUnknown, so with the
        // newest first it ends up last.
        setData(SavedColumn, kSortRole,
                qint64{std::chrono::duration_cast<std::chrono::milliseconds>(slot.saved->time_since_epoch())
                           .count()});
    } else {
        setData(SavedColumn, kSortRole, kUnknown);
    }
}

qint64 SlotRow::savedKey() const {
    return data(SavedColumn, kSortRole).toLongLong();
}

bool SlotRow::operator<(const QTreeWidgetItem &other) const {
    // A row not yet in a tree compares by its File column key.
    const int column = treeWidget() ? treeWidget()->sortColumn() : FileColumn;
    const QVariant mine = data(column, kSortRole);
    const QVariant theirs = other.data(column, kSortRole);
    if (column == NameColumn) {
        if (const int order = QString::localeAwareCompare(mine.toString(), theirs.toString()); order != 0)
            return order < 0;
    } else if (mine.toLongLong() != theirs.toLongLong()) {
        return mine.toLongLong() < theirs.toLongLong();
    }
    // Ties, such as two rows that both hold kUnknown, fall back to the slot number.
    return data(FileColumn, kSortRole).toInt() < other.data(FileColumn, kSortRole).toInt();
}

QString SlotRow::savedText(std::chrono::system_clock::time_point time) {
    return QLocale::system().toString(localDateTime(time), QLocale::ShortFormat);
}

QString SlotRow::savedFullText(std::chrono::system_clock::time_point time) {
    return QLocale::system().toString(localDateTime(time), QLocale::LongFormat);
}
