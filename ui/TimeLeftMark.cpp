/*
 * Marks a button as running or plain by changing its font weight, icon, tooltip and accessible
 * description together. reserveTimeLeftRoom measures the marked look once, so that later marking
 * leaves the button's size alone. The hourglass icons are drawn on demand and cached by colour, so
 * showTimeLeft can match the button's text colour each time cheaply.
 */
#include "TimeLeftMark.h"

#include "TranslatedPhrasing.h"
#include "Utf8Text.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace {
// Drawn rather than taken from a font, so that it looks the same wherever the program runs; once
// for each colour, as every running buff's button shows it.
QIcon hourglass(const QColor &colour) {
    // Keyed by the RGBA value, so colours that differ only in alpha get separate icons; the cache
    // lasts the whole run and nothing removes entries.
    static QHash<QRgb, QIcon> drawn;
    if (const auto known = drawn.constFind(colour.rgba()); known != drawn.constEnd())
        return *known;
    // All coordinates below are in this 32-pixel square, with the caps at y 3 and 29 and the waist
    // at (16, 16).
    constexpr int kSize = 32;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(7, 3, 25, 3);
    painter.drawLine(7, 29, 25, 29);
    QPainterPath glass;
    glass.moveTo(9, 4);
    glass.lineTo(23, 4);
    glass.lineTo(16, 16);
    glass.lineTo(23, 28);
    glass.lineTo(9, 28);
    glass.lineTo(16, 16);
    glass.closeSubpath();
    painter.setPen(QPen(colour, 2));
    painter.drawPath(glass);
    QPainterPath sand;
    sand.moveTo(12, 9);
    sand.lineTo(20, 9);
    sand.lineTo(16, 15);
    sand.closeSubpath();
    sand.moveTo(16, 20);
    sand.lineTo(21, 27);
    sand.lineTo(11, 27);
    sand.closeSubpath();
    painter.fillPath(sand, colour);
    painter.end();
    return *drawn.insert(colour.rgba(), QIcon(pixmap));
}
} // namespace

void showTimeLeft(QPushButton *button, const std::optional<Duration> &left) {
    QFont font = button->font();
    font.setBold(left.has_value());
    button->setFont(font);
    // Drawn in the button's text colour, so the icon follows the palette the text uses.
    button->setIcon(left ? hourglass(button->palette().color(QPalette::ButtonText)) : QIcon());
    const QString text = left ? QCoreApplication::translate("TimeLeftMark", "%1 left")
                                    .arg(toQString(durationText(*left, TranslatedPhrasing())))
                              : QString();
    button->setToolTip(text);
    button->setAccessibleDescription(text);
}

void reserveTimeLeftRoom(QPushButton *button) {
    const QFont plain = button->font();
    const QIcon icon = button->icon();
    QFont bold = plain;
    bold.setBold(true);
    button->setFont(bold);
    // The colour does not change the size; black only adds one cache entry.
    button->setIcon(hourglass(Qt::black));
    // Measured with bold text and an icon, the widest the mark makes the button, before the plain
    // font and previous icon are restored; text set later is not covered by this minimum.
    button->setMinimumSize(button->sizeHint());
    button->setFont(plain);
    button->setIcon(icon);
}
