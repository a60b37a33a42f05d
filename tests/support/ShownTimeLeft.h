#pragma once

#include <QPushButton>
#include <QStringList>

// What a buff or spell button tells of its entry: "" when it is plain, the time left ("1 h 30 min
// left") when it carries the running mark. The mark must be whole and never colour alone: bold
// text, an icon, the tooltip and the accessible description all together, the caption and the
// accessible name unchanged, and the button no toggle.
inline QString shownTimeLeft(const QPushButton *button, const QString &name) {
    const bool bold = button->font().bold();
    const bool icon = !button->icon().isNull();
    if (bold != icon || bold == button->toolTip().isEmpty() ||
        button->toolTip() != button->accessibleDescription())
        return "half a mark";
    if (button->text() != name || button->accessibleName() != name || button->isCheckable())
        return "renamed or checkable";
    return button->toolTip();
}

// The marks of a row of buttons, each named by its own caption.
inline QStringList shownTimesLeft(const QList<const QPushButton *> &buttons) {
    QStringList marks;
    for (const QPushButton *button : buttons)
        marks.append(shownTimeLeft(button, button->text()));
    return marks;
}
