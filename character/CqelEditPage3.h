#pragma once

#include "CqelEditPage.h"

#include "CharacterLayout.h"

#include <array>

class QCheckBox;

// The "Spells" page: one check box per spell of the nine schools.
class CqelEditPage3 : public CqelEditPage {
    Q_OBJECT
public:
    CqelEditPage3(SaveDocument &document, MemberNumber member, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(CqelEditPage3)

    QString title() const override { return tr("Spells"); }
    void load() override;
    bool store() override;

private:
    using SchoolBoxes = std::array<QCheckBox *, kSpellsPerSchool>;
    std::array<SchoolBoxes, kMagicSchoolCount> m_boxes{}; // in stored order
};
