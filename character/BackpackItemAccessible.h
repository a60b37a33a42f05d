#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class BackpackGrid;

// One item of the backpack grid for a screen reader: a list entry named after the item and its
// place, selected and focused as the grid shows it.
class BackpackItemAccessible : public QAccessibleInterface {
public:
    BackpackItemAccessible(BackpackGrid *grid, int index);

    int index() const { return m_index; }

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    QPointer<BackpackGrid> m_grid;
    int m_index;
};
