#include "StatsPage.h"

#include "Accessibility.h"
#include "Cp1252.h"
#include "Cp1252Validator.h"
#include "FieldReader.h"
#include "GameNames.h"
#include "ListPosition.h"
#include "NumberEdit.h"
#include "SaveDocument.h"
#include "Utf8Text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr QSize kPortraitSize(68, 90);
constexpr int kNameMaxLength = 15;

QLabel *slashLabel(QWidget *parent) {
    auto *slash = new QLabel(QStringLiteral("/"), parent);
    slash->setAlignment(Qt::AlignCenter);
    return slash;
}

} // namespace

StatsPage::StatsPage(SaveDocument &document, MemberNumber member, QWidget *parent)
    : CharacterPage(document, member, parent)
    , m_portrait(new QPushButton(this))
    , m_name(new QLineEdit(this))
    , m_level(new NumberEdit(this))
    , m_baseLevel(new NumberEdit(this))
    , m_age(new NumberEdit(this))
    , m_naturalAge(new NumberEdit(this))
    , m_class(new QComboBox(this))
    , m_experience(new NumberEdit(this)) {
    // The button keeps its size when it shows no picture.
    m_portrait->setIconSize(kPortraitSize);
    QStyleOptionButton option;
    option.initFrom(m_portrait);
    option.iconSize = kPortraitSize;
    m_portrait->setFixedSize(
        style()->sizeFromContents(QStyle::CT_PushButton, &option, kPortraitSize, m_portrait));
    nameControl(m_portrait, tr("Face"));
    connect(m_portrait, &QPushButton::clicked, this, &StatsPage::nextPortrait);

    m_name->setMaxLength(kNameMaxLength);
    m_name->setValidator(new Cp1252Validator(m_name));
    m_name->setMinimumWidth(m_name->fontMetrics().horizontalAdvance(QLatin1Char('M')) * kNameMaxLength);

    for (const std::string_view name : kClassNames)
        m_class->addItem(toQString(name));
    m_class->setEditable(false);
    m_class->setMaxVisibleItems(12);
    m_experience->setSpinButtonsVisible(false);

    auto *identity = new QGridLayout;
    auto *nameLabel = new QLabel(tr("Name:"), this);
    labelControl(nameLabel, m_name);
    identity->addWidget(nameLabel, 0, 0);
    identity->addWidget(m_name, 0, 1, 1, 3);
    auto *levelLabel = new QLabel(tr("Level:"), this);
    labelControl(levelLabel, m_level);
    nameControl(m_baseLevel, tr("Base level"));
    identity->addWidget(levelLabel, 1, 0);
    identity->addWidget(m_level, 1, 1);
    identity->addWidget(slashLabel(this), 1, 2);
    identity->addWidget(m_baseLevel, 1, 3);
    auto *ageLabel = new QLabel(tr("Age:"), this);
    labelControl(ageLabel, m_age);
    nameControl(m_naturalAge, tr("Natural age"));
    identity->addWidget(ageLabel, 2, 0);
    identity->addWidget(m_age, 2, 1);
    identity->addWidget(slashLabel(this), 2, 2);
    identity->addWidget(m_naturalAge, 2, 3);

    auto *career = new QGridLayout;
    auto *classLabel = new QLabel(tr("Class:"), this);
    labelControl(classLabel, m_class);
    career->addWidget(classLabel, 0, 0);
    career->addWidget(m_class, 0, 1);
    auto *experienceLabel = new QLabel(tr("Exp.:"), this);
    labelControl(experienceLabel, m_experience);
    career->addWidget(experienceLabel, 1, 0);
    career->addWidget(m_experience, 1, 1);
    career->setRowStretch(2, 1);

    auto *top = new QHBoxLayout;
    top->addWidget(m_portrait, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addLayout(identity);
    top->addSpacing(16);
    top->addLayout(career);
    top->addStretch(1);

    auto *numbers = new QGridLayout;
    numbers->setHorizontalSpacing(8);
    numbers->setColumnMinimumWidth(2, 16);
    numbers->setColumnMinimumWidth(5, 16);
    auto column = [&](int first, std::initializer_list<std::pair<NumberEdit **, QString>> rows) {
        int row = 0;
        for (const auto &[box, label] : rows) {
            *box = new NumberEdit(this);
            auto *caption = new QLabel(label, this);
            labelControl(caption, *box);
            numbers->addWidget(caption, row, first);
            numbers->addWidget(*box, row, first + 1);
            ++row;
        }
    };
    column(0, {{&m_might, tr("Might:")},
               {&m_intelligence, tr("Intelligence:")},
               {&m_perception, tr("Perception:")},
               {&m_endurance, tr("Endurance:")},
               {&m_accuracy, tr("Accuracy:")},
               {&m_speed, tr("Speed:")},
               {&m_luck, tr("Luck:")}});
    column(3, {{&m_fireResistance, tr("Fire Resis:")},
               {&m_airResistance, tr("Air Resis:")},
               {&m_waterResistance, tr("Water Resis:")},
               {&m_earthResistance, tr("Earth Resis:")},
               {&m_mindResistance, tr("Mind Resis:")},
               {&m_bodyResistance, tr("Body Resis:")}});
    column(6, {{&m_hitPoints, tr("Current HP:")},
               {&m_spellPoints, tr("Current SP:")},
               {&m_armourClass, tr("AC Modifier:")},
               {&m_skillPoints, tr("Skill Points:")}});
    // These fields are 32 bits wide; their boxes fit any value of that width.
    for (NumberEdit *box : {m_hitPoints, m_spellPoints, m_skillPoints})
        box->setMinimumWidth(box->sizeHint().width() +
                             box->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    numbers->setColumnStretch(8, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addLayout(numbers);
    layout->addStretch(1);

    setTabOrder(m_portrait, m_name);
    setTabOrder(m_name, m_level);
    setTabOrder(m_level, m_baseLevel);
    setTabOrder(m_baseLevel, m_age);
    setTabOrder(m_age, m_naturalAge);
    setTabOrder(m_naturalAge, m_class);
    setTabOrder(m_class, m_experience);
    QWidget *previous = m_experience;
    for (QWidget *box :
         {m_might, m_intelligence, m_perception, m_endurance, m_accuracy, m_speed, m_luck, m_fireResistance,
          m_airResistance, m_waterResistance, m_earthResistance, m_mindResistance, m_bodyResistance,
          m_hitPoints, m_spellPoints, m_armourClass, m_skillPoints}) {
        setTabOrder(previous, box);
        previous = box;
    }
}

void StatsPage::showPortrait(int portrait) {
    // Only the picture shown is decoded: the sheet opens without reading all of them.
    const bool known = portrait >= 0 && portrait < kPortraitCount && portrait != 22;
    const QPixmap picture =
        known ? QPixmap(QStringLiteral(":/portraits/FACE%1.png").arg(portrait, 2, 10, QLatin1Char('0')))
              : QPixmap();
    m_portrait->setIcon(picture.isNull() ? QIcon() : QIcon(picture));
}

void StatsPage::nextPortrait() {
    int portrait = document().portrait(member()) + 1;
    if (portrait == 22)
        portrait = 23;
    else if (portrait >= kPortraitCount)
        portrait = 0;
    document().setPortrait(member(), portrait);
    showPortrait(portrait);
}

void StatsPage::load() {
    using namespace CharacterField;
    SaveDocument &save = document();
    const MemberNumber who = member();

    showPortrait(save.portrait(who));

    // A name of sixteen bytes without terminator is shown whole; the box still refuses to grow.
    const QString name = QString::fromStdString(save.name(who));
    m_name->setMaxLength(std::max<int>(kNameMaxLength, static_cast<int>(name.size())));
    m_name->setText(name);

    m_level->setValue(save.effectiveLevel(who));
    m_baseLevel->setValue(save.characterField(who, BaseLevel));
    m_age->setValue(save.effectiveAge(who));
    m_naturalAge->setValue(save.naturalAge(who));
    selectPosition(m_class, save.characterField(who, Class));
    m_experience->setValue(save.characterField(who, Experience));

    m_might->setValue(save.characterField(who, Might));
    m_intelligence->setValue(save.characterField(who, Intelligence));
    m_perception->setValue(save.characterField(who, Perception));
    m_endurance->setValue(save.characterField(who, Endurance));
    m_accuracy->setValue(save.characterField(who, Accuracy));
    m_speed->setValue(save.characterField(who, Speed));
    m_luck->setValue(save.characterField(who, Luck));

    m_fireResistance->setValue(save.characterField(who, FireResistance));
    m_airResistance->setValue(save.characterField(who, AirResistance));
    m_waterResistance->setValue(save.characterField(who, WaterResistance));
    m_earthResistance->setValue(save.characterField(who, EarthResistance));
    m_mindResistance->setValue(save.characterField(who, MindResistance));
    m_bodyResistance->setValue(save.characterField(who, BodyResistance));

    m_hitPoints->setValue(save.characterField(who, CurrentHitPoints));
    m_spellPoints->setValue(save.characterField(who, CurrentSpellPoints));
    m_armourClass->setValue(save.characterField(who, ArmourClassModifier));
    m_skillPoints->setValue(save.characterField(who, SkillPoints));
}

bool StatsPage::store() {
    FieldReader form(this);
    const int armourClass = form.integer(m_armourClass);
    const int accuracy = form.integer(m_accuracy);
    const int naturalAge = form.integer(m_naturalAge);
    const int endurance = form.integer(m_endurance);
    const int luck = form.integer(m_luck);
    const int baseLevel = form.integer(m_baseLevel);
    const int might = form.integer(m_might);
    const int perception = form.integer(m_perception);
    const int speed = form.integer(m_speed);
    const int classNumber = m_class->currentIndex();
    const int age = form.integer(m_age);
    const int hitPoints = form.integer(m_hitPoints);
    const int level = form.integer(m_level);
    const int spellPoints = form.integer(m_spellPoints);
    const int experience = form.integer(m_experience);
    const int fireResistance = form.integer(m_fireResistance);
    // A name as stored is left alone, so an unterminated one survives unrelated edits.
    const bool nameChanged = m_name->text() != QString::fromStdString(document().name(member()));
    const QString name = nameChanged ? form.text(m_name, kNameMaxLength) : QString();
    // The box's validator keeps such text out of typing, but not out of a screen reader or automation
    // that sets the text directly.
    form.require(!nameChanged || encodeCp1252(name.toStdString()).has_value(), m_name,
                 tr("Please enter a name using only Western European characters."));
    const int intelligence = form.integer(m_intelligence);
    const int airResistance = form.integer(m_airResistance);
    const int bodyResistance = form.integer(m_bodyResistance);
    const int earthResistance = form.integer(m_earthResistance);
    const int mindResistance = form.integer(m_mindResistance);
    const int waterResistance = form.integer(m_waterResistance);
    const int skillPoints = form.integer(m_skillPoints);
    if (!form.ok())
        return false;

    using namespace CharacterField;
    SaveDocument &save = document();
    const MemberNumber who = member();
    save.setCharacterField(who, ArmourClassModifier, armourClass);
    save.setCharacterField(who, Accuracy, accuracy);
    // The bases go first: each bonus is computed against the base as stored at that moment.
    save.setNaturalAge(who, naturalAge);
    save.setCharacterField(who, Endurance, endurance);
    save.setCharacterField(who, Intelligence, intelligence);
    save.setCharacterField(who, Luck, luck);
    save.setCharacterField(who, BaseLevel, baseLevel);
    save.setCharacterField(who, Might, might);
    save.setCharacterField(who, Perception, perception);
    save.setCharacterField(who, Speed, speed);
    // No selection means a class number the list does not know; it stays as stored.
    if (classNumber >= 0)
        save.setCharacterField(who, Class, classNumber);
    save.setEffectiveAge(who, age);
    save.setCharacterField(who, CurrentHitPoints, hitPoints);
    save.setEffectiveLevel(who, level);
    save.setCharacterField(who, CurrentSpellPoints, spellPoints);
    save.setCharacterField(who, Experience, experience);
    save.setCharacterField(who, FireResistance, fireResistance);
    save.setCharacterField(who, AirResistance, airResistance);
    save.setCharacterField(who, WaterResistance, waterResistance);
    save.setCharacterField(who, EarthResistance, earthResistance);
    save.setCharacterField(who, MindResistance, mindResistance);
    save.setCharacterField(who, BodyResistance, bodyResistance);
    if (nameChanged) {
        [[maybe_unused]] const bool stored = save.setName(who, name.toStdString());
        Q_ASSERT(stored);
    }
    save.setCharacterField(who, SkillPoints, skillPoints);
    return true;
}
