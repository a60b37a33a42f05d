#pragma once

#include <QString>

class QFormLayout;
class QLabel;
class QWidget;

// Makes label the buddy of control (so its mnemonic moves the focus there) and gives control
// the label's text as accessible name: mnemonic '&' removed, "&&" read as "&", colon kept.
void labelControl(QLabel *label, QWidget *control);

// Adds a form row: a new label with labelText, labelling control as labelControl does.
void addLabelledRow(QFormLayout *form, const QString &labelText, QWidget *control);

// The accessible name of a control that has no label of its own ("Hour", "Base level").
void nameControl(QWidget *control, const QString &name);

// The label text without its mnemonic markers, as Qt reads a buddy label.
QString withoutMnemonic(const QString &labelText);
