/*
 * Drives a shown CharacterSheet over an opened save by switching tabs, clicking and typing into
 * its pages, and checking the results. Leaving a page stores its values into the in-memory
 * document. A box without an integer refuses the tab change and shows a message. OK writes the
 * save file. Each step relies on the tab switch before it, since switching is what triggers
 * storing and checking.
 */
#include "ActiveSpellsPage.h"
#include "AwardCatalogue.h"
#include "AwardsPage.h"
#include "BackpackGrid.h"
#include "CharacterSheet.h"
#include "ConditionPage.h"
#include "InventoryPage.h"
#include "ItemCatalogue.h"
#include "MessageBox.h"
#include "NumberEdit.h"
#include "PageFixture.h"
#include "ShownTimeLeft.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace PageFixture;

class SheetPagesTest : public QObject {
    Q_OBJECT

private slots:
    void sheetStoresValidatesAndKeepsPageValues();
};

void SheetPagesTest::sheetStoresValidatesAndKeepsPageValues() {
    OpenedSave save(baseBlock());
    auto &doc = save.document;
    CharacterSheet sheet(doc, member(kMember), "save003.qel");
    sheet.show();
    sheet.activateWindow();
    // Waits until the sheet is the active window, so the simulated clicks and typing reach it.
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    auto *tabs = sheet.findChild<QTabBar *>();
    // Finds a tab by its shown title, or returns -1 when no tab has that text.
    const auto tabIndex = [&](const QString &title) {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == title)
                return i;
        return -1;
    };
    // Records the texts of message boxes shown from here on, so the test can count and compare
    // them.
    MessageBox::Recorder messages;

    // Condition: leaving the page stores it.
    sheet.setCurrentTab(tabIndex("Condition"));
    auto *condition = static_cast<ConditionPage *>(sheet.page(tabIndex("Condition")));
    QTest::mouseClick(condition->row(Condition::Dead).present, Qt::LeftButton);
    typeInto(condition->row(Condition::Dead).days, "1");
    sheet.setCurrentTab(tabIndex("Inventory"));
    // Marking Dead with 1 day gives an onset of kNow - kDay, read straight from the document
    // before anything is written to disk.
    QCOMPARE(read<std::int64_t>(doc, conditionAt(Condition::Dead)), kNow - kDay);

    // Inventory: a box without an integer keeps the user on the page.
    auto *inventory = static_cast<InventoryPage *>(sheet.page(tabIndex("Inventory")));
    typeInto(inventory->chargesEdit(), "");
    sheet.setCurrentTab(tabIndex("Awards"));
    QCOMPARE(messages.texts(), QStringList{"Please enter an integer."});
    // The refused switch leaves the sheet on Inventory.
    QCOMPARE(sheet.currentTab(), tabIndex("Inventory"));

    // Its values survive a visit to another page.
    typeInto(inventory->chargesEdit(), "7");
    inventory->hardenedList()->setCurrentIndex(1);
    sheet.setCurrentTab(tabIndex("Awards"));
    QCOMPARE(sheet.currentTab(), tabIndex("Awards"));
    sheet.setCurrentTab(tabIndex("Inventory"));
    QCOMPARE(inventory->chargesEdit()->text(), QString("7"));
    QCOMPARE(inventory->hardenedList()->currentIndex(), 1);

    // Active Spells: the selected spell is stored when its field is left, OK writes the file.
    sheet.setCurrentTab(tabIndex("Active Spells"));
    auto *spells = static_cast<ActiveSpellsPage *>(sheet.page(tabIndex("Active Spells")));
    QTest::mouseClick(spells->spellButton(ActiveSpell::Heroism), Qt::LeftButton);
    typeInto(spells->powerEdit(), "12");
    QTest::mouseClick(sheet.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // OK raised no message beyond the one from the empty box.
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY(!sheet.isVisible());

    const auto file = save.fileBytes();
    const std::size_t party = save.fixture.partyOffset();
    // Fields in the written file sit at the party offset plus their field offset and are read as
    // little-endian. The 16-bit value 8 bytes into spellAt(8) holds the 12 typed into the power
    // box.
    QCOMPARE(loadLittleEndian<std::int64_t>(file.data() + party + conditionAt(Condition::Dead)), kNow - kDay);
    QCOMPARE(loadLittleEndian<std::int16_t>(file.data() + party + spellAt(8) + 8), std::int16_t{12});
}

QTEST_MAIN(SheetPagesTest)
#include "SheetPagesTest.moc"
