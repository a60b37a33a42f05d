/*
 * Drives the whole editing path through real widgets: the save list opens a slot, the party dialog
 * changes food and opens the character sheet for one member, and the sheet makes one change on
 * each tab before both dialogs are accepted. Each dialog blocks in exec(), so its driver is queued
 * with a zero-delay timer just before the click that opens it, runs inside that dialog's event
 * loop, and sets a flag the caller checks afterwards. The file is then reopened to check every
 * edit, that the block changed only in the food bytes and the member's record, that bytes outside
 * the block are untouched, and that a single backup holds the original bytes.
 */
#include "ActiveSpellsPage.h"
#include "AwardsPage.h"
#include "CharacterSheet.h"
#include "ConditionPage.h"
#include "ControlFinder.h"
#include "GameNames.h"
#include "InventoryPage.h"
#include "ItemCatalogue.h"
#include "MessageBox.h"
#include "NumberEdit.h"
#include "OpenedSave.h"
#include "PartyDataDialog.h"
#include "SaveSelectDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// One-based member number; the party tree row is kMember - 1, so 2 picks the second row, while
// OpenedSave::at and member() take it as is.
constexpr int kMember = 2;
// Offset of food inside the party block; the final byte check lets the four bytes from here
// differ.
constexpr std::size_t kFood = 2120;

// Tabs in the order the sheet shows them.
enum Tab { kStats, kCondition, kSkills, kSpells, kActiveSpells, kInventory, kAwards };

// Reads the whole file; the default-constructed iterator marks end of stream.
Bytes fileBytes(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A noisy party block that every page can be left on: a clock in 1172, names the code page
// holds, and for every member no conditions, items, awards, spells or active spells.
Bytes saneBlock() {
    // Starts from the fixture's filler pattern and overwrites only the fields listed below, so
    // every other byte keeps its noisy value for the block comparison at the end.
    Bytes block = SaveFixture::pattern(SaveDocument::kBlockSize + 256, 12);
    // The clock is stored at offset 332 as a 64-bit value.
    OpenedSave::put<std::int64_t>(block, 332, *timeFromDate(GameDate{9, 30, 4, 2, 1172}));
    const auto zero = [&block](std::size_t from, std::size_t count) {
        std::fill_n(block.begin() + static_cast<std::ptrdiff_t>(from), count, 0);
    };
    using namespace CharacterInternal;
    // Members run from 1 to 4, as OpenedSave::at numbers them.
    for (int who = 1; who <= 4; ++who) {
        // The whole name field is cleared first, so bytes past the 8 written below are zero.
        zero(OpenedSave::at(who, kNameOffset), kNameBytes);
        OpenedSave::put<std::uint64_t>(block, OpenedSave::at(who, kNameOffset), 0x6e69767261); // "Arvin"
        zero(OpenedSave::at(who, kConditionsOffset), 8 * kConditionCount);
        zero(OpenedSave::at(who, kAwardsOffset), kAwardBytes);
        zero(OpenedSave::at(who, kSpellBookOffset), kMagicSchoolCount * kSpellsPerSchool);
        zero(OpenedSave::at(who, kItemSlotsOffset), kItemSlotSize * kItemSlotCount);
        // Each backpack grid cell takes 4 bytes.
        zero(OpenedSave::at(who, kBackpackGridOffset), 4 * kGridCells);
        // Only the first 12 bytes of each active spell entry are cleared.
        for (int e = 0; e < kActiveSpellCount; ++e)
            zero(OpenedSave::at(who, kActiveSpellsOffset + kActiveSpellSize * static_cast<std::size_t>(e)),
                 12);
    }
    return block;
}

// Scans kinds in order and returns the first whose footprint is one cell by one, or 0 when none
// is.
int ringKind() {
    for (int kind = ItemCatalogue::kFirstKind; kind <= ItemCatalogue::kLastKind; ++kind)
        if (ItemCatalogue::instance().footprint(kind) == Footprint{1, 1})
            return kind;
    return 0;
}

// Replaces a field's text as a user would, select all, delete, type, so the widget's own key and
// focus handling runs instead of a setter.
void type(QWidget *box, const QString &text) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Clicks the centre of the tab's rectangle so the switch goes through the tab bar's mouse
// handling.
void clickTab(CharacterSheet &sheet, int tab) {
    auto *tabs = sheet.findChild<QTabBar *>();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
}

// qWaitForWindowActive() would not do: a window counts as active while its parent is, so it
// could return before the dialog itself has become the active window and gets focus events.
bool becameActive(QWidget *dialog) {
    dialog->activateWindow();
    return QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; });
}

// Unchecked cast: the caller must pass a tab whose page really is a Page.
template <typename Page> Page *pageOf(CharacterSheet &sheet, int tab) {
    return static_cast<Page *>(sheet.page(tab));
}

} // namespace

// The drivers run nested inside exec() calls, so a failed QVERIFY only returns from that driver;
// success is reported through the two flags.
class WalkThroughTest : public QObject {
    Q_OBJECT
private slots:
    void editsEveryPageAndWritesOnlyTheBlock();

private:
    void driveParty();
    void driveSheet();

    bool m_partyDone = false;
    bool m_sheetDone = false;
};

// Runs inside the party dialog's exec(), as the user would work in it.
void WalkThroughTest::driveParty() {
    // The timer fires inside the party dialog's exec(), so it is the active modal widget here.
    auto *party = qobject_cast<PartyDataDialog *>(QApplication::activeModalWidget());
    QVERIFY(party);
    // Whatever fails below, the dialog must end or the test would wait for ever.
    const auto close = qScopeGuard([party] {
        if (party->isVisible())
            party->reject();
    });
    QVERIFY(becameActive(party));
    // The title is the save file's name.
    QCOMPARE(party->windowTitle(), QString("save012.qel"));

    type(control<NumberEdit>(party, "Food:"), "4321");
    auto *members = control<QTreeWidget>(party, "Party members");
    // Selects the member by clicking its row rectangle in the tree's viewport.
    QTest::mouseClick(members->viewport(), Qt::LeftButton, {},
                      members->visualItemRect(members->topLevelItem(kMember - 1)).center());
    // Queued before the click, because the click does not return until the sheet's exec() ends;
    // the timer fires inside that nested loop.
    QTimer::singleShot(0, this, &WalkThroughTest::driveSheet);
    QTest::mouseClick(control<QPushButton>(party, "Edit Character"), Qt::LeftButton);
    // If the sheet driver stopped on a failed check, the flag stays false and this fails too.
    QVERIFY(m_sheetDone);

    QTest::mouseClick(party->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!party->isVisible());
    QCOMPARE(party->result(), int(QDialog::Accepted));
    m_partyDone = true;
}

// Runs inside the character sheet's exec(): one change on every page, then OK.
void WalkThroughTest::driveSheet() {
    auto *sheet = qobject_cast<CharacterSheet *>(QApplication::activeModalWidget());
    QVERIFY(sheet);
    const auto close = qScopeGuard([sheet] {
        if (sheet->isVisible())
            sheet->reject();
    });
    QVERIFY(becameActive(sheet));
    // The sheet must open on the stats tab.
    QCOMPARE(sheet->currentTab(), int(kStats));

    type(control<NumberEdit>(sheet->page(kStats), "Might:"), "77");

    clickTab(*sheet, kCondition);
    QCOMPARE(sheet->currentTab(), int(kCondition));
    // Ticks Weak as present, then sets its days to 2; the reopened file must hold {true, {2, 0,
    // 0}}.
    const auto &weak = pageOf<ConditionPage>(*sheet, kCondition)->row(Condition::Weak);
    QTest::mouseClick(weak.present, Qt::LeftButton);
    type(weak.days, "2");

    clickTab(*sheet, kSkills);
    QCOMPARE(sheet->currentTab(), int(kSkills));
    type(control<NumberEdit>(sheet->page(kSkills), "Air:"), "17");

    clickTab(*sheet, kSpells);
    QCOMPARE(sheet->currentTab(), int(kSpells));
    // Fourth water spell, index 3, found by its check box label; schoolSpells(who, Water)[3] must
    // read 1 afterwards.
    const std::string_view spell = kSpellNames[static_cast<std::size_t>(MagicSchool::Water)][3];
    QTest::mouseClick(
        control<QCheckBox>(sheet->page(kSpells), QString::fromUtf8(spell.data(), qsizetype(spell.size()))),
        Qt::LeftButton);

    clickTab(*sheet, kActiveSpells);
    QCOMPARE(sheet->currentTab(), int(kActiveSpells));
    auto *active = pageOf<ActiveSpellsPage>(*sheet, kActiveSpells);
    QTest::mouseClick(active->spellButton(ActiveSpell::Bless), Qt::LeftButton);
    type(active->daysEdit(), "3");
    // Tab moves focus out of the days field before the next tab is clicked.
    QTest::keyClick(active->daysEdit(), Qt::Key_Tab);

    clickTab(*sheet, kInventory);
    QCOMPARE(sheet->currentTab(), int(kInventory));
    auto *inventory = pageOf<InventoryPage>(*sheet, kInventory);
    // Picks the item kind by its data value, not by its row.
    inventory->itemList()->setCurrentIndex(inventory->itemList()->findData(ringKind()));
    QTest::mouseClick(inventory->addButton(), Qt::LeftButton);
    QCOMPARE(inventory->inventoryList()->count(), 1);

    clickTab(*sheet, kAwards);
    QCOMPARE(sheet->currentTab(), int(kAwards));
    auto *awards = pageOf<AwardsPage>(*sheet, kAwards);
    // Award 9 is added; the reopened file must show 9 set and 10 still clear.
    awards->awardList()->setCurrentIndex(awards->awardList()->findData(9));
    QTest::mouseClick(awards->addButton(), Qt::LeftButton);
    QCOMPARE(awards->heldList()->topLevelItemCount(), 1);

    QTest::mouseClick(sheet->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!sheet->isVisible());
    QCOMPARE(sheet->result(), int(QDialog::Accepted));
    m_sheetDone = true;
}

void WalkThroughTest::editsEveryPageAndWritesOnlyTheBlock() {
    TempDir game;
    TempDir dataHome;
    // Points XDG_DATA_HOME at a temporary folder so backups land there; the guard puts the old
    // value back even when a check fails.
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", savedDataHome); });
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dataHome.path().string()));

    fs::create_directories(game / "Saves");
    // A second slot, so the list must still show two entries after the walk.
    SaveFixture().setSaveName("Start").writeTo(game / "Saves" / "save000.qel");
    SaveFixture fixture;
    fixture.setSaveName("Castle gate").setPartyData(saneBlock());
    const fs::path path = game / "Saves" / "save012.qel";
    fixture.writeTo(path);
    const Bytes original = fileBytes(path);
    const std::size_t party = fixture.partyOffset();
    // Copy of the block as first written, compared byte by byte after the edits.
    const Bytes originalBlock(original.begin() + std::ptrdiff_t(party),
                              original.begin() + std::ptrdiff_t(party + SaveDocument::kBlockSize));

    // Records message boxes instead of showing them; an empty list afterwards means none was
    // raised.
    MessageBox::Recorder messages;
    SaveSelectDialog select(QString::fromStdString(game.path().string()));
    select.show();
    select.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&select));
    auto *slotList = select.findChild<QTreeWidget *>("slots");
    const QList<QTreeWidgetItem *> found = slotList->findItems("save012.qel", Qt::MatchExactly, 0);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first()->text(1), QString("Castle gate"));
    slotList->setCurrentItem(found.first());
    // Queued before the open click for the same reason as in driveParty.
    QTimer::singleShot(0, this, &WalkThroughTest::driveParty);
    QTest::mouseClick(select.findChild<QPushButton *>("open"), Qt::LeftButton);

    QVERIFY(m_partyDone);
    QCOMPARE(messages.texts(), QStringList());
    // The save list stays open with both slots once the party dialog has closed.
    QVERIFY(select.isVisible());
    QCOMPARE(slotList->topLevelItemCount(), 2);

    // What a fresh open of the file finds.
    SaveDocument reopened(FileSystem::native(), BackupStore(game / "unused"));
    QCOMPARE(reopened.open(path), OpenResult::Opened);
    const MemberNumber who = member(kMember);
    QCOMPARE(reopened.food(), 4321);
    QCOMPARE(reopened.characterField(who, CharacterField::Might), 77);
    QCOMPARE(reopened.condition(who, Condition::Weak), (ConditionState{true, {2, 0, 0}}));
    QCOMPARE(reopened.condition(who, Condition::Cursed), ConditionState{});
    QCOMPARE(reopened.skill(who, Skill::Air).level(), 17);
    QCOMPARE(reopened.schoolSpells(who, MagicSchool::Water)[3], std::int8_t{1});
    QCOMPARE(reopened.activeSpell(who, ActiveSpell::Bless).remaining, (Duration{3, 0, 0}));
    const ItemAtCell first = reopened.itemAtCell(who, 0);
    // The ring added on the inventory page sits in cell 0.
    QCOMPARE(first.code, 1);
    QCOMPARE(first.item.kind, ringKind());
    QVERIFY(reopened.testAward(who, 9) > 0);
    QCOMPARE(reopened.testAward(who, 10), 0);

    // Nothing changed but food and the edited member's record.
    const std::size_t record = OpenedSave::at(kMember, 0);
    for (std::size_t i = 0; i < SaveDocument::kBlockSize; ++i) {
        const bool mayChange =
            (i >= kFood && i < kFood + 4) || (i >= record && i < record + kCharacterRecordSize);
        if (!mayChange && reopened.block()[i] != originalBlock[i])
            QFAIL(qPrintable(QString("block byte %1 changed").arg(i)));
    }
    const Bytes written = fileBytes(path);
    QCOMPARE(written.size(), original.size());
    // Bytes before and after the block must match the original, so saving touched only the block.
    QVERIFY(std::equal(original.begin(), original.begin() + std::ptrdiff_t(party), written.begin()));
    QVERIFY(std::equal(original.begin() + std::ptrdiff_t(party + SaveDocument::kBlockSize), original.end(),
                       written.begin() + std::ptrdiff_t(party + SaveDocument::kBlockSize)));

    // One backup, taken before the first write, in the user's data folder (beside the writers' locks).
    std::vector<fs::path> backups;
    // Walks the whole backup tree, counting regular files only.
    for (const auto &entry : fs::recursive_directory_iterator(dataHome.path() / "rosmer" / "backups"))
        if (entry.is_regular_file())
            backups.push_back(entry.path());
    QCOMPARE(backups.size(), std::size_t(1));
    // The backup sits one folder below backups, not directly in it.
    QCOMPARE(backups.front().parent_path().parent_path(), dataHome.path() / "rosmer" / "backups");
    QVERIFY(backups.front().filename().string().starts_with("save012.qel."));
    // The backup holds the file as it was before any write.
    QVERIFY(fileBytes(backups.front()) == original);
}

// QTEST_MAIN creates the QApplication the widgets need and runs the slots.
QTEST_MAIN(WalkThroughTest)
#include "WalkThroughTest.moc"
