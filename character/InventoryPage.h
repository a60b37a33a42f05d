#pragma once

#include "CharacterPage.h"

#include <optional>

class BackpackGrid;
class NumberEdit;
class QComboBox;
class QFormLayout;
class QLabel;
class QListWidget;
class QPushButton;
struct BackpackRepair;

// The "Inventory" page: the items in a member's backpack, as a list and as the grid they lie in.
// Add, Delete, a move in the grid and Repair Grid change the record at once; the controls keep
// the values of the next item to add for as long as the sheet is open. The list and the grid
// share one selection: list row i is the grid's item i.
class InventoryPage : public CharacterPage {
    Q_OBJECT
public:
    InventoryPage(SaveDocument &document, MemberNumber member, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(InventoryPage)

    QString title() const override { return tr("Inventory"); }
    void load() override;
    bool store() override;

    QListWidget *inventoryList() const { return m_inventory; }
    QComboBox *itemList() const { return m_item; }
    QComboBox *enchantment1List() const { return m_enchantment1; }
    NumberEdit *modifierEdit() const { return m_modifier; }
    NumberEdit *powerEdit() const { return m_power; }
    QComboBox *enchantment2List() const { return m_enchantment2; }
    NumberEdit *chargesEdit() const { return m_charges; }
    QComboBox *identifiedList() const { return m_identified; }
    QComboBox *stolenList() const { return m_stolen; }
    QComboBox *damagedList() const { return m_damaged; }
    QComboBox *hardenedList() const { return m_hardened; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *deleteButton() const { return m_delete; }
    BackpackGrid *grid() const { return m_grid; }
    QLabel *problemLine() const { return m_problems; }
    QPushButton *repairButton() const { return m_repair; }

private:
    void fillLists();
    void layOut();
    void showFreshValues();
    struct Numbers {
        int modifier = 0;
        int power = 0;
        int charges = 0;
    };

    std::optional<Numbers> readNumbers();
    int selectedKind() const;
    void rebuild();
    void showControlsForKind();
    void copySelectedItem();
    void addItem();
    void deleteItems();
    void showProblems();
    void showSelectionInGrid();
    void selectFromGrid(int item, bool toggle);
    void moveItem(int item, int column, int row);
    void repairGrid();
    QString repairMessage(const BackpackRepair &repair) const;

    QListWidget *m_inventory;
    QComboBox *m_item;
    QComboBox *m_enchantment1;
    NumberEdit *m_modifier;
    NumberEdit *m_power;
    QComboBox *m_enchantment2;
    NumberEdit *m_charges;
    QComboBox *m_identified;
    QComboBox *m_stolen;
    QComboBox *m_damaged;
    QComboBox *m_hardened;
    QPushButton *m_add;
    QPushButton *m_delete;
    BackpackGrid *m_grid;
    QLabel *m_problems;
    QPushButton *m_repair;
    QFormLayout *m_form;
};
