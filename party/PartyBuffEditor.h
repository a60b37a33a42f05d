#pragma once

#include "ControlSnapshot.h"
#include "SaveDocument.h"

#include <QGroupBox>

#include <array>
#include <optional>

class FieldReader;
class NumberEdit;
class QComboBox;
class QPushButton;

// The "Active Spells" group: a button per party buff and one set of fields shared by all of
// them. It holds the controls and the selected buff; the party data dialog decides what moves
// between them and the block, because its store validates these fields in one order with its own.
class PartyBuffEditor : public QGroupBox {
    Q_OBJECT
public:
    explicit PartyBuffEditor(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(PartyBuffEditor)

    // Duration, power and skill into their fields; the caster has its own list position.
    void showValues(const BuffValues &values);
    // Whether the player changed any of the fields since they were last shown: a buff nobody touched
    // keeps its expiry to the tick.
    bool changedSinceShown() const { return m_shown.changed(); }
    // Position 0 "None", 1 to 4 a member; anything else selects nothing.
    void setCaster(int caster);
    int caster() const; // -1 when nothing is selected
    int skill() const;  // -1 when nothing is selected
    // Refills the caster list with "None" and the names, keeping the selected position.
    void setMemberNames(const QStringList &names);

    // The reads of the dialog's store, called at their places in its order.
    std::int32_t readPower(FieldReader &form);
    Duration readDuration(FieldReader &form);

    // Marks the buff's button as running with this much time left, or plain when it is not running.
    void showTimeLeft(PartyBuff buff, const std::optional<Duration> &left);
    QPushButton *buffButton(PartyBuff buff) const { return m_buttons[static_cast<std::size_t>(buff)]; }

    std::optional<PartyBuff> selectedBuff() const { return m_selected; }
    void setSelectedBuff(std::optional<PartyBuff> buff) { m_selected = buff; }

    // Days, Hours, Minutes, Power, Skill and the caster list: leaving one stores the selected buff.
    QList<QWidget *> fields() const;

signals:
    void buffClicked(PartyBuff buff);
    void addAllClicked();
    void removeAllClicked();

private:
    std::array<QPushButton *, kPartyBuffCount> m_buttons{};
    NumberEdit *m_days;
    NumberEdit *m_hours;
    NumberEdit *m_minutes;
    NumberEdit *m_power;
    QComboBox *m_skill;
    QComboBox *m_caster;
    std::optional<PartyBuff> m_selected;
    ControlSnapshot m_shown;
};
