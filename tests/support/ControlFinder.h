#pragma once

#include <QString>
#include <QWidget>

// Dialog tests find controls the way a screen-reader user does: by their spoken name, the
// accessible name, or the caption of a control that has none.
inline QString spokenName(const QWidget *widget) {
    return widget->accessibleName().isEmpty() ? widget->property("text").toString()
                                              : widget->accessibleName();
}

// The control of the given class with the given spoken name, which must be unique.
template <typename T> T *control(const QWidget *root, const QString &name) {
    T *found = nullptr;
    for (T *candidate : root->findChildren<T *>()) {
        if (spokenName(candidate) == name) {
            if (found)
                qFatal("two controls named %s", qPrintable(name));
            found = candidate;
        }
    }
    if (!found)
        qFatal("no control named %s", qPrintable(name));
    return found;
}
