#include "SearchableList.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

void makeSearchable(QComboBox *list) {
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    // The box's own completer already runs over its entries and chooses what it offers.
    QCompleter *completer = list->completer();
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(list->maxVisibleItems());

    QObject::connect(list->lineEdit(), &QLineEdit::editingFinished, list, [list] {
        const int named = list->findText(list->currentText(), Qt::MatchFixedString);
        if (named >= 0)
            list->setCurrentIndex(named);
        else
            list->setEditText(list->itemText(list->currentIndex()));
    });
}
