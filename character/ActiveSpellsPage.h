#pragma once

#include "CharacterLayout.h"
#include "CharacterPage.h"
#include "ControlSnapshot.h"

#include "PartyBlockView.h"

#include <array>
#include <memory>
#include <optional>

class FocusLeaveWatcher;
class NumberEdit;
class QComboBox;
class QPushButton;

// The "Active Spells" page: one set of fields for the member's 24 timed spells. A spell's
// button reads it into the fields, leaving a field writes the fields into that spell. The
// fields belong to the page, so showing the page reads nothing and leaving it writes nothing.
class ActiveSpellsPage : public CharacterPage {
    Q_OBJECT
public:
    ActiveSpellsPage(SaveDocument &document, MemberNumber member, QWidget *parent = nullptr);
    ~ActiveSpellsPage() override;
    Q_DISABLE_COPY_MOVE(ActiveSpellsPage)

    QString title() const override { return tr("Active Spells"); }
    void load() override;
    bool store() override;

    QPushButton *spellButton(ActiveSpell spell) const { return m_spells[static_cast<std::size_t>(spell)]; }
    NumberEdit *daysEdit() const { return m_days; }
    NumberEdit *hoursEdit() const { return m_hours; }
    NumberEdit *minutesEdit() const { return m_minutes; }
    NumberEdit *powerEdit() const { return m_power; }
    QComboBox *skillList() const { return m_skill; }
    QPushButton *addAllButton() const { return m_addAll; }
    QPushButton *removeAllButton() const { return m_removeAll; }

private:
    // The fields' values; the duration only when the player changed a field since they were shown
    // (a spell nobody touched keeps its expiry to the tick), or always. Empty after a refusal.
    struct Fields {
        ActiveSpellValues values;
        bool durationRead = false;
    };
    std::optional<Fields> readFields(bool readDuration);
    void showFields(const ActiveSpellValues &values);
    bool fieldHasFocus() const;
    bool leaveFieldsForButton();
    void storeSelected();
    void showTimesLeft();
    void selectSpell(ActiveSpell spell);
    void addAll();
    void removeAll();

    std::array<QPushButton *, kActiveSpellCount> m_spells{};
    NumberEdit *m_days;
    NumberEdit *m_hours;
    NumberEdit *m_minutes;
    NumberEdit *m_power;
    QComboBox *m_skill;
    QPushButton *m_addAll;
    QPushButton *m_removeAll;
    std::optional<ActiveSpell> m_selected;
    ControlSnapshot m_shown;
    bool m_leaveRefused = false; // the last field left did not validate and took the focus back
    // Destroyed before the child controls, whose destruction may still report a focus change.
    std::unique_ptr<FocusLeaveWatcher> m_leaveWatcher;
};
