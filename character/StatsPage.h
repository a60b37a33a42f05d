#pragma once

#include "CharacterPage.h"
#include "Field.h"

#include <vector>

class NumberEdit;
class QComboBox;
class QLineEdit;
class QPushButton;

// The "Stats" page: portrait, name, level, age, class, experience, statistics, resistances,
// hit and spell points, AC modifier and skill points. Its plain numbers are a table of the fields
// they show; the store checks every value in one order and writes only when all pass.
class StatsPage : public CharacterPage {
    Q_OBJECT
public:
    StatsPage(SaveDocument &document, MemberNumber member, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(StatsPage)

    QString title() const override { return tr("Stats"); }
    void load() override;
    bool store() override;

private:
    // A box that shows one stored number as it is.
    struct NumberBox {
        AnyField field;
        NumberEdit *box;
    };

    void showPortrait(int portrait);
    void nextPortrait();
    NumberEdit *boxOf(const AnyField &field) const;
    QLayout *identity();
    QLayout *career();
    QLayout *numbers();

    QPushButton *m_portrait;
    QLineEdit *m_name;
    NumberEdit *m_level;
    NumberEdit *m_age;
    NumberEdit *m_naturalAge;
    QComboBox *m_class;
    std::vector<NumberBox> m_numbers; // in the order the keyboard walks them
};
