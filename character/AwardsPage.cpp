/*
 * Shows the member's awards in a one-column list and offers every named award in a searchable
 * drop-down, with each entry carrying its award number as item data. Add and Delete write straight
 * into the document through setAward and clearAward, then rebuild the list from testAward, so the
 * list matches the record after every change. Selecting held awards moves the drop-down to the
 * first entry whose text begins with the first selected award's text.
 */
#include "AwardsPage.h"

#include "Accessibility.h"
#include "AwardCatalogue.h"
#include "SaveDocument.h"
#include "SearchableList.h"
#include "Utf8Text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {
constexpr int kListWidth = 400;
}

AwardsPage::AwardsPage(SaveDocument &document, MemberNumber member, QWidget *parent)
    : CharacterPage(document, member, parent)
    , m_awards(new QComboBox(this))
    , m_add(new QPushButton(tr("Add"), this))
    , m_delete(new QPushButton(tr("Delete"), this))
    , m_held(new QTreeWidget(this)) {
    // Searchable while still empty: making a box editable measures every entry it holds.
    makeSearchable(m_awards, m_add);
    const auto &texts = document.awardCatalogue().all();
    // Awards with empty text are left out, so a drop-down position need not equal its award
    // number; the item data keeps the number.
    for (int award = 0; award < static_cast<int>(texts.size()); ++award) {
        const auto text = texts[static_cast<std::size_t>(award)];
        if (!text.empty())
            m_awards->addItem(toQString(text), award);
    }
    m_awards->setCurrentIndex(0);
    m_awards->setMaxVisibleItems(20);
    m_awards->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    m_held->setColumnCount(1);
    m_held->setHeaderLabels({tr("Quests")});
    m_held->setHeaderHidden(true);
    m_held->header()->setStretchLastSection(false);
    m_held->setColumnWidth(0, kListWidth);
    m_held->setRootIsDecorated(false);
    m_held->setUniformRowHeights(true);
    m_held->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The minimum width adds the frame on both sides, so the whole 400-pixel column fits inside
    // the frame.
    m_held->setMinimumSize(kListWidth + 2 * m_held->frameWidth(), 300);
    nameControl(m_held, tr("Quests"));

    auto *label = new QLabel(tr("Awards:"), this);
    labelControl(label, m_awards);
    nameControl(m_add, tr("Add"));
    nameControl(m_delete, tr("Delete"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_awards, 0, 1);
    layout->addWidget(m_add, 0, 2);
    layout->addWidget(m_delete, 0, 3);
    layout->addWidget(m_held, 1, 0, 1, 4);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    connect(m_add, &QPushButton::clicked, this, &AwardsPage::addAward);
    connect(m_delete, &QPushButton::clicked, this, &AwardsPage::deleteAwards);
    connect(m_held, &QTreeWidget::itemSelectionChanged, this, &AwardsPage::showSelectedAward);
}

void AwardsPage::load() {
    rebuild();
}

bool AwardsPage::store() {
    return true;
}

void AwardsPage::rebuild() {
    m_held->clear();
    const auto &catalogue = document().awardCatalogue();
    // testAward returns -1 once the award number passes the last one, which ends the loop; 0 means
    // not held, and any other value means held.
    for (int award = 0; document().testAward(member(), award) != -1; ++award) {
        if (document().testAward(member(), award) == 0)
            continue;
        // An award without a label still gets a row, with an empty text but its number in the
        // UserRole data.
        const auto text = catalogue.label(award).value_or(std::string_view{});
        auto *entry = new QTreeWidgetItem(m_held, {toQString(text)});
        entry->setData(0, Qt::UserRole, award);
    }
}

void AwardsPage::addAward() {
    // An index of -1 means the drop-down has no current entry, so there is nothing to add.
    if (m_awards->currentIndex() < 0)
        return;
    // The award number comes from the item data, not from the drop-down position.
    document().setAward(member(), m_awards->currentData().toInt());
    rebuild();
}

void AwardsPage::deleteAwards() {
    // Every selected award is cleared before the single rebuild, since rebuild empties the list
    // and would drop the selection.
    for (int row = 0; row < m_held->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *entry = m_held->topLevelItem(row);
        if (entry->isSelected())
            document().clearAward(member(), entry->data(0, Qt::UserRole).toInt());
    }
    rebuild();
}

void AwardsPage::showSelectedAward() {
    QString text;
    // The loop stops at the first selected row, because the condition tests text.isNull().
    for (int row = 0; row < m_held->topLevelItemCount() && text.isNull(); ++row)
        if (m_held->topLevelItem(row)->isSelected())
            text = m_held->topLevelItem(row)->text(0);
    // With nothing selected, the drop-down stays where it is.
    if (text.isNull())
        return;
    // The search starts at the second entry and comes round to the first last.
    const int count = m_awards->count();
    for (int step = 1; step <= count; ++step) {
        // With 5 entries, steps 1 to 5 give indexes 1, 2, 3, 4 and 0.
        const int index = step % count;
        // The match is a case-insensitive prefix test, so a held text matches any entry that
        // begins with it.
        if (m_awards->itemText(index).startsWith(text, Qt::CaseInsensitive)) {
            m_awards->setCurrentIndex(index);
            return;
        }
    }
}
