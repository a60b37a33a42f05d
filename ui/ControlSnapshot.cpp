/*
 * Records each control's value when constructed and later compares it with the current one: a spin
 * box's text, a line edit's text, a combo box's index or a button's checked state.
 */
#include "ControlSnapshot.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

ControlSnapshot::ControlSnapshot(std::initializer_list<QWidget *> controls) {
    for (QWidget *control : controls)
        m_values.append({control, valueOf(control)});
}

bool ControlSnapshot::changed() const {
    // A control deleted since the snapshot leaves a null QPointer and counts as changed.
    for (const auto &[control, value] : m_values)
        if (!control || valueOf(control) != value)
            return true;
    return false;
}

QVariant ControlSnapshot::valueOf(const QWidget *control) {
    if (const auto *box = qobject_cast<const QAbstractSpinBox *>(control))
        return box->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentIndex();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->isChecked();
    // Other widgets give an invalid QVariant, which equals itself, so they never count as changed.
    return {};
}
