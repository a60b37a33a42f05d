/*
 * Builds the Stats page and moves its values between its widgets and the save document. The
 * nineteen plain numbers come from kPlainNumbers: the constructor makes one NumberEdit per entry
 * in m_numbers, and identity, career and numbers look the boxes up through boxOf and place them by
 * their Place. Level, ages, class and name have widgets of their own. load fills every widget from
 * the document, and store reads every value in kCheckOrder through one FieldReader and writes only
 * when all pass. The portrait button is the exception, since it writes the document the moment it
 * is clicked.
 */
#include "StatsPage.h"

#include "Accessibility.h"
#include "Cp1252.h"
#include "Cp1252Validator.h"
#include "FieldReader.h"
#include "FieldRules.h"
#include "GameNames.h"
#include "ListPosition.h"
#include "NumberEdit.h"
#include "SaveDocument.h"
#include "SentenceText.h"
#include "Utf8Text.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <variant>

namespace {

// The portrait's icon size, also the base from which the button's fixed size is computed.
constexpr QSize kPortraitSize(68, 90);
// Used as the name box's length limit and, counted in letters M, as its minimum width.
constexpr int kNameMaxLength = static_cast<int>(CharacterInternal::kNameMaxCharacters);

// Where a plain number's box sits: beside the level, in the career grid, or in a column of numbers.
enum class Place { BesideLevel, Career, Statistics, Resistances, Points };

// A box of the page that shows one stored field as it is, with its label (or, beside the level,
// the name it is read by), in the order the keyboard walks them.
struct PlainNumber {
    // Must match a field that boxOf can find, since the layout helpers look every box up by it.
    AnyField field;
    const char *label;
    Place place;
};

// The order of entries is the keyboard order of the boxes after the class list and the
// top-to-bottom order within each column; entry 0 must stay BaseLevel, because identity reads its
// label by index.
constexpr std::array<PlainNumber, 19> kPlainNumbers = {{
    {CharacterField::BaseLevel, QT_TRANSLATE_NOOP("StatsPage", "Base level"), Place::BesideLevel},
    {CharacterField::Experience, QT_TRANSLATE_NOOP("StatsPage", "Exp.:"), Place::Career},
    {CharacterField::Might, QT_TRANSLATE_NOOP("StatsPage", "Might:"), Place::Statistics},
    {CharacterField::Intelligence, QT_TRANSLATE_NOOP("StatsPage", "Intelligence:"), Place::Statistics},
    {CharacterField::Perception, QT_TRANSLATE_NOOP("StatsPage", "Perception:"), Place::Statistics},
    {CharacterField::Endurance, QT_TRANSLATE_NOOP("StatsPage", "Endurance:"), Place::Statistics},
    {CharacterField::Accuracy, QT_TRANSLATE_NOOP("StatsPage", "Accuracy:"), Place::Statistics},
    {CharacterField::Speed, QT_TRANSLATE_NOOP("StatsPage", "Speed:"), Place::Statistics},
    {CharacterField::Luck, QT_TRANSLATE_NOOP("StatsPage", "Luck:"), Place::Statistics},
    {CharacterField::FireResistance, QT_TRANSLATE_NOOP("StatsPage", "Fire Resis:"), Place::Resistances},
    {CharacterField::AirResistance, QT_TRANSLATE_NOOP("StatsPage", "Air Resis:"), Place::Resistances},
    {CharacterField::WaterResistance, QT_TRANSLATE_NOOP("StatsPage", "Water Resis:"), Place::Resistances},
    {CharacterField::EarthResistance, QT_TRANSLATE_NOOP("StatsPage", "Earth Resis:"), Place::Resistances},
    {CharacterField::MindResistance, QT_TRANSLATE_NOOP("StatsPage", "Mind Resis:"), Place::Resistances},
    {CharacterField::BodyResistance, QT_TRANSLATE_NOOP("StatsPage", "Body Resis:"), Place::Resistances},
    {CharacterField::CurrentHitPoints, QT_TRANSLATE_NOOP("StatsPage", "Current HP:"), Place::Points},
    {CharacterField::CurrentSpellPoints, QT_TRANSLATE_NOOP("StatsPage", "Current SP:"), Place::Points},
    {CharacterField::ArmourClassModifier, QT_TRANSLATE_NOOP("StatsPage", "AC Modifier:"), Place::Points},
    {CharacterField::SkillPoints, QT_TRANSLATE_NOOP("StatsPage", "Skill Points:"), Place::Points},
}};

// The page's values that are no plain number.
enum class Derived { Level, Age, NaturalAge, Class, Name };

// The order in which a store checks the page's values; the first that fails is the one the player
// is told about.
using Checked = std::variant<AnyField, Derived>;
// Holds each of the 19 plain fields once and each of the 5 Derived values once (19 + 5 = 24);
// store also collects the plain values in this order and writes them in it.
const std::array<Checked, 24> kCheckOrder = {
    AnyField(CharacterField::ArmourClassModifier),
    AnyField(CharacterField::Accuracy),
    Derived::NaturalAge,
    AnyField(CharacterField::Endurance),
    AnyField(CharacterField::Luck),
    AnyField(CharacterField::BaseLevel),
    AnyField(CharacterField::Might),
    AnyField(CharacterField::Perception),
    AnyField(CharacterField::Speed),
    Derived::Class,
    Derived::Age,
    AnyField(CharacterField::CurrentHitPoints),
    Derived::Level,
    AnyField(CharacterField::CurrentSpellPoints),
    AnyField(CharacterField::Experience),
    AnyField(CharacterField::FireResistance),
    Derived::Name,
    AnyField(CharacterField::Intelligence),
    AnyField(CharacterField::AirResistance),
    AnyField(CharacterField::BodyResistance),
    AnyField(CharacterField::EarthResistance),
    AnyField(CharacterField::MindResistance),
    AnyField(CharacterField::WaterResistance),
    AnyField(CharacterField::SkillPoints),
};

// The separator between level and base level, and between age and natural age.
QLabel *slashLabel(QWidget *parent) {
    auto *slash = new QLabel(QStringLiteral("/"), parent);
    slash->setAlignment(Qt::AlignCenter);
    return slash;
}

// The labels in kPlainNumbers are only marked at compile time; they are translated here at run
// time, in the same "StatsPage" context the marks use.
QString translated(const char *label) {
    return QCoreApplication::translate("StatsPage", label);
}

// A name as a refusal names it.
std::string quotedName(const QString &name) {
    // Wraps the name in double quotes and converts it to a UTF-8 std::string for nameProblem's
    // message.
    return (u'"' + name + u'"').toStdString();
}

} // namespace

// The six own widgets are created in the initialiser list so that the layout helpers below can
// place them.
StatsPage::StatsPage(SaveDocument &document, MemberNumber member, QWidget *parent)
    : CharacterPage(document, member, parent)
    , m_portrait(new QPushButton(this))
    , m_name(new QLineEdit(this))
    , m_level(new NumberEdit(this))
    , m_age(new NumberEdit(this))
    , m_naturalAge(new NumberEdit(this))
    , m_class(new QComboBox(this)) {
    // The button keeps its size when it shows no picture.
    m_portrait->setIconSize(kPortraitSize);
    // The style is asked for the push-button size that frames an icon of kPortraitSize, and the
    // result is fixed, so it does not depend on whether an icon is set.
    QStyleOptionButton option;
    option.initFrom(m_portrait);
    option.iconSize = kPortraitSize;
    m_portrait->setFixedSize(
        style()->sizeFromContents(QStyle::CT_PushButton, &option, kPortraitSize, m_portrait));
    nameControl(m_portrait, tr("Face"));
    connect(m_portrait, &QPushButton::clicked, this, &StatsPage::nextPortrait);

    m_name->setMaxLength(kNameMaxLength);
    m_name->setValidator(new Cp1252Validator(m_name));
    // Wide enough for kNameMaxLength letters M, the widest common letter, so a full-length name
    // fits.
    m_name->setMinimumWidth(m_name->fontMetrics().horizontalAdvance(QLatin1Char('M')) * kNameMaxLength);

    for (const std::string_view name : kClassNames)
        m_class->addItem(toQString(name));
    m_class->setEditable(false);
    m_class->setMaxVisibleItems(12);

    // The boxes must all exist before identity, career and numbers run, since each of those looks
    // boxes up through boxOf.
    for (const PlainNumber &number : kPlainNumbers) {
        auto *box = new NumberEdit(this);
        m_numbers.push_back({number.field, box});
    }
    boxOf(CharacterField::Experience)->setSpinButtonsVisible(false);

    auto *top = new QHBoxLayout;
    top->addWidget(m_portrait, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addLayout(identity());
    top->addSpacing(16);
    top->addLayout(career());
    top->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addLayout(numbers());
    layout->addStretch(1);

    // Tab order: portrait, name, level, base level, age, natural age, class, then the other plain
    // numbers in kPlainNumbers order.
    QWidget *previous = m_portrait;
    for (QWidget *next : std::initializer_list<QWidget *>{m_name, m_level, boxOf(CharacterField::BaseLevel),
                                                          m_age, m_naturalAge, m_class}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (const NumberBox &number : m_numbers) {
        // BaseLevel already has its place beside the level, so it is skipped here to keep it from
        // being linked twice.
        if (number.field == AnyField(CharacterField::BaseLevel))
            continue;
        setTabOrder(previous, number.box);
        previous = number.box;
    }
}

// A linear search over the nineteen boxes; the field must be one of kPlainNumbers, and debug
// builds stop on any other.
NumberEdit *StatsPage::boxOf(const AnyField &field) const {
    const auto found = std::find_if(m_numbers.begin(), m_numbers.end(),
                                    [&](const NumberBox &number) { return number.field == field; });
    Q_ASSERT(found != m_numbers.end());
    return found->box;
}

QLayout *StatsPage::identity() {
    auto *grid = new QGridLayout;
    auto *nameLabel = new QLabel(tr("Name:"), this);
    labelControl(nameLabel, m_name);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 3);
    auto *levelLabel = new QLabel(tr("Level:"), this);
    labelControl(levelLabel, m_level);
    NumberEdit *baseLevel = boxOf(CharacterField::BaseLevel);
    // The base level has no visible label, so its kPlainNumbers text becomes its accessible name.
    nameControl(baseLevel, translated(kPlainNumbers[0].label));
    grid->addWidget(levelLabel, 1, 0);
    grid->addWidget(m_level, 1, 1);
    grid->addWidget(slashLabel(this), 1, 2);
    grid->addWidget(baseLevel, 1, 3);
    auto *ageLabel = new QLabel(tr("Age:"), this);
    labelControl(ageLabel, m_age);
    nameControl(m_naturalAge, tr("Natural age"));
    grid->addWidget(ageLabel, 2, 0);
    grid->addWidget(m_age, 2, 1);
    grid->addWidget(slashLabel(this), 2, 2);
    grid->addWidget(m_naturalAge, 2, 3);
    return grid;
}

QLayout *StatsPage::career() {
    auto *grid = new QGridLayout;
    auto *classLabel = new QLabel(tr("Class:"), this);
    labelControl(classLabel, m_class);
    grid->addWidget(classLabel, 0, 0);
    grid->addWidget(m_class, 0, 1);
    // Only Experience has Place::Career, and the loop puts it in row 1 under the class.
    for (const PlainNumber &number : kPlainNumbers) {
        if (number.place != Place::Career)
            continue;
        auto *label = new QLabel(translated(number.label), this);
        labelControl(label, boxOf(number.field));
        grid->addWidget(label, 1, 0);
        grid->addWidget(boxOf(number.field), 1, 1);
    }
    // The empty row 2 takes the spare height, keeping class and experience at the top.
    grid->setRowStretch(2, 1);
    return grid;
}

// Three columns of labelled boxes: statistics, resistances, then points.
QLayout *StatsPage::numbers() {
    // Each Place gets three grid columns: its label at 3 × column, its box at 3 × column + 1, and
    // a spacer after it. Columns 2 and 5 are the 16-pixel gaps, and column 8 takes the spare
    // width.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setColumnMinimumWidth(2, 16);
    grid->setColumnMinimumWidth(5, 16);
    const std::array<Place, 3> columns = {Place::Statistics, Place::Resistances, Place::Points};
    for (std::size_t column = 0; column < columns.size(); ++column) {
        int row = 0;
        for (const PlainNumber &number : kPlainNumbers) {
            if (number.place != columns[column])
                continue;
            NumberEdit *box = boxOf(number.field);
            auto *label = new QLabel(translated(number.label), this);
            labelControl(label, box);
            grid->addWidget(label, row, static_cast<int>(3 * column));
            grid->addWidget(box, row, static_cast<int>(3 * column + 1));
            // These fields are 32 bits wide; their boxes fit any value of that width.
            if (number.place == Place::Points && number.field.width() == 4)
                box->setMinimumWidth(box->sizeHint().width() +
                                     box->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
            // Rows are counted per column, so each column starts again at row 0.
            ++row;
        }
    }
    grid->setColumnStretch(8, 1);
    return grid;
}

// The resource name pads the number to two digits, so 7 gives ":/portraits/FACE07.png". A number
// isPortrait rejects, or a missing resource, gives a null pixmap, and the button then shows no
// icon.
void StatsPage::showPortrait(int portrait) {
    // Only the picture shown is decoded: the sheet opens without reading all of them.
    const QPixmap picture =
        FieldRule::isPortrait(portrait)
            ? QPixmap(QStringLiteral(":/portraits/FACE%1.png").arg(portrait, 2, 10, QLatin1Char('0')))
            : QPixmap();
    m_portrait->setIcon(picture.isNull() ? QIcon() : QIcon(picture));
}

// Steps to the number after the stored one, skipping kMissingPortrait and wrapping to
// kPortrait.min past kPortrait.max. With the stored number at kPortrait.max, for example, the next
// is kPortrait.min.
void StatsPage::nextPortrait() {
    int portrait = document().portrait(member()) + 1;
    if (portrait == FieldRule::kMissingPortrait)
        ++portrait;
    else if (portrait > FieldRule::kPortrait.max)
        portrait = static_cast<int>(FieldRule::kPortrait.min);
    // Written straight into the document on the click, not held for store.
    document().setPortrait(member(), portrait);
    showPortrait(portrait);
}

void StatsPage::load() {
    SaveDocument &save = document();
    const MemberNumber who = member();

    showPortrait(save.portrait(who));

    // A name of sixteen bytes without terminator is shown whole; the box still refuses to grow.
    const QString name = QString::fromStdString(save.name(who));
    // QLineEdit cuts text longer than its maxLength, so the limit is raised to the stored name's
    // length before setText.
    m_name->setMaxLength(std::max<int>(kNameMaxLength, static_cast<int>(name.size())));
    m_name->setText(name);

    m_level->setValue(save.effectiveLevel(who));
    m_age->setValue(save.effectiveAge(who));
    m_naturalAge->setValue(save.naturalAge(who));
    selectPosition(m_class, save.characterField(who, CharacterField::Class));
    for (const NumberBox &number : m_numbers)
        number.box->setValue(save.characterField(who, number.field));
}

// Reads every value before writing any, so a refused value leaves the whole page as stored.
bool StatsPage::store() {
    SaveDocument &save = document();
    const MemberNumber who = member();
    FieldReader form(this);
    std::vector<std::pair<AnyField, int>> plain;
    // classNumber keeps -1 only until Derived::Class sets it from the list's current index, which
    // is -1 when nothing is selected.
    int level = 0, age = 0, naturalAge = 0, classNumber = -1;
    // A name as stored is left alone, so an unterminated one survives unrelated edits.
    const bool nameChanged = m_name->text() != QString::fromStdString(save.name(who));
    QString name;
    // Every value is read even after an earlier one fails; only the writes below wait on
    // form.ok().
    for (const Checked &checked : kCheckOrder) {
        if (const auto *field = std::get_if<AnyField>(&checked)) {
            plain.emplace_back(*field, form.integer(boxOf(*field)));
            continue;
        }
        switch (std::get<Derived>(checked)) {
        case Derived::Level:
            level = form.integer(m_level);
            break;
        case Derived::Age:
            age = form.integer(m_age);
            break;
        case Derived::NaturalAge:
            naturalAge = form.integer(m_naturalAge);
            break;
        case Derived::Class:
            classNumber = m_class->currentIndex();
            break;
        case Derived::Name:
            // An unchanged name is neither read nor checked, so a stored name that would fail the
            // check still passes.
            if (!nameChanged)
                break;
            // When nameProblem finds fault with the name, the message is its own sentence if the
            // text encodes in CP-1252, and a request for Western European characters otherwise.
            name = form.text(m_name, kNameMaxLength);
            // The box's validator keeps such text out of typing, but not out of a screen reader or
            // automation that sets the text directly.
            if (const std::optional<Sentence> problem = nameProblem(name.toStdString(), quotedName(name)))
                form.require(false, m_name,
                             encodeCp1252(name.toStdString())
                                 ? shownText(*problem)
                                 : tr("Please enter a name using only Western European characters."));
            break;
        }
    }
    if (!form.ok())
        return false;

    // The bases go first: each bonus is computed against the base as stored at that moment.
    for (const auto &[field, value] : plain)
        save.setCharacterField(who, field, value);
    // These come after the plain loop, which has already written BaseLevel and the other bases,
    // and natural age goes before effective age.
    save.setNaturalAge(who, naturalAge);
    save.setEffectiveAge(who, age);
    save.setEffectiveLevel(who, level);
    // No selection means a class number the list does not know; it stays as stored.
    if (FieldRule::kClass.contains(classNumber))
        save.setCharacterField(who, CharacterField::Class, classNumber);
    if (nameChanged) {
        // The name has passed the checks above, so setName is expected to succeed; its result is
        // checked in debug builds only.
        [[maybe_unused]] const bool stored = save.setName(who, name.toStdString());
        Q_ASSERT(stored);
    }
    return true;
}
