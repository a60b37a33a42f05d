#include "FocusLeaveWatcher.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

void FocusLeaveWatcher::watch(QWidget *control) {
    control->installEventFilter(this);
}

bool FocusLeaveWatcher::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::FocusOut || m_storing)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
    auto *control = static_cast<QWidget *>(watched);
    // Qt has already made the new control the focus widget when the old one hears of it.
    const QWidget *next = QApplication::focusWidget();
    if (next && next != control && next->window() == control->window())
        emit left(control);
    return false;
}
