/*
 * Qt Test cases for the awards page, each building a save block with chosen award bits set,
 * opening it through the page fixture and driving the award drop-down, Add and Delete buttons and
 * held-awards tree by clicks or accessibility calls. Assertions read back both the tree's texts
 * and the award bytes in the document. Award n is bit 7 − n%8 of byte 338 + n/8, most significant
 * bit first. For example, award 103 is bit 0 of byte 350.
 */
#include "AwardsPage.h"
#include "AwardCatalogue.h"
#include "MessageBox.h"
#include "NumberEdit.h"
#include "PageFixture.h"
#include "ShownTimeLeft.h"

#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace PageFixture;

namespace {
QString awardText(int award) {
    // The label is dereferenced unchecked, so callers pass only award numbers the catalogue
    // labels, 0 to 103 here.
    const auto text = *AwardCatalogue::instance().label(award);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void clickRow(QAbstractItemView *view, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Clicks the centre of the row's first cell, so the row must be inside the viewport for the
    // click to land on it.
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, rect.center());
}

QStringList treeTexts(const QTreeWidget *tree) {
    QStringList texts;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        texts << tree->topLevelItem(row)->text(0);
    return texts;
}
} // namespace

class AwardsPageTest : public QObject {
    Q_OBJECT

private slots:
    void awardsListAddAndSelect();
    void awardsDeleteClearsOnlyTheSelectedFlags();
    void awardsAddTheAwardTheBoxNames();
};

// A name put into the box by assistive technology is the award Add adds; a text naming no award
// disables it.
void AwardsPageTest::awardsAddTheAwardTheBoxNames() {
    OpenedSave save(baseBlock());
    auto &doc = save.document;
    auto page = shownPage<AwardsPage>(doc);
    QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(page->awardList()->lineEdit());
    QVERIFY(edit);
    // Setting the accessible Value bypasses typing entirely; Add's enabled state must still follow
    // the text.
    edit->setText(QAccessible::Value, awardText(9));
    QVERIFY(page->addButton()->isEnabled());
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    QCOMPARE(treeTexts(page->heldList()), QStringList{awardText(9)});

    // The first five characters of a label match no whole award name, so Add is disabled and
    // clicking it leaves the held list as it was.
    edit->setText(QAccessible::Value, awardText(10).left(5));
    QVERIFY(!page->addButton()->isEnabled());
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    QCOMPARE(treeTexts(page->heldList()), QStringList{awardText(9)});
}

void AwardsPageTest::awardsListAddAndSelect() {
    auto block = baseBlock();
    // 0x80 at byte 338 is award 0 and 0x01 at byte 350 is award 103, the two entries the tree must
    // list.
    block[recordAt(338)] = 0x80;
    block[recordAt(350)] = 0x01;
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<AwardsPage>(doc);

    // One entry per award, 104 in all, each carrying its own number as item data.
    QCOMPARE(page->awardList()->count(), 104);
    QCOMPARE(page->awardList()->currentIndex(), 0);
    QCOMPARE(page->awardList()->itemData(57).toInt(), 57);
    QVERIFY(page->heldList()->isHeaderHidden());
    QCOMPARE(page->heldList()->columnCount(), 1);
    QCOMPARE(page->heldList()->headerItem()->text(0), QString("Quests"));
    QCOMPARE(page->heldList()->columnWidth(0), 400);
    QCOMPARE(treeTexts(page->heldList()), QStringList({awardText(0), awardText(103)}));
    QVERIFY(awardText(0).contains('X'));

    page->awardList()->setCurrentIndex(9);
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    QTest::mouseClick(page->addButton(), Qt::LeftButton); // held already: nothing changes
    // Award 9 is bit 6 of byte 339, so 0x40; the second Add left it unchanged.
    QCOMPARE(read<std::uint8_t>(doc, recordAt(339)), std::uint8_t{0x40});
    QCOMPARE(treeTexts(page->heldList()), QStringList({awardText(0), awardText(9), awardText(103)}));

    page->awardList()->setCurrentIndex(0);
    // With award 9 added, the sorted tree holds 0, 9 and 103, so row 2 is award 103 and selecting
    // it moves the drop-down there.
    clickRow(page->heldList(), 2);
    QCOMPARE(page->awardList()->currentIndex(), 103);
    clickRow(page->heldList(), 0);
    QCOMPARE(page->awardList()->currentIndex(), 0);
}

void AwardsPageTest::awardsDeleteClearsOnlyTheSelectedFlags() {
    auto block = baseBlock();
    // Held rows run 9 to 15 (rows 0 to 6), then 56 (row 7) and 63 (row 8).
    block[recordAt(339)] = 0x7F; // awards 9 to 15
    block[recordAt(345)] = 0x81; // awards 56 and 63
    OpenedSave save(block);
    auto &doc = save.document;
    auto page = shownPage<AwardsPage>(doc);

    clickRow(page->heldList(), 1);                      // award 10
    clickRow(page->heldList(), 7, Qt::ControlModifier); // award 56
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);

    // Removing award 10 (0x20) gives 0x7F − 0x20 = 0x5F, and removing 56 (0x80) leaves 0x01, so
    // the other set bits survive.
    QCOMPARE(read<std::uint8_t>(doc, recordAt(339)), std::uint8_t{0x5F});
    QCOMPARE(read<std::uint8_t>(doc, recordAt(345)), std::uint8_t{0x01});
    // Nine held awards minus the two deleted leaves seven rows.
    QCOMPARE(page->heldList()->topLevelItemCount(), 7);
    QVERIFY(page->store());
}

QTEST_MAIN(AwardsPageTest)
#include "AwardsPageTest.moc"
