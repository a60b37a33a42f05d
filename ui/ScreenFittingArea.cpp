#include "ScreenFittingArea.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

#include <algorithm>

namespace {

// The size a layout gives the widget when nothing presses on it.
QSize naturalSize(const QWidget *widget) {
    return widget->sizeHint()
        .expandedTo(widget->minimumSizeHint())
        .expandedTo(widget->minimumSize())
        .boundedTo(widget->maximumSize());
}

QMargins frameOf(const QWidget *window) {
    const QWindow *handle = window ? window->windowHandle() : nullptr;
    return handle ? handle->frameMargins() : QMargins();
}

} // namespace

ScreenFittingArea::ScreenFittingArea(QWidget *contents, QDialog *dialog)
    : QScrollArea(dialog)
    , m_dialog(dialog) {
    setFrameShape(QFrame::NoFrame);
    // The contents keep their own size; only the part shown changes.
    setWidgetResizable(false);
    setWidget(contents);
    // The scroll area has its contents fill their own background, which makes them opaque to Qt:
    // every child of a page that changes was then painted twice, once for the page and once for
    // the contents. The viewport behind them fills the same colour.
    contents->setAutoFillBackground(false);
    contents->resize(naturalSize(contents));
    // The controls inside take the focus, never the area: Tab steps through them as before.
    setFocusPolicy(Qt::NoFocus);
    contents->installEventFilter(this);
    dialog->installEventFilter(this);
    // Whatever moves the focus, a mnemonic or a click on a tab as well as Tab, brings the control
    // into sight.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { showFocused(now); });
}

QSize ScreenFittingArea::sizeHint() const {
    const int frame = 2 * frameWidth();
    return m_shown.value_or(naturalSize(widget()) + QSize(frame, frame));
}

QSize ScreenFittingArea::minimumSizeHint() const {
    return sizeHint();
}

QMargins ScreenFittingArea::windowFrame() const {
    // Known once the window system framed the window; until then its parent's frame is the best
    // guess, and failing that a title bar.
    QMargins frame = frameOf(m_dialog);
    if (frame.isNull() && m_dialog->parentWidget())
        frame = frameOf(m_dialog->parentWidget()->window());
    if (frame.isNull())
        frame.setTop(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, m_dialog));
    return frame;
}

void ScreenFittingArea::fitInto(QSize available) {
    QLayout *layout = m_dialog->layout();
    m_shown.reset();
    m_fitted = naturalSize(widget());
    widget()->resize(m_fitted);
    // The layout keeps each widget's hint until told; told directly too while the dialog is hidden.
    updateGeometry();
    layout->invalidate();
    const QMargins frame = windowFrame();
    const QSize room = available - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize whole = m_dialog->sizeHint();
    const QSize contents = sizeHint();
    if (whole.width() > room.width() || whole.height() > room.height()) {
        // What the rest of the dialog takes stays; the area gives up what is too much.
        const int least = fontMetrics().height() * 4;
        const QSize most = (room - (whole - contents)).expandedTo(QSize(least, least));
        const int vertical = verticalScrollBar()->sizeHint().width();
        const int horizontal = horizontalScrollBar()->sizeHint().height();
        bool scrollsDown = contents.height() > most.height();
        bool scrollsAcross = contents.width() > most.width();
        // A scroll bar takes room from the other direction, which may then have to scroll too.
        scrollsAcross = scrollsAcross || (scrollsDown && contents.width() + vertical > most.width());
        scrollsDown = scrollsDown || (scrollsAcross && contents.height() + horizontal > most.height());
        scrollsAcross = scrollsAcross || (scrollsDown && contents.width() + vertical > most.width());
        m_shown = QSize(std::min(contents.width() + (scrollsDown ? vertical : 0), most.width()),
                        std::min(contents.height() + (scrollsAcross ? horizontal : 0), most.height()));
        updateGeometry();
        layout->invalidate();
    }
    layout->activate();
}

void ScreenFittingArea::fitToScreen() {
    if (const QScreen *screen = m_dialog->screen())
        fitInto(screen->availableGeometry().size());
}

void ScreenFittingArea::showFocused(QWidget *focused) {
    if (!m_shown || !focused || !widget()->isAncestorOf(focused))
        return;
    // The whole control, where the scroll area itself would show only a line edit's text cursor.
    const QRect place(focused->mapTo(widget(), QPoint()), focused->size());
    ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 4, place.height() / 2 + 4);
}

bool ScreenFittingArea::eventFilter(QObject *watched, QEvent *event) {
    // Before the dialog places itself, so that it is centred at the size it shows with.
    if (watched == m_dialog && event->type() == QEvent::Show) {
        fitToScreen();
        if (!m_followsScreen && m_dialog->windowHandle()) {
            m_followsScreen = true;
            connect(m_dialog->windowHandle(), &QWindow::screenChanged, this, &ScreenFittingArea::fitToScreen);
        }
    } else if (watched == widget() && event->type() == QEvent::LayoutRequest && m_dialog->isVisible() &&
               naturalSize(widget()) != m_fitted) {
        // The contents changed size: fitted anew, to grow with them as far as the screen allows.
        fitToScreen();
    }
    return QScrollArea::eventFilter(watched, event);
}
