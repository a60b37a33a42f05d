#pragma once

#include "CharacterLayout.h"
#include "CharacterPage.h"
#include "ControlSnapshot.h"

#include <array>

class NumberEdit;
class QCheckBox;
class QGroupBox;

// The "Condition" page: the member's 18 conditions, each present or not and begun so many
// days and hours ago. Every store rewrites all 18, but for a row nobody touched whose onset lies
// further away than the boxes can store: that one keeps its onset.
class ConditionPage : public CharacterPage {
    Q_OBJECT
public:
    ConditionPage(SaveDocument &document, MemberNumber member, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(ConditionPage)

    QString title() const override { return tr("Condition"); }
    void load() override;
    bool store() override;

    struct Row {
        QCheckBox *present = nullptr;
        NumberEdit *days = nullptr;
        NumberEdit *hours = nullptr;
    };
    const Row &row(Condition condition) const { return m_rows[static_cast<std::size_t>(condition)]; }

private:
    // A box of rows, each labelled with the condition's name; the rows' controls are named by
    // the condition's unique name, "Poison (mild)".
    QGroupBox *group(const QString &title, std::initializer_list<Condition> rows);

    std::array<Row, kConditionCount> m_rows;
    std::array<ControlSnapshot, kConditionCount> m_loaded;
};
