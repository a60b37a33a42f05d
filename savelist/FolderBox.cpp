#include "FolderBox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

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

void FolderBox::addEntry(const QString &folder, const QString &foundIn) {
    const int row = count();
    addItem(folder);
    setItemData(row, foundIn, Qt::ToolTipRole);
    setItemData(row, foundIn, Qt::AccessibleDescriptionRole);
}

void FolderBox::addInstallation(const QString &folder, const QString &foundIn) {
    insertItem(m_installations, folder);
    setItemData(m_installations, foundIn, Qt::ToolTipRole);
    setItemData(m_installations, foundIn, Qt::AccessibleDescriptionRole);
    ++m_installations;
}

void FolderBox::setUsedFolders(const QStringList &folders) {
    // Removing the entry shown would put another entry's text in the box and list its slots.
    const QString text = currentText();
    const int cursor = lineEdit()->cursorPosition();
    {
        const QSignalBlocker quiet(this);
        while (count() > m_installations)
            removeItem(count() - 1);
        for (const QString &used : folders)
            if (findText(used, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
                addEntry(used, tr("Used before"));
        setCurrentIndex(findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
        setEditText(text);
    }
    lineEdit()->setCursorPosition(cursor);
}
