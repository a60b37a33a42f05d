#include "FolderBox.h"

#include <QAbstractItemView>
#include <QScrollBar>

FolderBox::FolderBox(QWidget *parent)
    : QComboBox(parent) {
    setEditable(true);
    // Enter belongs to the dialog's default button.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // Long folders widen the box as far as the window lets them, not the window.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setSizePolicy(QSizePolicy::Expanding, sizePolicy().verticalPolicy());
}

void FolderBox::showPopup() {
    // Made here rather than with the box: the list is built only when first opened.
    QAbstractItemView *list = view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                          list->verticalScrollBar()->sizeHint().width());
    QComboBox::showPopup();
}
