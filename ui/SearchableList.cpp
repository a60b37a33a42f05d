#include "SearchableList.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

void makeSearchable(QComboBox *list, QAbstractButton *choose) {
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
    // The text as it is now, not only once the box is left: a click or a screen reader may act on
    // the choice while the text is still being edited.
    QObject::connect(list->lineEdit(), &QLineEdit::textChanged, list, [list, choose](const QString &text) {
        // Of entries with the same name, the chosen one stays.
        const int named = list->currentIndex() >= 0 && list->itemText(list->currentIndex()) == text
                              ? list->currentIndex()
                              : list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (named >= 0 && named != list->currentIndex())
            list->setCurrentIndex(named);
        if (choose)
            choose->setEnabled(named >= 0);
    });
}
