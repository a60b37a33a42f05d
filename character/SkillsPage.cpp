/*
 * Builds the Skills page as three columns of rows, each with a label, a level box and a mastery
 * list, one row per skill in stored order, and copies every row to and from the document. load
 * sets each level and mastery from the stored skill value. store first reads all levels through
 * one FieldReader and writes nothing unless every level passes, then composes each level with a
 * mastery code. The list index and the stored code differ only at Grand, and indexOfCode and
 * codeOfIndex translate between the two.
 */
#include "SkillsPage.h"

#include "Accessibility.h"
#include "CharacterLayout.h"
#include "FieldReader.h"
#include "FieldRules.h"
#include "NumberEdit.h"
#include "SaveDocument.h"
#include "Utf8Text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The mastery list's index for Grand; entries 0 to 2 carry their own codes.
constexpr int kGrandIndex = 3;

// Three columns: weapons and armour, the magic schools, everything else, in stored order.
constexpr std::array<int, 3> kColumnSizes = {12, 9, 14};

// The row's label: the skill's name and a colon; the game's page writes "Chain" without one.
QString labelFor(Skill skill) {
    const QString name = toQString(skillName(skill));
    return skill == Skill::Chain ? name : name + QLatin1Char(':');
}

// The list has no entry for code 3; Grand (code 4) is the last entry.
int indexOfCode(int code) {
    // A stored 3 lands on the Grand entry too, so once stored it goes back as kGrand; any code
    // above kMaster other than these gets -1, which leaves the list with nothing selected.
    if (code == SkillValue::kGrand || code == 3)
        return kGrandIndex;
    return code <= SkillValue::kMaster ? code : -1;
}

// The inverse for a selected index: 0, 1 and 2 pass through unchanged and 3 becomes kGrand.
int codeOfIndex(int index) {
    return index == kGrandIndex ? SkillValue::kGrand : index;
}

} // namespace

SkillsPage::SkillsPage(SaveDocument &document, MemberNumber member, QWidget *parent)
    : CharacterPage(document, member, parent) {
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    std::size_t next = 0;
    for (int column = 0; column < static_cast<int>(kColumnSizes.size()); ++column) {
        // Each column of skills takes four grid columns: label, level and mastery, then a spacer
        // that the next column gives a minimum width of 18 (grid columns 3 and 7).
        const int first = column * 4;
        if (column > 0)
            grid->setColumnMinimumWidth(first - 1, 18);
        // next runs on across columns, so the three sizes walk allSkills() from 0 to 34 without a
        // gap.
        for (int row = 0; row < kColumnSizes[static_cast<std::size_t>(column)]; ++row, ++next) {
            const Skill skill = allSkills()[next];
            auto *label = new QLabel(labelFor(skill), this);
            auto *level = new NumberEdit(this);
            level->setAcceptedRange(FieldRule::kSkillLevel);
            level->setSpinRange(static_cast<int>(FieldRule::kSkillLevel.min),
                                static_cast<int>(FieldRule::kSkillLevel.max));
            labelControl(label, level);
            auto *mastery = new QComboBox(this);
            for (const std::string_view masteryName : kMasteryNames)
                mastery->addItem(toQString(masteryName));
            mastery->setCurrentIndex(-1);
            // The list's accessible name comes from the label without mnemonic or colon: "Chain"
            // gives "Chain mastery".
            QString name = withoutMnemonic(label->text());
            if (name.endsWith(QLatin1Char(':')))
                name.chop(1);
            nameControl(mastery, tr("%1 mastery").arg(name));
            grid->addWidget(label, row, first);
            grid->addWidget(level, row, first + 1);
            grid->addWidget(mastery, row, first + 2);
            m_rows[next] = Row{skill, level, mastery};
        }
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
}

void SkillsPage::load() {
    // A code that indexOfCode does not know clears the selection, and store reads that as "keep
    // the stored code".
    for (const Row &row : m_rows) {
        const SkillValue value = document().skill(member(), row.skill);
        row.level->setValue(value.level());
        row.mastery->setCurrentIndex(indexOfCode(value.masteryCode()));
    }
}

// Every level is read before any write, so a level outside kSkillLevel leaves all skills as
// stored.
bool SkillsPage::store() {
    FieldReader form(this);
    std::array<int, kSkillCount> levels{};
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        levels[i] = form.integerBetween(m_rows[i].level, FieldRule::kSkillLevel);
    if (!form.ok())
        return false;

    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows[i];
        const int index = row.mastery->currentIndex();
        // No selection means a code the list does not know (5 to 7); it stays as stored.
        const int code =
            index >= 0 ? codeOfIndex(index) : document().skill(member(), row.skill).masteryCode();
        document().setSkill(member(), row.skill, SkillValue::compose(levels[i], code));
    }
    return true;
}
