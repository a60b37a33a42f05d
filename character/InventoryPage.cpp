#include "InventoryPage.h"

#include "Accessibility.h"
#include "AwardCatalogue.h"
#include "FieldReader.h"
#include "ItemCatalogue.h"
#include "ListPosition.h"
#include "MessageBox.h"
#include "NumberEdit.h"
#include "SaveDocument.h"
#include "Utf8Text.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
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
    , m_form(new QFormLayout) {
    m_inventory->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_inventory->setMinimumWidth(fontMetrics().averageCharWidth() * 32);

    const auto &names = document.itemCatalogue().allNames();
    for (std::size_t position = 0; position < names.size(); ++position)
        if (!names[position].empty())
            m_item->addItem(toQString(names[position]), static_cast<int>(position) + 1);
    m_item->setMaxVisibleItems(20);
    fill(m_enchantment1, kStandardEnchantments);
    fill(m_enchantment2, kSpecialEnchantments);
    m_enchantment2->setMaxVisibleItems(20);
    for (QComboBox *yesNo : {m_identified, m_stolen, m_damaged, m_hardened})
        fill(yesNo, kYesNo);

    auto *inventoryLabel = new QLabel(tr("Inventory:"), this);
    labelControl(inventoryLabel, m_inventory);
    addLabelledRow(m_form, tr("Item:"), m_item);
    addLabelledRow(m_form, tr("Enchantment 1:"), m_enchantment1);
    addLabelledRow(m_form, tr("Modifier:"), m_modifier);
    addLabelledRow(m_form, tr("Power:"), m_power);
    addLabelledRow(m_form, tr("Enchantment 2:"), m_enchantment2);
    addLabelledRow(m_form, tr("Charges:"), m_charges);
    addLabelledRow(m_form, tr("Identified:"), m_identified);
    addLabelledRow(m_form, tr("Stolen:"), m_stolen);
    addLabelledRow(m_form, tr("Damaged:"), m_damaged);
    addLabelledRow(m_form, tr("Hardened:"), m_hardened);
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    nameControl(m_add, tr("Add Item"));
    nameControl(m_delete, tr("Delete Item"));

    auto *left = new QVBoxLayout;
    left->addWidget(inventoryLabel);
    left->addWidget(m_inventory, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    auto *right = new QVBoxLayout;
    right->addLayout(m_form);
    right->addStretch(1);
    right->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    // The values of a fresh page: the first kind, identified, everything else none or zero.
    m_item->setCurrentIndex(0);
    m_enchantment1->setCurrentIndex(0);
    m_enchantment2->setCurrentIndex(0);
    for (NumberEdit *number : {m_modifier, m_power, m_charges})
        number->setValue(0);
    m_identified->setCurrentIndex(1);
    for (QComboBox *no : {m_stolen, m_damaged, m_hardened})
        no->setCurrentIndex(0);
    showControlsForKind();

    connect(m_item, &QComboBox::currentIndexChanged, this, &InventoryPage::showControlsForKind);
    connect(m_inventory, &QListWidget::itemSelectionChanged, this, &InventoryPage::copySelectedItem);
    connect(m_add, &QPushButton::clicked, this, &InventoryPage::addItem);
    connect(m_delete, &QPushButton::clicked, this, &InventoryPage::deleteItems);
}

void InventoryPage::load() {
    rebuild();
}

bool InventoryPage::store() {
    return readNumbers().has_value();
}

int InventoryPage::selectedKind() const {
    return m_item->currentIndex() < 0 ? 0 : m_item->currentData().toInt();
}

std::optional<InventoryPage::Numbers> InventoryPage::readNumbers() {
    // A hidden box cannot take the focus, so only the shown boxes are checked; a hidden one
    // that holds no integer counts as 0.
    const bool potion = ItemCatalogue::isPotion(selectedKind());
    auto hidden = [](NumberEdit *edit) { return FieldReader::parseInteger(edit->text()).value_or(0); };
    FieldReader form(this);
    Numbers numbers;
    numbers.modifier = potion ? hidden(m_modifier) : form.integer(m_modifier);
    numbers.power = potion ? form.integer(m_power) : hidden(m_power);
    numbers.charges = form.integer(m_charges);
    if (!form.ok())
        return std::nullopt;
    return numbers;
}

void InventoryPage::rebuild() {
    m_inventory->clear();
    const auto &catalogue = document().itemCatalogue();
    for (int cell = 0;; ++cell) {
        const ItemAtCell found = document().itemAtCell(member(), cell);
        if (found.code == -1)
            break;
        if (found.item.kind == 0)
            continue;
        auto *entry =
            new QListWidgetItem(QString::fromStdString(catalogue.displayName(found.item.kind)), m_inventory);
        entry->setData(Qt::UserRole, cell);
    }
}

void InventoryPage::showControlsForKind() {
    const bool potion = ItemCatalogue::isPotion(selectedKind());
    m_form->setRowVisible(m_enchantment1, !potion);
    m_form->setRowVisible(m_modifier, !potion);
    m_form->setRowVisible(m_power, potion);
}

void InventoryPage::copySelectedItem() {
    const QListWidgetItem *first = nullptr;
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
    auto yes = [](const QComboBox *list, std::int32_t bit) { return list->currentIndex() == 1 ? bit : 0; };

    ItemSlot item;
    item.kind = kind;
    item.enchantment1 = ItemCatalogue::isPotion(kind) ? numbers->power : m_enchantment1->currentIndex();
    item.modifier = numbers->modifier;
    item.enchantment2 = m_enchantment2->currentIndex();
    item.charges = numbers->charges;
    item.flags = yes(m_identified, ItemSlot::kIdentified) | yes(m_damaged, ItemSlot::kDamaged) |
                 yes(m_stolen, ItemSlot::kStolen) | yes(m_hardened, ItemSlot::kHardened);

    if (document().placeItem(member(), item) == -1) {
        MessageBox::warning(this, tr("Inventory Full."));
        return;
    }
    rebuild();
}

void InventoryPage::deleteItems() {
    for (int row = 0; row < m_inventory->count(); ++row)
        if (m_inventory->item(row)->isSelected())
            document().removeItemAtCell(member(), m_inventory->item(row)->data(Qt::UserRole).toInt());
    rebuild();
}
