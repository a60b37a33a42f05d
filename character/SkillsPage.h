#pragma once

#include "CharacterPage.h"

#include "CharacterLayout.h"

#include <array>

class NumberEdit;
class QComboBox;

// The "Skills" page: level and mastery of the 35 skills.
class SkillsPage : public CharacterPage {
    Q_OBJECT
public:
    SkillsPage(SaveDocument &document, MemberNumber member, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(SkillsPage)

    QString title() const override { return tr("Skills"); }
    void load() override;
    bool store() override;

private:
    struct Row {
        Skill skill;
        NumberEdit *level;
        QComboBox *mastery;
    };

    std::array<Row, kSkillCount> m_rows{}; // in page order, which is stored order
};
