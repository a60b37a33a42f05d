#pragma once

#include "Backpack.h"

#include <QList>
#include <QWidget>

#include <optional>
#include <vector>

// The 14 x 9 backpack drawn to scale: each item a rectangle over its cells, labelled with its
// name; cells whose marks contradict each other hatched, with a tooltip saying what is wrong, and
// damaged items outlined in dashes, see-through and drawn over sound ones, the smaller over the
// larger, so that an item lying in another's place stays in sight. One
// focusable control: the arrow keys move the focus from item to item, Ctrl with an arrow asks to
// move the focused item one cell, and dragging an item asks to move it elsewhere. It changes
// nothing itself; the page decides what a press or a move does to the member's data.
class BackpackGrid : public QWidget {
    Q_OBJECT
public:
    explicit BackpackGrid(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(BackpackGrid)

    // Shows the backpack; the focus stays on the item anchored where the focused one was.
    void setBackpack(const Backpack &backpack);
    const Backpack &backpack() const { return *m_backpack; }
    int itemCount() const { return static_cast<int>(m_backpack->items().size()); }

    // Items are indices into the backpack's items, the rows of the inventory list.
    void setSelectedItems(const QList<int> &items);
    bool isSelected(int item) const { return m_selected.contains(item); }
    int focusedItem() const { return m_focused; } // -1 when none
    void setFocusedItem(int item);
    // Tells a screen reader the item's name anew, as after it moved.
    void announceName(int item);

    QString itemName(int item) const;
    // "<item name>, column c, row r, w by h", counted from 1.
    QString itemDescription(int item) const;
    // What is wrong at the cell, one line per problem; empty when nothing is.
    QString problemsAt(int cell) const;
    QString problemText(const CellProblem &problem) const;

    QRect cellRect(int cell) const;
    QRect itemRect(int item) const;
    // The cell under a point of the widget, or -1 outside the grid.
    int cellAt(QPoint position) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A click on an item, or on no item (-1); with Ctrl, toggle says to add or remove it.
    void itemPressed(int item, bool toggle);
    // The item's top-left cell asked for at this column and row, which may lie outside the grid.
    void moveRequested(int item, int column, int row);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int cellSize() const;
    QRect areaRect(const GridArea &area) const;
    QPoint columnRowAt(QPoint position) const;
    int nextItem(int key) const;
    std::vector<int> paintOrder() const;
    void paintItem(QPainter &painter, int item) const;
    void paintDropTarget(QPainter &painter) const;
    void sendFocusEvent();

    std::optional<Backpack> m_backpack;
    QList<int> m_selected;
    int m_focused = -1;

    int m_pressedItem = -1;
    QPoint m_pressPosition;
    QPoint m_grabbedCell;               // the cell taken hold of, relative to the item's top-left
    std::optional<QPoint> m_dropTarget; // column and row of the dragged item's top-left
};
