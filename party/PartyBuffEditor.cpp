/*
 * Builds the "Active Spells" group: a grid with one button per party buff, one form of duration,
 * power, skill and caster fields shared by all buffs, and the Add All and Remove All buttons. The
 * editor writes nothing to the save itself. Button clicks go out as the buffClicked, addAllClicked
 * and removeAllClicked signals. showValues fills the fields and takes a snapshot, so
 * changedSinceShown can later tell whether the player touched them. readPower and readDuration
 * pass the field values through the caller's FieldReader, which collects any failure.
 */
#include "PartyBuffEditor.h"

#include "Accessibility.h"
#include "CharacterLayout.h"
#include "FieldReader.h"
#include "FieldRules.h"
#include "ListPosition.h"
#include "NumberEdit.h"
#include "TimeLeftMark.h"
#include "Utf8Text.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PartyBuffEditor::PartyBuffEditor(QWidget *parent)
    : QGroupBox(tr("Active Spells"), parent)
    , m_days(NumberEdit::freeText(this))
    , m_hours(NumberEdit::freeText(this))
    , m_minutes(NumberEdit::freeText(this))
    , m_power(NumberEdit::freeText(this))
    , m_skill(new QComboBox(this))
    , m_caster(new QComboBox(this)) {
    // Only the three duration parts are limited to non-negative values; power keeps the range
    // freeText gives it.
    for (NumberEdit *part : {m_days, m_hours, m_minutes})
        part->setAcceptedRange(FieldRule::kNonNegative);
    // Column by column, so the buttons read top to bottom in the order the buffs are stored.
    constexpr int kRows = kPartyBuffCount / 2;
    // Two rows per column of kRows: buff e goes to row e % kRows, column e / kRows. With kRows 10,
    // buff 13 lands in row 3 of the second column. An odd count puts the last buff alone in a
    // third column.
    auto *buttons = new QGridLayout;
    for (const PartyBuff buff : allPartyBuffs()) {
        const int e = static_cast<int>(buff);
        auto *button = new QPushButton(tr(kPartyBuffNames[static_cast<std::size_t>(e)].data()), this);
        nameControl(button, button->text());
        reserveTimeLeftRoom(button);
        // The buff is captured by value, so each button reports its own buff however long it
        // lives.
        connect(button, &QPushButton::clicked, this, [this, buff] { emit buffClicked(buff); });
        buttons->addWidget(button, e % kRows, e / kRows);
        m_buttons[static_cast<std::size_t>(e)] = button;
    }

    // Position 0 is "None" and position i is kMasteryNames[i - 1], so skill() returns the list
    // position, not the mastery index.
    m_skill->addItem(tr("None"));
    for (const std::string_view masteryName : kMasteryNames)
        m_skill->addItem(toQString(masteryName));

    auto *values = new QFormLayout;
    addLabelledRow(values, tr("Days:"), m_days);
    addLabelledRow(values, tr("Hours:"), m_hours);
    addLabelledRow(values, tr("Minutes:"), m_minutes);
    addLabelledRow(values, tr("Power:"), m_power);
    addLabelledRow(values, tr("Skill:"), m_skill);
    auto *casterLabel = new QLabel(tr("Caster (for SP draining spells):"), this);
    labelControl(casterLabel, m_caster);
    values->addRow(casterLabel);
    values->addRow(m_caster);

    auto *addAll = new QPushButton(tr("Add All"), this);
    auto *removeAll = new QPushButton(tr("Remove All"), this);
    connect(addAll, &QPushButton::clicked, this, &PartyBuffEditor::addAllClicked);
    connect(removeAll, &QPushButton::clicked, this, &PartyBuffEditor::removeAllClicked);
    auto *actions = new QHBoxLayout;
    actions->addWidget(addAll);
    actions->addWidget(removeAll);

    // The fields were made before the buttons; the keyboard takes them in the order shown.
    QWidget *previous = m_buttons.back();
    // Starting from the last buff button, Tab goes from the buttons to Days and then through the
    // fields to the two action buttons.
    for (QWidget *next : std::initializer_list<QWidget *>{m_days, m_hours, m_minutes, m_power, m_skill,
                                                          m_caster, addAll, removeAll}) {
        setTabOrder(previous, next);
        previous = next;
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addSpacing(6);
    layout->addLayout(values);
    layout->addStretch();
    layout->addLayout(actions);
}

void PartyBuffEditor::showValues(const BuffValues &values) {
    m_days->setValue(values.duration.days);
    m_hours->setValue(values.duration.hours);
    m_minutes->setValue(values.duration.minutes);
    m_power->setValue(values.power);
    selectPosition(m_skill, values.skill);
    // The snapshot is taken after the fields are set and includes the caster, so a caster changed
    // afterwards also counts as a change.
    m_shown = ControlSnapshot{m_days, m_hours, m_minutes, m_power, m_skill, m_caster};
}

void PartyBuffEditor::setCaster(int caster) {
    selectPosition(m_caster, caster);
}

int PartyBuffEditor::caster() const {
    return m_caster->currentIndex();
}

int PartyBuffEditor::skill() const {
    return m_skill->currentIndex();
}

void PartyBuffEditor::setMemberNames(const QStringList &names) {
    // The position is read before clear(), because clearing the list drops the selection.
    const int position = m_caster->currentIndex();
    m_caster->clear();
    m_caster->addItem(tr("None"));
    m_caster->addItems(names);
    selectPosition(m_caster, position);
}

void PartyBuffEditor::showTimeLeft(PartyBuff buff, const std::optional<Duration> &left) {
    ::showTimeLeft(buffButton(buff), left);
}

std::int32_t PartyBuffEditor::readPower(FieldReader &form) {
    return form.integer(m_power);
}

Duration PartyBuffEditor::readDuration(FieldReader &form) {
    Duration duration;
    duration.days = form.nonNegative(m_days);
    duration.hours = form.nonNegative(m_hours);
    duration.minutes = form.nonNegative(m_minutes);
    // The three parts are checked together for whether they can be stored, and any complaint
    // points at Days.
    form.requireStorable(duration, m_days);
    return duration;
}

QList<QWidget *> PartyBuffEditor::fields() const {
    return {m_days, m_hours, m_minutes, m_power, m_skill, m_caster};
}
