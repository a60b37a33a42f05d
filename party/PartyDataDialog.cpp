/*
 * Runs the editor for one open save. loadFields copies the block into the controls and storeFields
 * validates them and writes them back. A FocusLeaveWatcher on the buff and date fields calls
 * fieldLeft, which stores the fields and then either reloads the date or writes the selected buff.
 * Buff values move between the document and PartyBuffEditor through m_buffValues, with the caster
 * kept only in its list. The member list drives the character sheet, export and import. OK stores
 * the fields and writes the block back, and closes the dialog only when both succeed.
 */
#include "PartyDataDialog.h"

#include "Accessibility.h"
#include "CharacterFiles.h"
#include "CharacterSheet.h"
#include "FieldReader.h"
#include "FieldRules.h"
#include "FocusLeaveWatcher.h"
#include "GameTime.h"
#include "ListPosition.h"
#include "NumberEdit.h"
#include "PartyBuffEditor.h"
#include "ScreenFittingArea.h"
#include "WriteBack.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A box that accepts what its rule does; its arrows step within the rule, as far as the usual spin
// range reaches.
NumberEdit *numberEdit(QWidget *parent, const IntegerRange &rule) {
    // The spin range is the overlap of the rule and the box's own spin limits, so the int casts
    // cannot overflow. A rule wider than the spin limits can still be typed beyond what the arrows
    // reach.
    auto *edit = new NumberEdit(parent);
    edit->setAcceptedRange(rule);
    edit->setSpinRange(static_cast<int>(std::max<std::int64_t>(rule.min, edit->spinMinimum())),
                       static_cast<int>(std::min<std::int64_t>(rule.max, edit->spinMaximum())));
    return edit;
}

} // namespace

PartyDataDialog::PartyDataDialog(std::unique_ptr<SaveDocument> document, QWidget *parent)
    : QDialog(parent)
    , m_document(std::move(document))
    , m_caption(QString::fromStdU16String(m_document->path().u16string()).right(11))
    , m_buffs(new PartyBuffEditor(this))
    , m_food(numberEdit(this, FieldRule::kTyped))
    , m_gold(numberEdit(this, FieldRule::kTyped))
    , m_bank(numberEdit(this, FieldRule::kTyped))
    , m_hour(numberEdit(this, FieldRule::kHour))
    , m_minute(numberEdit(this, FieldRule::kMinute))
    , m_amPm(new QComboBox(this))
    , m_day(numberEdit(this, FieldRule::kDay))
    , m_month(new QComboBox(this))
    , m_year(numberEdit(this, FieldRule::kYear))
    , m_members(new QTreeWidget(this))
    , m_leaveWatcher(std::make_unique<FocusLeaveWatcher>()) {
    setWindowTitle(m_caption);
    setModal(true);
    // Years before the first count as the first: the arrows start there.
    m_year->setSpinRange(kFirstYear, m_year->spinMaximum());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // A click on Cancel must not count as leaving a field: its store could refuse the value and
    // keep the user from ever cancelling with the mouse.
    buttons->button(QDialogButtonBox::Cancel)->setFocusPolicy(Qt::TabFocus);
    // Enter presses OK, which goes through accept and its store like a click.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &PartyDataDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PartyDataDialog::reject);

    auto *right = new QVBoxLayout;
    right->addWidget(buildFoodGoldBank());
    right->addWidget(buildDateTime());
    right->addWidget(buildMembers());
    right->addStretch();
    right->addWidget(buttons);

    auto *layout = new QHBoxLayout(this);
    // The buffs, the tallest part, scroll on a screen too small for the dialog; the column with the
    // buttons stays in view.
    layout->addWidget(new ScreenFittingArea(m_buffs, this));
    layout->addLayout(right);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_buffs, &PartyBuffEditor::buffClicked, this, &PartyDataDialog::selectBuff);
    connect(m_buffs, &PartyBuffEditor::addAllClicked, this, &PartyDataDialog::addAll);
    connect(m_buffs, &PartyBuffEditor::removeAllClicked, this, &PartyDataDialog::removeAll);
    // Food, gold, bank and AM/PM are not watched. They reach the block with the next store caused
    // by a watched field, Add All or OK.
    for (QWidget *field : m_buffs->fields())
        m_leaveWatcher->watch(field);
    for (QWidget *field : std::initializer_list<QWidget *>{m_day, m_hour, m_minute, m_year, m_month})
        m_leaveWatcher->watch(field);
    connect(m_leaveWatcher.get(), &FocusLeaveWatcher::left, this, &PartyDataDialog::fieldLeft);

    // Skill position 0 is "None". The caster is set only after loadFields because loadMembers
    // fills the caster list there; before that the list is empty and would select nothing.
    m_buffValues.skill = 0;
    loadFields();
    m_buffs->setCaster(0);

    // Room for the four members and no more.
    m_members->setFixedHeight(m_members->sizeHintForRow(0) * MemberNumber::kCount +
                              2 * m_members->frameWidth());
}

PartyDataDialog::~PartyDataDialog() = default;

QWidget *PartyDataDialog::buildFoodGoldBank() {
    auto *box = new QWidget(this);
    auto *form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    addLabelledRow(form, tr("Food:"), m_food);
    addLabelledRow(form, tr("Gold:"), m_gold);
    addLabelledRow(form, tr("Bank:"), m_bank);
    return box;
}

QWidget *PartyDataDialog::buildDateTime() {
    // "&&" shows a single ampersand instead of marking a mnemonic.
    auto *group = new QGroupBox(tr("Date && Time"), this);
    // The game's own calendar words, untranslated, as the player sees them in the game.
    for (const bool pm : {false, true})
        m_amPm->addItem(QString::fromLatin1(halfDayName(pm)));
    // The list position equals the month number, which loadFields and storeFields use in both
    // directions.
    for (std::int32_t month = 0; month < 12; ++month)
        m_month->addItem(QString::fromLatin1(monthName(month)));
    nameControl(m_hour, tr("Hour"));
    nameControl(m_minute, tr("Minute"));
    nameControl(m_amPm, tr("AM/PM"));
    nameControl(m_day, tr("Day"));
    nameControl(m_month, tr("Month"));
    nameControl(m_year, tr("Year"));

    auto *grid = new QGridLayout(group);
    grid->addWidget(m_hour, 0, 0);
    grid->addWidget(new QLabel(tr(":"), group), 0, 1, Qt::AlignCenter);
    grid->addWidget(m_minute, 0, 2);
    grid->addWidget(m_amPm, 0, 3);
    grid->addWidget(m_day, 1, 0);
    grid->addWidget(m_month, 1, 2);
    grid->addWidget(m_year, 1, 3);
    grid->setColumnStretch(4, 1);
    return group;
}

QWidget *PartyDataDialog::buildMembers() {
    auto *group = new QGroupBox(tr("Party members"), this);
    nameControl(m_members, tr("Party members"));
    m_members->setColumnCount(1);
    m_members->setHeaderLabels({tr("Name")});
    m_members->setHeaderHidden(true);
    m_members->header()->setStretchLastSection(false);
    // A fixed 120-pixel column, with both scroll bars off and a height set for four rows.
    m_members->setColumnWidth(0, 120);
    m_members->setRootIsDecorated(false);
    m_members->setSelectionMode(QAbstractItemView::SingleSelection);
    m_members->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_members->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The selection stays as plain to see while the focus or the window is elsewhere.
    QPalette palette = m_members->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    m_members->setPalette(palette);
    connect(m_members, &QTreeWidget::itemDoubleClicked, this, &PartyDataDialog::editCharacter);

    auto *edit = new QPushButton(tr("Edit Character"), group);
    nameControl(edit, tr("Edit Character"));
    connect(edit, &QPushButton::clicked, this, &PartyDataDialog::editCharacter);
    // Only these two buttons depend on the selection; Edit Character returns on its own when
    // nothing is selected.
    m_export = new QPushButton(tr("E&xport Character..."), group);
    nameControl(m_export, tr("Export Character"));
    connect(m_export, &QPushButton::clicked, this, &PartyDataDialog::exportCharacter);
    m_import = new QPushButton(tr("&Import Character..."), group);
    nameControl(m_import, tr("Import Character"));
    connect(m_import, &QPushButton::clicked, this, &PartyDataDialog::importCharacter);
    connect(m_members, &QTreeWidget::itemSelectionChanged, this, &PartyDataDialog::enableMemberButtons);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(edit);
    buttons->addWidget(m_export);
    buttons->addWidget(m_import);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(group);
    layout->addWidget(m_members, 0, Qt::AlignTop);
    layout->addLayout(buttons);
    return group;
}

void PartyDataDialog::loadMembers(std::optional<MemberNumber> selected) {
    QStringList names;
    for (const MemberNumber member : MemberNumber::all())
        names.append(QString::fromStdString(m_document->name(member)));
    {
        // The buttons follow the selection once it is in place: disabled on the way, the focused one
        // would hand the focus on.
        const QSignalBlocker quiet(m_members);
        m_members->clear();
        for (const QString &name : names)
            m_members->addTopLevelItem(new QTreeWidgetItem({name}));
        // A null current item still needs clearSelection below, so that no member stays selected
        // when none is asked for.
        m_members->setCurrentItem(selected ? m_members->topLevelItem(selected->row()) : nullptr);
        if (!selected)
            m_members->clearSelection();
    }
    // The caster list gets the same names and keeps its selected position.
    m_buffs->setMemberNames(names);
    // Called by hand because the blocked list sent no itemSelectionChanged.
    enableMemberButtons();
}

std::optional<MemberNumber> PartyDataDialog::selectedMember() const {
    const QList<QTreeWidgetItem *> selected = m_members->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return MemberNumber::fromRow(m_members->indexOfTopLevelItem(selected.first()));
}

void PartyDataDialog::enableMemberButtons() {
    const bool selected = selectedMember().has_value();
    m_export->setEnabled(selected);
    m_import->setEnabled(selected);
}

void PartyDataDialog::loadFields() {
    m_food->setValue(m_document->food());
    m_gold->setValue(m_document->gold());
    m_bank->setValue(m_document->bankGold());
    // The selected member stays selected: a click on a member's button that leaves a field acts on it.
    loadMembers(selectedMember());

    const GameTime now = m_document->gameTime();
    const GameDate date = dateFromTime(now);
    selectPosition(m_month, date.month);
    m_year->setValue(date.year);
    // The block's day is zero-based; the field shows it from 1.
    m_day->setValue(date.day + 1);
    m_minute->setValue(date.minute);
    // The 24-hour time becomes a 12-hour one: 0 shows as 12 AM, 12 as 12 PM, 13 as 1 PM and 23 as
    // 11 PM.
    const bool pm = date.hour >= 12 && date.hour <= 23;
    int hour = date.hour;
    if (hour >= 13 && hour <= 23)
        hour -= 12;
    else if (hour == 0)
        hour = 12;
    m_hour->setValue(hour);
    m_amPm->setCurrentIndex(pm ? 1 : 0);

    // The buff fields show m_buffValues and not the block, so a failed store does not throw away
    // what was typed in them.
    m_buffs->showValues(m_buffValues);
    showBuffTimesLeft();

    // The snapshot is taken after the date fields are filled, so only the player's later edits
    // count as changes.
    m_timeOutOfReach = !FieldRule::kDateTicks.contains(now);
    m_loadedDate = ControlSnapshot{m_hour, m_minute, m_day, m_year, m_amPm, m_month};
}

bool PartyDataDialog::storeFields() {
    return storeFields(DurationRead::IfTouched);
}

bool PartyDataDialog::storeFields(DurationRead durationRead) {
    const auto storing = m_leaveWatcher->storing();
    // The reads run in this order, so the first field in this sequence that fails is the one
    // reported and focused.
    FieldReader form(this);
    const std::int32_t food = form.integer(m_food);
    const std::int32_t gold = form.integer(m_gold);
    const std::int32_t bank = form.integer(m_bank);
    const std::int32_t power = m_buffs->readPower(form);
    // Skill is a list position and needs no check.
    const std::int32_t skill = m_buffs->skill();

    // A stored time the fields cannot express survives only as long as they are left alone.
    const bool keepTime = m_timeOutOfReach && !m_loadedDate.changed();
    GameDate date;
    if (!keepTime) {
        const int day = form.integerBetween(m_day, FieldRule::kDay);
        const int hour = form.integerBetween(m_hour, FieldRule::kHour);
        date.minute = form.integerBetween(m_minute, FieldRule::kMinute);
        date.month = m_month->currentIndex();
        // The year has its own message, naming the latest year allowed.
        date.year = form.integerWithin(m_year, FieldRule::kYear,
                                       tr("Please enter a year no later than %1.").arg(FieldRule::kYear.max));
        const int amPm = m_amPm->currentIndex();
        // Back to the block's form: the day goes zero-based again, 12 AM becomes hour 0, 12 PM
        // stays 12 and 3 PM becomes 15.
        date.day = day - 1;
        date.hour = hour;
        if (amPm == 1 && hour != 12)
            date.hour = hour + 12;
        else if (amPm == 0 && hour == 12)
            date.hour = 0;
    }
    const bool readDuration = durationRead == DurationRead::Always || m_buffs->changedSinceShown();
    const Duration duration = readDuration ? m_buffs->readDuration(form) : m_buffValues.duration;
    // The block is written only after every read has passed, so a failed store changes nothing.
    if (!form.ok())
        return false;

    m_document->setFood(food);
    m_document->setGold(gold);
    m_document->setBankGold(bank);
    if (!keepTime) {
        // Every date of a year up to kLastWholeYear fits the minute count.
        const std::optional<GameTime> time = timeFromDate(date);
        Q_ASSERT(time);
        if (time)
            m_document->setGameTime(*time);
    }
    // The caster slot is left at 0; shownBuff takes the caster from its list.
    m_buffValues = {duration, power, skill, 0};
    m_durationRead = readDuration;
    return true;
}

BuffValues PartyDataDialog::shownBuff() const {
    BuffValues values = m_buffValues;
    values.caster = m_buffs->caster();
    return values;
}

// Every store may change a buff or the time it is measured from.
void PartyDataDialog::showBuffTimesLeft() {
    for (const PartyBuff buff : allPartyBuffs())
        m_buffs->showTimeLeft(buff, m_document->partyBuffTimeLeft(buff));
}

void PartyDataDialog::fieldLeft(QWidget *control) {
    // A failed store has already shown its message and focused the field, so nothing else happens.
    if (!storeFields())
        return;
    if (control == m_day || control == m_hour || control == m_minute || control == m_year ||
        control == m_month) {
        // Reloading shows the time as the block now holds it, recomputes whether it is out of
        // reach and takes a new snapshot of the date fields.
        loadFields();
        return;
    }
    // With no buff selected, only the stored food, gold, bank and time take effect.
    if (const std::optional<PartyBuff> buff = m_buffs->selectedBuff()) {
        // storeFields has refused every duration whose minute count does not fit.
        [[maybe_unused]] const bool stored = m_document->setPartyBuff(
            *buff, shownBuff(),
            m_durationRead ? SaveDocument::Expiry::FromDuration : SaveDocument::Expiry::Kept);
        Q_ASSERT(stored);
    }
    showBuffTimesLeft();
}

void PartyDataDialog::selectBuff(PartyBuff buff) {
    // The caster is set before loadFields, so the snapshot taken in showValues includes it.
    const BuffValues values = m_document->partyBuff(buff);
    m_buffValues = values;
    m_buffs->setCaster(values.caster);
    m_buffs->setSelectedBuff(buff);
    loadFields();
}

void PartyDataDialog::addAll() {
    // Always reads the duration, so every buff gets the duration that is shown, even if nobody
    // touched it.
    if (!storeFields(DurationRead::Always))
        return;
    const BuffValues values = shownBuff();
    for (const PartyBuff buff : allPartyBuffs()) {
        [[maybe_unused]] const bool stored = m_document->setPartyBuff(buff, values);
        Q_ASSERT(stored);
    }
    showBuffTimesLeft();
}

void PartyDataDialog::removeAll() {
    for (const PartyBuff buff : allPartyBuffs()) {
        // Empty values clear each buff. loadFields then reloads every field from the block, so
        // anything typed but not yet stored is replaced.
        [[maybe_unused]] const bool stored = m_document->setPartyBuff(buff, BuffValues{});
        Q_ASSERT(stored);
    }
    m_buffValues = BuffValues{};
    m_buffs->setCaster(0);
    m_buffs->setSelectedBuff(std::nullopt);
    loadFields();
}

void PartyDataDialog::editCharacter() {
    const std::optional<MemberNumber> member = selectedMember();
    if (!member)
        return;
    {
        // The sheet is scoped so that it is destroyed before the list is rebuilt from the block.
        CharacterSheet sheet(*m_document, *member, m_caption, this);
        sheet.exec();
    }
    // Rebuilt with no selection, which also disables Export and Import until a member is picked
    // again.
    loadMembers();
}

void PartyDataDialog::exportCharacter() {
    if (const std::optional<MemberNumber> member = selectedMember())
        ::exportCharacter(this, *m_document, *member);
}

void PartyDataDialog::importCharacter() {
    const std::optional<MemberNumber> member = selectedMember();
    // The list is rebuilt only when the import changed the block.
    if (!member || !::importCharacter(this, *m_document, *member))
        return;
    // The member stays selected: the list shows which one changed, and the focus stays on the button.
    loadMembers(member);
}

void PartyDataDialog::accept() {
    if (!storeFields())
        return;
    // If either the store or the write-back fails, the dialog stays open with the document as it
    // is.
    if (!writeBack(this, *m_document))
        return;
    QDialog::accept();
}
