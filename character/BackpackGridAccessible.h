#pragma once

#include <QAccessibleWidget>
#include <QHash>

class BackpackGrid;

// What a screen reader finds in the backpack grid: a list named "Backpack" whose children are
// its items, each named "<item name>, column c, row r, w by h".
class BackpackGridAccessible : public QAccessibleWidget {
public:
    explicit BackpackGridAccessible(BackpackGrid *grid);
    ~BackpackGridAccessible() override;
    Q_DISABLE_COPY_MOVE(BackpackGridAccessible)

    // Makes Qt ask this class for every BackpackGrid; once is enough.
    static void install();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    BackpackGrid *grid() const;

    // Qt owns registered interfaces by their id; these are the children made so far, by index.
    mutable QHash<int, QAccessible::Id> m_children;
};
