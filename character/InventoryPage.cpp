/*
 * Lets the user edit one member's backpack: a list of its items beside a BackpackGrid of their
 * cells, a form describing the next item to add, and buttons to add, delete and repair. Every add,
 * delete, move and repair goes to the document at once, and rebuild then rereads the backpack into
 * both views. This keeps list row i paired with grid item i and leaves store only the number boxes
 * to check. Selecting list rows copies the first selected item into the form and mirrors the
 * selection in the grid, while presses in the grid select list rows. The chosen kind decides
 * whether the form shows Power or Enchantment 1 and Modifier.
 */
#include "InventoryPage.h"

#include "Accessibility.h"
#include "AwardCatalogue.h"
#include "BackpackGrid.h"
#include "FieldReader.h"
#include "FieldRules.h"
#include "ItemCatalogue.h"
#include "ListPosition.h"
#include "MessageBox.h"
#include "NumberEdit.h"
#include "SaveDocument.h"
#include "SearchableList.h"
#include "Utf8Text.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Adds the texts in array order, so a box's index is the entry's position; addItem saves that
// index as the enchantment number.
template <std::size_t N> void fill(QComboBox *list, const std::array<std::string_view, N> &texts) {
    for (const auto text : texts)
        list->addItem(toQString(text));
}
} // namespace

InventoryPage::InventoryPage(SaveDocument &document, MemberNumber member, QWidget *parent)
    : CharacterPage(document, member, parent)
    , m_inventory(new QListWidget(this))
    , m_item(new QComboBox(this))
    , m_enchantment1(new QComboBox(this))
    , m_modifier(new NumberEdit(this))
    , m_power(new NumberEdit(this))
    , m_enchantment2(new QComboBox(this))
    , m_charges(new NumberEdit(this))
    , m_identified(new QComboBox(this))
    , m_stolen(new QComboBox(this))
    , m_damaged(new QComboBox(this))
    , m_hardened(new QComboBox(this))
    , m_add(new QPushButton(tr("&Add Item"), this))
    , m_delete(new QPushButton(tr("&Delete Item"), this))
    , m_grid(new BackpackGrid(this))
    , m_problems(new QLabel(this))
    , m_repair(new QPushButton(tr("&Repair Grid"), this))
    , m_form(new QFormLayout) {
    // The lists are filled before showFreshValues picks indexes in them, and the signals are
    // connected only afterwards, so setting the fresh values triggers no slot.
    fillLists();
    layOut();
    showFreshValues();

    connect(m_item, &QComboBox::currentIndexChanged, this, &InventoryPage::showControlsForKind);
    // Both slots run on each selection change, in this order.
    connect(m_inventory, &QListWidget::itemSelectionChanged, this, &InventoryPage::copySelectedItem);
    connect(m_inventory, &QListWidget::itemSelectionChanged, this, &InventoryPage::showSelectionInGrid);
    connect(m_grid, &BackpackGrid::itemPressed, this, &InventoryPage::selectFromGrid);
    connect(m_grid, &BackpackGrid::moveRequested, this, &InventoryPage::moveItem);
    connect(m_repair, &QPushButton::clicked, this, &InventoryPage::repairGrid);
    connect(m_add, &QPushButton::clicked, this, &InventoryPage::addItem);
    connect(m_delete, &QPushButton::clicked, this, &InventoryPage::deleteItems);
}

// The choices of the lists: the named kinds of the catalogue, the enchantments, no and yes.
void InventoryPage::fillLists() {
    // Several rows can be selected at once, and deleteItems removes them all.
    m_inventory->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_inventory->setMinimumWidth(fontMetrics().averageCharWidth() * 32);

    // Searchable while still empty: making a box editable measures every entry it holds.
    makeSearchable(m_item, m_add);
    const auto &names = document().itemCatalogue().allNames();
    // A kind is its catalogue position plus one, so position 0 is kind 1. Only named kinds are
    // offered and the kind rides as item data, so a box index is not a kind.
    for (std::size_t position = 0; position < names.size(); ++position)
        if (const int kind = static_cast<int>(position) + 1; FieldRule::isNamedItemKind(kind))
            m_item->addItem(toQString(names[position]), kind);
    m_item->setMaxVisibleItems(20);
    fill(m_enchantment1, kStandardEnchantments);
    fill(m_enchantment2, kSpecialEnchantments);
    m_enchantment2->setMaxVisibleItems(20);
    // Each yes/no box holds two words, and index 1 is read as set by addItem and copySelectedItem.
    for (QComboBox *yesNo : {m_identified, m_stolen, m_damaged, m_hardened})
        for (const std::string_view word : kYesNo)
            yesNo->addItem(QCoreApplication::translate("Catalogue", std::string(word).c_str()));
}

// The list and the grid side by side on top, the values of the next item to add below, the buttons
// last; the keyboard takes the controls in the order shown.
void InventoryPage::layOut() {
    auto *inventoryLabel = new QLabel(tr("Inventory:"), this);
    labelControl(inventoryLabel, m_inventory);
    addLabelledRow(m_form, tr("Item:"), m_item);
    addLabelledRow(m_form, tr("Enchantment 1:"), m_enchantment1);
    addLabelledRow(m_form, tr("Modifier:"), m_modifier);
    addLabelledRow(m_form, tr("Power:"), m_power);
    addLabelledRow(m_form, tr("Enchantment 2:"), m_enchantment2);
    addLabelledRow(m_form, tr("Charges:"), m_charges);
    auto *flags = new QFormLayout;
    addLabelledRow(flags, tr("Identified:"), m_identified);
    addLabelledRow(flags, tr("Stolen:"), m_stolen);
    addLabelledRow(flags, tr("Damaged:"), m_damaged);
    addLabelledRow(flags, tr("Hardened:"), m_hardened);
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    nameControl(m_add, tr("Add Item"));
    nameControl(m_delete, tr("Delete Item"));
    nameControl(m_grid, tr("Backpack"));
    nameControl(m_repair, tr("Repair Grid"));
    m_problems->setWordWrap(true);
    // Room for both lines at all times, so that the sheet keeps its size when problems come and go.
    m_problems->setMinimumHeight(fontMetrics().lineSpacing() * 2);
    m_problems->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *list = new QVBoxLayout;
    list->addWidget(inventoryLabel);
    list->addWidget(m_inventory, 1);
    auto *repairRow = new QHBoxLayout;
    repairRow->addWidget(m_problems, 1);
    repairRow->addWidget(m_repair, 0, Qt::AlignTop);
    auto *backpack = new QVBoxLayout;
    backpack->addWidget(m_grid);
    backpack->addLayout(repairRow);
    auto *top = new QHBoxLayout;
    top->addLayout(list, 1);
    top->addLayout(backpack);
    auto *values = new QHBoxLayout;
    values->addLayout(m_form, 3);
    values->addSpacing(12);
    values->addLayout(flags, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(values);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Tab order runs list, grid, Repair, the form top to bottom, the flags, then Add and Delete.
    QWidget *previous = m_inventory;
    for (QWidget *next : std::initializer_list<QWidget *>{
             m_grid, m_repair, m_item, m_enchantment1, m_modifier, m_power, m_enchantment2, m_charges,
             m_identified, m_stolen, m_damaged, m_hardened, m_add, m_delete}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

// The values of a fresh page: the first kind, identified, everything else none or zero.
void InventoryPage::showFreshValues() {
    // With no named kind the box has no entry and stays at -1, which selectedKind reads as kind 0.
    m_item->setCurrentIndex(0);
    m_enchantment1->setCurrentIndex(0);
    m_enchantment2->setCurrentIndex(0);
    for (NumberEdit *number : {m_modifier, m_power, m_charges})
        number->setValue(0);
    // Index 1 is yes, so a fresh item is identified.
    m_identified->setCurrentIndex(1);
    for (QComboBox *no : {m_stolen, m_damaged, m_hardened})
        no->setCurrentIndex(0);
    // Called by hand, since the kind box is not yet connected when the constructor runs this.
    showControlsForKind();
}

void InventoryPage::load() {
    // Rereads the backpack; the form keeps whatever values it held.
    rebuild();
}

bool InventoryPage::store() {
    // Items reach the document as they are edited, so store fails only while FieldReader rejects a
    // shown number box, which keeps the user on the page.
    return readNumbers().has_value();
}

int InventoryPage::selectedKind() const {
    // No choice, index -1, counts as kind 0.
    return m_item->currentIndex() < 0 ? 0 : m_item->currentData().toInt();
}

std::optional<InventoryPage::Numbers> InventoryPage::readNumbers() {
    // A hidden box cannot take the focus, so only the shown boxes are checked; a hidden one
    // that holds no integer counts as 0.
    const bool potion = ItemCatalogue::isPotion(selectedKind());
    // For a potion, Modifier text "abc" reads as 0 and raises nothing.
    auto hidden = [](NumberEdit *edit) { return FieldReader::parseInteger(edit->text()).value_or(0); };
    FieldReader form(this);
    Numbers numbers;
    // Potions read Power and skip Modifier, other kinds the reverse; Charges is always read.
    numbers.modifier = potion ? hidden(m_modifier) : form.integer(m_modifier);
    numbers.power = potion ? form.integer(m_power) : hidden(m_power);
    numbers.charges = form.integer(m_charges);
    if (!form.ok())
        return std::nullopt;
    return numbers;
}

void InventoryPage::rebuild() {
    // One reading serves both views, so list row i is always the grid's item i.
    const Backpack backpack = document().backpack(member());
    m_inventory->clear();
    m_grid->setBackpack(backpack);
    const auto &catalogue = document().itemCatalogue();
    for (const BackpackItem &item : backpack.items()) {
        auto *entry =
            new QListWidgetItem(QString::fromStdString(catalogue.displayName(item.kind)), m_inventory);
        // The item's anchor cell goes with the row; copySelectedItem and deleteItems find the item
        // through it.
        entry->setData(Qt::UserRole, item.anchor);
    }
    // clear dropped the selection, so this empties the grid's selection too.
    showSelectionInGrid();
    showProblems();
}

void InventoryPage::showProblems() {
    // Reads the grid's copy, the reading rebuild just made.
    const Backpack &backpack = m_grid->backpack();
    QList<int> damagedCells;
    QStringList details;
    for (const CellProblem &problem : backpack.problems()) {
        // A cell with several problems is counted once but gets one detail line per problem.
        if (!damagedCells.contains(problem.cell))
            damagedCells.append(problem.cell);
        // columnOf and rowOf are shifted by the minimums of kGridColumn and kGridRow before they
        // are shown.
        details.append(tr("Column %1, row %2: %3")
                           .arg(GridCode::columnOf(problem.cell) + FieldRule::kGridColumn.min)
                           .arg(GridCode::rowOf(problem.cell) + FieldRule::kGridRow.min)
                           .arg(m_grid->problemText(problem)));
    }
    QStringList lines;
    if (damagedCells.size() == 1)
        lines.append(tr("1 damaged cell is hatched; point at it to see why."));
    else if (damagedCells.size() > 1)
        lines.append(tr("%1 damaged cells are hatched; point at one to see why.").arg(damagedCells.size()));
    const auto &unshown = backpack.unshownSlots();
    if (unshown.size() == 1)
        lines.append(tr("1 item is in a slot the backpack does not show"));
    else if (unshown.size() > 1)
        lines.append(tr("%1 items are in slots the backpack does not show").arg(unshown.size()));
    QStringList unshownNames;
    for (const int slot : unshown)
        unshownNames.append(tr("Slot %1: %2")
                                .arg(slot)
                                .arg(QString::fromStdString(
                                    document().itemCatalogue().displayName(backpack.slot(slot).kind))));

    // The label shows the summary and its tool tip the unshown slots' names, while the grid's
    // accessible description carries everything, each problem included.
    m_problems->setText(lines.join(u'\n'));
    m_problems->setToolTip(unshownNames.join(u'\n'));
    m_grid->setAccessibleDescription((lines + details + unshownNames).join(u'\n'));
    // Repair is offered only while the backpack reports problems.
    m_repair->setEnabled(backpack.hasProblems());
}

void InventoryPage::showSelectionInGrid() {
    QList<int> selected;
    for (int row = 0; row < m_inventory->count(); ++row)
        if (m_inventory->item(row)->isSelected())
            selected.append(row);
    m_grid->setSelectedItems(selected);
}

void InventoryPage::selectFromGrid(int item, bool toggle) {
    // A press on no item: a plain press clears the selection, a toggling press leaves it.
    if (item < 0) {
        if (!toggle)
            m_inventory->clearSelection();
        return;
    }
    // The selection change then drives copySelectedItem and showSelectionInGrid through the
    // connections.
    m_inventory->setCurrentItem(m_inventory->item(item),
                                toggle ? QItemSelectionModel::Toggle : QItemSelectionModel::ClearAndSelect);
    m_inventory->scrollToItem(m_inventory->item(item));
}

void InventoryPage::moveItem(int item, int column, int row) {
    // A refused move changes nothing and says nothing: the grid shows where the item stays.
    const std::optional<BackpackCells> moved = m_grid->backpack().moved(item, column, row);
    if (!moved)
        return;
    document().setBackpackCells(member(), *moved);
    rebuild();
    // Item numbers can change in rebuild, so the moved item is found again by its new anchor cell:
    // column 2, row 1 is cell 2 + kGridColumns.
    const int now = m_grid->backpack().itemAnchoredAt(column + kGridColumns * row);
    // The moved item is then selected alone, given the grid's focus and announced by name.
    selectFromGrid(now, false);
    m_grid->setFocusedItem(now);
    m_grid->announceName(now);
}

void InventoryPage::repairGrid() {
    const BackpackRepair repair = m_grid->backpack().repaired();
    // The repaired cells are written whether or not anything changed.
    document().setBackpackCells(member(), repair.cells);
    rebuild();
    // The message is built from the repair's counts after the views show the result.
    MessageBox::information(this, repairMessage(repair));
}

QString InventoryPage::repairMessage(const BackpackRepair &repair) const {
    // The singular form is used only for exactly 1; 0 takes the plural, as in "0 marks cleared".
    const auto count = [](int n, const QString &one, const QString &many) {
        return n == 1 ? one : many.arg(n);
    };
    QStringList done;
    // Marks cleared and items placed are always reported, the other two counts only when above 0.
    done.append(count(repair.marksCleared, tr("1 mark cleared"), tr("%1 marks cleared")));
    if (repair.extraAnchorsCleared > 0)
        done.append(count(repair.extraAnchorsCleared, tr("1 extra place of an item cleared"),
                          tr("%1 extra places of items cleared")));
    if (repair.itemsReshaped > 0)
        done.append(count(repair.itemsReshaped, tr("1 item reshaped"), tr("%1 items reshaped")));
    done.append(count(repair.itemsPlaced, tr("1 item placed"), tr("%1 items placed")));
    QString text = tr("Repaired the backpack: %1.").arg(done.join(tr(", ")));
    // Items the repair could not place are named after the counts.
    if (!repair.unplacedNames.empty()) {
        QStringList names;
        for (const std::string &name : repair.unplacedNames)
            names.append(QString::fromStdString(name));
        text += u' ' + tr("Could not place: %1.").arg(names.join(tr(", ")));
    }
    return text;
}

void InventoryPage::showControlsForKind() {
    const bool potion = ItemCatalogue::isPotion(selectedKind());
    // Enchantment 2 and Charges show for every kind.
    m_form->setRowVisible(m_enchantment1, !potion);
    m_form->setRowVisible(m_modifier, !potion);
    m_form->setRowVisible(m_power, potion);
}

void InventoryPage::copySelectedItem() {
    const QListWidgetItem *first = nullptr;
    // Takes the first selected row in list order, not the last one clicked; with nothing selected
    // the form keeps its values.
    for (int row = 0; row < m_inventory->count() && !first; ++row)
        if (m_inventory->item(row)->isSelected())
            first = m_inventory->item(row);
    if (!first)
        return;
    const ItemSlot item = document().itemAtCell(member(), first->data(Qt::UserRole).toInt()).item;

    // A kind the list does not offer keeps the current choice.
    if (const int index = m_item->findData(item.kind); index >= 0)
        m_item->setCurrentIndex(index);
    selectPosition(m_enchantment1, item.enchantment1);
    // Power and Enchantment 1 both come from enchantment1, where addItem keeps a potion's power.
    m_power->setValue(item.enchantment1);
    m_modifier->setValue(item.modifier);
    selectPosition(m_enchantment2, item.enchantment2);
    m_charges->setValue(item.charges);
    m_identified->setCurrentIndex((item.flags & ItemSlot::kIdentified) ? 1 : 0);
    m_damaged->setCurrentIndex((item.flags & ItemSlot::kDamaged) ? 1 : 0);
    m_stolen->setCurrentIndex((item.flags & ItemSlot::kStolen) ? 1 : 0);
    m_hardened->setCurrentIndex((item.flags & ItemSlot::kHardened) ? 1 : 0);
}

void InventoryPage::addItem() {
    const std::optional<Numbers> numbers = readNumbers();
    if (!numbers)
        return;
    const int kind = selectedKind();
    // Gives the flag's bit when its box is on index 1, otherwise 0.
    auto yes = [](const QComboBox *list, std::int32_t bit) { return list->currentIndex() == 1 ? bit : 0; };

    ItemSlot item;
    item.kind = kind;
    // A potion's power goes into the enchantment1 field; other kinds store the Enchantment 1 list
    // index there.
    item.enchantment1 = ItemCatalogue::isPotion(kind) ? numbers->power : m_enchantment1->currentIndex();
    item.modifier = numbers->modifier;
    item.enchantment2 = m_enchantment2->currentIndex();
    item.charges = numbers->charges;
    item.flags = yes(m_identified, ItemSlot::kIdentified) | yes(m_damaged, ItemSlot::kDamaged) |
                 yes(m_stolen, ItemSlot::kStolen) | yes(m_hardened, ItemSlot::kHardened);

    // -1 means the item found no place; the page is not rebuilt then.
    if (document().placeItem(member(), item) == -1) {
        MessageBox::warning(this, tr("Inventory Full."));
        return;
    }
    rebuild();
}

void InventoryPage::deleteItems() {
    // The list is rebuilt only after the loop, so its rows and their anchors stay as they were
    // while items are removed.
    for (int row = 0; row < m_inventory->count(); ++row)
        if (m_inventory->item(row)->isSelected())
            document().removeItemAtCell(member(), m_inventory->item(row)->data(Qt::UserRole).toInt());
    rebuild();
}
