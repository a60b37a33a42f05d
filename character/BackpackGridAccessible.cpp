/*
 * Gives screen readers the backpack grid as a list whose children are its items. install registers
 * a factory once; Qt then creates this interface for each BackpackGrid. Item interfaces are
 * created the first time they are asked for, registered with Qt, cached by index and deleted when
 * the grid's interface is destroyed.
 */
#include "BackpackGridAccessible.h"

#include "BackpackGrid.h"
#include "BackpackItemAccessible.h"

BackpackGridAccessible::BackpackGridAccessible(BackpackGrid *grid)
    : QAccessibleWidget(grid, QAccessible::List) {}

BackpackGridAccessible::~BackpackGridAccessible() {
    // Only registered ids are kept, so they are released through Qt rather than deleted directly.
    for (const QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
}

void BackpackGridAccessible::install() {
    // A function-local static runs the lambda once, so repeated calls from each grid's constructor
    // install only one factory.
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            if (auto *grid = qobject_cast<BackpackGrid *>(object))
                return new BackpackGridAccessible(grid);
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}

BackpackGrid *BackpackGridAccessible::grid() const {
    return static_cast<BackpackGrid *>(widget());
}

int BackpackGridAccessible::childCount() const {
    return grid()->itemCount();
}

QAccessibleInterface *BackpackGridAccessible::child(int index) const {
    // An index at or past the current item count returns null, even when an interface for it was
    // made earlier.
    if (index < 0 || index >= childCount())
        return nullptr;
    if (const auto made = m_children.constFind(index); made != m_children.constEnd())
        return QAccessible::accessibleInterface(*made);
    auto *item = new BackpackItemAccessible(grid(), index);
    m_children.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
}

int BackpackGridAccessible::indexOfChild(const QAccessibleInterface *child) const {
    const auto *item = dynamic_cast<const BackpackItemAccessible *>(child);
    return item && item->isValid() ? item->index() : -1;
}

QAccessibleInterface *BackpackGridAccessible::childAt(int x, int y) const {
    const QPoint position = grid()->mapFromGlobal(QPoint(x, y));
    // Global screen coordinates are mapped into the grid. An empty cell gives an index of -1,
    // which child turns into null.
    return child(grid()->backpack().itemAt(grid()->cellAt(position)));
}

QAccessibleInterface *BackpackGridAccessible::focusChild() const {
    return grid()->hasFocus() ? child(grid()->focusedItem()) : nullptr;
}
