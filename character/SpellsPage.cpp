#include "SpellsPage.h"

#include "GameNames.h"
#include "SaveDocument.h"
#include "Utf8Text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QVBoxLayout>

namespace {

// Fire, Air, Water and Earth above; Spirit, Mind, Body, Light and Dark below.
constexpr int kUpperBandSchools = 4;

} // namespace

SpellsPage::SpellsPage(SaveDocument &document, MemberNumber member, QWidget *parent)
    : CharacterPage(document, member, parent) {
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(2);
    const int lowerBandRow = kSpellsPerSchool + 1;
    grid->setRowMinimumHeight(kSpellsPerSchool, 12);
    for (int school = 0; school < kMagicSchoolCount; ++school) {
        const bool upper = school < kUpperBandSchools;
        const int column = upper ? school : school - kUpperBandSchools;
        const int firstRow = upper ? 0 : lowerBandRow;
        for (int spell = 0; spell < kSpellsPerSchool; ++spell) {
            const std::string_view caption =
                kSpellNames[static_cast<std::size_t>(school)][static_cast<std::size_t>(spell)];
            auto *box = new QCheckBox(toQString(caption), this);
            // A box loaded from a stored 2 shows its third state until the user clicks it; from
            // then on it has two states like the others.
            connect(box, &QCheckBox::clicked, box, [box] {
                if (box->checkState() != Qt::PartiallyChecked)
                    box->setTristate(false);
            });
            grid->addWidget(box, firstRow + spell, column);
            m_boxes[static_cast<std::size_t>(school)][static_cast<std::size_t>(spell)] = box;
        }
    }
    grid->setColumnStretch(kMagicSchoolCount - kUpperBandSchools, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
}

// A stored 2 is no value the page writes itself, but dropping it to 0 or raising it to 1 would
// change the save without the user asking. It shows partially checked and goes back as 2
// unless the user clicks the box. Values below 0 or above 2 show cleared and are stored as 0.
void SpellsPage::load() {
    for (int school = 0; school < kMagicSchoolCount; ++school) {
        const SchoolSpells stored = document().schoolSpells(member(), static_cast<MagicSchool>(school));
        for (int spell = 0; spell < kSpellsPerSchool; ++spell) {
            QCheckBox *box = m_boxes[static_cast<std::size_t>(school)][static_cast<std::size_t>(spell)];
            const std::int8_t value = stored[static_cast<std::size_t>(spell)];
            box->setTristate(value == 2);
            box->setCheckState(value == 2 ? Qt::PartiallyChecked : value == 1 ? Qt::Checked : Qt::Unchecked);
        }
    }
}

bool SpellsPage::store() {
    for (int school = 0; school < kMagicSchoolCount; ++school) {
        SchoolSpells spells{};
        for (int spell = 0; spell < kSpellsPerSchool; ++spell) {
            const Qt::CheckState state =
                m_boxes[static_cast<std::size_t>(school)][static_cast<std::size_t>(spell)]->checkState();
            spells[static_cast<std::size_t>(spell)] = state == Qt::Checked            ? 1
                                                      : state == Qt::PartiallyChecked ? 2
                                                                                      : 0;
        }
        document().setSchoolSpells(member(), static_cast<MagicSchool>(school), spells);
    }
    return true;
}
