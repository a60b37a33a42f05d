#pragma once

#include <QObject>

class QWidget;

// Tells when a watched control loses the input focus to another control of its own window.
// The focus going to another window (a message box, a drop-down list's popup) or to nothing
// is not leaving: a store that fails shows its message and takes the focus back without
// counting as a second departure.
class FocusLeaveWatcher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_DISABLE_COPY_MOVE(FocusLeaveWatcher)

    void watch(QWidget *control);

signals:
    void left(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
