/*
 * Edits a member's timed spells through one shared set of fields. A spell button shows that
 * spell's stored values in the fields and makes it the selected spell. Leaving any field makes the
 * FocusLeaveWatcher signal storeSelected, which writes the fields back into the selected spell.
 * readFields reads the duration only when asked to or when the controls differ from the snapshot
 * showFields took, so an untouched spell keeps its expiry. Every button first passes through
 * leaveFieldsForButton, so a pending field is stored first, or its refusal cancels the click, and
 * each write ends with showTimesLeft redrawing every button's time-left mark from the document.
 */
#include "ActiveSpellsPage.h"

#include "Accessibility.h"
#include "CharacterLayout.h"
#include "FieldReader.h"
#include "FocusLeaveWatcher.h"
#include "ListPosition.h"
#include "NumberEdit.h"
#include "SaveDocument.h"
#include "TimeLeftMark.h"
#include "Utf8Text.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kButtonsPerColumn = 8;
} // namespace

ActiveSpellsPage::ActiveSpellsPage(SaveDocument &document, MemberNumber member, QWidget *parent)
    : CharacterPage(document, member, parent)
    , m_days(nullptr)
    , m_hours(nullptr)
    , m_minutes(nullptr)
    , m_power(nullptr)
    , m_skill(nullptr)
    , m_addAll(nullptr)
    , m_removeAll(nullptr)
    , m_leaveWatcher(std::make_unique<FocusLeaveWatcher>()) {
    auto *buttons = new QGridLayout;
    for (int e = 0; e < kActiveSpellCount; ++e) {
        auto *button = new QPushButton(toQString(activeSpellName(static_cast<ActiveSpell>(e))), this);
        nameControl(button, button->text());
        reserveTimeLeftRoom(button);
        // A press must take the focus, so that the field being left is stored before the click.
        button->setFocusPolicy(Qt::StrongFocus);
        // Buttons run down columns of eight: spell e goes to row e % 8 and column e / 8, so spell
        // 10 lands at row 2, column 1.
        buttons->addWidget(button, e % kButtonsPerColumn, e / kButtonsPerColumn);
        m_spells[static_cast<std::size_t>(e)] = button;
        // e is captured by value, so each button selects its own spell.
        connect(button, &QPushButton::clicked, this, [this, e] {
            if (leaveFieldsForButton())
                selectSpell(static_cast<ActiveSpell>(e));
        });
    }

    m_days = NumberEdit::freeText(this);
    m_hours = NumberEdit::freeText(this);
    m_minutes = NumberEdit::freeText(this);
    m_power = NumberEdit::freeText(this);
    m_skill = new QComboBox(this);
    // "None" takes list position 0 ahead of the mastery names; the stored skill value is the list
    // position itself, as readFields and showFields both use it unchanged.
    m_skill->addItem(tr("None"));
    for (const std::string_view masteryName : kMasteryNames)
        m_skill->addItem(toQString(masteryName));
    m_skill->setCurrentIndex(0);
    m_addAll = new QPushButton(tr("Add All"), this);
    m_removeAll = new QPushButton(tr("Remove All"), this);
    for (QPushButton *button : {m_addAll, m_removeAll})
        button->setFocusPolicy(Qt::StrongFocus);

    auto *form = new QFormLayout;
    const auto addRow = [this, form](const QString &text, QWidget *control) {
        addLabelledRow(form, text, control);
        // Every field is watched, so leaving any one of them triggers storeSelected through the
        // connection made below.
        m_leaveWatcher->watch(control);
    };
    addRow(tr("Days:"), m_days);
    addRow(tr("Hours:"), m_hours);
    addRow(tr("Minutes:"), m_minutes);
    addRow(tr("Power:"), m_power);
    addRow(tr("Skill:"), m_skill);
    auto *allButtons = new QHBoxLayout;
    allButtons->addWidget(m_addAll);
    allButtons->addWidget(m_removeAll);
    auto *right = new QVBoxLayout;
    right->addLayout(form);
    right->addLayout(allButtons);
    right->addStretch(1);
    // A stretch row below the last button row keeps the buttons packed at the top.
    buttons->setRowStretch(kButtonsPerColumn, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(buttons);
    layout->addSpacing(12);
    layout->addLayout(right);

    connect(m_leaveWatcher.get(), &FocusLeaveWatcher::left, this, &ActiveSpellsPage::storeSelected);
    connect(m_addAll, &QPushButton::clicked, this, [this] {
        if (leaveFieldsForButton())
            addAll();
    });
    connect(m_removeAll, &QPushButton::clicked, this, [this] {
        if (leaveFieldsForButton())
            removeAll();
    });
    // The marks are shown at construction, so the buttons carry their times before load is first
    // called.
    showTimesLeft();
}

ActiveSpellsPage::~ActiveSpellsPage() = default;

void ActiveSpellsPage::load() {
    // Only the marks are refreshed; the fields keep whatever they held, so showing the page reads
    // nothing into them.
    showTimesLeft();
}

bool ActiveSpellsPage::store() {
    // Nothing is written here; the fields were written when they were left, and this only reports
    // whether they still read without error.
    return readFields(false).has_value();
}

std::optional<ActiveSpellsPage::Fields> ActiveSpellsPage::readFields(bool readDuration) {
    const auto storing = m_leaveWatcher->storing();
    FieldReader form(this);
    Fields fields;
    ActiveSpellValues &values = fields.values;
    // The duration is read when the caller forces it or when any control differs from the snapshot
    // taken when the fields were last shown.
    fields.durationRead = readDuration || m_shown.changed();
    if (fields.durationRead) {
        values.remaining.days = form.integer(m_days);
        values.remaining.hours = form.integer(m_hours);
        values.remaining.minutes = form.integer(m_minutes);
        form.requireStorable(values.remaining, m_days);
    }
    values.power = form.integer(m_power);
    values.skill = m_skill->currentIndex();
    // Any field that fails to read makes the whole result empty; partly read values are never
    // returned.
    if (!form.ok())
        return std::nullopt;
    return fields;
}

void ActiveSpellsPage::showFields(const ActiveSpellValues &values) {
    m_days->setValue(values.remaining.days);
    m_hours->setValue(values.remaining.hours);
    m_minutes->setValue(values.remaining.minutes);
    m_power->setValue(values.power);
    selectPosition(m_skill, values.skill);
    // The snapshot is taken after the values are set, so changed() measures only the player's
    // later edits.
    m_shown = ControlSnapshot{m_days, m_hours, m_minutes, m_power, m_skill};
}

bool ActiveSpellsPage::fieldHasFocus() const {
    for (const QWidget *field :
         {static_cast<QWidget *>(m_days), static_cast<QWidget *>(m_hours), static_cast<QWidget *>(m_minutes),
          static_cast<QWidget *>(m_power), static_cast<QWidget *>(m_skill)})
        if (field->hasFocus())
            return true;
    return false;
}

// A click normally arrives after the press moved the focus out of the field, which stored
// it; if that store failed the focus is back in the field and the click must do nothing.
// A click that arrives without moving the focus leaves the field here.
bool ActiveSpellsPage::leaveFieldsForButton() {
    // With no field focused there is nothing to store, and the click goes ahead.
    if (!fieldHasFocus())
        return true;
    // A field that already refused has taken the focus back, so the click does nothing and the
    // store is not repeated.
    if (m_leaveRefused)
        return false;
    storeSelected();
    // storeSelected sets m_leaveRefused, so this reports the outcome of that store.
    return !m_leaveRefused;
}

void ActiveSpellsPage::storeSelected() {
    const std::optional<Fields> fields = readFields(false);
    // The refusal is recorded even with no spell selected; in that case the fields are checked but
    // written nowhere.
    m_leaveRefused = !fields;
    if (!fields || !m_selected)
        return;
    // Without a duration read, Expiry::Kept is passed, so the stored expiry stays as it was
    // instead of being worked out again from the fields.
    [[maybe_unused]] const bool stored = document().setActiveSpell(
        member(), *m_selected, fields->values,
        fields->durationRead ? SaveDocument::Expiry::FromDuration : SaveDocument::Expiry::Kept);
    Q_ASSERT(stored);
    showTimesLeft();
}

void ActiveSpellsPage::showTimesLeft() {
    for (int e = 0; e < kActiveSpellCount; ++e) {
        const auto spell = static_cast<ActiveSpell>(e);
        showTimeLeft(spellButton(spell), document().activeSpellTimeLeft(member(), spell));
    }
}

void ActiveSpellsPage::selectSpell(ActiveSpell spell) {
    showFields(document().activeSpell(member(), spell));
    // Switching spells stores nothing of the previous spell here; its fields were stored when they
    // were left.
    m_selected = spell;
}

void ActiveSpellsPage::addAll() {
    // Add All always reads the duration, so every spell gets the days, hours and minutes shown in
    // the fields.
    const std::optional<Fields> fields = readFields(true);
    if (!fields)
        return;
    for (int e = 0; e < kActiveSpellCount; ++e) {
        [[maybe_unused]] const bool stored =
            document().setActiveSpell(member(), static_cast<ActiveSpell>(e), fields->values);
        Q_ASSERT(stored);
    }
    showTimesLeft();
}

void ActiveSpellsPage::removeAll() {
    for (int e = 0; e < kActiveSpellCount; ++e) {
        [[maybe_unused]] const bool stored =
            document().setActiveSpell(member(), static_cast<ActiveSpell>(e), {});
        Q_ASSERT(stored);
    }
    showFields({});
    // With no spell selected, leaving a field afterwards only checks the fields and writes
    // nothing.
    m_selected.reset();
    showTimesLeft();
}
