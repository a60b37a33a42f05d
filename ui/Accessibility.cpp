/*
 * Ties each label to its control for keyboard and screen-reader use: the label becomes the
 * control's buddy, and its text without mnemonic markers becomes the control's accessible name.
 */
#include "Accessibility.h"

#include <QFormLayout>
#include <QLabel>

QString withoutMnemonic(const QString &labelText) {
    // Searching again from i + 1 after a removal skips the character the removed '&' marked, so
    // "A&&B" gives "A&B" and the kept '&' is not removed too.
    QString text = labelText;
    // Each '&' marks the next character; a trailing '&' marks nothing and stays.
    for (qsizetype i = text.indexOf(u'&'); i >= 0 && i < text.size() - 1; i = text.indexOf(u'&', i + 1))
        text.remove(i, 1);
    return text;
}

void labelControl(QLabel *label, QWidget *control) {
    label->setBuddy(control);
    control->setAccessibleName(withoutMnemonic(label->text()));
}

void addLabelledRow(QFormLayout *form, const QString &labelText, QWidget *control) {
    auto *label = new QLabel(labelText, control->parentWidget());
    labelControl(label, control);
    form->addRow(label, control);
}

void nameControl(QWidget *control, const QString &name) {
    control->setAccessibleName(name);
}
