/*
 * Represents one backpack item for screen readers, using a guarded pointer to the grid and an item
 * index. It holds no item data of its own: name, description, rectangle and state are read from
 * the grid each time they are asked for. It becomes invalid when the grid is destroyed or the
 * backpack shrinks below its index, and then returns empty values.
 */
#include "BackpackItemAccessible.h"

#include "BackpackGrid.h"

BackpackItemAccessible::BackpackItemAccessible(BackpackGrid *grid, int index)
    : m_grid(grid)
    , m_index(index) {}

bool BackpackItemAccessible::isValid() const {
    // The QPointer becomes null once the grid is destroyed, and the index check covers a backpack
    // that has lost items.
    return m_grid && m_index < m_grid->itemCount();
}

QWindow *BackpackItemAccessible::window() const {
    return isValid() ? m_grid->window()->windowHandle() : nullptr;
}

QAccessibleInterface *BackpackItemAccessible::parent() const {
    return m_grid ? QAccessible::queryAccessibleInterface(m_grid.data()) : nullptr;
}

QString BackpackItemAccessible::text(QAccessible::Text kind) const {
    if (!isValid())
        return {};
    if (kind == QAccessible::Name)
        return m_grid->itemDescription(m_index);
    if (kind == QAccessible::Description) {
        const BackpackItem &item = m_grid->backpack().items()[static_cast<std::size_t>(m_index)];
        QStringList problems;
        for (const CellProblem &problem : m_grid->backpack().problems())
            if (problem.item == m_index || problem.otherItem == m_index || item.area.contains(problem.cell))
                problems.append(m_grid->problemText(problem));
        problems.removeDuplicates();
        return problems.join(u'\n');
    }
    return {};
}

QRect BackpackItemAccessible::rect() const {
    if (!isValid())
        return {};
    const QRect local = m_grid->itemRect(m_index);
    // Screen readers expect screen coordinates, so the grid-local rectangle is mapped by its
    // top-left corner.
    return QRect(m_grid->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State BackpackItemAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.multiSelectable = true;
    state.focusable = true;
    state.selected = m_grid->isSelected(m_index);
    state.focused = m_grid->hasFocus() && m_grid->focusedItem() == m_index;
    // A damaged item is reported as not movable, matching the grid's tooltip.
    state.movable = !m_grid->backpack().items()[static_cast<std::size_t>(m_index)].damaged;
    return state;
}
