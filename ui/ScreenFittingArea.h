#pragma once

#include <QScrollArea>

#include <optional>

class QDialog;

// The part of a fixed-size dialog that scrolls when the dialog would not fit on its screen (a small
// laptop at 150 % scaling, a handheld PC). While the screen has room it is a plain container exactly
// the size of its contents, so the dialog looks as it always did; otherwise it shows as much as fits
// and scrolls the rest, and the controls outside it, the dialog's buttons above all, stay in view.
// Each time the dialog is shown, or moves to another screen, it is fitted to that screen's
// available area.
class ScreenFittingArea : public QScrollArea {
    Q_OBJECT
public:
    // Takes contents over; dialog's layout holds this area.
    ScreenFittingArea(QWidget *contents, QDialog *dialog);

    // Fits the dialog, with room for its window frame, into a screen's available area of this size.
    void fitInto(QSize available);
    // The dialog's window frame, as far as it is known before the window is shown.
    QMargins windowFrame() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitToScreen();
    void showFocused(QWidget *focused);

    QDialog *m_dialog;
    std::optional<QSize> m_shown; // how much of the contents shows, when not all of it does
    QSize m_fitted;               // the contents' size when last fitted
    bool m_followsScreen = false;
};
