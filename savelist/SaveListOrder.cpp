/*
 * Stores the save list's sort column and direction under two settings keys: remembered reads them
 * back and remember writes them.
 */
#include "SaveListOrder.h"

#include "ProgramSettings.h"

namespace {
const QString kColumnKey = QStringLiteral("saveList/sortColumn");
const QString kDescendingKey = QStringLiteral("saveList/sortDescending");
} // namespace

SaveListOrder SaveListOrder::remembered(int columnCount) {
    const QSettings stored = programSettings();
    bool isNumber = false;
    const int column = stored.value(kColumnKey).toInt(&isNumber);
    // A missing, non-numeric or out-of-range column gives the default, column 0 ascending, and the
    // stored direction is then ignored.
    if (!isNumber || column < 0 || column >= columnCount)
        return {};
    return {column, stored.value(kDescendingKey).toBool() ? Qt::DescendingOrder : Qt::AscendingOrder};
}

void SaveListOrder::remember() const {
    QSettings stored = programSettings();
    stored.setValue(kColumnKey, column);
    stored.setValue(kDescendingKey, order == Qt::DescendingOrder);
}
