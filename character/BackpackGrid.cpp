/*
 * Draws the backpack as a grid of equal cells and turns mouse and keyboard use into itemPressed
 * and moveRequested signals without changing the backpack itself. The widget keeps its own copy of
 * the backpack in m_backpack; setBackpack replaces that copy and carries the focus over by anchor
 * cell, while the selection is set from outside through setSelectedItems. Every size and rectangle
 * comes from cellSize, which follows the font. A drag moves through three handlers in turn: the
 * press records the item and the cell grabbed, a move sets m_dropTarget once the pointer passes
 * the drag distance, and the release emits a move request.
 */
#include "BackpackGrid.h"

#include "BackpackGridAccessible.h"
#include "FieldRules.h"
#include "ItemCatalogue.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {
// Used for hatching problem cells, for the dashed outline of damaged items and for a refused drop
// target.
const QColor kProblemColour(200, 0, 0);

// Column and row are offset by the minimum values in the field rules, so the text uses the same
// numbering as those rules.
QString place(int cell) {
    return BackpackGrid::tr("column %1, row %2")
        .arg(GridCode::columnOf(cell) + FieldRule::kGridColumn.min)
        .arg(GridCode::rowOf(cell) + FieldRule::kGridRow.min);
}

// The name word-wrapped into the lines a box holds, the last line shortened with "…" when the
// whole name does not fit.
struct FittedName {
    // Each entry is one line as it is drawn, and may be elided.
    QStringList lines;
    bool whole = true;
    // Visible characters, not counting ellipses; paintItem uses this to rank layouts that cannot
    // show the whole name.
    qsizetype shownCharacters = 0;
};

// Wraps greedily, word by word. Lines beyond what the height allows are joined into the last one,
// and any line still too wide is elided. For example, with a height of 30 and a line spacing of
// 14, maxLines is 2; a name that wraps to three lines keeps its first line and puts the other two
// together, then elides them. An empty name gives one empty line that counts as whole.
FittedName fitName(const QFontMetrics &metrics, const QString &name, int width, int height) {
    FittedName fitted;
    // There is always at least one line, even when the box is shorter than a single line of text.
    const int maxLines = std::max(1, height / metrics.lineSpacing());
    QStringList lines;
    QString line;
    for (const QString &word : name.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        // The first word of a line is taken even if it is wider than the box, so the loop always
        // moves forward; the elision below shortens that line.
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
        } else {
            lines.append(line);
            line = word;
        }
    }
    lines.append(line);
    if (lines.size() > maxLines) {
        fitted.whole = false;
        // Joined with spaces so that the last shown line continues the name in order before it is
        // elided.
        const QString rest = lines.mid(maxLines - 1).join(u' ');
        lines = lines.mid(0, maxLines - 1);
        lines.append(rest);
    }
    for (QString &shown : lines) {
        if (metrics.horizontalAdvance(shown) > width) {
            fitted.whole = false;
            shown = metrics.elidedText(shown, Qt::ElideRight, width);
        }
        // The ellipsis elidedText adds is left out of the count, so that only characters of the
        // name are counted.
        fitted.shownCharacters += shown.size() - shown.count(QChar(0x2026));
    }
    fitted.lines = lines;
    return fitted;
}
} // namespace

BackpackGrid::BackpackGrid(QWidget *parent)
    : QWidget(parent) {
    // Starts from an empty backpack, so m_backpack always holds a value and every member can
    // dereference it.
    m_backpack.emplace(BackpackCells{}, ItemSlots{}, ItemCatalogue::instance());
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Registers the accessibility factory so screen readers see the items as list entries.
    BackpackGridAccessible::install();
}

// Item indices may mean different items in the new backpack. The focus therefore follows the
// anchor cell of the focused item, and any drag in progress is dropped.
void BackpackGrid::setBackpack(const Backpack &backpack) {
    const int focusedAnchor =
        m_focused >= 0 ? m_backpack->items()[static_cast<std::size_t>(m_focused)].anchor : -1;
    m_backpack.emplace(backpack);
    m_focused = focusedAnchor >= 0 ? m_backpack->itemAnchoredAt(focusedAnchor) : -1;
    // Only indices past the new item count are removed; an index still in range is kept even if it
    // now names a different item.
    m_selected.removeIf([this](int item) { return item >= itemCount(); });
    m_pressedItem = -1;
    m_dropTarget.reset();
    update();
}

void BackpackGrid::setSelectedItems(const QList<int> &items) {
    // Stored as given, without a range check; isSelected only tests membership.
    m_selected = items;
    update();
}

void BackpackGrid::setFocusedItem(int item) {
    // An index out of range clears the focus instead of keeping a stale value.
    m_focused = item >= 0 && item < itemCount() ? item : -1;
    update();
    sendFocusEvent();
}

void BackpackGrid::sendFocusEvent() {
    // An accessible focus event is only sent while the widget has keyboard focus and an item is
    // focused; the child number is the item index, the same one BackpackGridAccessible::child
    // uses.
    if (!hasFocus() || m_focused < 0)
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(m_focused);
    QAccessible::updateAccessibility(&event);
}

void BackpackGrid::announceName(int item) {
    if (item < 0 || item >= itemCount())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    event.setChild(item);
    QAccessible::updateAccessibility(&event);
}

// The item must be a valid index; nothing is checked here.
QString BackpackGrid::itemName(int item) const {
    return QString::fromStdString(
        ItemCatalogue::instance().displayName(m_backpack->items()[static_cast<std::size_t>(item)].kind));
}

QString BackpackGrid::itemDescription(int item) const {
    const BackpackItem &shown = m_backpack->items()[static_cast<std::size_t>(item)];
    return tr("%1, %2, %3 by %4")
        .arg(itemName(item), place(shown.anchor))
        .arg(shown.area.width)
        .arg(shown.area.height);
}

QString BackpackGrid::problemText(const CellProblem &problem) const {
    // The raw entry of the cell; how it is read depends on the kind of problem.
    const std::int32_t value = m_backpack->cells()[static_cast<std::size_t>(problem.cell)];
    switch (problem.problem) {
    case BackpackProblem::MarkWithoutItem: {
        // A covering mark holds the bitwise complement of its anchor cell, so a value of -6 names
        // cell 5. A result at or past kGridCells cannot be placed in the grid.
        const std::int64_t anchor = ~std::int64_t{value};
        if (anchor >= kGridCells)
            return tr("Marked as covered by an item outside the backpack.");
        return tr("Marked as covered by an item at %1, but no item starts there.")
            .arg(place(static_cast<int>(anchor)));
    }
    case BackpackProblem::AnchorOfEmptySlot:
        // Here the cell value is read as an item slot number.
        return tr("Names slot %1 as the item starting here, but that slot is empty.").arg(value);
    case BackpackProblem::AnchorBeyondSlots:
        return tr("Names slot %1 as the item starting here, but there are only %2 slots.")
            .arg(value)
            .arg(kItemSlotCount);
    case BackpackProblem::SharedSlot:
        return tr("Names slot %1, as the cell at %2 does too: one item in two places.")
            .arg(value)
            .arg(place(m_backpack->items()[static_cast<std::size_t>(problem.otherItem)].anchor));
    case BackpackProblem::TwoItems:
        return tr("Lies in the place of %1 but is marked for %2.")
            .arg(itemName(problem.item), itemName(problem.otherItem));
    case BackpackProblem::BrokenShape:
        // At the item's own anchor the shape itself is wrong; at any other cell, that cell is
        // missing its mark.
        if (problem.cell == m_backpack->items()[static_cast<std::size_t>(problem.item)].anchor)
            return tr("%1 has cells marked left of or above the cell it starts at.")
                .arg(itemName(problem.item));
        return tr("Lies in the place of %1 but is not marked as its.").arg(itemName(problem.item));
    }
    // Reached only for a problem value that no case handles.
    return {};
}

// Checks every problem and keeps those at this cell; the result is empty when there are none,
// which the tooltip code tests for.
QString BackpackGrid::problemsAt(int cell) const {
    QStringList lines;
    for (const CellProblem &problem : m_backpack->problems())
        if (problem.cell == cell)
            lines.append(problemText(problem));
    return lines.join(u'\n');
}

int BackpackGrid::cellSize() const {
    // Two lines of a name to a row of cells.
    return fontMetrics().lineSpacing() * 2 + 6;
}

QRect BackpackGrid::areaRect(const GridArea &area) const {
    const int size = cellSize();
    // The extra pixel keeps the right and bottom grid lines inside the rectangle. With a cell size
    // of 38, a 2 by 3 area at column 2, row 1 gives (76, 38, 77, 115).
    return {area.column * size, area.row * size, area.width * size + 1, area.height * size + 1};
}

QRect BackpackGrid::cellRect(int cell) const {
    return areaRect({GridCode::columnOf(cell), GridCode::rowOf(cell), 1, 1});
}

QRect BackpackGrid::itemRect(int item) const {
    return areaRect(m_backpack->items()[static_cast<std::size_t>(item)].area);
}

QPoint BackpackGrid::columnRowAt(QPoint position) const {
    const double size = cellSize();
    // Floor on doubles rounds negative positions down, so a point left of or above the grid gives
    // column or row -1. Integer division would round -10 / 38 to 0, and a drag past the edge would
    // then point at the first cell.
    return {static_cast<int>(std::floor(position.x() / size)),
            static_cast<int>(std::floor(position.y() / size))};
}

int BackpackGrid::cellAt(QPoint position) const {
    const QPoint at = columnRowAt(position);
    // Points past any edge give -1, which the callers treat as no cell.
    if (at.x() < 0 || at.x() >= kGridColumns || at.y() < 0 || at.y() >= kGridRows)
        return -1;
    // Cells are numbered row by row, kGridColumns to a row.
    return at.x() + kGridColumns * at.y();
}

QSize BackpackGrid::sizeHint() const {
    // The extra pixel holds the last grid line. With the fixed size policy and the matching
    // minimum, the widget never shrinks below the full grid.
    return {kGridColumns * cellSize() + 1, kGridRows * cellSize() + 1};
}

QSize BackpackGrid::minimumSizeHint() const {
    return sizeHint();
}

bool BackpackGrid::event(QEvent *event) {
    // Only tooltips are handled here; every other event goes to QWidget.
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const int cell = cellAt(help->pos());
    QStringList lines;
    if (const int item = m_backpack->itemAt(cell); item >= 0) {
        lines.append(itemName(item));
        if (m_backpack->items()[static_cast<std::size_t>(item)].damaged)
            lines.append(tr("It cannot be moved until the grid is repaired."));
    }
    if (cell >= 0 && !problemsAt(cell).isEmpty())
        lines.append(problemsAt(cell));
    if (lines.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), lines.join(u'\n'), this, cellRect(cell));
    // Tooltip events are always consumed, so that an empty tooltip hides instead of falling
    // through.
    return true;
}

void BackpackGrid::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QPalette &colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Base));
    painter.setPen(colours.color(QPalette::Midlight));
    const int size = cellSize();
    // The <= draws kGridColumns + 1 lines, closing the grid on the right; the row loop below does
    // the same at the bottom.
    for (int column = 0; column <= kGridColumns; ++column)
        painter.drawLine(column * size, 0, column * size, kGridRows * size);
    for (int row = 0; row <= kGridRows; ++row)
        painter.drawLine(0, row * size, kGridColumns * size, row * size);

    for (int item : paintOrder())
        paintItem(painter, item);

    // Hatched rather than only tinted, so that the damage shows without telling colours apart.
    for (const CellProblem &problem : m_backpack->problems()) {
        // Inset so the hatching leaves the grid lines visible. Problems are drawn after the items
        // so that they show on top of them.
        const QRect cell = cellRect(problem.cell).adjusted(1, 1, -1, -1);
        painter.fillRect(cell, QBrush(kProblemColour, Qt::BDiagPattern));
        painter.setPen(QPen(kProblemColour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(1, 1, -1, -1));
    }
    // Drawn last so the drop target stays visible over items and problems.
    paintDropTarget(painter);
}

std::vector<int> BackpackGrid::paintOrder() const {
    // Sound items never overlap; damaged ones may lie inside another's rectangle. They come last,
    // the largest first, so that an item lying inside another is drawn over it, not hidden under it.
    std::vector<int> order(static_cast<std::size_t>(itemCount()));
    std::iota(order.begin(), order.end(), 0);
    const auto &items = m_backpack->items();
    const auto size = [&](int item) {
        const GridArea &area = items[static_cast<std::size_t>(item)].area;
        return area.width * area.height;
    };
    // Sound items come before damaged ones, and larger damaged items before smaller ones. Ties
    // keep index order, since the sort is stable. For example, damaged 2 by 2 item 0, sound item 1
    // and damaged 1 by 1 item 2 give the order 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const bool aDamaged = items[static_cast<std::size_t>(a)].damaged;
        const bool bDamaged = items[static_cast<std::size_t>(b)].damaged;
        if (aDamaged != bDamaged)
            return bDamaged;
        return aDamaged && size(a) > size(b);
    });
    return order;
}

void BackpackGrid::paintItem(QPainter &painter, int item) const {
    const QPalette &colours = palette();
    const bool selected = isSelected(item);
    const bool damaged = m_backpack->items()[static_cast<std::size_t>(item)].damaged;
    const QRect area = itemRect(item).adjusted(1, 1, -1, -1);
    // Selection changes the fill and the outline colour, and a damaged item that is selected keeps
    // the selection outline.
    QColor fill = colours.color(selected ? QPalette::Highlight : QPalette::Button);
    // A damaged item lets what lies beneath it show through, and its outline is dashed in the
    // colour of the damage, so that two items in one place both stay in sight.
    if (damaged)
        fill.setAlpha(170);
    QPen outline(colours.color(selected ? QPalette::Highlight : QPalette::Dark), selected ? 3 : 1);
    if (damaged && !selected)
        outline = QPen(kProblemColour, 2, Qt::DashLine);
    painter.setPen(outline);
    painter.setBrush(fill);
    // Shrunk by one pixel so the pen stays inside the item's cells.
    painter.drawRoundedRect(area.adjusted(0, 0, -1, -1), 3, 3);

    const QRect text = area.adjusted(2, 1, -2, -1);
    const QString name = itemName(item);
    // Across the item in the page's font; failing that along a tall item's height, or in a font
    // a step smaller, whichever shows more of the name. The tooltip always has all of it.
    struct Choice {
        FittedName fitted;
        QFont font;
        bool upright = false;
    };
    QFont smaller = font();
    // About 85 percent of the font, but never below 7 points: 10 points gives 8.5, and 8 points
    // gives 7.
    smaller.setPointSizeF(std::max(7.0, font().pointSizeF() * 0.85));
    std::vector<Choice> choices;
    // Choices are tried in this order: normal font across, normal font upright when the item is
    // taller than wide, smaller font across, then smaller font upright. The upright layouts are
    // fitted with width and height swapped.
    for (const QFont &face : {font(), smaller}) {
        const QFontMetrics metrics(face);
        choices.push_back({fitName(metrics, name, text.width(), text.height()), face, false});
        if (text.height() > text.width())
            choices.push_back({fitName(metrics, name, text.height(), text.width()), face, true});
    }
    // Used as the less-than of min_element, so the smallest element is the best: a whole name
    // first, then the most characters shown. Ties go to the earlier choice.
    const auto better = [](const Choice &a, const Choice &b) {
        if (a.fitted.whole != b.fitted.whole)
            return a.fitted.whole;
        return a.fitted.shownCharacters > b.fitted.shownCharacters;
    };
    // The first choice that shows the whole name wins, so the page's own font comes first.
    const auto whole =
        std::find_if(choices.begin(), choices.end(), [](const Choice &c) { return c.fitted.whole; });
    const Choice chosen =
        whole != choices.end() ? *whole : *std::min_element(choices.begin(), choices.end(), better);

    painter.save();
    painter.setFont(chosen.font);
    painter.setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::ButtonText));
    QRect box = text;
    if (chosen.upright) {
        // Rotating about the bottom-left corner makes the text run from bottom to top. In the
        // rotated frame the box is the text's height wide and its width tall.
        painter.translate(text.bottomLeft());
        painter.rotate(-90);
        box = QRect(0, 0, text.height(), text.width());
    }
    painter.drawText(box, Qt::AlignCenter, chosen.fitted.lines.join(u'\n'));
    painter.restore();

    // The focus frame is drawn only while the widget has keyboard focus; focusInEvent and
    // focusOutEvent repaint to add or remove it.
    if (item == m_focused && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = area.adjusted(2, 2, -2, -2);
        focus.backgroundColor = colours.color(selected ? QPalette::Highlight : QPalette::Button);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// Drawn only while a drag is under way. The outline takes the dragged item's size at the target,
// which may lie partly or wholly outside the grid.
void BackpackGrid::paintDropTarget(QPainter &painter) const {
    if (!m_dropTarget || m_pressedItem < 0)
        return;
    const GridArea &area = m_backpack->items()[static_cast<std::size_t>(m_pressedItem)].area;
    const QRect target =
        areaRect({m_dropTarget->x(), m_dropTarget->y(), area.width, area.height}).adjusted(1, 1, -1, -1);
    // Tries the move on the backpack copy at each paint, so the outline shows whether the backpack
    // would accept that place.
    const bool allowed = m_backpack->moved(m_pressedItem, m_dropTarget->x(), m_dropTarget->y()).has_value();
    painter.setBrush(Qt::NoBrush);
    if (allowed) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        painter.drawRect(target);
    } else {
        // A refused place is crossed out as well as drawn in red.
        painter.setPen(QPen(kProblemColour, 2, Qt::DashLine));
        painter.drawRect(target);
        painter.drawLine(target.topLeft(), target.bottomRight());
        painter.drawLine(target.topRight(), target.bottomLeft());
    }
}

void BackpackGrid::mousePressEvent(QMouseEvent *event) {
    // Only the left button picks up items; other buttons go to QWidget.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint position = event->position().toPoint();
    const int item = m_backpack->itemAt(cellAt(position));
    // Recorded even when it is -1, so that a press on an empty cell cannot start a drag.
    m_pressedItem = item;
    m_pressPosition = position;
    if (item >= 0) {
        const GridArea &area = m_backpack->items()[static_cast<std::size_t>(item)].area;
        // Remembers which cell of the item was grabbed. A press in cell (5, 3) on an item at (4,
        // 2) keeps (1, 1), so a drag to cell (8, 6) puts the target at (7, 5).
        m_grabbedCell = columnRowAt(position) - QPoint(area.column, area.row);
        setFocusedItem(item);
    }
    // Emitted after the focus moves, with Ctrl as the toggle flag; a press on no item emits -1.
    emit itemPressed(item, event->modifiers().testFlag(Qt::ControlModifier));
}

void BackpackGrid::mouseMoveEvent(QMouseEvent *event) {
    if (m_pressedItem < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint position = event->position().toPoint();
    // The drag distance is checked only before the drag begins; after that, every move updates the
    // target.
    if (!m_dropTarget && (position - m_pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dropTarget = columnRowAt(position) - m_grabbedCell;
    update();
}

void BackpackGrid::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Press and drag state are cleared before the signal is emitted, so a handler that calls
    // setBackpack finds no drag in progress.
    const int item = m_pressedItem;
    const std::optional<QPoint> target = m_dropTarget;
    m_pressedItem = -1;
    m_dropTarget.reset();
    update();
    const GridArea *area = item >= 0 ? &m_backpack->items()[static_cast<std::size_t>(item)].area : nullptr;
    // A drop back on the item's own place requests nothing; a release without a drag target,
    // including one after Escape, requests nothing either.
    if (target && area && (target->x() != area->column || target->y() != area->row))
        emit moveRequested(item, target->x(), target->y());
}

// Returns -1 only when there are no items. With no focus, or with Home, it returns the first item;
// End returns the last. For an arrow key, the nearest item whose centre lies strictly in that
// direction wins, and when there is none the focused item is kept.
int BackpackGrid::nextItem(int key) const {
    if (itemCount() == 0)
        return -1;
    if (m_focused < 0 || key == Qt::Key_Home)
        return 0;
    if (key == Qt::Key_End)
        return itemCount() - 1;
    const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
    const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
    // Centres are in cell units, so items of any size are compared on the same scale.
    auto centre = [this](int item) {
        const GridArea &area = m_backpack->items()[static_cast<std::size_t>(item)].area;
        return QPointF(area.column + area.width / 2.0, area.row + area.height / 2.0);
    };
    const QPointF from = centre(m_focused);
    int best = m_focused;
    double bestScore = 0;
    for (int item = 0; item < itemCount(); ++item) {
        const QPointF delta = centre(item) - from;
        // How far the item lies in the pressed direction; aside is its offset across that
        // direction.
        const double ahead = delta.x() * dx + delta.y() * dy;
        const double aside = std::abs(dx != 0 ? delta.y() : delta.x());
        if (item == m_focused || ahead <= 0)
            continue;
        // The nearest item that way, straying sideways counting double.
        const double score = ahead + 2 * aside;
        // The strict comparison keeps the lower index on a tie. bestScore is read only after a
        // first candidate has been taken.
        if (best == m_focused || score < bestScore) {
            best = item;
            bestScore = score;
        }
    }
    return best;
}

void BackpackGrid::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    // Escape cancels only a drag in progress; a later release then emits nothing. Outside a drag,
    // Escape goes to QWidget.
    if (key == Qt::Key_Escape && m_dropTarget) {
        m_pressedItem = -1;
        m_dropTarget.reset();
        update();
        return;
    }
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    if (arrow && control) {
        if (m_focused >= 0) {
            const GridArea &area = m_backpack->items()[static_cast<std::size_t>(m_focused)].area;
            const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
            const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
            // Asks to move the focused item one cell, even off the grid or when the item is
            // damaged; the receiver decides whether the move is allowed.
            emit moveRequested(m_focused, area.column + dx, area.row + dy);
        }
        return;
    }
    if (arrow || key == Qt::Key_Home || key == Qt::Key_End) {
        const int next = nextItem(key);
        if (next >= 0 && next != m_focused) {
            setFocusedItem(next);
            // Moving the focus also reports a press without the toggle flag, so the receiver can
            // make the selection follow the focus.
            emit itemPressed(next, false);
        }
        return;
    }
    if (key == Qt::Key_Space && m_focused >= 0) {
        // Space reports a press on the focused item, toggling when Ctrl is held.
        emit itemPressed(m_focused, control);
        return;
    }
    // Other keys, such as Tab, go to QWidget so focus can leave the grid.
    QWidget::keyPressEvent(event);
}

void BackpackGrid::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    // Repaints to show the focus frame and tells screen readers which item has the focus.
    update();
    sendFocusEvent();
}

void BackpackGrid::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    // Repaints so the focus frame disappears.
    update();
}
