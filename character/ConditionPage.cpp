#include "ConditionPage.h"

#include "Accessibility.h"
#include "FieldReader.h"
#include "NumberEdit.h"
#include "SaveDocument.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

struct ConditionPage::RowText {
    Condition condition;
    const char *label; // shown beside the check box
    const char *name;  // unique on the page: three rows each read "Poison:" and "Diseased:"
};

namespace {
// The order in which a store checks the rows.
constexpr std::array kCheckOrder = {
    Condition::Afraid,       Condition::Asleep,         Condition::Cursed,         Condition::Dead,
    Condition::DiseasedMild, Condition::DiseasedMedium, Condition::DiseasedSevere, Condition::Drunk,
    Condition::Eradicated,   Condition::Insane,         Condition::Paralyzed,      Condition::PoisonMild,
    Condition::PoisonMedium, Condition::PoisonSevere,   Condition::Stoned,         Condition::Unconscious,
    Condition::Weak,         Condition::Zombie,
};
static_assert(kCheckOrder.size() == kConditionCount);

enum Column { PresentColumn, LabelColumn, DaysColumn, DaysUnitColumn, HoursColumn, HoursUnitColumn };
} // namespace

ConditionPage::ConditionPage(SaveDocument &document, MemberNumber member, QWidget *parent)
    : CharacterPage(document, member, parent) {
    // Created column by column, so the keyboard walks the page as it reads.
    QGroupBox *mild =
        group(tr("Mild (Green)"),
              {
                  {Condition::Cursed, QT_TR_NOOP("Cursed:"), QT_TR_NOOP("Cursed")},
                  {Condition::Weak, QT_TR_NOOP("Weak:"), QT_TR_NOOP("Weak")},
                  {Condition::Afraid, QT_TR_NOOP("Afraid:"), QT_TR_NOOP("Afraid")},
                  {Condition::Drunk, QT_TR_NOOP("Drunk:"), QT_TR_NOOP("Drunk")},
                  {Condition::Insane, QT_TR_NOOP("Insane:"), QT_TR_NOOP("Insane")},
                  {Condition::PoisonMild, QT_TR_NOOP("Poison:"), QT_TR_NOOP("Poison (mild)")},
                  {Condition::DiseasedMild, QT_TR_NOOP("Diseased:"), QT_TR_NOOP("Diseased (mild)")},
              });
    QGroupBox *other = group(tr("Other"), {{Condition::Zombie, QT_TR_NOOP("Zombie:"), QT_TR_NOOP("Zombie")}});
    QGroupBox *medium =
        group(tr("Medium (Yellow)"),
              {
                  {Condition::Asleep, QT_TR_NOOP("Asleep:"), QT_TR_NOOP("Asleep")},
                  {Condition::PoisonMedium, QT_TR_NOOP("Poison:"), QT_TR_NOOP("Poison (medium)")},
                  {Condition::DiseasedMedium, QT_TR_NOOP("Diseased:"), QT_TR_NOOP("Diseased (medium)")},
                  {Condition::Paralyzed, QT_TR_NOOP("Paralyzed:"), QT_TR_NOOP("Paralyzed")},
                  {Condition::Unconscious, QT_TR_NOOP("Unconscious:"), QT_TR_NOOP("Unconscious")},
              });
    QGroupBox *severe =
        group(tr("Severe (Red)"),
              {
                  {Condition::PoisonSevere, QT_TR_NOOP("Poison:"), QT_TR_NOOP("Poison (severe)")},
                  {Condition::DiseasedSevere, QT_TR_NOOP("Diseased:"), QT_TR_NOOP("Diseased (severe)")},
                  {Condition::Dead, QT_TR_NOOP("Dead:"), QT_TR_NOOP("Dead")},
                  {Condition::Stoned, QT_TR_NOOP("Stoned:"), QT_TR_NOOP("Stoned")},
                  {Condition::Eradicated, QT_TR_NOOP("Eradicated:"), QT_TR_NOOP("Eradicated")},
              });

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

QGroupBox *ConditionPage::group(const QString &title, std::initializer_list<RowText> rows) {
    auto *box = new QGroupBox(title, this);
    auto *grid = new QGridLayout(box);
    // The same label width in every group keeps the boxes of both columns in line.
    grid->setColumnMinimumWidth(LabelColumn, fontMetrics().horizontalAdvance(tr("Unconscious:")) + 8);
    int line = 0;
    for (const RowText &text : rows) {
        Row &row = m_rows[static_cast<std::size_t>(text.condition)];
        const QString name = tr(text.name);
        row.present = new QCheckBox(box);
        row.days = NumberEdit::freeText(box);
        row.hours = NumberEdit::freeText(box);
        nameControl(row.present, name);
        nameControl(row.days, tr("%1 days").arg(name));
        nameControl(row.hours, tr("%1 hours").arg(name));
        auto *label = new QLabel(tr(text.label), box);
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
        row.days->setValue(state.present ? state.elapsed.days : 0);
        row.hours->setValue(state.present ? state.elapsed.hours : 0);
    }
}

bool ConditionPage::store() {
    struct Value {
        bool present = false;
        Duration elapsed;
    };
    std::array<Value, kConditionCount> values;
    FieldReader form(this);
    for (const Condition condition : kCheckOrder) {
        const Row &row = m_rows[static_cast<std::size_t>(condition)];
        Value &value = values[static_cast<std::size_t>(condition)];
        value.present = row.present->isChecked();
        value.elapsed.days = form.integer(row.days);
        value.elapsed.hours = form.integer(row.hours);
        if (value.present)
            form.requireStorable(value.elapsed, row.days);
    }
    if (!form.ok())
        return false;
    for (int k = 0; k < kConditionCount; ++k) {
        const Value &value = values[static_cast<std::size_t>(k)];
        [[maybe_unused]] const bool stored =
            document().setCondition(member(), static_cast<Condition>(k), value.present, value.elapsed);
        Q_ASSERT(stored);
    }
    return true;
}
