/*
 * Selects a combo box entry, or none for an out-of-range position.
 */
#include "ListPosition.h"

#include <QComboBox>

void selectPosition(QComboBox *list, int position) {
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}
