#pragma once

#include "CharacterPage.h"

#include "CharacterLayout.h"

#include <array>

class QCheckBox;

// The "Spells" page: one check box per spell of the nine schools.
class SpellsPage : public CharacterPage {
    Q_OBJECT
public:
    SpellsPage(SaveDocument &document, MemberNumber member, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(SpellsPage)

    QString title() const override { return tr("Spells"); }
    void load() override;
    bool store() override;

private:
    using SchoolBoxes = std::array<QCheckBox *, kSpellsPerSchool>;
    std::array<SchoolBoxes, kMagicSchoolCount> m_boxes{}; // in stored order
};
