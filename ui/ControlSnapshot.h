#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <initializer_list>
#include <utility>

// What a group of controls showed at one moment (a number box's text, a check box's state, a
// list's position), to tell later whether the player changed any of them. A stored value the
// controls cannot express exactly (a time to the tick, a day count beyond a box's width) is kept
// as it is as long as nobody touches them.
class ControlSnapshot {
public:
    ControlSnapshot() = default;
    explicit ControlSnapshot(std::initializer_list<QWidget *> controls);

    bool changed() const;

private:
    static QVariant valueOf(const QWidget *control);

    QList<std::pair<QPointer<QWidget>, QVariant>> m_values;
};
