#include "FolderBox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {
constexpr int kFoundInRole = Qt::UserRole + 1;
constexpr int kLabelRole = Qt::UserRole + 2;

// The box's entries: the list shows each entry's label, while the box takes its folder.
class FolderEntries : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;

    QVariant data(const QModelIndex &index, int role) const override {
        return QStandardItemModel::data(index, role == Qt::DisplayRole ? kLabelRole : role);
    }
};

// The folder with its middle left out when long: its start says which disk or home it lies in,
// its end which game folder it is.
QString elidedFolder(const QString &folder) {
    constexpr int shown = FolderBox::kShownFolderLength;
    if (folder.size() <= shown)
        return folder;
    constexpr int start = shown / 3;
    return folder.left(start) + QChar(0x2026) + folder.right(shown - start - 1);
}
} // namespace

FolderBox::FolderBox(QWidget *parent)
    : QComboBox(parent) {
    setModel(new FolderEntries(this));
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

void FolderBox::setEntry(int row, const QString &folder, const QString &foundIn) {
    setItemData(row, foundIn, kFoundInRole);
    setItemData(row, foundIn + QStringLiteral(" \u2014 ") + elidedFolder(folder), kLabelRole);
    setItemData(row, folder, Qt::ToolTipRole);
    setItemData(row, folder, Qt::AccessibleDescriptionRole);
}

void FolderBox::addInstallation(const QString &folder, const QString &foundIn) {
    insertItem(m_installations, folder);
    setEntry(m_installations, folder, foundIn);
    ++m_installations;
}

int FolderBox::entryOf(const QString &folder) const {
    return findData(folder, Qt::EditRole, Qt::MatchFixedString | Qt::MatchCaseSensitive);
}

QString FolderBox::foundIn(int entry) const {
    return itemData(entry, kFoundInRole).toString();
}

void FolderBox::setUsedFolders(const QStringList &folders) {
    // Removing the entry shown would put another entry's text in the box and list its slots.
    const QString text = currentText();
    const int cursor = lineEdit()->cursorPosition();
    {
        const QSignalBlocker quiet(this);
        while (count() > m_installations)
            removeItem(count() - 1);
        for (const QString &used : folders) {
            if (entryOf(used) < 0) {
                addItem(used);
                setEntry(count() - 1, used, tr("Remembered"));
            }
        }
        setCurrentIndex(entryOf(text));
        setEditText(text);
    }
    lineEdit()->setCursorPosition(cursor);
}
