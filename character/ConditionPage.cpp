/*
 * Builds the Condition page, with one row per condition holding a present box and day and hour
 * boxes, in four severity groups set out in two columns. load copies each condition from the
 * document into its row and snapshots the row's controls in m_loaded. store reads every row
 * through one FieldReader and writes to the document only when all of them pass. It then snapshots
 * again, so changed() always means changed since the last load or store.
 */
#include "ConditionPage.h"

#include "Accessibility.h"
#include "FieldReader.h"
#include "FieldRules.h"
#include "NumberEdit.h"
#include "SaveDocument.h"
#include "Utf8Text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The order in which a store checks the rows.
constexpr std::array kCheckOrder = {
    Condition::Afraid,       Condition::Asleep,         Condition::Cursed,         Condition::Dead,
    Condition::DiseasedMild, Condition::DiseasedMedium, Condition::DiseasedSevere, Condition::Drunk,
    Condition::Eradicated,   Condition::Insane,         Condition::Paralyzed,      Condition::PoisonMild,
    Condition::PoisonMedium, Condition::PoisonSevere,   Condition::Stoned,         Condition::Unconscious,
    Condition::Weak,         Condition::Zombie,
};
// Each condition must appear once in kCheckOrder, since store reads and writes only the conditions
// listed there; the assert checks just the count.
static_assert(kCheckOrder.size() == kConditionCount);

// Grid columns of one row: check box, name label, days box and its unit, hours box and its unit.
enum Column { PresentColumn, LabelColumn, DaysColumn, DaysUnitColumn, HoursColumn, HoursUnitColumn };
} // namespace

ConditionPage::ConditionPage(SaveDocument &document, MemberNumber member, QWidget *parent)
    : CharacterPage(document, member, parent) {
    // Created column by column, so the keyboard walks the page as it reads.
    QGroupBox *mild =
        group(tr("Mild (Green)"), {Condition::Cursed, Condition::Weak, Condition::Afraid, Condition::Drunk,
                                   Condition::Insane, Condition::PoisonMild, Condition::DiseasedMild});
    // The four groups hold 7, 1, 5 and 5 conditions, all 18 once each, so every Row in m_rows gets
    // its three controls, which load and store use without a null check.
    QGroupBox *other = group(tr("Other"), {Condition::Zombie});
    QGroupBox *medium =
        group(tr("Medium (Yellow)"), {Condition::Asleep, Condition::PoisonMedium, Condition::DiseasedMedium,
                                      Condition::Paralyzed, Condition::Unconscious});
    QGroupBox *severe =
        group(tr("Severe (Red)"), {Condition::PoisonSevere, Condition::DiseasedSevere, Condition::Dead,
                                   Condition::Stoned, Condition::Eradicated});

    // Left column: Mild above Other; right column: Medium above Severe; each stretch keeps its
    // boxes at the top.
    auto *left = new QVBoxLayout;
    left->addWidget(mild);
    left->addWidget(other);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(medium);
    right->addWidget(severe);
    right->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);
}

QGroupBox *ConditionPage::group(const QString &title, std::initializer_list<Condition> rows) {
    auto *box = new QGroupBox(title, this);
    auto *grid = new QGridLayout(box);
    // The same label width in every group keeps the boxes of both columns in line: the widest name's,
    // in the game's own words in every language.
    grid->setColumnMinimumWidth(
        LabelColumn, fontMetrics().horizontalAdvance(toQString(conditionKind(Condition::Unconscious).name) +
                                                     QLatin1Char(':')) +
                         8);
    int line = 0;
    for (const Condition condition : rows) {
        // Fills this condition's Row; a condition passed to two groups would end up with the
        // controls of the later call.
        Row &row = m_rows[static_cast<std::size_t>(condition)];
        const QString name = toQString(conditionName(condition));
        row.present = new QCheckBox(box);
        row.days = NumberEdit::freeText(box);
        row.hours = NumberEdit::freeText(box);
        nameControl(row.present, name);
        nameControl(row.days, tr("%1 days").arg(name));
        nameControl(row.hours, tr("%1 hours").arg(name));
        // The visible label shows the kind's name while the accessible names use the unique one;
        // the buddy sends the label's shortcut, if it has one, to the check box.
        auto *label = new QLabel(toQString(conditionKind(condition).name) + QLatin1Char(':'), box);
        label->setBuddy(row.present);
        grid->addWidget(row.present, line, PresentColumn);
        grid->addWidget(label, line, LabelColumn);
        grid->addWidget(row.days, line, DaysColumn);
        grid->addWidget(new QLabel(tr("Days"), box), line, DaysUnitColumn);
        grid->addWidget(row.hours, line, HoursColumn);
        grid->addWidget(new QLabel(tr("Hr"), box), line, HoursUnitColumn);
        ++line;
    }
    return box;
}

void ConditionPage::load() {
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionState state = document().condition(member(), static_cast<Condition>(k));
        const Row &row = m_rows[static_cast<std::size_t>(k)];
        row.present->setChecked(state.present);
        // An absent condition shows 0 days and 0 hours whatever onset the document holds.
        row.days->setValue(state.present ? state.elapsed.days : 0);
        row.hours->setValue(state.present ? state.elapsed.hours : 0);
        // Taken after the values are set, so only later edits count as changes.
        m_loaded[static_cast<std::size_t>(k)] = ControlSnapshot{row.present, row.days, row.hours};
    }
}

bool ConditionPage::store() {
    struct Value {
        bool written = false;
        bool present = false;
        Duration elapsed;
    };
    std::array<Value, kConditionCount> values;
    FieldReader form(this);
    for (const Condition condition : kCheckOrder) {
        const Row &row = m_rows[static_cast<std::size_t>(condition)];
        Value &value = values[static_cast<std::size_t>(condition)];
        const ConditionState stored = document().condition(member(), condition);
        // A row is skipped only when its controls are untouched, the stored condition is present
        // and its onset fails isStorable; an edited row, an absent condition or a storable onset
        // is always rewritten.
        value.written = m_loaded[static_cast<std::size_t>(condition)].changed() || !stored.present ||
                        FieldRule::isStorable(stored.elapsed);
        if (!value.written)
            continue;
        value.present = row.present->isChecked();
        value.elapsed.days = form.integer(row.days);
        value.elapsed.hours = form.integer(row.hours);
        // An absent condition's days and hours are still read, but only a present one's are held
        // to the storable range.
        if (value.present)
            form.requireStorable(value.elapsed, row.days);
    }
    // Nothing is written unless every row read passes, so a failure leaves the document as it was.
    if (!form.ok())
        return false;
    for (int k = 0; k < kConditionCount; ++k) {
        const Value &value = values[static_cast<std::size_t>(k)];
        if (!value.written)
            continue;
        [[maybe_unused]] const bool stored =
            document().setCondition(member(), static_cast<Condition>(k), value.present, value.elapsed);
        // The call stays outside Q_ASSERT so it runs in release builds too, where the assert is
        // compiled out.
        Q_ASSERT(stored);
    }
    // The rows as stored count as untouched from here on.
    for (int k = 0; k < kConditionCount; ++k) {
        const Row &row = m_rows[static_cast<std::size_t>(k)];
        m_loaded[static_cast<std::size_t>(k)] = ControlSnapshot{row.present, row.days, row.hours};
    }
    return true;
}
