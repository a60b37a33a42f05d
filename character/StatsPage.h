#pragma once

#include "CharacterPage.h"

class NumberEdit;
class QComboBox;
class QLineEdit;
class QPushButton;

// The "Stats" page: portrait, name, level, age, class, experience, statistics, resistances,
// hit and spell points, AC modifier and skill points.
class StatsPage : public CharacterPage {
    Q_OBJECT
public:
    StatsPage(SaveDocument &document, MemberNumber member, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(StatsPage)

    QString title() const override { return tr("Stats"); }
    void load() override;
    bool store() override;

private:
    static constexpr int kPortraitCount = 25;

    void showPortrait(int portrait);
    void nextPortrait();

    QPushButton *m_portrait;
    QLineEdit *m_name;
    NumberEdit *m_level;
    NumberEdit *m_baseLevel;
    NumberEdit *m_age;
    NumberEdit *m_naturalAge;
    QComboBox *m_class;
    NumberEdit *m_experience;
    NumberEdit *m_might;
    NumberEdit *m_intelligence;
    NumberEdit *m_perception;
    NumberEdit *m_endurance;
    NumberEdit *m_accuracy;
    NumberEdit *m_speed;
    NumberEdit *m_luck;
    NumberEdit *m_fireResistance;
    NumberEdit *m_airResistance;
    NumberEdit *m_waterResistance;
    NumberEdit *m_earthResistance;
    NumberEdit *m_mindResistance;
    NumberEdit *m_bodyResistance;
    NumberEdit *m_hitPoints;
    NumberEdit *m_spellPoints;
    NumberEdit *m_armourClass;
    NumberEdit *m_skillPoints;
};
