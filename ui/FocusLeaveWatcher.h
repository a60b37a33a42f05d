#pragma once

#include <QObject>
#include <QScopedValueRollback>

class QWidget;

// Tells when a watched control loses the input focus to another control of its own window.
// The focus going to another window (a message box, a drop-down list's popup) or to nothing
// is not leaving. Nor is a focus move made while a store runs: a store that fails shows its
// message and takes the focus back without counting as a second departure.
//
// Own it so that it dies before the watched controls (a member, not a child): their
// destruction may still move the focus, and nothing should be told of it then.
class FocusLeaveWatcher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_DISABLE_COPY_MOVE(FocusLeaveWatcher)

    void watch(QWidget *control);

    // Held by a store while it reads and validates its fields.
    [[nodiscard]] QScopedValueRollback<bool> storing() { return QScopedValueRollback<bool>(m_storing, true); }

signals:
    void left(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_storing = false;
};
